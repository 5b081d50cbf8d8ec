// The daily videos: the button's labels, the wait, the prizes and the count refilled only on a
// new day number; on a phone the video service is asked and its reward arrives later.
#include <algorithm>

#include "game/shop/coin_anim.h"
#include "game/shop/daily.h"
#include "game/shop/shop_fixture.h"
#include "game/state/variablen.h"

namespace {

using namespace borvash::shop;

// Presses the daily video button as a player would and reads the result from the saved coins,
// boxes and count. Each test that uses the fixture starts on the daily bonus page after two
// frames, so the button exists before a press reads its position. A press takes two frames, one
// down and one up, and the waits between presses are stepped in frames too. The last test builds
// its own room, because it needs one without a phone store.
struct daily_videos : ::testing::Test, shop_room {
    void SetUp() override { show(category::dailybonus); }
    upgrade_dailybonus_button* button() { return g.first<upgrade_dailybonus_button>(); }
    std::string text() { return button() ? button()->text : "<no button>"; }
    void press_button() { tap(button()->x, button()->y); }
};

TEST_F(daily_videos, three_videos_a_day_two_in_coins_and_one_box) {
    // The fixture sets today to 12; showing the page stores that day and fills the count to three.
    EXPECT_EQ(v.saved.dailybonus2, 12);
    EXPECT_EQ(v.saved.dailybonus2count, 3);
    EXPECT_EQ(text(), "Press to watch a video!");
    press_button();
    EXPECT_EQ(v.saved.allcoins, video_coins);
    ASSERT_TRUE(g.exists<plus_upgrade>());
    EXPECT_EQ(g.first<plus_upgrade>()->amount, video_coins) << "shows what it adds";
    EXPECT_EQ(text(), "Please wait: 5sec.");
    press_button();  // within the wait
    EXPECT_EQ(v.saved.allcoins, video_coins);
    EXPECT_EQ(v.saved.dailybonus2count, 2);
    // Sixty frames make a second, so three seconds off a wait of five leave 2sec on the label.
    h.frames(3 * 60);
    EXPECT_EQ(text(), "Please wait: 2sec.");
    h.frames(2 * 60);
    EXPECT_EQ(text(), "Press to watch a video!");
    press_button();
    EXPECT_EQ(v.saved.allcoins, 2 * video_coins);
    h.frames(5 * 60);
    // The third prize is measured against the boxes held just before it, not against a fixed
    // number.
    const double boxes = v.saved.mysteryboxen;
    press_button();
    EXPECT_EQ(v.saved.allcoins, 2 * video_coins) << "the third pays a box, not coins";
    EXPECT_EQ(v.saved.mysteryboxen, boxes + 1);
    ASSERT_TRUE(g.exists<plusmystery_upgrade>());
    EXPECT_EQ(g.first<plusmystery_upgrade>()->amount, 1);
    h.frames(5 * 60);
    EXPECT_EQ(text(), "Come back tomorrow!");
    // A press on an empty count must not take it below zero or pay again.
    press_button();
    EXPECT_EQ(v.saved.dailybonus2count, 0);
    EXPECT_EQ(v.saved.mysteryboxen, boxes + 1);
}

TEST_F(daily_videos, without_a_network_the_button_asks_for_one_and_ignores_presses) {
    h.services->set_network_available(false);
    h.frames(1);
    EXPECT_EQ(text(), "Please connect to the internet!");
    const int clicks_before = clicks();
    press_button();
    EXPECT_EQ(v.saved.allcoins, 0);
    EXPECT_EQ(v.saved.dailybonus2count, 3);
    EXPECT_EQ(clicks(), clicks_before);
    h.services->set_network_available(true);
    h.frames(1);
    EXPECT_EQ(text(), "Press to watch a video!");
}

TEST_F(daily_videos, the_count_is_refilled_only_on_a_new_day_number) {
    press_button();
    EXPECT_EQ(v.saved.dailybonus2count, 2);
    show(category::mystery);
    show(category::dailybonus);
    EXPECT_EQ(v.saved.dailybonus2count, 2) << "same day: the page's return keeps it";
    // The page is left and entered just as before, so the day number is the only difference.
    g.cfg.today = 13;
    show(category::mystery);
    show(category::dailybonus);
    EXPECT_EQ(v.saved.dailybonus2count, 3);
    EXPECT_EQ(v.saved.dailybonus2, 13);
}

TEST_F(daily_videos, a_phone_shows_a_stand_in_and_the_reward_comes_through_start_up) {
    g.create<borvash::variablen>(0, 0);  // the start-up controller takes the reward
    // The service's log must name this same zone when the video is asked for.
    v.session.ZoneId = "android-rewards";
    const double boxes = v.saved.mysteryboxen;
    press_button();
    const auto& log = h.services->log;
    EXPECT_NE(std::find(log.begin(), log.end(), "video_show android-rewards"), log.end());
    EXPECT_TRUE(g.exists<video_standin>());
    h.frames(2 * 60);
    EXPECT_FALSE(g.exists<video_standin>());
    EXPECT_EQ(v.saved.mysteryboxen, boxes + 1) << "the service's reward";
}

// A phone form without a store's video service (a browser's): the prize as the button always
// pays it, and no stand-in promising a video that will never play.
TEST(daily_videos_no_store, the_prize_comes_without_a_video_that_never_plays) {
    shop_room s(platform::platform_class::android, false);
    s.show(category::dailybonus);
    auto* b = s.g.first<upgrade_dailybonus_button>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text, "Press to watch a video!");
    s.tap(b->x, b->y);
    EXPECT_EQ(s.v.saved.allcoins, video_coins);
    EXPECT_EQ(s.v.saved.dailybonus2count, 2);
    EXPECT_FALSE(s.g.exists<video_standin>());
    s.h.frames(2);
    EXPECT_FALSE(s.g.exists<video_standin>());
}

}  // namespace
