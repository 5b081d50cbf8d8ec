// Presses shorter than a frame: a tap of Space, a click or a touch that goes down and up
// before the frame is over still opens and closes the pause screen, every time; every
// on-screen key of the run and of the minigames takes such a tap at every window size.
#include "engine/numbers.h"
#include "game/minigames/shell/minigame_intro.h"
#include "game/minigames/shell/minigame_pause.h"
#include "game/minigames/snake/snake.h"
#include "game/run/pause.h"
#include "game/run_fixture.h"
#include "game/touch_fixture.h"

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

// The rooms with on-screen keys, on the phone form, ready to play.
struct keyed_room {
    const char* name;
    void (*enter)(touch_game&);
};

void play_minigame(touch_game& t, const char* room) {
    t.g.goto_room(t.g.find_room(room));
    t.h.frames(3);
    // An introduction waits for a tap anywhere.
    if (t.g.exists<borvash::minigame_intro>()) {
        t.step({t.touch(event_kind::touch_down, 0, t.g.gui_width() / 2, 240),
                t.touch(event_kind::touch_up, 0, t.g.gui_width() / 2, 240)});
        t.h.frames(2);
    }
}

const keyed_room keyed_rooms[] = {
    {"run",
     [](touch_game& t) {
         t.v().saved.whichcontrol = 1;
         t.v().saved.upgrades[borvash::ability::shoot].level = 1;  // the shoot key too
         t.enter_run();
         t.to_overlay();
         t.start_playing();
     }},
    {"snake", [](touch_game& t) { play_minigame(t, "snake"); }},
    {"flappy", [](touch_game& t) { play_minigame(t, "flappy"); }},
    {"zozodoziri", [](touch_game& t) { play_minigame(t, "zozodoziri"); }},
};

TEST(quick_taps, every_on_screen_key_takes_them_in_every_room_at_every_window_size) {
    // The phone form starts on a 16:9 window, which is then made larger, wider, taller, square.
    const platform::display_size windows[] = {
        {854, 480}, {1708, 960}, {1400, 480}, {854, 900}, {700, 700}};
    for (const keyed_room& r : keyed_rooms) {
        touch_game t(platform::platform_class::android, {854, 480});
        ASSERT_NO_FATAL_FAILURE(r.enter(t));
        for (const auto size : windows) {
            t.h.gfx.set_output_size(size.width, size.height);
            const std::vector<engine::key_area> areas = t.g.input().key_areas();
            ASSERT_FALSE(areas.empty()) << r.name;
            for (const engine::key_area& a : areas) {
                // Its middle, and its outer corner taken out to the window's edge where the key
                // stands at the edge of the screen layer (beyond it: the bars).
                double mx = 0, my = 0;
                t.g.gui_to_pixel(a.x + a.w / 2, a.y + a.h / 2, mx, my);
                double ox = mx, oy = my;
                if (a.x <= 0) ox = 0;
                if (a.x + a.w >= t.g.gui_width()) ox = size.width - 1;
                if (a.y <= 0) oy = 0;
                if (a.y + a.h >= t.g.gui_height()) oy = size.height - 1;
                for (const auto& [px, py] : {std::pair{mx, my}, std::pair{ox, oy}}) {
                    input_event down{event_kind::touch_down};
                    down.touch = 1;
                    down.x = px;
                    down.y = py;
                    input_event up = down;
                    up.kind = event_kind::touch_up;
                    t.step({down, up});
                    EXPECT_TRUE(t.g.input().pressed(a.key) && t.g.input().held(a.key))
                        << r.name << " at " << size.width << "x" << size.height << ": key " << a.key
                        << " tapped at " << px << "," << py;
                    t.h.frames(2);
                }
            }
        }
    }
}

TEST(quick_taps, steer_and_pause_didaz_360_in_the_phone_window_of_the_report) {
    touch_game t(platform::platform_class::android, {1708, 960});
    play_minigame(t, "snake");
    auto* head = t.g.first<borvash::snake_head>();
    ASSERT_NE(head, nullptr);
    const auto tap = [&](double gx, double gy) {
        t.step(
            {t.touch(event_kind::touch_down, 1, gx, gy), t.touch(event_kind::touch_up, 1, gx, gy)});
    };
    // A tap shorter than a frame on a turn key turns the snake for that frame.
    double before = head->direction();
    tap(60, 420);
    EXPECT_NEAR(engine::angle_difference(head->direction(), before), 4, 1e-9);
    before = head->direction();
    tap(t.g.gui_width() - 60, 420);
    EXPECT_NEAR(engine::angle_difference(head->direction(), before), -4, 1e-9);
    // Three quick taps on the corner pause key: paused, going on, paused.
    for (int i = 0; i < 3; ++i) {
        tap(t.g.gui_width() - 10, 10);
        EXPECT_EQ(t.g.exists<borvash::minigame_pause>(), i % 2 == 0) << "tap " << i;
        t.h.frames(2);
    }
}

}  // namespace
