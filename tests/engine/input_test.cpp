// The input snapshot: presses and releases that come and go inside one frame.
#include "engine/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::key::space;
using platform::event_kind;
using platform::input_event;

// Port, gui and view share one size here, so the scale is 1 and a position changes only by the
// offsets a test sets itself.
engine::input_state::mapping screen() {
    engine::input_state::mapping m;
    m.port_w = m.gui_w = m.view_w = 720;
    m.port_h = m.gui_h = m.view_h = 480;
    return m;
}

// The fields left out are zeroed, so a key event carries touch 0 and position 0,0.
input_event key(event_kind k) {
    return {k, space};
}
// The literal 0 fills the key slot, which pointer and touch events leave unused.
input_event at(event_kind k, double x, double y, int touch = 0) {
    return {k, 0, touch, x, y};
}

// held_before asks for an earlier frame with a key_down in it; the three flags are the state
// expected after the tested frame.
struct key_case {
    const char* name;
    bool held_before;
    std::vector<input_event> frame;
    bool pressed, released, held;
};

// For keys, released depends on how the frame ends: down, up, down gives pressed and held but not
// released. The touch test below differs, since up then down there reports both flags.
TEST(input, a_key_keeps_every_edge_of_the_frame) {
    const key_case cases[] = {
        {"down", false, {key(event_kind::key_down)}, true, false, true},
        {"up", true, {key(event_kind::key_up)}, false, true, false},
        {"down and up again: a whole tap",
         false,
         {key(event_kind::key_down), key(event_kind::key_up)},
         true,
         true,
         false},
        {"tap, then down again: held from here",
         false,
         {key(event_kind::key_down), key(event_kind::key_up), key(event_kind::key_down)},
         true,
         false,
         true},
        {"a repeat while held is no press", true, {key(event_kind::key_down)}, false, false, true},
        {"nothing while held", true, {}, false, false, true},
    };
    for (const auto& c : cases) {
        engine::input_state in;
        // This earlier frame uses up the first press. A further key_down in the tested frame then
        // finds the key already held and must not count as a press.
        if (c.held_before) in.begin_frame({key(event_kind::key_down)}, screen());
        in.begin_frame(c.frame, screen());
        EXPECT_EQ(in.pressed(space), c.pressed) << c.name;
        EXPECT_EQ(in.released(space), c.released) << c.name;
        EXPECT_EQ(in.held(space), c.held) << c.name;
        // Space is the only key ever sent, so the any key has to agree with it.
        EXPECT_EQ(in.pressed(engine::key::any), c.pressed) << c.name;
        // The whole condition is compared with the flag. A row with a press needs exactly one
        // entry, so down, up, down may list space only once.
        const auto& list = in.pressed_keys();
        EXPECT_EQ(list.size() == 1 && list[0] == space, c.pressed) << c.name;
        // The next frame has nothing new.
        in.begin_frame({}, screen());
        // Held is left out here because it may rightly outlast the frame, while press and release
        // must not.
        EXPECT_FALSE(in.pressed(space)) << c.name;
        EXPECT_FALSE(in.released(space)) << c.name;
    }
}

struct touch_case {
    const char* name;
    bool held_before;
    std::vector<input_event> frame;
    std::string edges;  // d: down, u: up, in order
    bool pressed, released, held;
};

// Edges of other touches are dropped, and the order of the rest is kept, so a tap reads "du" and
// two taps read "dudu".
std::string edges_of(const engine::input_state& in, int touch) {
    std::string s;
    for (const auto& e : in.touch_edges())
        if (e.touch == touch) s += e.down ? 'd' : 'u';
    return s;
}

// The same table runs once with pointer events and once with touch events, so both kinds must
// follow the same rules.
TEST(input, a_touch_keeps_its_presses_and_releases_in_order) {
    for (const auto& [down, up] : {std::pair{event_kind::pointer_down, event_kind::pointer_up},
                                   std::pair{event_kind::touch_down, event_kind::touch_up}}) {
        // Touch events use number 2 so that a result filed under touch 0 by mistake would show up.
        const int n = down == event_kind::pointer_down ? 0 : 2;
        // The table is built inside the loop because its rows use down, up and n. The focus_lost
        // row names no touch, so its number is 0, yet touch 2 must be let go as well.
        const touch_case cases[] = {
            {"tap", false, {at(down, 10, 20, n), at(up, 10, 20, n)}, "du", true, true, false},
            {"let go and down again",
             true,
             {at(up, 10, 20, n), at(down, 30, 40, n)},
             "ud",
             true,
             true,
             true},
            {"two taps",
             false,
             {at(down, 1, 1, n), at(up, 1, 1, n), at(down, 2, 2, n), at(up, 2, 2, n)},
             "dudu",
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
            EXPECT_TRUE(in.touch_edges().empty()) << c.name;
        }
    }
}

TEST(input, each_edge_keeps_where_it_happened) {
    engine::input_state in;
    auto m = screen();
    // With scale 1, a device x of 110 becomes gui 110 - 100 = 10, and room 1000 + 10 = 1010.
    m.port_x = 100;  // letterboxed: 100 pixels of border on the left
    m.view_x = 1000;
    in.begin_frame({at(event_kind::pointer_down, 110, 20), at(event_kind::pointer_move, 400, 50),
                    at(event_kind::pointer_up, 460, 60)},
                   m);
    const auto& e = in.touch_edges();
    // Three events give two edges, because a move adds none. The assert stops the test before the
    // list is indexed if the size is wrong.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_DOUBLE_EQ(e[0].gui_x, 10);
    EXPECT_DOUBLE_EQ(e[0].room_x, 1010);
    // 460 - 100 = 360 is the place of the release itself; the move before it would have given 300.
    EXPECT_DOUBLE_EQ(e[1].gui_x, 360);
    EXPECT_DOUBLE_EQ(e[1].gui_y, 60);
    // The pointer reports where the frame ended, while the first edge still keeps its own 10.
    EXPECT_DOUBLE_EQ(in.pointer().gui_x, 360);
}

TEST(input, a_tap_on_a_key_area_shorter_than_a_frame_presses_its_key) {
    engine::input_state in;
    // The area spans x 656 to 720 and y 0 to 64, so the touch at 690,30 falls inside it.
    in.add_key_area(656, 0, 64, 64, space);
    in.begin_frame({at(event_kind::touch_down, 690, 30, 1), at(event_kind::touch_up, 690, 30, 1)},
                   screen());
    EXPECT_TRUE(in.pressed(space));
    EXPECT_TRUE(in.released(space));
    // The finger is already up when the frame ends, so the press and release are reported without
    // the key staying held.
    EXPECT_FALSE(in.held(space));
    in.begin_frame({}, screen());
    EXPECT_FALSE(in.pressed(space));
    // A tap beside the area presses nothing.
    in.begin_frame({at(event_kind::pointer_down, 600, 30), at(event_kind::pointer_up, 600, 30)},
                   screen());
    // x 600 lies 56 pixels left of the area's edge at 656.
    EXPECT_FALSE(in.pressed(space));
}

}  // namespace
