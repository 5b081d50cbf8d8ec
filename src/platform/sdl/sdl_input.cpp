/*
 * Turns one SDL event at a time into zero or more game input events, appended to the caller's
 * list. translate() dispatches on the event type: keys go through the lookup tables, mouse and
 * finger positions become output pixels, and pads are turned into key events. Between calls the
 * translator remembers each pad's held directions and buttons, which finger owns which touch slot,
 * and whether the game is in the background. That memory lets it report changes instead of raw
 * states, and release what a pad still held when it is unplugged.
 */
#include "platform/sdl/sdl_input.h"

namespace platform::sdl {

namespace {

struct key_entry {
    SDL_Keycode sdl;
    int game;
};

// Several SDL keys may share one game code, as both Shift keys give 16. game_key() searches this
// table before the ranges.
constexpr key_entry named_keys[] = {
    {SDLK_LEFT, 37},    {SDLK_UP, 38},       {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},
    {SDLK_SPACE, 32},   {SDLK_RETURN, 13},   {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27},
    {SDLK_AC_BACK, 27}, {SDLK_LSHIFT, 16},   {SDLK_RSHIFT, 16},   {SDLK_LCTRL, 17},
    {SDLK_RCTRL, 17},   {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},       {SDLK_LALT, 18},
    {SDLK_RALT, 18},
};

struct key_range {
    SDL_Keycode first, last;
    int game_first;
};

// Runs of consecutive keycodes, both ends included, mapped by offset: SDLK_c is 2 past SDLK_a, so
// it gives 65 + 2 = 67.
constexpr key_range key_ranges[] = {
    {SDLK_a, SDLK_z, 65},
    {SDLK_0, SDLK_9, 48},
    {SDLK_F1, SDLK_F12, 112},
};

// A button may have several rows, and each matching row sends its own event: pressing A sends 38
// and then 200.
struct pad_button {
    SDL_GameControllerButton button;
    int game;
};

// A and Start keep their run keys (accelerate, pause); screens hear the pad's own codes
// (200 A, 201 B, 202 up, 203 down: engine/ui_actions.h).
constexpr pad_button pad_buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, 38},        {SDL_CONTROLLER_BUTTON_A, 200},
    {SDL_CONTROLLER_BUTTON_B, 201},       {SDL_CONTROLLER_BUTTON_BACK, 201},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, 202}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 203},
    {SDL_CONTROLLER_BUTTON_X, 88},        {SDL_CONTROLLER_BUTTON_START, 32},
};

input_event key_event(bool down, int key, int source = 0) {
    input_event e;
    e.kind = down ? event_kind::key_down : event_kind::key_up;
    e.key = key;
    e.source = source;
    return e;
}

constexpr int most_pad_sources = 7;  // sources 1 to 7; the keyboard is 0

// Converts window units to output pixels: 400 in a window 800 wide with 1600 pixels of output
// becomes 800. With a zero or negative window size the value passes through unchanged, which
// avoids dividing by zero.
double scaled(double v, int to, int from) {
    return from > 0 ? v * to / from : v;
}

}  // namespace

int game_key(SDL_Keycode key) {
    for (const key_entry& k : named_keys)
        if (k.sdl == key) return k.game;
    for (const key_range& r : key_ranges)
        if (key >= r.first && key <= r.last) return r.game_first + (key - r.first);
    return 0;
}

void input_translator::set_background(bool on, std::vector<input_event>& out) {
    // A phone reports going away twice (minimised and the app event); the game hears once.
    if (on == background_) return;
    background_ = on;
    out.push_back({on ? event_kind::background : event_kind::foreground});
}

// Finds the pad's state or creates it on first use. The reference stays good while other pads are
// added, since unordered_map does not move its elements, but ends when this entry is erased.
input_translator::pad& input_translator::pad_of(SDL_JoystickID id) {
    if (auto it = pads_.find(id); it != pads_.end()) return it->second;
    // The lowest source no other pad holds (an eighth pad shares the last one).
    int source = 1;
    // The map has no useful order, so every pad is checked again after each step up. With sources
    // 1 and 3 held, the first pass moves to 2 and the second finds it free.
    for (bool taken = true; taken && source < most_pad_sources;) {
        taken = false;
        for (const auto& [other, p] : pads_)
            if (p.source == source) taken = true;
        if (taken) ++source;
    }
    pad p;
    p.source = source;
    return pads_.emplace(id, p).first->second;
}

// Sends events only for directions that differ between the two states, then stores the new one.
// Left and right compare stick and d-pad together, so pressing d-pad left while the stick already
// points left sends nothing, and the key goes up only when both have let go.
void input_translator::update_pad(pad& p, pad next, std::vector<input_event>& out) {
    const int s = p.source;
    if (p.left() != next.left()) out.push_back(key_event(next.left(), 37, s));
    if (p.right() != next.right()) out.push_back(key_event(next.right(), 39, s));
    if (p.stick_up != next.stick_up) out.push_back(key_event(next.stick_up, 202, s));
    if (p.stick_down != next.stick_down) out.push_back(key_event(next.stick_down, 203, s));
    // The caller may pass a fresh pad{}, whose source is 1, so the pad's own number is put back
    // before storing.
    next.source = s;
    p = next;
}

int input_translator::finger_slot(SDL_FingerID id) const {
    for (int i = 0; i < max_touches; ++i)
        if (finger_used_[static_cast<std::size_t>(i)] &&
            fingers_[static_cast<std::size_t>(i)] == id)
            return i;
    return -1;
}

void input_translator::translate(const SDL_Event& e, std::vector<input_event>& out,
                                 display_size drawable, display_size points) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat of a held key is dropped, so one press gives one key_down.
            if (e.key.repeat) return;
            if (const int k = game_key(e.key.keysym.sym))
                out.push_back(key_event(e.type == SDL_KEYDOWN, k));
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;  // the touch itself is reported
            input_event p;
            p.kind =
                e.type == SDL_MOUSEBUTTONDOWN ? event_kind::pointer_down : event_kind::pointer_up;
            p.key = e.button.button;
            p.x = scaled(e.button.x, drawable.width, points.width);
            p.y = scaled(e.button.y, drawable.height, points.height);
            out.push_back(p);
            return;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            input_event p;
            p.kind = event_kind::pointer_move;
            p.x = scaled(e.motion.x, drawable.width, points.width);
            p.y = scaled(e.motion.y, drawable.height, points.height);
            out.push_back(p);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int slot = finger_slot(e.tfinger.fingerId);
            // A new finger takes the lowest free slot, and that index is what the game sees as the
            // touch number.
            if (e.type == SDL_FINGERDOWN && slot < 0) {
                for (int i = 0; i < max_touches && slot < 0; ++i)
                    if (!finger_used_[static_cast<std::size_t>(i)]) slot = i;
                if (slot < 0) return;  // a sixth finger is ignored
                finger_used_[static_cast<std::size_t>(slot)] = true;
                fingers_[static_cast<std::size_t>(slot)] = e.tfinger.fingerId;
            }
            // Moves and lifts of a finger that never got a slot end here.
            if (slot < 0) return;
            input_event t;
            t.kind = e.type == SDL_FINGERDOWN ? event_kind::touch_down
                     : e.type == SDL_FINGERUP ? event_kind::touch_up
                                              : event_kind::touch_move;
            t.touch = slot;
            // SDL gives finger positions as fractions of the window, so 0.5 on an output 1920 wide
            // is 960. No scaling from points is needed.
            t.x = e.tfinger.x * drawable.width;
            t.y = e.tfinger.y * drawable.height;
            out.push_back(t);
            // Freed only after the slot number went into the event, so the next finger down can
            // reuse it.
            if (e.type == SDL_FINGERUP) finger_used_[static_cast<std::size_t>(slot)] = false;
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // Other axes leave before pad_of(), so they never claim a source number for a pad.
            if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX &&
                e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY)
                return;
            pad& p = pad_of(e.caxis.which);
            pad next = p;
            // Full travel is about 1 either way. With a dead zone of 0.35, a raw value of 11469
            // counts as pushed and 11468 does not.
            const double v = e.caxis.value / 32767.0;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                // Both flags come from the same reading, so a stick flung from left to right
                // releases 37 and presses 39 in one event.
                next.stick_left = v < -stick_dead_zone;
                next.stick_right = v > stick_dead_zone;
            } else {
                next.stick_up = v < -stick_dead_zone;
                next.stick_down = v > stick_dead_zone;
            }
            update_pad(p, next, out);
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            pad& p = pad_of(e.cbutton.which);
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_LEFT ||
                e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
                // D-pad left and right share keys 37 and 39 with the stick, so they go through
                // update_pad() rather than the button table.
                pad next = p;
                (e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_LEFT ? next.dpad_left
                                                                     : next.dpad_right) = down;
                update_pad(p, next, out);
                return;
            }
            // Remembered so that removing the pad can release the keys of buttons still held.
            if (down)
                p.buttons_down.insert(e.cbutton.button);
            else
                p.buttons_down.erase(e.cbutton.button);
            for (const pad_button& b : pad_buttons)
                if (b.button == e.cbutton.button) out.push_back(key_event(down, b.game, p.source));
            return;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // Let go of whatever the pad was holding, then tell that it went.
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                pad& p = it->second;
                for (const Uint8 b : p.buttons_down)
                    for (const pad_button& row : pad_buttons)
                        if (row.button == b) out.push_back(key_event(false, row.game, p.source));
                // An empty state releases every direction still held. This must come before the
                // erase, which destroys what p refers to.
                update_pad(p, pad{}, out);
                pads_.erase(it);
            }
            // Sent even when the pad had no stored state, because it was never used.
            out.push_back({event_kind::pad_removed});
            return;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.push_back({event_kind::focus_lost});
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.push_back({event_kind::focus_gained});
                    return;
                case SDL_WINDOWEVENT_LEAVE:
                    out.push_back({event_kind::pointer_leave});
                    return;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // Noted so that a later restored or shown event counts as a return only after
                    // one of these.
                    minimised_ = true;
                    set_background(true, out);
                    return;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (!minimised_) return;  // un-maximising is no return from the background
                    minimised_ = false;
                    set_background(false, out);
                    return;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    input_event r;
                    r.kind = event_kind::resized;
                    // The size comes from the caller's drawable, in pixels, not from the event's
                    // own data.
                    r.x = drawable.width;
                    r.y = drawable.height;
                    out.push_back(r);
                    return;
                }
                default:
                    return;
            }
        case SDL_APP_WILLENTERBACKGROUND:
            set_background(true, out);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            set_background(false, out);
            return;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            out.push_back({event_kind::device_lost});
            return;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            out.push_back({event_kind::quit});
            return;
        default:
            return;
    }
}

}  // namespace platform::sdl
