/*
 * Builds SDL events by hand, runs them through an input_translator and checks the game events that
 * come out: keys, mouse, touches, game pads, and trips to the background. The translator remembers
 * held keys, touch slots, pads and background state between events, so the order of the feeds
 * within a test matters. The helpers at the top fill in raw events, and translated pairs one
 * translator with the events of its latest feed. The last tests leave the translator and check how
 * a window size is chosen and how a real SDL window delivers its queue.
 */
#include <gtest/gtest.h>

#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"

namespace {

using platform::event_kind;
using platform::input_event;
using platform::sdl::input_translator;

// The repeat flag is what SDL sets on the extra key-downs it sends while a key stays held.
SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Moves the left stick sideways; a test that needs another axis overwrites caxis.axis afterwards.
// Negative values are left, and on the vertical axis up.
SDL_Event axis(SDL_JoystickID pad, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.caxis.value = value;
    return e;
}

// Press or release is carried by the event type alone; cbutton.state is not filled in.
SDL_Event button(SDL_JoystickID pad, SDL_GameControllerButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(b);
    return e;
}

SDL_Event window_event(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

// Keeps the translator alive across feeds, so a test can build up held keys and slots. The list
// feed returns is out itself and is cleared by the next feed, so check a result before feeding
// again.
struct translated {
    input_translator t;
    std::vector<input_event> out;
    // The drawable size is in pixels and points is the window's own units; by default they are
    // equal, so positions are not scaled.
    const std::vector<input_event>& feed(const SDL_Event& e,
                                         platform::display_size drawable = {720, 480},
                                         platform::display_size points = {720, 480}) {
        out.clear();
        t.translate(e, out, drawable, points);
        return out;
    }
};

TEST(game_key, maps_sdl_keys_to_the_game_codes) {
    struct row {
        SDL_Keycode sdl;
        int game;
    };
    // Both shift keys share 16. A result of 0 means the game has no code for the key: F12 still
    // has one, F13 does not.
    const row rows[] = {
        {SDLK_LEFT, 37},    {SDLK_UP, 38},       {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},
        {SDLK_SPACE, 32},   {SDLK_RETURN, 13},   {SDLK_ESCAPE, 27},   {SDLK_LSHIFT, 16},
        {SDLK_RSHIFT, 16},  {SDLK_LCTRL, 17},    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},
        {SDLK_a, 65},       {SDLK_x, 88},        {SDLK_z, 90},        {SDLK_0, 48},
        {SDLK_9, 57},       {SDLK_F1, 112},      {SDLK_F12, 123},     {SDLK_F13, 0},
        {SDLK_CAPSLOCK, 0}, {SDLK_SEMICOLON, 0},
    };
    for (const row& r : rows)
        EXPECT_EQ(platform::sdl::game_key(r.sdl), r.game) << r.sdl;
}

TEST(input_translator, keys_without_repeats_or_unknowns) {
    translated in;
    // ASSERT rather than EXPECT on the size, here and below, stops the test before out[0] is read
    // from an empty list.
    ASSERT_EQ(in.feed(key(SDL_KEYDOWN, SDLK_LEFT)).size(), 1u);
    EXPECT_EQ(in.out[0].kind, event_kind::key_down);
    EXPECT_EQ(in.out[0].key, 37);
    EXPECT_TRUE(in.feed(key(SDL_KEYDOWN, SDLK_LEFT, true)).empty()) << "held keys repeat";
    // Caps Lock maps to code 0, and such a key produces no event at all.
    EXPECT_TRUE(in.feed(key(SDL_KEYDOWN, SDLK_CAPSLOCK)).empty());
    ASSERT_EQ(in.feed(key(SDL_KEYUP, SDLK_LEFT)).size(), 1u);
    EXPECT_EQ(in.out[0].kind, event_kind::key_up);
}

TEST(input_translator, mouse_lands_in_output_pixels) {
    translated in;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 50;
    // A high-density screen: twice the pixels of the window's units.
    ASSERT_EQ(in.feed(e, {1440, 960}, {720, 480}).size(), 1u);
    EXPECT_EQ(in.out[0].kind, event_kind::pointer_down);
    EXPECT_DOUBLE_EQ(in.out[0].x, 200);
    EXPECT_DOUBLE_EQ(in.out[0].y, 100);
    // SDL marks mouse events it makes up from touches with this id; the finger event already
    // covers them.
    e.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_TRUE(in.feed(e).empty()) << "a touch is reported as a touch, not twice";
}

TEST(input_translator, fingers_take_the_lowest_free_of_five_slots) {
    translated in;
    for (int f = 0; f < 5; ++f) {
        // Fingers 100 to 104 take slots 0 to 4 in the order they land.
        ASSERT_EQ(in.feed(finger(SDL_FINGERDOWN, 100 + f, 0.5f, 0.25f)).size(), 1u);
        EXPECT_EQ(in.out[0].touch, f);
    }
    // The position scales by the drawable size: 0.5 * 720 = 360 and 0.25 * 480 = 120.
    EXPECT_DOUBLE_EQ(in.out[0].x, 360);
    EXPECT_DOUBLE_EQ(in.out[0].y, 120);
    EXPECT_TRUE(in.feed(finger(SDL_FINGERDOWN, 200, 0, 0)).empty()) << "a sixth finger";
    // A finger that got no slot stays ignored while it moves too.
    EXPECT_TRUE(in.feed(finger(SDL_FINGERMOTION, 200, 0, 0)).empty());

    ASSERT_EQ(in.feed(finger(SDL_FINGERMOTION, 102, 0.1f, 0.1f)).size(), 1u);
    EXPECT_EQ(in.out[0].kind, event_kind::touch_move);
    EXPECT_EQ(in.out[0].touch, 2);
    ASSERT_EQ(in.feed(finger(SDL_FINGERUP, 102, 0.1f, 0.1f)).size(), 1u);
    EXPECT_EQ(in.out[0].kind, event_kind::touch_up);
    EXPECT_EQ(in.out[0].touch, 2);
    // Slots 0, 1, 3 and 4 are still taken, so the new finger gets 2, whatever its SDL id.
    ASSERT_EQ(in.feed(finger(SDL_FINGERDOWN, 300, 0, 0)).size(), 1u);
    EXPECT_EQ(in.out[0].touch, 2) << "the freed slot is used again";
}

// Stick and d-pad both hold the same arrow key, so the key goes down with the first of them and up
// only when the last lets go.
TEST(input_translator, pads_steer_with_stick_or_dpad_as_arrow_keys) {
    translated in;
    EXPECT_TRUE(in.feed(axis(7, -10000)).empty()) << "inside the dead zone";
    ASSERT_EQ(in.feed(axis(7, -20000)).size(), 1u);
    EXPECT_EQ(in.out[0].kind, event_kind::key_down);
    EXPECT_EQ(in.out[0].key, 37);
    EXPECT_TRUE(in.feed(axis(7, -30000)).empty()) << "still held";
    EXPECT_TRUE(in.feed(button(7, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true)).empty());
    EXPECT_TRUE(in.feed(axis(7, 0)).empty()) << "the d-pad still holds left";
    ASSERT_EQ(in.feed(button(7, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false)).size(), 1u);
    EXPECT_EQ(in.out[0].kind, event_kind::key_up);
    EXPECT_EQ(in.out[0].key, 37);

    // Swinging straight across lets go of left and presses right.
    in.feed(axis(7, -32000));
    ASSERT_EQ(in.feed(axis(7, 32000)).size(), 2u);
    EXPECT_EQ(in.out[0].kind, event_kind::key_up);
    EXPECT_EQ(in.out[0].key, 37);
    EXPECT_EQ(in.out[1].kind, event_kind::key_down);
    EXPECT_EQ(in.out[1].key, 39);

    // A pad pulled out lets go of what it held.
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 7;
    // The stick was last at 32000, so right (39) is still held and must be released before the
    // removal is reported; otherwise the key would stay down with no pad left to release it.
    ASSERT_EQ(in.feed(removed).size(), 2u);
    EXPECT_EQ(in.out[0].kind, event_kind::key_up);
    EXPECT_EQ(in.out[0].key, 39);
    EXPECT_EQ(in.out[1].kind, event_kind::pad_removed) << "then the game hears it went";
}

TEST(input_translator, pad_buttons_are_keys) {
    // A and Start keep their run keys (accelerate, pause) and A also sends the pad's own code
    // for screens; B, Back and the d-pad's up and down are screen keys only.
    struct row {
        SDL_GameControllerButton b;
        std::vector<int> keys;
    };
    const row rows[] = {
        {SDL_CONTROLLER_BUTTON_A, {38, 200}},    {SDL_CONTROLLER_BUTTON_B, {201}},
        {SDL_CONTROLLER_BUTTON_BACK, {201}},     {SDL_CONTROLLER_BUTTON_X, {88}},
        {SDL_CONTROLLER_BUTTON_START, {32}},     {SDL_CONTROLLER_BUTTON_DPAD_UP, {202}},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {203}}};
    translated in;
    // Every button is released before the next row, so B and Back, which share 201, are never down
    // together.
    for (const row& r : rows) {
        for (const bool down : {true, false}) {
            ASSERT_EQ(in.feed(button(1, r.b, down)).size(), r.keys.size()) << r.keys[0];
            // The order counts as well: A gives 38 first and then 200, on the press and on the
            // release.
            for (std::size_t i = 0; i < r.keys.size(); ++i) {
                EXPECT_EQ(in.out[i].kind, down ? event_kind::key_down : event_kind::key_up);
                EXPECT_EQ(in.out[i].key, r.keys[i]);
            }
        }
    }
    EXPECT_TRUE(in.feed(button(1, SDL_CONTROLLER_BUTTON_Y, true)).empty());
}

// Sources are handed out by first free number, not by SDL's pad id: pad 40 becomes 1 and pad 41
// becomes 2, while 0 is the keyboard.
TEST(input_translator, each_pad_holds_its_keys_as_a_source_of_its_own) {
    translated in;
    ASSERT_EQ(in.feed(button(40, SDL_CONTROLLER_BUTTON_X, true)).size(), 1u);
    EXPECT_EQ(in.out[0].source, 1);
    ASSERT_EQ(in.feed(button(41, SDL_CONTROLLER_BUTTON_X, true)).size(), 1u);
    EXPECT_EQ(in.out[0].source, 2) << "a second pad";
    ASSERT_EQ(in.feed(axis(41, -32000)).size(), 1u);
    EXPECT_EQ(in.out[0].source, 2);
    // Pulled out with X held: let go of as that pad, then gone; its source is free again.
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 40;
    ASSERT_EQ(in.feed(removed).size(), 2u);
    EXPECT_EQ(in.out[0].kind, event_kind::key_up);
    EXPECT_EQ(in.out[0].key, 88);
    EXPECT_EQ(in.out[0].source, 1);
    EXPECT_EQ(in.out[1].kind, event_kind::pad_removed);
    // Pad 41 still holds source 2, so the new pad 42 takes the 1 that pad 40 gave back.
    ASSERT_EQ(in.feed(button(42, SDL_CONTROLLER_BUTTON_X, true)).size(), 1u);
    EXPECT_EQ(in.out[0].source, 1);
    EXPECT_EQ(in.feed(key(SDL_KEYDOWN, SDLK_x))[0].source, 0) << "the keyboard";
}

TEST(input_translator, the_stick_up_and_down_are_screen_keys) {
    translated in;
    SDL_Event e = axis(3, -20000);
    // Turns the sideways event into a vertical one; the later feeds reuse it with only the value
    // changed.
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    ASSERT_EQ(in.feed(e).size(), 1u);
    EXPECT_EQ(in.out[0].kind, event_kind::key_down);
    EXPECT_EQ(in.out[0].key, 202);
    e.caxis.value = 20000;  // straight through to down
    ASSERT_EQ(in.feed(e).size(), 2u);
    EXPECT_EQ(in.out[0].kind, event_kind::key_up);
    EXPECT_EQ(in.out[0].key, 202);
    EXPECT_EQ(in.out[1].kind, event_kind::key_down);
    EXPECT_EQ(in.out[1].key, 203);
    // 1000 lies inside the dead zone, so it counts as centred and releases down.
    e.caxis.value = 1000;
    ASSERT_EQ(in.feed(e).size(), 1u);
    EXPECT_EQ(in.out[0].kind, event_kind::key_up);
    // Up and down leave the steering keys alone.
    EXPECT_TRUE(in.feed(axis(3, 0)).empty());
}

// Minimising and the system's own notice can both announce the same trip, so the second is
// swallowed. A return is reported only if a background came before it.
TEST(input_translator, background_is_reported_once_per_trip) {
    translated in;
    SDL_Event app{};
    app.type = SDL_APP_WILLENTERBACKGROUND;
    ASSERT_EQ(in.feed(window_event(SDL_WINDOWEVENT_MINIMIZED)).size(), 1u);
    EXPECT_EQ(in.out[0].kind, event_kind::background);
    EXPECT_TRUE(in.feed(app).empty());
    ASSERT_EQ(in.feed(window_event(SDL_WINDOWEVENT_RESTORED)).size(), 1u);
    EXPECT_EQ(in.out[0].kind, event_kind::foreground);
    EXPECT_TRUE(in.feed(window_event(SDL_WINDOWEVENT_RESTORED)).empty())
        << "restoring a maximised window is no return from the background";

    // On its own, without a minimise, the system's pair of events must still give one background
    // and one foreground.
    ASSERT_EQ(in.feed(app).size(), 1u);
    app.type = SDL_APP_DIDENTERFOREGROUND;
    ASSERT_EQ(in.feed(app).size(), 1u);
    EXPECT_EQ(in.out[0].kind, event_kind::foreground);
}

TEST(input_translator, window_life_events) {
    struct row {
        Uint32 type;
        // Holds the SDL_WindowEventID subtype, not the number of a window; it is 0 for rows that
        // are not window events.
        int window_id;
        event_kind kind;
    };
    const row rows[] = {
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, event_kind::focus_lost},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, event_kind::focus_gained},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_LEAVE, event_kind::pointer_leave},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED, event_kind::resized},
        {SDL_RENDER_TARGETS_RESET, 0, event_kind::device_lost},
        {SDL_RENDER_DEVICE_RESET, 0, event_kind::device_lost},
        {SDL_QUIT, 0, event_kind::quit},
    };
    translated in;
    for (const row& r : rows) {
        SDL_Event e{};
        e.type = r.type;
        e.window.event = static_cast<Uint8>(r.window_id);
        ASSERT_EQ(in.feed(e, {1000, 600}).size(), 1u) << r.type;
        EXPECT_EQ(in.out[0].kind, r.kind);
    }
    // A resize carries the new drawable size in x and y, not the size in window units, which stays
    // 720 by 480 here.
    in.feed(window_event(SDL_WINDOWEVENT_SIZE_CHANGED), {1000, 600});
    EXPECT_DOUBLE_EQ(in.out[0].x, 1000);
    EXPECT_DOUBLE_EQ(in.out[0].y, 600);
}

TEST(fit_window_size, largest_whole_multiple_that_fits) {
    struct row {
        platform::display_size usable, want;
    };
    // The base is 720x480. In 1920x1040 twice that fits, but three times needs a width of 2160. A
    // width of 1439 is one short of double and stays at one. An area smaller than the base, such
    // as 640x400, still gets the full base size.
    const row rows[] = {
        {{1920, 1040}, {1440, 960}}, {{3840, 2110}, {2880, 1920}}, {{1439, 2000}, {720, 480}},
        {{800, 600}, {720, 480}},    {{640, 400}, {720, 480}},     {{2160, 1440}, {2160, 1440}},
    };
    for (const row& r : rows) {
        const platform::display_size got = platform::sdl::fit_window_size(r.usable);
        EXPECT_EQ(got.width, r.want.width) << r.usable.width << "x" << r.usable.height;
        EXPECT_EQ(got.height, r.want.height) << r.usable.width << "x" << r.usable.height;
    }
    // A phone-shaped window keeps its own shape.
    const platform::display_size phone = platform::sdl::fit_window_size({1920, 1040}, {854, 480});
    // Twice 854x480 is 1708x960; three times would be 2562 wide and no longer fit in 1920.
    EXPECT_EQ(phone.width, 1708);
    EXPECT_EQ(phone.height, 960);
}

// Needs a video driver; CI runs it on SDL's dummy one.
TEST(sdl_window, delivers_events_from_the_sdl_queue) {
    platform::sdl::window_options o;
    o.width = 720;
    o.height = 480;
    o.hidden = true;
    // Clears any earlier value, so the check further down sees what creating the window did to the
    // hint.
    SDL_ResetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH);
    auto w = platform::sdl::sdl_window::create(o);
    if (!w) GTEST_SKIP() << "no video driver: " << SDL_GetError();
    EXPECT_GT(w->window_size().width, 0);
    // A click that gives the window the focus is a click like any other.
    EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, SDL_FALSE));
    std::vector<input_event> out;
    // Empties the queue first, so start-up events are not mistaken for the pushed key.
    w->poll(out);  // whatever the start-up queued
    SDL_Event down = key(SDL_KEYDOWN, SDLK_x);
    down.key.windowID = SDL_GetWindowID(w->handle());
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error.
    ASSERT_EQ(SDL_PushEvent(&down), 1);
    out.clear();
    w->poll(out);
    ASSERT_FALSE(out.empty());
    // Looks at the last event, since polling may bring in others ahead of the pushed key.
    EXPECT_EQ(out.back().kind, event_kind::key_down);
    EXPECT_EQ(out.back().key, 88);
    const double t0 = w->seconds();
    // The argument is a point in time on the clock of seconds(), not a duration. Only the lower
    // bound is checked, because a sleep may end late.
    w->sleep_until(t0 + 0.002);
    EXPECT_GE(w->seconds(), t0 + 0.002);
    EXPECT_GE(w->day_of_month(), 1);
    EXPECT_LE(w->day_of_month(), 31);
}

}  // namespace
