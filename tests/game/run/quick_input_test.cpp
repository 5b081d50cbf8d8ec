// Presses shorter than a frame: a tap of Space, a click or a touch that goes down and up
// before the frame is over still opens and closes the pause screen, every time.
#include "game/run/pause.h"
#include "game/run_fixture.h"

namespace {

using platform::event_kind;
using platform::input_event;

struct quick_input : run_fixture {
    // Down and up in one frame, at a screen-layer position (the pointer, or a finger).
    std::vector<input_event> tap_at(double gx, double gy, int finger) const {
        input_event down{finger < 0 ? event_kind::pointer_down : event_kind::touch_down};
        down.touch = std::max(finger, 0);
        g.gui_to_pixel(gx, gy, down.x, down.y);
        input_event up = down;
        up.kind = finger < 0 ? event_kind::pointer_up : event_kind::touch_up;
        return {down, up};
    }
    std::vector<input_event> tap_on(const engine::entity& e) {
        const auto& v = g.view();
        return tap_at((e.x - v.x) / v.w * g.gui_width(), (e.y - v.y) / v.h * g.gui_height(), -1);
    }
};

TEST_F(quick_input, every_tap_shorter_than_a_frame_opens_and_closes_the_pause) {
    struct way {
        const char* name;
        std::function<std::vector<input_event>(quick_input&)> tap;
    };
    // The pause corner: the top right of the screen layer.
    const auto corner = [](quick_input& t, int finger) {
        return t.tap_at(t.g.gui_width() - 32, 32, finger);
    };
    const way ways[] = {
        {"space",
         [](quick_input&) {
             return std::vector<input_event>{{event_kind::key_down, engine::key::space},
                                             {event_kind::key_up, engine::key::space}};
         }},
        {"click on the corner", [&](quick_input& t) { return corner(t, -1); }},
        {"finger on the corner", [&](quick_input& t) { return corner(t, 1); }},
    };
    for (const auto& w : ways)
        for (int round = 0; round < 3; ++round) {
            h.frames(1, w.tap(*this));
            ASSERT_EQ(g.count<borvash::pause>(), 1) << w.name << " round " << round;
            h.frames(2);
            auto* back = g.first<borvash::pause_button_back>();
            ASSERT_NE(back, nullptr);
            h.frames(1, tap_on(*back));
            h.frames(1);
            ASSERT_EQ(g.count<borvash::pause>(), 0) << w.name << " round " << round;
            h.frames(2);
        }
}

TEST_F(quick_input, space_tapped_inside_one_frame_toggles_the_pause_both_ways) {
    const std::vector<input_event> tap = {{event_kind::key_down, engine::key::space},
                                          {event_kind::key_up, engine::key::space}};
    for (int i = 0; i < 10; ++i) {
        h.frames(1, tap);
        EXPECT_EQ(g.count<borvash::pause>(), i % 2 == 0 ? 1 : 0) << "tap " << i;
        h.frames(1);
    }
}

}  // namespace
