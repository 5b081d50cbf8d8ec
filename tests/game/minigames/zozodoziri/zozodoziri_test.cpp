// Zozodoziri: the spawners' thresholds, the pace set only by the right spawner, the piece's
// tilt and keys, the end by a block or the edge, and the payout.
#include "game/minigames/zozodoziri/zozodoziri.h"
#include "engine/input.h"
#include "engine/ui_actions.h"
#include "game/minigames/minigame_fixture.h"
#include "game/run/autoplay.h"

namespace {

using borvash::block_bot;
using borvash::block_left;
using borvash::block_right;
using borvash::block_top;
using borvash::zozodoziri_block;
using borvash::zozodoziri_control;
using borvash::zozodoziri_player;

// Tests of the play itself call play() first, since the control and the piece are not found while
// the introduction stands. The control's alarms 0 to 3 belong to the top, left, bottom and right
// spawners in that order, which is the numbering fire() takes.
struct zozodoziri_game : minigame_fixture {
    void SetUp() override {
        minigame_fixture::SetUp();
        enter(g.find_room("zozodoziri"));
    }
    zozodoziri_control& ctl() { return *g.first<zozodoziri_control>(); }
    zozodoziri_player& piece() { return *g.first<zozodoziri_player>(); }
    bool over() { return g.exists<borvash::minigame_gameover>(); }
    // Past the introduction, with the piece tucked into a corner no block crosses on the way.
    void play() {
        // The introduction needs a few frames to appear. play() has to return void, because a
        // fatal gtest check returns from the function it stands in.
        h.frames(3);
        ASSERT_TRUE(g.exists<borvash::minigame_intro>());
        click_at(g.view().x + 200, 200);
        ASSERT_FALSE(g.exists<borvash::minigame_intro>());
    }
    // Fires a spawner now and clears what it made, so the field stays empty.
    void fire(int spawner) {
        // An alarm of 1 goes off in the next frame. fire() takes two frames in all, which a test
        // reading another alarm afterwards must allow for.
        ctl().alarm[static_cast<std::size_t>(spawner)] = 1;
        h.frames(1);
        g.remove_all<zozodoziri_block>();
        h.frames(1);
    }
    // An alarm at 0 is stopped. Tests call this so that the only blocks on the field are those
    // they ask for.
    void clear_timers() {
        for (int i = 0; i < 4; ++i)
            ctl().alarm[static_cast<std::size_t>(i)] = 0;
    }
};

TEST_F(zozodoziri_game, the_introduction_freezes_the_field_until_a_release) {
    h.frames(3);
    ASSERT_TRUE(g.exists<borvash::minigame_intro>());
    EXPECT_FALSE(g.exists<zozodoziri_control>()) << "frozen entities are not found";
    // Two seconds is twice the wait before the first block, so a timer that ran on behind the
    // introduction would show here.
    h.frames(120);
    EXPECT_FALSE(g.exists<block_top>()) << "no block while the introduction stands";
    play();
    EXPECT_TRUE(g.exists<zozodoziri_control>());
    EXPECT_FALSE(g.exists<borvash::minigame_pause>()) << "the starting tap is no pause";
    // The first top block comes a second after the start, from above the view.
    ASSERT_TRUE(run_until([&] { return g.exists<block_top>(); }, 70));
    const block_top& b = *g.first<block_top>();
    EXPECT_LT(b.y, 0);
    EXPECT_GE(b.x, g.view().x);
    // A block's x is its left edge, so both checks together put its full width inside the view.
    EXPECT_LE(b.x + b.sprite_width(), g.view().x + g.view().w);
}

TEST_F(zozodoziri_game, a_key_that_starts_the_game_does_not_also_pause_it) {
    for (int key : {engine::key::space, engine::key::enter}) {
        enter(g.find_room("zozodoziri"));
        h.frames(3);
        ASSERT_TRUE(g.exists<borvash::minigame_intro>());
        // The same press could serve twice, once to close the introduction and once to pause. The
        // second tap further down proves that Space does pause once play has begun.
        tap_key(key);
        EXPECT_FALSE(g.exists<borvash::minigame_intro>()) << key;
        EXPECT_FALSE(g.exists<borvash::minigame_pause>()) << key;
        tap_key(engine::key::space);
        EXPECT_TRUE(g.exists<borvash::minigame_pause>()) << "the next Space pauses";
    }
}

TEST_F(zozodoziri_game, each_side_starts_only_once_the_score_reaches_its_threshold) {
    play();
    struct row {
        int spawner;
        double score;
        // The flag on the control that this spawner sets when it starts the next side: the top
        // starts the left, the left the bottom, the bottom the right.
        double zozodoziri_control::*next;
        bool starts;
        double minimage;  // after the spawn
    };
    const row rows[] = {
        {0, 2, &zozodoziri_control::left, false, 0},   {0, 3, &zozodoziri_control::left, true, 1},
        {1, 13, &zozodoziri_control::bot, false, 1},   {1, 14, &zozodoziri_control::bot, true, 2},
        {2, 29, &zozodoziri_control::right, false, 2}, {2, 30, &zozodoziri_control::right, true, 2},
    };
    // All rows run in one game and build on each other: minimage becomes 1 when the left side
    // starts, is still 1 at score 13, becomes 2 with the bottom side and stays 2 when the right
    // one starts.
    for (const row& r : rows) {
        // The row before may have started a side whose timer is now running; its block must not
        // come into this row.
        clear_timers();
        ctl().zozodoziriscore = r.score;
        fire(r.spawner);
        EXPECT_EQ(ctl().*r.next, r.starts ? 1 : 0) << "spawner " << r.spawner << " at " << r.score;
        EXPECT_EQ(ctl().minimage, r.minimage) << "spawner " << r.spawner << " at " << r.score;
        if (r.starts) {
            // Its first block within 1 to 3 seconds.
            const double t = ctl().alarm[static_cast<std::size_t>(r.spawner + 1)];
            // fire() has already let up to two frames run off the wait, so a draw of 60 may read
            // 58 here.
            EXPECT_GE(t, 60 - 2);
            EXPECT_LE(t, 180);
        }
    }
}

TEST_F(zozodoziri_game, the_top_spawner_alone_sends_blocks_until_the_score_is_three) {
    play();
    ctl().zozodoziriscore = 2;
    for (int i = 0; i < 60 * 12; ++i) {
        // The corner keeps the piece away from the blocks, and each top block is removed before it
        // can cross the field and score.
        piece().x = g.view().x + 20, piece().y = 20;
        g.remove_all<block_top>();
        h.frames(1);
        ASSERT_FALSE(over());
        // Held one short of the 3 at which the left side would start.
        ctl().zozodoziriscore = 2;  // cleared blocks must not count
        EXPECT_EQ(g.count<block_left>() + g.count<block_bot>() + g.count<block_right>(), 0);
    }
}

TEST_F(zozodoziri_game, only_the_right_spawner_raises_the_pace) {
    play();
    struct row {
        int spawner;
        double score;
        double spd, alarmtimer, minimage;
    };
    // Scores far past every threshold change nothing until the right spawner fires.
    const row rows[] = {
        {0, 200, 2, 2, 0},    {1, 200, 2, 2, 0},    {2, 200, 2, 2, 0}, {3, 59, 2, 2, 0},
        {3, 60, 2.5, 1.5, 3}, {3, 99, 2.5, 1.5, 3}, {3, 100, 3, 1, 4}, {3, 150, 3.2, 0.7, 4},
    };
    // With the flags set the sides count as started. Otherwise the first row, at score 200, would
    // start the left side and raise minimage from the expected 0.
    ctl().left = ctl().bot = ctl().right = 1;  // no side starts on the way
    // The pace carries over from row to row, so the order matters: 59 changes nothing, 60 brings
    // the first step, 99 keeps it, and 100 and 150 bring the next two. The last step leaves
    // minimage at 4.
    for (const row& r : rows) {
        clear_timers();
        ctl().zozodoziriscore = r.score;
        fire(r.spawner);
        EXPECT_DOUBLE_EQ(ctl().spd, r.spd) << "spawner " << r.spawner << " at " << r.score;
        EXPECT_DOUBLE_EQ(ctl().alarmtimer, r.alarmtimer) << r.spawner << " at " << r.score;
        EXPECT_DOUBLE_EQ(ctl().minimage, r.minimage) << r.spawner << " at " << r.score;
    }
}

TEST_F(zozodoziri_game, blocks_use_frames_from_minimage_and_follow_the_pace) {
    play();
    ctl().minimage = 4;
    // Repeated because one spawn shows only one frame of the range, which runs from minimage up to
    // but not including the number of block frames.
    for (int i = 0; i < 40; ++i) {
        ctl().spawn(borvash::zozodoziri_side::left);
        // Reset on each round, so a spawn that made nothing is caught instead of passing with the
        // previous block. The pointer is good only until the blocks are removed below.
        const zozodoziri_block* b = nullptr;
        g.each<block_left>([&](block_left& e) { b = &e; });
        ASSERT_NE(b, nullptr);
        EXPECT_GE(b->frame, 4);
        EXPECT_LT(b->frame, borvash::zozodoziri_block_frames);
        g.remove_all<zozodoziri_block>();
    }
    ctl().spawn(borvash::zozodoziri_side::bot);
    piece().x = g.view().x + 20, piece().y = 20;
    ctl().spd = 3.2;  // a speed-up hurries the block already on screen
    h.frames(1);
    // The block was made at the starting pace of 2, so reading 3.2 after one frame shows that it
    // follows the control and keeps no speed of its own.
    EXPECT_DOUBLE_EQ(g.first<block_bot>()->speed(), 3.2);
}

TEST_F(zozodoziri_game, a_block_scores_once_wholly_past_the_far_side) {
    play();
    clear_timers();
    const borvash::zozodoziri_side sides[] = {
        borvash::zozodoziri_side::top, borvash::zozodoziri_side::left,
        borvash::zozodoziri_side::bot, borvash::zozodoziri_side::right};
    const auto& v = g.view();
    // The rectangle takes its right and bottom edges, not a width and height.
    const engine::rect view{v.x, v.y, v.x + v.w, v.y + v.h};
    double score = 0;
    // One side at a time with the timers stopped, so the first block found is the one just
    // spawned.
    for (const auto side : sides) {
        ctl().spawn(side);
        engine::rect last{};
        ASSERT_TRUE(g.first<zozodoziri_block>()->bbox(last));
        EXPECT_FALSE(last.overlaps(view)) << "a block starts wholly outside the view";
        int frames = 0;
        // The box is stored before each frame because a vanished block can no longer be asked;
        // after the loop it holds the last place the block was seen. At a pace of 2 crossing 720
        // units takes some 360 frames, well under the limit.
        while (g.exists<zozodoziri_block>() && frames++ < 1000) {
            g.first<zozodoziri_block>()->bbox(last);
            EXPECT_EQ(ctl().zozodoziriscore, score) << "no point before it is gone";
            // The bottom-right corner is the one no block's path crosses.
            piece().x = v.x + v.w - 10, piece().y = 470;
            h.frames(1);
        }
        ASSERT_FALSE(over());
        EXPECT_FALSE(last.overlaps(view)) << "gone only once wholly past the far side";
        score += 1;
        EXPECT_EQ(ctl().zozodoziriscore, score);
    }
}

TEST_F(zozodoziri_game, a_block_or_the_edge_ends_the_game) {
    play();
    clear_timers();
    ctl().spawn(borvash::zozodoziri_side::right);
    zozodoziri_block& b = *g.first<zozodoziri_block>();
    // Just left of the block and level with its middle, straight in its path. At a pace of 2 the
    // gap of 40 closes in about 20 frames, far inside the 120 allowed.
    piece().x = b.x - 40;
    piece().y = b.y + b.sprite_height() / 2;
    ASSERT_TRUE(run_until([&] { return over(); }, 120));
    // The block that hits the piece gives no point.
    EXPECT_EQ(g.first<borvash::minigame_gameover>()->endscore, 0);
}

TEST_F(zozodoziri_game, leaving_the_view_ends_the_game_even_inside_the_room) {
    play();
    clear_timers();
    // On a 720 wide screen the view is narrower than the room: its edge is the limit.
    ASSERT_GT(g.view().x, 0);
    // One key step is 8, so from 4 inside the edge the piece lands 4 outside it, still within the
    // room.
    piece().x = g.view().x + 4;
    piece().y = 240;
    // Holding the key already runs the frame that moves the piece, so the result can be checked at
    // once.
    hold_key(engine::key::left, true);
    EXPECT_TRUE(over());
}

TEST(zozodoziri_motion, tilt_past_the_dead_zone_moves_the_piece_keys_by_eight) {
    using borvash::zozodoziri_keys;
    struct row {
        const char* what;
        double tilt_x, tilt_y;
        bool tilt;
        zozodoziri_keys keys;
        // The axes are crossed: tilt_x moves the piece up and down, tilt_y sideways, each times
        // 16. A tilt_y of 0.1 gives 1.6, and 0.03 gives the full 0.48, with the dead zone of 0.02
        // not taken off first. Keys are added on top, so 0.5 and the right key make 8 + 8 = 16.
        double dx, dy;
    };
    const row rows[] = {
        {"level", 0, 0, true, {}, 0, 0},
        {"inside the dead zone", 0.019, -0.019, true, {}, 0, 0},
        {"exactly at the dead zone", 0.02, -0.02, true, {}, 0, 0},
        {"top down: up", -0.5, 0, true, {}, 0, -8},
        {"bottom down: down", 0.25, 0, true, {}, 0, 4},
        {"right down: right", 0, 0.1, true, {}, 1.6, 0},
        {"left down: left", 0, -0.03, true, {}, -0.48, 0},
        {"a desktop ignores tilt", -0.5, 0.5, false, {}, 0, 0},
        {"left arrow", 0, 0, false, {.left = true}, -8, 0},
        {"left and right cancel", 0, 0, false, {.left = true, .right = true}, 0, 0},
        {"down arrow", 0, 0, false, {.down = true}, 0, 8},
        {"up and down cancel", 0, 0, false, {.up = true, .down = true}, 0, 0},
        {"a phone's pad adds to the tilt", 0, 0.5, true, {.right = true}, 16, 0},
    };
    for (const row& r : rows) {
        const auto m = borvash::zozodoziri_motion(r.tilt_x, r.tilt_y, r.tilt, r.keys);
        EXPECT_NEAR(m.dx, r.dx, 1e-9) << r.what;
        EXPECT_NEAR(m.dy, r.dy, 1e-9) << r.what;
    }
}

TEST_F(zozodoziri_game, the_phone_steers_by_tilt_events) {
    play();
    clear_timers();
    const double x0 = piece().x, y0 = piece().y;
    platform::input_event t{platform::event_kind::tilt};
    t.x = 0.01, t.y = -0.015;  // inside the dead zone: still
    // Compared exactly afterwards: ten frames inside the dead zone may not add up to even a tiny
    // drift.
    h.frames(10, {t});
    EXPECT_EQ(piece().x, x0);
    EXPECT_EQ(piece().y, y0);
    // Sixteen times each value, crossed over: 0.5 moves the piece 8 to the right and -0.25 moves
    // it 4 up.
    t.x = -0.25, t.y = 0.5;
    h.frames(1, {t});
    EXPECT_DOUBLE_EQ(piece().x, x0 + 8);
    EXPECT_DOUBLE_EQ(piece().y, y0 - 4);
}

TEST_F(zozodoziri_game, the_pad_button_a_does_not_steer_up) {
    play();
    clear_timers();
    const double y0 = piece().y;
    // The pad's A arrives as the run's up key beside its own code.
    h.frames(1, {{platform::event_kind::key_down, engine::key::up},
                 {platform::event_kind::key_down, engine::pad_key::a}});
    EXPECT_EQ(piece().y, y0);
}

TEST_F(zozodoziri_game, coins_are_one_and_a_half_per_point_half_to_even_then_doubled) {
    struct row {
        double score, paid, doubled;
    };
    // 3 points make 4.5, which rounds down to the even 4, while 5 points make 7.5, which rounds up
    // to the even 8. 10 points give 15 with nothing to round.
    const row rows[] = {{3, 4, 8}, {5, 8, 16}, {0, 0, 0}, {10, 15, 30}};
    for (const row& r : rows) {
        EXPECT_EQ(borvash::minigame_coins(r.score, borvash::zozodoziri_def.coin_factor), r.paid)
            << r.score;
    }
    // The whole screen: the lifetime total at once, the doubled amount into the balance.
    play();
    // Both totals start from nought, so the checks below read this game's payout alone.
    g.g.saved.allcoins = 0;
    g.g.saved.allcoinsallways = 0;
    ctl().zozodoziriscore = 5;
    ctl().end_game();
    EXPECT_EQ(g.g.saved.allcoinsallways, 8);
    // The balance is checked only once the buttons are there, since the doubling comes later than
    // the lifetime total: 5 points pay 8, doubled to 16.
    ASSERT_TRUE(run_until([&] { return button("Restart") != nullptr; }, 400));
    EXPECT_EQ(g.g.saved.allcoins, 16);
    EXPECT_EQ(g.g.saved.minigames[2].highscore, 5);
    EXPECT_NE(button("End"), nullptr);
    click(*button("Restart"));
    h.frames(1);
    EXPECT_EQ(g.room(), g.find_room("zozodoziri"));
    EXPECT_TRUE(g.exists<borvash::minigame_intro>());
}

}  // namespace

namespace {

TEST_F(zozodoziri_game, the_bot_dodges_scores_and_goes_home_once_paid) {
    borvash::autoplay bot{7};
    // The bot looks at the game as it stands and adds its input for the coming frame, so the
    // events are built anew each time and fed before the frame runs.
    auto frame = [&] {
        std::vector<platform::input_event> events;
        bot.feed(g, events);
        g.frame(events);
    };
    double best = 0;
    int frames = 0;
    // Runs until the bot has left the room, or for two minutes of play at most.
    while (g.room() == g.find_room("zozodoziri") && frames++ < 60 * 120) {
        // Gathered along the way, because the control is not found during the introduction and is
        // gone once the bot is back in the menu. The highest score seen must equal the saved one.
        if (auto* c = g.first<zozodoziri_control>()) best = std::max(best, c->zozodoziriscore);
        frame();
    }
    EXPECT_GE(best, borvash::zozodoziri_bot_goal) << "past the introduction, dodging to its goal";
    EXPECT_EQ(g.room(), g.rooms.menu);
    EXPECT_EQ(g.g.saved.minigames[2].highscore, best);
}

// The piece never stands half off the screen: an edge it reaches presses it flat, wholly in
// sight, while the game still ends only once its middle has left the view.
TEST(zozodoziri_piece, an_edge_presses_it_flat_instead_of_cutting_it) {
    const struct {
        const char* what;
        double at, at_drawn, scale;
    } rows[] = {
        {"well inside", 360, 360, 1},
        {"touching the left edge", 14, 14, 1},
        {"its middle on the left edge", 0, 7, 0.5},
        {"a step past the left edge", -8, 3, 6.0 / 28},
        {"its middle on the right edge", 720, 713, 0.5},
        {"half its half past the right edge", 713, 709.5, 0.75},
    };
    for (const auto& r : rows) {
        // The piece reaches 14 to each side of its middle, and what sticks out is cut from its
        // span. At -8 it would cover -22 to 6, so 0 to 6 remains: drawn at 3 with a scale of 6/28.
        // At 713 the span 699 to 720 remains, giving 709.5 and 21/28 = 0.75.
        const borvash::zozodoziri_squash q = borvash::zozodoziri_pressed(r.at, 14, 0, 720);
        EXPECT_DOUBLE_EQ(q.at, r.at_drawn) << r.what;
        EXPECT_DOUBLE_EQ(q.scale, r.scale) << r.what;
        // The drawn edges, not just the middle, have to stay in the view: at -8 they are 3 - 3 = 0
        // and 3 + 3 = 6.
        EXPECT_GE(q.at - 14 * q.scale, 0) << r.what;
        EXPECT_LE(q.at + 14 * q.scale, 720) << r.what;
    }
}

}  // namespace
