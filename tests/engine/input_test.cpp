// The input snapshot: presses and releases that come and go inside one frame.
#include "engine/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::key::space;
using platform::event_kind;
using platform::input_event;

// Window, GUI and view share one size, so unless a test shifts the mapping, a pixel, a GUI unit
// and a room unit are the same.
engine::input_state::mapping screen() {
    engine::input_state::mapping m;
    m.port_w = m.gui_w = m.view_w = 720;
    m.port_h = m.gui_h = m.view_h = 480;
    return m;
}

input_event key(event_kind k) {
    return {k, space};
}
input_event at(event_kind k, double x, double y, int touch = 0) {
    return {k, 0, touch, x, y};
}

// The event is taken by value, so the down and up that a test reuses stay unchanged while this
// copy gets another source.
input_event from(input_event e, int source) {
    e.source = source;
    return e;
}

// What a key shows frame after frame: P pressed, R released, H held.
std::string look(const engine::input_state& in, int k) {
    // The letters come in a fixed order. PRH says that both edges fell in the frame and the key
    // ended held, not which edge came first.
    std::string s;
    if (in.pressed(k)) s += 'P';
    if (in.released(k)) s += 'R';
    if (in.held(k)) s += 'H';
    return s;
}

struct key_case {
    const char* name;
    bool held_before;  // by the keyboard
    std::vector<input_event> frame;
    std::vector<std::string> looks;  // this frame and the ones after it, with nothing new
};

TEST(input, every_press_of_a_key_counts_once_and_in_order) {
    const auto down = key(event_kind::key_down), up = key(event_kind::key_up);
    // A frame shows at most one press of a key, and the rest wait. For down, up, down, up the
    // first frame takes the first down and shows PH. The second lets go and takes the next press,
    // PRH, and the third shows R. Losing focus clears the queue as well, so a second press still
    // waiting never appears.
    const key_case cases[] = {
        {"down", false, {down}, {"PH", "H"}},
        {"up", true, {up}, {"R", ""}},
        {"a tap inside the frame holds it for the frame and lets go in the next",
         false,
         {down, up},
         {"PH", "R", ""}},
        {"two taps in one frame: the second in the next frame",
         false,
         {down, up, down, up},
         {"PH", "PRH", "R", ""}},
        {"a tap, then down again", false, {down, up, down}, {"PH", "PRH", "H"}},
        {"let go and down again while held: both edges", true, {up, down}, {"PRH", "H"}},
        {"a repeat while held is no press", true, {down}, {"H", "H"}},
        {"a pad letting go of the same key leaves the keyboard holding it",
         true,
         {from(down, 1), from(up, 1)},
         {"H", "H"}},
        {"a pad's press while the keyboard holds it is no new press",
         true,
         {from(down, 2)},
         {"H", "H"}},
        {"away from the game lets go", true, {{event_kind::focus_lost}}, {"R", ""}},
        {"away lets go of a second press still waiting too",
         false,
         {down, up, down, {event_kind::focus_lost}},
         {"PH", "R", ""}},
    };
    for (const auto& c : cases) {
        engine::input_state in;
        // This press gets a frame of its own, so its edge is over before the frame under test
        // begins.
        if (c.held_before) in.begin_frame({down}, screen());
        in.begin_frame(c.frame, screen());
        for (std::size_t f = 0; f < c.looks.size(); ++f) {
            if (f > 0) in.begin_frame({}, screen());
            EXPECT_EQ(look(in, space), c.looks[f]) << c.name << ", frame " << f;
            const bool pressed = c.looks[f].find('P') != std::string::npos;
            // The any key and the list of pressed keys must follow the same edges as the key
            // itself, delayed presses included. Below, the size is tested first because list[0] on
            // an empty list is undefined.
            EXPECT_EQ(in.pressed(engine::key::any), pressed) << c.name << ", frame " << f;
            const auto& list = in.pressed_keys();
            EXPECT_EQ(list.size() == 1 && list[0] == space, pressed) << c.name;
        }
    }
}

struct touch_case {
    const char* name;
    bool held_before;
    std::vector<input_event> frame;
    std::string edges;  // d: down, u: up, in order
    // The state at the end of the frame. Unlike a key, a touch tapped within one frame shows
    // pressed and released together and is not held.
    bool pressed, released, held;
};

std::string edges_of(const engine::input_state& in, int touch) {
    std::string s;
    for (const auto& e : in.touch_edges())
        if (e.touch == touch) s += e.down ? 'd' : 'u';
    return s;
}

TEST(input, a_touch_keeps_its_presses_and_releases_in_order) {
    for (const auto& [down, up] : {std::pair{event_kind::pointer_down, event_kind::pointer_up},
                                   std::pair{event_kind::touch_down, event_kind::touch_up}}) {
        // The pointer is read back as touch 0, while the finger events use number 2, so one table
        // serves both kinds.
        const int n = down == event_kind::pointer_down ? 0 : 2;
        const touch_case cases[] = {
            {"tap", false, {at(down, 10, 20, n), at(up, 10, 20, n)}, "du", true, true, false},
            {"let go and down again",
             true,
             {at(up, 10, 20, n), at(down, 30, 40, n)},
             "ud",
             true,
             true,
             true},
            {"two taps: the second in the next frame",
             false,
             {at(down, 1, 1, n), at(up, 1, 1, n), at(down, 2, 2, n), at(up, 2, 2, n)},
             "du",
             true,
             true,
             false},
            {"a second down while held is nothing",
             true,
             {at(down, 5, 5, n)},
             "",
             false,
             false,
             true},
            {"away from the game lets go",
             true,
             {{event_kind::focus_lost}},
             "u",
             false,
             true,
             false},
        };
        for (const auto& c : cases) {
            engine::input_state in;
            if (c.held_before) in.begin_frame({at(down, 10, 20, n)}, screen());
            in.begin_frame(c.frame, screen());
            const auto& t = in.touch(n);
            EXPECT_EQ(edges_of(in, n), c.edges) << c.name << " touch " << n;
            EXPECT_EQ(t.pressed, c.pressed) << c.name << " touch " << n;
            EXPECT_EQ(t.released, c.released) << c.name << " touch " << n;
            EXPECT_EQ(t.held, c.held) << c.name << " touch " << n;
            in.begin_frame({}, screen());
            // Only the second of two taps is still waiting when this empty frame comes. The case
            // is recognised by the start of its name, so renaming it changes what is expected
            // here.
            const bool second = std::string(c.name).starts_with("two taps");
            EXPECT_EQ(edges_of(in, n), second ? "du" : "") << c.name;
            EXPECT_EQ(in.touch(n).pressed, second) << c.name;
        }
    }
}

TEST(input, each_edge_keeps_where_it_happened) {
    engine::input_state in;
    auto m = screen();
    m.port_x = 100;  // letterboxed: 100 pixels of border on the left
    m.view_x = 1000;
    // Taking off the border turns 110 into GUI x 10, and adding view_x makes that room x 1010. The
    // release at 460 gives 360. The move between them makes no edge, and the press must keep 10
    // instead of taking a later position.
    in.begin_frame({at(event_kind::pointer_down, 110, 20), at(event_kind::pointer_move, 400, 50),
                    at(event_kind::pointer_up, 460, 60)},
                   m);
    const auto& e = in.touch_edges();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_DOUBLE_EQ(e[0].gui_x, 10);
    EXPECT_DOUBLE_EQ(e[0].room_x, 1010);
    EXPECT_DOUBLE_EQ(e[1].gui_x, 360);
    EXPECT_DOUBLE_EQ(e[1].gui_y, 60);
    EXPECT_DOUBLE_EQ(in.pointer().gui_x, 360);
}

struct area_case {
    const char* name;
    std::vector<input_event> frame;
    std::vector<std::string> looks;  // the pause key, this frame and the next ones
};

TEST(input, every_press_on_a_key_area_counts_even_beside_the_screen_layer) {
    // A window wider than the game: 100 pixels of bar left and right of a 720 x 480 layer.
    auto m = screen();
    m.port_x = 100;
    const auto tap = [](double x, double y, int finger) {
        return std::vector<input_event>{at(event_kind::touch_down, x, y, finger),
                                        at(event_kind::touch_up, x, y, finger)};
    };
    // The first list is a copy, so appending to it leaves the caller's events alone.
    const auto join = [](std::vector<input_event> a, const std::vector<input_event>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The pause key: the layer's top right corner (pixels 756 to 820 across).
    const area_case cases[] = {
        {"a tap shorter than a frame", tap(790, 30, 1), {"PH", "R", ""}},
        {"a click shorter than a frame",
         {at(event_kind::pointer_down, 790, 30), at(event_kind::pointer_up, 790, 30)},
         {"PH", "R", ""}},
        {"held across frames", {at(event_kind::touch_down, 790, 30, 1)}, {"PH", "H", "H"}},
        {"on the area's top right pixel", tap(819, 0, 0), {"PH", "R"}},
        {"in the bar right of it", tap(900, 10, 0), {"PH", "R"}},
        {"in the bar above the screen's top right corner", tap(919, -5, 0), {"PH", "R"}},
        {"in the bar, but lower than the key", tap(900, 100, 0), {"", ""}},
        {"beside the area on the layer", tap(700, 30, 0), {"", ""}},
        {"two fingers in one frame: two presses",
         join(tap(790, 30, 1), tap(800, 40, 2)),
         {"PH", "PRH", "R", ""}},
        {"one finger tapping twice in one frame: two presses",
         join(tap(790, 30, 1), tap(790, 30, 1)),
         {"PH", "PRH", "R", ""}},
        {"a second finger on a key already held is no new press",
         {at(event_kind::touch_down, 790, 30, 1), at(event_kind::touch_down, 800, 30, 2)},
         {"PH", "H"}},
    };
    for (const auto& c : cases) {
        engine::input_state in;
        in.add_key_area(656, 0, 64, 64, space);
        in.begin_frame(c.frame, m);
        // The first look belongs to the frame with the events. Each later one needs an empty frame
        // first, which gives a waiting release or press its turn.
        for (std::size_t f = 0; f < c.looks.size(); ++f) {
            if (f > 0) in.begin_frame({}, m);
            EXPECT_EQ(look(in, space), c.looks[f]) << c.name << ", frame " << f;
        }
    }
}

}  // namespace
