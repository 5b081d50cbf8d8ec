// The results screen: coins from the score by bands, the doubling and the count into the
// balance, the highscore, the post to the game service and the phases a touch must wait for.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/numbers.h"
#include "engine/ui_actions.h"
#include "game/core/assets.h"
#include "game/game_fixture.h"
#include "game/screens/gameoverroom.h"

namespace {

using borvash::gameoverroom;

// The game sits behind a pointer so that a test can replace it for each table row and start from
// fresh state. Replacing it ends the old game, so a reference from g() or show() must be fetched
// again afterwards.
struct results : ::testing::Test {
    std::unique_ptr<headless_game> h = std::make_unique<headless_game>();

    void remake(platform::platform_class p) {
        borvash::settings s;
        s.platform = p;
        h = std::make_unique<headless_game>(s);
    }
    borvash::game& g() { return *h->g; }
    // Boots, then enters the results room after a run that scored `score`.
    gameoverroom& show(double score, double coins = 0, double highscore = 0) {
        borvash::register_images(g());
        g().boot();
        h->frames(1);
        // These values go in before the room is entered: the screen works out the coins and the
        // highscore as it is created, and tests read both straight after show().
        g().g.run.score = score;
        g().g.saved.allcoins = coins;
        g().g.saved.highscore = highscore;
        g().goto_room(g().rooms.gameover);
        h->frames(1);
        gameoverroom* r = g().first<gameoverroom>();
        EXPECT_NE(r, nullptr);
        return *r;
    }
    platform::input_event pointer(platform::event_kind k) {
        platform::input_event e{k};
        e.x = 300;
        e.y = 200;
        return e;
    }
    // A tap takes two frames, press and release, which counts in any test that measures time in
    // frames.
    void tap() {
        h->frames(1, {pointer(platform::event_kind::pointer_down)});
        h->frames(1, {pointer(platform::event_kind::pointer_up)});
    }
    // Returns how many frames ran before done() first held: 0 if it held already, -1 if it still
    // fails after limit frames. done() is called once before each frame and once at the end, so a
    // check placed inside it sees every frame.
    template <class F>
    int frames_until(F&& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            h->frames(1);
        }
        return done() ? limit : -1;
    }
};

// The whole score is divided by the divisor of its band: 50 up to 30000, 60 up to 60000, 70 up to
// 100000, then 80, with at least 5 coins. So 30000 / 50 = 600 but 30060 / 60 = 501, and 100000 /
// 70 = 1428.57 becomes 1429.
TEST(run_coins, bands_do_not_add_up) {
    const struct {
        double score, coins;
    } table[] = {{0, 5},        {250, 5},     {300, 6},       {30000, 600},   {30060, 501},
                 {60000, 1000}, {60060, 858}, {100000, 1429}, {100080, 1251}, {1000000, 12500}};
    for (const auto& row : table)
        EXPECT_DOUBLE_EQ(borvash::run_coins(row.score), row.coins) << row.score;
}

TEST_F(results, the_balance_grows_by_twice_the_run_coins) {
    const struct {
        double score, run_coins;
    } table[] = {{0, 5}, {30000, 600}, {30060, 501}, {100000, 1429}, {100080, 1251}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.score);
        h = std::make_unique<headless_game>();
        gameoverroom& r = show(row.score, 1000);
        EXPECT_DOUBLE_EQ(r.coinsget, row.run_coins);
        EXPECT_DOUBLE_EQ(g().g.saved.allcoinsallways, row.run_coins);  // the undoubled amount
        bool first_page = true;
        const int frames = frames_until(
            [&] {
                if (engine::lt(r.which, 4)) first_page = first_page && engine::eq(r.page_frame, 0);
                return engine::eq(r.which, 4);
            },
            3000);
        ASSERT_GE(frames, 0);
        EXPECT_DOUBLE_EQ(r.coinsget, 0);
        EXPECT_DOUBLE_EQ(g().g.saved.allcoins, 1000 + 2 * row.run_coins);
        EXPECT_DOUBLE_EQ(g().g.saved.allcoinsallways, row.run_coins);
        EXPECT_TRUE(first_page);  // the second page only once the count is over
        EXPECT_DOUBLE_EQ(r.page_frame, 1);
    }
}

// Counting moves coins from coinsget to the balance, so their sum stays 40 + 10 until the doubling
// and 40 + 20 after it. Had 3 coins moved first, the remaining 7 would double to 14 and the sum
// would be 43 + 14 = 57. A peak of 20 shows that all ten were doubled.
TEST_F(results, the_coins_double_before_any_reaches_the_balance) {
    gameoverroom& r = show(500, 40);  // 10 coins
    ASSERT_GE(frames_until([&] { return engine::eq(r.which, 3); }, 400), 0);
    double most = 0;
    ASSERT_GE(frames_until(
                  [&] {
                      most = std::max(most, r.coinsget);
                      EXPECT_TRUE(engine::eq(r.coinsget + g().g.saved.allcoins, 40 + 10) ||
                                  engine::eq(r.coinsget + g().g.saved.allcoins, 40 + 20));
                      return engine::eq(r.which, 4);
                  },
                  1000),
              0);
    EXPECT_DOUBLE_EQ(most, 20);
    EXPECT_DOUBLE_EQ(g().g.saved.allcoins, 60);
}

// An equal score does not beat the old one: 400 against 400 leaves the flag at 0, and so does a
// first run of 0.
TEST_F(results, highscore_only_when_beaten) {
    const struct {
        double score, old, after, shown;
    } table[] = {{500, 400, 500, 1}, {400, 400, 400, 0}, {300, 400, 400, 0}, {0, 0, 0, 0}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.score);
        h = std::make_unique<headless_game>();
        gameoverroom& r = show(row.score, 0, row.old);
        EXPECT_DOUBLE_EQ(g().g.saved.highscore, row.after);
        EXPECT_DOUBLE_EQ(r.newhighscore, row.shown);
    }
}

TEST_F(results, touches_before_the_count_is_over_do_nothing) {
    gameoverroom& r = show(12000, 0);
    // Taps all through the reveal and the count; the count ends half a second after the last coin.
    while (engine::lt(r.which, 3) || engine::gt(r.coinsget, 0) || engine::truthy(r.doubler)) {
        ASSERT_LT(g().frame_number(), 5000);
        tap();
        ASSERT_EQ(g().room(), g().rooms.gameover);
        EXPECT_DOUBLE_EQ(r.everything, 0);
    }
    ASSERT_GE(frames_until([&] { return engine::eq(r.which, 4); }, 100), 0);
    // Three idle frames show that the finished count does not leave by itself and that none of the
    // earlier taps takes effect late.
    h->frames(3);
    EXPECT_DOUBLE_EQ(r.everything, 0);
    tap();
    EXPECT_DOUBLE_EQ(r.everything, 1);
    // The cover comes back in about ten frames, then the level screen.
    const int frames = frames_until([&] { return g().room() == g().rooms.lvl; }, 30);
    EXPECT_GE(frames, 8);
    EXPECT_LE(frames, 12);
}

TEST_F(results, the_phases_follow_their_timers) {
    gameoverroom& r = show(100, 0);
    EXPECT_DOUBLE_EQ(r.which, 0);  // the creation frame: black
    EXPECT_DOUBLE_EQ(r.cover_alpha, 1);
    h->frames(1);
    EXPECT_DOUBLE_EQ(r.which, 1);
    EXPECT_NEAR(r.cover_alpha, 0.9, 1e-9);
    EXPECT_EQ(frames_until([&] { return engine::eq(r.which, 2); }, 200), 90);
    EXPECT_DOUBLE_EQ(r.cover_alpha, 0);
    EXPECT_NEAR(r.score_alpha, 0.085, 1e-9);  // the phase's first frame
    EXPECT_EQ(frames_until([&] { return engine::eq(r.which, 3); }, 200), 90);
    EXPECT_DOUBLE_EQ(r.score_alpha, 1);
    // The opacity grows by 0.085 a frame: 11 steps give 0.935 and the 12th is held at 1. Counting
    // starts on the first of these frames, so the 11th is 10 away. A score of 100 earns the
    // minimum of 5 coins, so the doubling shows as 10.
    EXPECT_NEAR(r.coins_alpha, 0.085, 1e-9);
    // The last frame below full opacity (the 11th) restarts the second's wait; the doubling
    // comes half a second after it and the count a second after that.
    EXPECT_EQ(frames_until([&] { return engine::eq(r.coinsget, 10); }, 400), 10 + 60 + 30);
    const double before = g().g.saved.allcoins;
    EXPECT_EQ(frames_until([&] { return engine::gt(g().g.saved.allcoins, before); }, 400), 60);
}

TEST_F(results, the_score_goes_to_the_platform_leaderboard) {
    const struct {
        platform::platform_class p;
        const char* expected;
    } table[] = {{platform::platform_class::android, "post_score borvash_board_score 700"},
                 {platform::platform_class::ios, "post_score borvash.board.highscore 900"}};
    for (const auto& row : table) {
        remake(row.p);
        // The run's 700 stays below the stored 900, so the two numbers tell the boards apart:
        // Android posts the run's score, iOS the highscore.
        show(700, 0, 900);
        const auto& log = h->services->log;
        EXPECT_NE(std::find(log.begin(), log.end(), row.expected), log.end())
            << static_cast<int>(row.p);
    }
    // The desktop has no game service to post to.
    remake(platform::platform_class::desktop);
    show(700);
    for (const auto& line : h->services->log)
        EXPECT_EQ(line.rfind("post_score", 0), std::string::npos);
}

TEST_F(results, enter_leaves_only_once_the_count_is_over) {
    for (int key : {engine::key::enter, engine::pad_key::a, engine::key::escape}) {
        SCOPED_TRACE(key);
        h = std::make_unique<headless_game>();
        gameoverroom& r = show(100, 0);
        auto press = [&] {
            h->frames(1, {{platform::event_kind::key_down, key}});
            h->frames(1, {{platform::event_kind::key_up, key}});
        };
        // A hundred frames end in the score's reveal, which begins about 90 frames after the cover
        // starts to fade, so this key must be ignored. The same key is accepted once which reaches
        // 4.
        h->frames(100);
        press();  // the page is still being revealed
        EXPECT_DOUBLE_EQ(r.everything, 0);
        ASSERT_GE(frames_until([&] { return engine::eq(r.which, 4); }, 1000), 0);
        press();
        EXPECT_DOUBLE_EQ(r.everything, 1);
        ASSERT_GE(frames_until([&] { return g().room() == g().rooms.lvl; }, 30), 0);
    }
}

}  // namespace
