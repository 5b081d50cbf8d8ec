// The minigame shell through Didaz 360: the pause screen, the game-over screen's payout and
// count-up, the highscore, the leaderboard post and the way out.
#include "engine/input.h"
#include "engine/ui_actions.h"
#include "game/minigames/minigame_fixture.h"
#include "game/minigames/shell/minigame_def.h"
#include "game/minigames/snake/snake.h"

namespace {

using borvash::minigame_gameover;
using borvash::minigame_pause;

TEST(minigame_coins, a_score_pays_its_factor_to_the_nearest_whole_ties_to_even) {
    struct row {
        double score, factor, coins;
    };
    const row rows[] = {{10, 2, 20}, {7, 4, 28}, {3, 1.5, 4}, {5, 1.5, 8}, {0, 2, 0}};
    for (const row& r : rows)
        EXPECT_EQ(borvash::minigame_coins(r.score, r.factor), r.coins)
            << r.score << " x " << r.factor;
}

// A pending amount of 33 moves 2 and stops at 31, still above thirty, so the single step does not
// run. From 32 the double step reaches 30, the single step follows in the same call, and 3 coins
// move in all.
TEST(minigame_count_up, two_a_frame_above_thirty_then_one) {
    struct row {
        double pending, moved, left;
    };
    // Both steps can run in one frame once the first brings the rest to 30 or below.
    const row rows[] = {{40, 2, 38}, {33, 2, 31}, {32, 3, 29}, {31, 3, 28},
                        {30, 1, 29}, {1, 1, 0},   {0, 0, 0}};
    for (const row& r : rows) {
        // The step changes both variables in place, so each row starts from fresh ones. The checks
        // below together show that the balance gains exactly what pending loses, so no coin is
        // made or lost on the way.
        double pending = r.pending, balance = 100;
        EXPECT_EQ(borvash::count_up_step(pending, balance), r.moved) << r.pending;
        EXPECT_EQ(pending, r.left) << r.pending;
        EXPECT_EQ(balance, 100 + r.moved) << r.pending;
    }
}

// Runs the shell's tests on the snake room, where play is on as soon as the room is entered and no
// introduction has to be released first.
struct shell_game : minigame_fixture {
    void SetUp() override {
        minigame_fixture::SetUp();
        enter(g.find_room("snake"));
    }
    // Valid only while the field runs: first() passes over frozen objects, so after a pause or a
    // game over there is no control to return. Tests that end several games enter the room again
    // before each one.
    borvash::snake_control& ctl() { return *g.first<borvash::snake_control>(); }
    // The score has to be set before end_game(), which opens the game-over screen with it and pays
    // from it.
    void end_with(double score) {
        ctl().snakescore = score;
        ctl().end_game();
    }
};

TEST_F(shell_game, a_score_of_10_pays_20_doubled_to_40_and_the_lifetime_total_grows_by_20) {
    g.g.saved.allcoins = 100;
    g.g.saved.allcoinsallways = 500;
    end_with(10);
    auto* over = g.first<minigame_gameover>();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->coins, 20);
    // The lifetime total takes the undoubled 20 as the screen opens, 500 + 20 = 520. It is checked
    // again after the count to show that neither the doubling nor the count adds to it.
    EXPECT_EQ(g.g.saved.allcoinsallways, 520);
    // 59 frames and then one more pin the doubling to the 60th frame after the game ended.
    h.frames(59);
    EXPECT_EQ(over->coins, 20);
    h.frames(1);
    EXPECT_EQ(over->coins, 40);  // the doubler
    h.frames(55);
    EXPECT_EQ(g.g.saved.allcoins, 100);  // the count waits about another second
    EXPECT_EQ(button("Restart"), nullptr);
    // By the rule of count_up_step, 40 coins take 34 steps: four of 2 down to 32, one of 3 to 29,
    // then 29 of 1. The limit of 200 frames leaves room for the wait before the count as well.
    ASSERT_TRUE(run_until([&] { return over->done > 0.5; }, 200));
    EXPECT_EQ(g.g.saved.allcoins, 140);
    EXPECT_EQ(g.g.saved.allcoinsallways, 520);
    EXPECT_NE(button("Restart"), nullptr);
    EXPECT_NE(button("End"), nullptr);
    // What was paid is on disk before the player leaves.
    EXPECT_NE(h.save_text().find("allcoins=140"), std::string::npos);
}

TEST_F(shell_game, the_highscore_moves_only_when_beaten) {
    struct row {
        double best, score, after;
        bool marked;
    };
    // The middle row is the edge case: equalling the best of 10 neither changes it nor marks a new
    // highscore.
    const row rows[] = {{5, 10, 10, true}, {10, 10, 10, false}, {12, 10, 12, false}};
    for (const row& r : rows) {
        // The last row's game-over screen has frozen the control that end_with needs, so each row
        // starts in a newly entered room.
        enter(g.find_room("snake"));
        g.g.saved.minigames[0].highscore = r.best;
        end_with(r.score);
        EXPECT_EQ(g.g.saved.minigames[0].highscore, r.after) << r.best;
        EXPECT_EQ(g.first<minigame_gameover>()->newhighscore, r.marked ? 1 : 0) << r.best;
    }
}

TEST_F(shell_game, the_score_is_posted_to_the_boards_of_the_platform_when_the_service_is_there) {
    h.services->api.games->logout();
    end_with(7);
    // The log runs on through the whole test, so this absence has to be checked before the
    // logged-in game below writes the same line.
    EXPECT_FALSE(logged("post_score borvash_board_didaz 7"));
    h.services->api.games->login();
    enter(g.find_room("snake"));
    end_with(7);
    EXPECT_TRUE(logged("post_score borvash_board_didaz 7"));
}

TEST_F(shell_game, the_game_over_freezes_the_field_and_a_second_end_changes_nothing) {
    end_with(4);
    // Frozen objects stay in the list but are not active, so whatever is still active here must
    // belong to the game-over screen: the screen itself or one of its buttons.
    for (const auto& e : g.all()) {
        if (!e->active()) continue;
        EXPECT_TRUE(dynamic_cast<minigame_gameover*>(e.get()) ||
                    dynamic_cast<borvash::shell_button*>(e.get()))
            << typeid(*e).name();
    }
    // Opens the screen again directly with another score. The count stays at one and the first
    // score of 4 stands, so a game that ends twice cannot be paid twice.
    borvash::open_minigame_gameover(g, borvash::snake_def, 9);
    EXPECT_EQ(g.count<minigame_gameover>(), 1);
    EXPECT_EQ(g.first<minigame_gameover>()->endscore, 4);
}

TEST_F(shell_game, restart_and_end_leave_by_their_rooms) {
    struct row {
        const char* label;
        int room;
    };
    for (const row& r : {row{"Restart", g.find_room("snake")}, row{"End", g.rooms.menu}}) {
        enter(g.find_room("snake"));
        // A score of 0 pays nothing, yet the screen still has to get through its count and bring
        // up the buttons.
        end_with(0);
        ASSERT_TRUE(run_until([&] { return button(r.label) != nullptr; }, 200)) << r.label;
        click(*button(r.label));
        h.frames(1);
        EXPECT_EQ(g.room(), r.room) << r.label;
        // For Restart the room is the same before and after the click, so only the missing
        // game-over screen shows that the room really began anew.
        EXPECT_EQ(g.count<minigame_gameover>(), 0) << r.label;
    }
}

TEST_F(shell_game, pause_stops_the_field_and_return_lets_it_run_on) {
    tap_key(engine::key::space);
    ASSERT_EQ(g.count<minigame_pause>(), 1);
    EXPECT_EQ(g.first<borvash::snake_head>(), nullptr);  // frozen
    // Return, End and the two toggles for music and sounds.
    EXPECT_EQ(g.count<borvash::shell_button>(), 4);
    click(*button("Return"));
    EXPECT_EQ(g.count<minigame_pause>(), 0);
    EXPECT_EQ(g.count<borvash::shell_button>(), 0);
    EXPECT_NE(g.first<borvash::snake_head>(), nullptr);
    // The pause key again closes it as well; leaving the app opens it.
    h.frames(1, {{platform::event_kind::focus_lost}});
    // Losing the focus opens the pause, and getting it back does not close it: the key below finds
    // it still open and closes it.
    ASSERT_EQ(g.count<minigame_pause>(), 1);
    h.frames(1, {{platform::event_kind::focus_gained}});
    tap_key(engine::key::space);
    EXPECT_EQ(g.count<minigame_pause>(), 0);
    // Escape (a phone's Back) and the pad's B open and close it too, and never reopen it at
    // once.
    for (int key : {engine::key::escape, engine::pad_key::b})
        for (int i = 0; i < 2; ++i) {
            // The first tap opens the pause and the second closes it, so each key leaves the game
            // running for the next one.
            tap_key(key);
            EXPECT_EQ(g.count<minigame_pause>(), i == 0 ? 1 : 0) << key << " " << i;
        }
}

TEST_F(shell_game, pause_toggles_switch_music_and_sounds_as_in_the_run) {
    struct row {
        const char* icon;
        // A pointer to the profile's field lets one loop body read either setting through the same
        // expression.
        double borvash::profile::*setting;
        const char* key;
    };
    for (const row& r : {row{"spr_icon_music", &borvash::profile::music, "music"},
                         row{"spr_icon_sound", &borvash::profile::sounds, "sounds"}}) {
        tap_key(engine::key::space);
        ASSERT_EQ(g.g.saved.*r.setting, 1);
        click(*button("", r.icon));
        EXPECT_EQ(g.g.saved.*r.setting, 0) << r.icon;
        // Read right after the click, with the pause still open: the toggle itself writes the save
        // file, not the closing of the screen.
        EXPECT_NE(h.save_text().find(std::string(r.key) + "=0"), std::string::npos) << r.icon;
        click(*button("", r.icon));
        EXPECT_EQ(g.g.saved.*r.setting, 1) << r.icon;
        // Closes the pause so that the next row's Space opens it again instead of closing it.
        click(*button("Return"));
    }
}

TEST_F(shell_game, end_on_the_pause_screen_ends_the_game_and_pausing_over_it_does_nothing) {
    ctl().snakescore = 6;
    tap_key(engine::key::space);
    click(*button("End"));
    EXPECT_EQ(g.count<minigame_pause>(), 0);
    ASSERT_EQ(g.count<minigame_gameover>(), 1);
    EXPECT_EQ(g.first<minigame_gameover>()->endscore, 6);
    // Neither the pause key nor a lost focus may lay a pause over the finished game.
    tap_key(engine::key::space);
    h.frames(1, {{platform::event_kind::focus_lost}});
    EXPECT_EQ(g.count<minigame_pause>(), 0);
}

TEST_F(shell_game, entering_a_minigame_sets_played_and_ownad) {
    // SetUp has already entered the room once, so both flags are cleared here and only the second
    // entry can set them.
    g.g.session.played = false;
    g.g.session.ownad = false;
    enter(g.find_room("snake"));
    EXPECT_TRUE(g.g.session.played);
    EXPECT_TRUE(g.g.session.ownad);
}

}  // namespace

namespace {

// One walk over the pause screen: the keys tapped in order, the two settings expected afterwards,
// and whether the pause is still open.
struct key_route {
    const char* name;
    std::vector<int> keys;
    double music, sounds;
    bool paused;
};

TEST_F(shell_game, keys_and_a_pad_reach_every_pause_button) {
    const int right = engine::key::right, down = engine::key::down, left = engine::key::left,
              confirm = engine::key::enter, pad_a = engine::pad_key::a, pad_b = engine::pad_key::b;
    // Return and End stand side by side, with the music toggle under Return and the sound toggle
    // under End. Right, down, left therefore goes from Return through End and sound to music.
    const key_route routes[] = {
        {"Return is focused first", {confirm}, 1, 1, false},
        {"right to End, down to the sound toggle", {right, down, confirm}, 1, 0, true},
        {"down to the music toggle", {down, confirm}, 0, 1, true},
        {"around to music by the sound toggle", {right, down, left, pad_a}, 0, 1, true},
        {"the pad's B goes back", {right, pad_b}, 1, 1, false},
    };
    for (const key_route& r : routes) {
        // Some routes leave the pause open. Entering the room anew drops it, otherwise the next
        // Space would close it instead of opening it.
        enter(g.find_room("snake"));
        // A route may have switched one of them off, and the expected values count from both being
        // on.
        g.g.saved.music = g.g.saved.sounds = 1;
        tap_key(engine::key::space);
        ASSERT_EQ(g.count<minigame_pause>(), 1) << r.name;
        for (int k : r.keys)
            tap_key(k);
        EXPECT_EQ(g.g.saved.music, r.music) << r.name;
        EXPECT_EQ(g.g.saved.sounds, r.sounds) << r.name;
        EXPECT_EQ(g.count<minigame_pause>(), r.paused ? 1 : 0) << r.name;
    }
    // End by keys: right, then confirm.
    enter(g.find_room("snake"));
    tap_key(engine::key::space);
    tap_key(right);
    tap_key(confirm);
    EXPECT_EQ(g.count<minigame_gameover>(), 1);
}

TEST_F(shell_game, keys_restart_or_leave_from_the_game_over_screen_once_counted) {
    struct row {
        int key;
        int room;
    };
    for (const row& r :
         {row{engine::key::enter, g.find_room("snake")}, row{engine::key::escape, g.rooms.menu}}) {
        enter(g.find_room("snake"));
        // The same key is tapped before and after the count, so the only difference between the
        // two taps is that the buttons have appeared.
        end_with(3);
        tap_key(r.key);  // nothing to press yet
        EXPECT_EQ(g.room(), g.find_room("snake"));
        EXPECT_EQ(g.count<minigame_gameover>(), 1);
        ASSERT_TRUE(run_until([&] { return button("Restart") != nullptr; }, 300));
        tap_key(r.key);
        h.frames(1);
        EXPECT_EQ(g.room(), r.room) << r.key;
        EXPECT_EQ(g.count<minigame_gameover>(), 0) << r.key;
    }
}

}  // namespace

namespace {

TEST(minigame_screen_layer, is_the_view_in_the_game_and_the_whole_screen_again_after_it) {
    headless_game h(phone_settings(), {1920, 1080});
    borvash::register_images(*h.g);
    h.g->boot();
    h.frames(1);
    const double screen = h.g->g.ui.width;
    // The full screen must be wider than the minigames' 800, or the last check could not tell a
    // restored width from one left behind.
    ASSERT_GT(screen, 800);
    for (int room : {h.g->find_room("snake"), h.g->find_room("flappy")}) {
        h.g->goto_room(room);
        h.frames(1);
        EXPECT_EQ(h.g->gui_width(), 800) << room;
        h.g->goto_room(h.g->rooms.menu);
        h.frames(1);
        EXPECT_NEAR(h.g->gui_width(), screen, 1e-9) << room;
    }
}

}  // namespace

namespace {

TEST(minigame_leaderboard, each_phone_posts_to_its_own_board_and_the_desktop_to_none) {
    struct row {
        platform::platform_class platform;
        const char* posted;  // null: nothing
    };
    const row rows[] = {{platform::platform_class::android, "post_score borvash_board_vuvazo 5"},
                        {platform::platform_class::ios, "post_score borvash.board.vuvazo 5"},
                        {platform::platform_class::desktop, nullptr}};
    for (const row& r : rows) {
        borvash::settings s;
        s.platform = r.platform;
        headless_game h(s);
        borvash::register_images(*h.g);
        h.g->boot();
        h.frames(1);
        // A platform may come without a games service, so it is logged in only where there is one.
        if (h.services->api.games) h.services->api.games->login();
        borvash::post_minigame_score(*h.g, h.g->find_room("flappy"), 5);
        std::size_t posts = 0;
        for (const auto& l : h.services->log)
            if (l.rfind("post_score", 0) == 0) {
                ++posts;
                // Where nothing may be posted the line is compared with an empty text, so a post
                // from the desktop fails here and shows what was sent. The count below catches a
                // missing or doubled post.
                EXPECT_EQ(l, r.posted ? r.posted : "");
            }
        EXPECT_EQ(posts, r.posted ? 1u : 0u) << static_cast<int>(r.platform);
    }
}

}  // namespace
