// The level screen: experience counted into the level bar, level-ups and their pop-up with its
// reward, the level names, and the way back to the menu.
#include <gtest/gtest.h>

#include "engine/numbers.h"
#include "engine/ui_actions.h"
#include "game/core/assets.h"
#include "game/game_fixture.h"
#include "game/screens/lvlroom.h"

namespace {

using borvash::lvlroom;
using borvash::newlvlback;
using borvash::newlvlmain;

// g refers to the game inside h, so h must be declared first. Each test picks its figures through
// show and then moves the screen on frame by frame.
struct levels : ::testing::Test {
    headless_game h;
    borvash::game& g = *h.g;

    // Opens the level screen with the given figures. They are set after boot, since the start-up
    // loads the save record and would overwrite them, and before goto_room, so the screen finds
    // them when it opens. The room changes during the frame that follows, so lvlroom can be looked
    // up only after it. Both coin totals start equal, so one sum checks both.
    lvlroom& show(double score, double lvl, double xp, double xpend, double coins = 0) {
        borvash::register_images(g);
        g.boot();
        h.frames(1);
        g.g.run.score = score;
        g.g.saved.lvl = lvl;
        g.g.saved.xp = xp;
        g.g.saved.xpend = xpend;
        g.g.saved.allcoins = coins;
        g.g.saved.allcoinsallways = coins;
        g.goto_room(g.rooms.lvl);
        h.frames(1);
        lvlroom* r = g.first<lvlroom>();
        EXPECT_NE(r, nullptr);
        return *r;
    }
    // The position is in output pixels and is not converted through the view. The same spot serves
    // to take a reward and to leave the screen.
    platform::input_event pointer(platform::event_kind k) {
        platform::input_event e{k};
        e.x = 100;
        e.y = 100;
        return e;
    }
    // Press and release go into separate frames, so two frames have passed when this returns.
    void tap() {
        h.frames(1, {pointer(platform::event_kind::pointer_down)});
        h.frames(1, {pointer(platform::event_kind::pointer_up)});
    }
    // Looks before each frame and once more after the last, so a condition that already holds
    // costs no frame and one met on the very last frame still counts.
    template <class F>
    bool until(F&& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            h.frames(1);
        }
        return done();
    }
};

TEST(level_tables, names_needs_and_rewards_by_level) {
    // There are rows on both sides of each change of name, such as 4 and 5 or 29 and 30. From
    // level 2 the need is 150 * (lvl - 1), up to 4000: level 27 gives 3900, and level 28 would
    // give 4050 but stays at 4000. The reward is 200 * lvl, up to 1500: level 7 gives 1400, level
    // 8 is already capped.
    const struct {
        double lvl;
        const char* name;
        double xpend, reward;
    } table[] = {{1, "Novice", 100, 200},        {2, "Beginner", 150, 400},
                 {3, "Beginner", 300, 600},      {4, "Beginner", 450, 800},
                 {5, "Skilled", 600, 1000},      {7, "Skilled", 900, 1400},
                 {8, "Skilled", 1050, 1500},     {9, "Skilled", 1200, 1500},
                 {10, "Expert", 1350, 1500},     {15, "Expert", 2100, 1500},
                 {16, "Master", 2250, 1500},     {20, "Master", 2850, 1500},
                 {21, "Zen-Master", 3000, 1500}, {27, "Zen-Master", 3900, 1500},
                 {28, "Zen-Master", 4000, 1500}, {29, "Zen-Master", 4000, 1500},
                 {30, "God", 4000, 1500},        {99, "God", 4000, 1500}};
    for (const auto& row : table) {
        EXPECT_EQ(borvash::lvl_name(row.lvl), row.name) << row.lvl;
        EXPECT_DOUBLE_EQ(borvash::lvl_xpend(row.lvl), row.xpend) << row.lvl;
        EXPECT_DOUBLE_EQ(borvash::lvl_reward(row.lvl), row.reward) << row.lvl;
    }
}

TEST_F(levels, two_level_ups_from_250_xp_at_level_one) {
    // A score of 25000 is worth 250 experience, a hundredth of it. Level 1 takes 100 and level 2
    // takes 150, so the count ends exactly at level 3 with 0 left over.
    lvlroom& r = show(25000, 1, 0, 100, 50);
    EXPECT_DOUBLE_EQ(r.xpget, 250);
    EXPECT_DOUBLE_EQ(r.maxxp, 250);
    // The reward is that of the level reached, not the one left: 400 for level 2 and 600 for level
    // 3.
    const double rewards[] = {400, 600};
    for (double reward : rewards) {
        ASSERT_TRUE(until([&] { return g.exists<newlvlmain>(); }, 500));
        EXPECT_DOUBLE_EQ(g.first<newlvlmain>()->reward, reward);
        const double before = g.g.saved.allcoins, xpget = r.xpget;
        h.frames(20);
        EXPECT_DOUBLE_EQ(r.xpget, xpget);  // the pop-up stops the count
        // The coins are paid by the tap, not when the pop-up appears.
        EXPECT_DOUBLE_EQ(g.g.saved.allcoins, before);
        tap();
        EXPECT_DOUBLE_EQ(g.g.saved.allcoins, before + reward);
        // The old pop-up has to be gone before the next round, or the wait at its top would find
        // it again and take it for the second level-up.
        ASSERT_TRUE(until([&] { return !g.exists<newlvlmain>(); }, 200));
    }
    ASSERT_TRUE(until([&] { return engine::truthy(r.finish); }, 500));
    EXPECT_DOUBLE_EQ(g.g.saved.lvl, 3);
    EXPECT_DOUBLE_EQ(g.g.saved.xp, 0);
    EXPECT_DOUBLE_EQ(g.g.saved.xpend, 300);
    EXPECT_DOUBLE_EQ(g.g.saved.allcoins, 50 + 1000);
    EXPECT_DOUBLE_EQ(g.g.saved.allcoinsallways, 50 + 1000);
    EXPECT_FALSE(g.exists<newlvlmain>());
    tap();
    h.frames(1);
    EXPECT_EQ(g.room(), g.rooms.menu);
}

TEST_F(levels, the_excess_of_a_level_is_lost) {
    lvlroom& r = show(30000, 2, 145, 150);
    h.frames(1);
    ASSERT_TRUE(g.exists<newlvlmain>());
    // One frame moves 10 of the 300 experience, though level 2 lacked only 5. The other 5 are not
    // carried over, so xp starts at 0.
    EXPECT_DOUBLE_EQ(r.xpget, 290);
    EXPECT_DOUBLE_EQ(g.g.saved.lvl, 3);
    EXPECT_DOUBLE_EQ(g.g.saved.xp, 0);
    EXPECT_DOUBLE_EQ(g.g.saved.xpend, 300);
}

TEST_F(levels, from_level_28_every_level_needs_4000_and_pays_1500) {
    show(900000, 28, 3990, 4000);  // 9000 xp: level 29 after 10, then 30, then 31 in part
    // Ends at level 30 with experience still to count: at most 9000 - 10 - 4000 = 4990 is left, so
    // the test does not wait for finish.
    for (double lvl : {29, 30}) {
        ASSERT_TRUE(until([&] { return g.exists<newlvlmain>(); }, 3000)) << lvl;
        EXPECT_DOUBLE_EQ(g.g.saved.lvl, lvl);
        EXPECT_DOUBLE_EQ(g.g.saved.xpend, 4000);
        EXPECT_DOUBLE_EQ(g.first<newlvlmain>()->reward, 1500);
        tap();
        ASSERT_TRUE(until([&] { return !g.exists<newlvlmain>(); }, 200));
    }
}

TEST_F(levels, a_tap_while_the_pop_up_opens_takes_the_reward_once) {
    // 1000 points give 10 experience, and 95 + 10 passes the 100 needed: exactly one level-up, to
    // level 2, which pays 400.
    show(1000, 1, 95, 100, 0);
    ASSERT_TRUE(until([&] { return g.exists<newlvlmain>(); }, 100));
    ASSERT_LT(g.first<newlvlback>()->alpha, 0.5);  // still opening
    tap();
    EXPECT_DOUBLE_EQ(g.g.saved.allcoins, 400);
    // back at 1 means the pop-up is closing. It is still there for the next tap, which must not
    // pay a second time.
    EXPECT_DOUBLE_EQ(g.first<newlvlback>()->back, 1);
    // The reward is in the file at once.
    EXPECT_NE(h.save_text().find("\nallcoins=400\n"), std::string::npos);
    tap();  // during the closing
    EXPECT_DOUBLE_EQ(g.g.saved.allcoins, 400);
    EXPECT_DOUBLE_EQ(g.g.saved.allcoinsallways, 400);
}

TEST_F(levels, the_pop_up_opens_bursts_confetti_once_and_closes) {
    show(1000, 1, 95, 100);
    ASSERT_TRUE(until([&] { return g.exists<newlvlback>(); }, 100));
    // This refers to the pop-up itself, so it may be used only until the tap below makes it close
    // and go.
    const newlvlback& b = *g.first<newlvlback>();
    ASSERT_TRUE(until([&] { return engine::eq(b.alpha, 1); }, 60));
    EXPECT_EQ(g.count<borvash::confetti_big>(), 30);
    h.frames(30);
    EXPECT_EQ(g.count<borvash::confetti_big>(), 30);  // no second burst
    // The small margin allows for rounding in the division.
    EXPECT_LE(b.length, g.room_width() / 1.5 + 1e-9);
    tap();
    ASSERT_TRUE(until([&] { return !g.exists<newlvlback>(); }, 120));
    EXPECT_FALSE(g.exists<borvash::newlvltext>());
    EXPECT_FALSE(g.exists<newlvlmain>());
    // The confetti fades out and goes.
    ASSERT_TRUE(until([&] { return !g.exists<borvash::confetti_big>(); }, 400));
}

TEST_F(levels, no_experience_leaves_at_once) {
    lvlroom& r = show(0, 4, 10, 450);
    EXPECT_DOUBLE_EQ(r.xpget, 0);
    h.frames(1);
    // With nothing to count the screen is finished after its first frame, and the tap then leaves
    // with level and experience as they were.
    EXPECT_DOUBLE_EQ(r.finish, 1);
    tap();
    h.frames(1);
    EXPECT_EQ(g.room(), g.rooms.menu);
    EXPECT_DOUBLE_EQ(g.g.saved.lvl, 4);
    EXPECT_DOUBLE_EQ(g.g.saved.xp, 10);
}

TEST_F(levels, enter_and_a_do_what_a_tap_does) {
    for (int key : {engine::key::enter, engine::pad_key::a}) {
        SCOPED_TRACE(key);
        // The second key runs on the same game, so show boots it again and sets the coins back to
        // 0. That keeps the 400 below exact for both keys.
        show(1000, 1, 95, 100, 0);
        auto press = [&] {
            h.frames(1, {{platform::event_kind::key_down, key}});
            h.frames(1, {{platform::event_kind::key_up, key}});
        };
        ASSERT_TRUE(until([&] { return g.exists<newlvlmain>(); }, 100));
        press();  // the pop-up takes the key, the screen under it does not leave
        EXPECT_DOUBLE_EQ(g.g.saved.allcoins, 400);
        EXPECT_EQ(g.room(), g.rooms.lvl);
        ASSERT_TRUE(until([&] { return !g.exists<newlvlmain>(); }, 200));
        // The closed pop-up is not the end of the count; the press that leaves waits for finish.
        ASSERT_TRUE(until([&] { return engine::truthy(g.first<lvlroom>()->finish); }, 500));
        press();
        h.frames(1);
        EXPECT_EQ(g.room(), g.rooms.menu);
    }
}

}  // namespace
