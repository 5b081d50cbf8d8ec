// Mystery boxes: the prize table at its edges, the box and prize saved when it opens, and the
// opening show run through, skipped and closed by pointer and keys.
#include <functional>
#include <set>

#include "game/core/confetti.h"
#include "game/shop/mystery.h"
#include "game/shop/shop_fixture.h"

namespace {

using namespace borvash::shop;

TEST(mystery_prizes, the_table_at_its_edges) {
    borvash::globals g;
    g.saved.wurm[6].owned = 1;  // the Stoneworm is owned already
    const struct {
        double draw;
        int pick;
        double coins;
        int skin;
        const char* name;
        int frame;
    } cases[] = {
        {0, 0, 0, -1, "Nothing", 0},      {14.999, 3, 0, -1, "Nothing", 0},
        {15, 0, 250, -1, "250", 1},       {84.999, 7, 500, -1, "500", 1},
        {85, 0, 1000, -1, "1000", 2},     {95, 6, 2000, -1, "2000", 2},
        {95.001, 0, 0, 1, "Roboworm", 0}, {98.99, 23, 0, 25, "Sir Wormelord", 0},
        {97, 12, 0, 13, "Mixworm", 0},    {97, 18, 0, 20, "Spiderworm", 0},
        {97, 5, 500, -1, "500", 1},       {99, 0, 7500, -1, "7500", 3},
        {99.999, 4, 7500, -1, "7500", 3},
    };
    for (const auto& c : cases) {
        const prize p = prize_for(c.draw, c.pick, g);
        EXPECT_EQ(p.coins, c.coins) << c.draw << " pick " << c.pick;
        EXPECT_EQ(p.skin, c.skin) << c.draw << " pick " << c.pick;
        EXPECT_EQ(p.name, c.name) << c.draw << " pick " << c.pick;
        if (c.skin < 0) {
            EXPECT_EQ(p.frame, c.frame) << c.draw;
        }
    }
    // No draw ever gives the skins a box never holds.
    std::set<int> skins;
    for (int pick = 0; pick < 24; ++pick)
        skins.insert(prize_for(97, pick, borvash::globals{}).skin);
    EXPECT_EQ(skins.size(), 24u);
    for (int never : {0, 19, 26, 27})
        EXPECT_EQ(skins.count(never), 0u) << never;
}

struct mystery_show : ::testing::Test, shop_room {
    void SetUp() override {
        show(category::mystery);
        v.saved.mysteryboxen = 2;
    }
    mysterymain* box() { return g.first<mysterymain>(); }
    mysteryprice* price() { return g.first<mysteryprice>(); }
};

TEST_F(mystery_show, the_box_and_its_prize_are_saved_the_moment_it_opens) {
    const double coins = v.saved.allcoins;
    tap_row("upgrade_mystery");
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(v.saved.mysteryboxen, 1);
    EXPECT_EQ(v.saved.allcoins, coins + box()->priceplus);
    const std::string saved = h.save_text();
    EXPECT_NE(saved.find("mysteryboxen=1\n"), std::string::npos);
    EXPECT_NE(saved.find("allcoins=" + std::to_string(static_cast<int>(v.saved.allcoins)) + "\n"),
              std::string::npos);
    const borvash::globals before = v;
    h.frames(700);  // the whole show and its close change nothing more
    tap(100, 100);
    h.frames(60);
    EXPECT_FALSE(g.exists<mysteryback>());
    EXPECT_EQ(v.saved.allcoins, before.saved.allcoins);
    EXPECT_EQ(v.saved.mysteryboxen, before.saved.mysteryboxen);
}

TEST_F(mystery_show, runs_every_stage_then_waits_for_a_press) {
    tap_row("upgrade_mystery");
    std::set<double> stages;
    for (int i = 0; i < 700 && box(); ++i) {
        stages.insert(box()->stage);
        h.frames(1);
    }
    ASSERT_NE(box(), nullptr) << "the show waits for a press";
    EXPECT_EQ(stages, (std::set<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_NE(price(), nullptr);
    EXPECT_DOUBLE_EQ(price()->y, g.view().y + g.view().h / 2);
    tap(100, 100);
    EXPECT_EQ(g.first<mysteryback>()->back, 1);
    h.frames(60);
    EXPECT_FALSE(g.exists<mysteryback>());
    EXPECT_FALSE(g.exists<mysterymain>());
    EXPECT_FALSE(g.exists<mysteryprice>());
}

TEST_F(mystery_show, a_press_before_the_box_sinks_shows_the_prize_at_once) {
    for (int wait : {5, 40, 200, 300}) {  // stages 0, 1, 2 and 4
        tap_row("upgrade_mystery");
        h.frames(wait);
        ASSERT_NE(box(), nullptr);
        ASSERT_LT(box()->stage, 5) << wait;
        tap(100, 100);
        EXPECT_EQ(box()->stage, 10) << wait;
        ASSERT_NE(price(), nullptr) << wait;
        EXPECT_DOUBLE_EQ(price()->y, g.view().y + g.view().h / 2);
        tap(100, 100);  // too soon: the prize is not ready for a quarter second
        EXPECT_EQ(g.first<mysteryback>()->back, 0) << wait;
        h.frames(15);
        tap(100, 100);
        EXPECT_EQ(g.first<mysteryback>()->back, 1) << wait;
        h.frames(60);
        EXPECT_FALSE(g.exists<mysteryback>()) << wait;
        v.saved.mysteryboxen = 1;
    }
}

TEST_F(mystery_show, the_keys_skip_and_close_it_and_the_rows_wait_meanwhile) {
    tap_row("upgrade_mystery");
    h.frames(10);
    tap_row("upgrade_mystery");
    EXPECT_EQ(v.saved.mysteryboxen, 1) << "one box at a time";
    tap_key(engine::key::enter);
    EXPECT_EQ(box()->stage, 10);
    h.frames(20);
    tap_key(engine::key::enter);
    EXPECT_EQ(g.first<mysteryback>()->back, 1);
}

TEST_F(mystery_show, without_a_box_the_row_does_nothing_and_stays_silent) {
    v.saved.mysteryboxen = 0;
    h.frames(1);
    const int clicks_before = clicks();
    tap_row("upgrade_mystery");
    EXPECT_FALSE(g.exists<mysteryback>());
    EXPECT_EQ(clicks(), clicks_before);
}

// The prize taken, the show only fades: the first press after it must reach the shop, not
// wait until the fade has run out; but the tap that took the prize leaves the shop be.
TEST_F(mystery_show, the_first_press_after_the_prize_reaches_the_shop) {
    // A box opened on page 1 of Mystery, its show skipped to the prize; `take` takes it.
    auto open_and_take = [this](const std::function<void()>& take) {
        v.ui.page = 0;
        h.frames(2);
        v.saved.mysteryboxen = 2;
        tap_row("upgrade_mystery");
        tap(100, 100);  // skips to the prize
        h.frames(20);
        take();
    };
    for (const int wait : {2, 20}) {  // at once, as it fades
        open_and_take([this] { tap(100, 100); });
        ASSERT_EQ(g.first<mysteryback>()->back, 1) << wait;
        h.frames(wait);
        ASSERT_TRUE(g.exists<mysteryback>()) << wait << ": still fading";
        tap_arrow(arrow_dir::page_right);
        EXPECT_EQ(v.ui.page, 1) << wait;
        h.frames(60);
    }
    // The tap that takes the prize, made over the box row, opens no new box with its release.
    open_and_take([this] { tap_row("upgrade_mystery"); });
    EXPECT_EQ(v.saved.mysteryboxen, 1) << "the same tap opened the next box";
    h.frames(60);
    // The box row, too: a new box opens while the last show still fades.
    open_and_take([this] { tap(100, 100); });
    h.frames(5);
    tap_row("upgrade_mystery");
    EXPECT_EQ(v.saved.mysteryboxen, 0);
    int shows = 0;
    g.each<mysteryback>([&shows](mysteryback& b) { shows += b.back > 0.5 ? 0 : 1; });
    EXPECT_EQ(shows, 1);
}

TEST_F(mystery_show, under_the_show_an_arrow_clicks_and_changes_nothing) {
    tap_row("upgrade_mystery");
    h.frames(5);
    const int clicks_before = clicks();
    tap_arrow(arrow_dir::main_right);  // the overlay stands over the arrow
    EXPECT_EQ(clicks(), clicks_before + 1);
    EXPECT_EQ(v.ui.main, static_cast<int>(category::mystery));
    EXPECT_EQ(v.ui.page, 0);
}

TEST_F(mystery_show, the_prize_list_opens_and_closes_without_a_sound) {
    const int clicks_before = clicks();
    tap_row("mysteryinfobutton");
    EXPECT_TRUE(g.exists<mysteryinfo>());
    tap_row("mysteryinfobutton");
    EXPECT_FALSE(g.exists<mysteryinfo>());
    EXPECT_EQ(clicks(), clicks_before);
}

// The prize rises out of the box: drawn over the box's back and under its front (a lower depth
// draws later), and the show's words over every confetti piece it threw.
TEST_F(mystery_show, the_prize_rises_from_inside_the_box_and_the_words_top_the_confetti) {
    tap_row("upgrade_mystery");
    ASSERT_TRUE(h.run_until([&] { return price() != nullptr; }, 700));
    EXPECT_LT(price()->depth, g.first<mysteryback>()->depth);
    EXPECT_GT(price()->depth, box()->depth);
    ASSERT_TRUE(h.run_until([&] { return price()->shown(); }, 400));
    h.frames(15);
    tap(100, 100);
    ASSERT_TRUE(h.run_until([&] { return !g.exists<mysteryback>(); }, 120));
    // Skipped while the confetti of its burst still flies: the prize and its words at once.
    tap_row("upgrade_mystery");
    ASSERT_TRUE(h.run_until([&] { return g.first<mysteryback>()->finish > 0.5; }, 60));
    tap(100, 100);
    ASSERT_TRUE(price()->shown());
    const mystery_captions* words = g.first<mystery_captions>();
    ASSERT_NE(words, nullptr);
    int pieces = 0;
    g.each<borvash::confetti_big_mystery>([&](borvash::confetti_big_mystery& c) {
        ++pieces;
        EXPECT_LT(words->depth, c.depth);
    });
    EXPECT_GT(pieces, 0);
}

}  // namespace
