// The game's own pointer on the desktop: where it shows, and its pressed look.
#include <gtest/gtest.h>

#include <string>

#include "game/run/firsttut.h"
#include "game/run/pause.h"
#include "game/touch_fixture.h"

namespace {

using platform::event_kind;
using platform::platform_class;

struct pointer_game : touch_game {
    pointer_game() : touch_game(platform_class::desktop, {720, 480}) {}
    int cursor() const { return g.image("spr_cursor"); }
    // Steps until the condition holds, at most `limit` frames.
    template <class F>
    bool until(F&& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            step();
        return done();
    }
};

TEST(pointer, shows_from_the_first_frame_and_looks_pressed_while_held) {
    pointer_game t;
    EXPECT_EQ(t.g.room(), t.g.rooms.menu);
    EXPECT_EQ(t.g.cursor_image(), t.cursor());
    EXPECT_EQ(t.g.cursor_frame(), 0);
    t.step({t.touch(event_kind::pointer_down, 0, 100, 100)});
    EXPECT_EQ(t.g.cursor_frame(), 1);
    t.step();
    EXPECT_EQ(t.g.cursor_frame(), 1);  // still held
    t.step({t.touch(event_kind::pointer_up, 0, 100, 100)});
    EXPECT_EQ(t.g.cursor_frame(), 0);
    // A click shorter than a frame still shows pressed for that frame.
    t.step({t.touch(event_kind::pointer_down, 0, 100, 100),
            t.touch(event_kind::pointer_up, 0, 100, 100)});
    EXPECT_EQ(t.g.cursor_frame(), 1);
}

TEST(pointer, in_the_play_room_only_over_a_screen_that_takes_the_mouse) {
    struct row {
        const char* name;
        double whichcontrol;  // 0: the first run, with the tutorial first
        bool pause;           // paused once the run goes on
    } rows[] = {
        {"first run: tutorial, power-ups", 0, false},
        {"a later run: power-ups", 1, false},
        {"paused", 1, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        pointer_game t;
        t.v().saved.whichcontrol = r.whichcontrol;
        t.enter_run();
        t.to_overlay();
        if (r.whichcontrol < 0.5) {
            ASSERT_TRUE(t.g.exists<borvash::firsttut>());
            EXPECT_EQ(t.g.cursor_image(), t.cursor());
            t.click(*t.g.first<borvash::firsttut>());
        }
        ASSERT_TRUE(t.g.exists<borvash::powerups>());
        EXPECT_EQ(t.g.cursor_image(), t.cursor());
        ASSERT_TRUE(t.g.first<borvash::powerups>()->start());
        ASSERT_TRUE(t.until([&] { return !t.g.exists<borvash::powerups>(); }, 10));
        EXPECT_EQ(t.g.cursor_image(), -1);  // playing: no pointer
        if (!r.pause) continue;
        t.step(
            {{event_kind::key_down, engine::key::space}, {event_kind::key_up, engine::key::space}});
        ASSERT_TRUE(t.g.exists<borvash::pause>());
        EXPECT_EQ(t.g.cursor_image(), t.cursor());
        t.step({t.touch(event_kind::pointer_down, 0, 10, 400)});
        EXPECT_EQ(t.g.cursor_frame(), 1);  // pressed over the pause screen too
        t.step({t.touch(event_kind::pointer_up, 0, 10, 400)});
        t.step(
            {{event_kind::key_down, engine::key::space}, {event_kind::key_up, engine::key::space}});
        ASSERT_FALSE(t.g.exists<borvash::pause>());
        EXPECT_EQ(t.g.cursor_image(), -1);
    }
}

TEST(pointer, phones_have_none) {
    touch_game t(platform_class::android);
    EXPECT_EQ(t.g.cursor_image(), -1);
}

}  // namespace
