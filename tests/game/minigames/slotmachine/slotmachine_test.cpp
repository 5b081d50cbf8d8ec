// The slot machine: the prize table, bets and coins, the reels' weighting and the chance of a
// win, the win's credit and save, the overlay, the prize list, and the keys.
#include "game/minigames/slotmachine/slotmachine.h"

#include <cmath>

#include "engine/input.h"
#include "engine/numbers.h"
#include "game/minigames/minigame_fixture.h"
#include "game/run/autoplay.h"

namespace {

using borvash::slot_prize;
using borvash::slotmachine_control;
using borvash::slotmachine_price;
using borvash::slotmachine_won_back;
using borvash::slotmachine_won_main;

TEST(slot_prizes, the_prize_table_by_bet) {
    // "b" marks mystery boxes.
    struct row {
        double bet;
        const char* prizes[6];
    };
    // The columns are 0.5, 1.5, 2, 5, 10 and 20 times the bet, with halves cut off: 5 × 1.5 = 7.5
    // gives 7 and 25 × 0.5 = 12.5 gives 12. Prizes that would reach 1000 coins turn into boxes: 50
    // × 20 = 1000 gives one box, 250 × 20 = 5000 gives four and 500 × 20 = 10000 gives eight.
    const row rows[] = {
        {5, {"2", "7", "10", "25", "50", "100"}},
        {25, {"12", "37", "50", "125", "250", "500"}},
        {50, {"25", "75", "100", "250", "500", "1b"}},
        {100, {"50", "150", "200", "500", "1b", "2b"}},
        {250, {"125", "375", "500", "1b", "2b", "4b"}},
        {500, {"250", "750", "1b", "2b", "4b", "8b"}},
    };
    for (const row& r : rows)
        for (int s = 0; s < 6; ++s) {
            const slot_prize p = borvash::slot_prize_for(r.bet, s);
            const std::string want = r.prizes[s];
            const bool boxes = want.back() == 'b';
            EXPECT_EQ(p.boxes, boxes) << "bet " << r.bet << " symbol " << s;
            // The mark is cut off before the number is read, so "4b" is compared as 4 with boxes
            // set.
            EXPECT_EQ(p.amount, std::stod(boxes ? want.substr(0, want.size() - 1) : want))
                << "bet " << r.bet << " symbol " << s;
        }
    EXPECT_EQ(borvash::slot_prize_for(500, borvash::slot_blank).amount, 0) << "the blank pays none";
}

// The symbol reel two showed is one of 0 to 5 and so never the blank. Keeping it means the first
// two reels differ, which already rules out a line. Fifty draws for each symbol show that chance
// plays no part in it.
TEST(slot_reels, reel_one_on_the_blank_leaves_reel_two_as_it_showed_so_no_line) {
    engine::random_source rng(7);
    for (int showed = 0; showed < 6; ++showed)
        for (int i = 0; i < 50; ++i) {
            const int p2 = borvash::slot_stop_after(borvash::slot_blank, showed,
                                                    borvash::slot_reel2_weights, rng);
            EXPECT_EQ(p2, showed);
            EXPECT_NE(p2, borvash::slot_blank);
        }
}

TEST(slot_reels, the_win_chance_follows_the_reel_weights) {
    // Many seeded spins through the same stops the machine makes: 5113/12960 in all, and each
    // symbol's own share.
    engine::random_source rng(2024);
    // With the fixed seed the outcome is the same in each run, and this many spins keep the
    // tolerance narrow: for the overall chance of about 0.3945 it is roughly 0.0055.
    constexpr int spins = 200000;
    std::array<int, 6> wins{};
    for (int i = 0; i < spins; ++i) {
        const int p1 = borvash::slot_stop_reel1(rng);
        // What reels two and three showed before the spin, drawn evenly from 0 to 5, because a
        // reel that follows a blank stays on it.
        const int shown2 = static_cast<int>(rng.floor_random(6));
        const int shown3 = static_cast<int>(rng.floor_random(6));
        const int p2 = borvash::slot_stop_after(p1, shown2, borvash::slot_reel2_weights, rng);
        const int p3 = borvash::slot_stop_after(p2, shown3, borvash::slot_reel3_weights, rng);
        // Three equal stops are never blanks, since a blank on reel one leaves reel two on a
        // symbol from 0 to 5. The index therefore stays inside the six counters.
        if (p1 == p2 && p2 == p3) ++wins[static_cast<std::size_t>(p1)];
    }
    // The six shares add up to the overall chance: over 12960 they are 1800, 1624.5, 676, 672, 192
    // and 148.5, together 5113. A change to the reel weights has to change both.
    const double expected[6] = {5.0 / 36,  361.0 / 2880, 169.0 / 3240,
                                7.0 / 135, 2.0 / 135,    11.0 / 960};
    int all = 0;
    for (int s = 0; s < 6; ++s) {
        all += wins[static_cast<std::size_t>(s)];
        // Five standard errors of a share this size over this many spins.
        const double p = expected[s], tol = 5 * std::sqrt(p * (1 - p) / spins);
        EXPECT_NEAR(wins[static_cast<std::size_t>(s)] / double(spins), p, tol) << "symbol " << s;
    }
    const double p = 5113.0 / 12960;
    EXPECT_NEAR(all / double(spins), p, 5 * std::sqrt(p * (1 - p) / spins));
}

// Stands at the machine with 1000 coins and the lowest bet of 5, which the tests count on for
// their balances and bet steps.
struct slot_game : minigame_fixture {
    void SetUp() override {
        minigame_fixture::SetUp();
        g.g.saved.allcoins = 1000;
        enter(g.find_room("slotmachine"));
    }
    slotmachine_control& ctl() { return *g.first<slotmachine_control>(); }
    // Finds a button by its exact label, which must be on the machine at that moment, since the
    // caller gets a reference and not a pointer.
    borvash::slot_button& labelled(const std::string& label) {
        borvash::slot_button* found = nullptr;
        g.each<borvash::slot_button>([&](borvash::slot_button& b) {
            if (b.label == label) found = &b;
        });
        EXPECT_NE(found, nullptr) << label;
        return *found;
    }
    // The bet button is known by having no label, so a second slot_button without one would be
    // mistaken for it.
    borvash::slot_button& bet_button() {
        borvash::slot_button* found = nullptr;
        g.each<borvash::slot_button>([&](borvash::slot_button& b) {
            if (b.label.empty()) found = &b;
        });
        return *found;
    }
    void tap(const engine::entity& e) { click_at(e.x, e.y); }
    // Shows a win without a spin, so a test can choose the prize. Opening the overlay is also what
    // credits and saves it, before any frame has run.
    void win(slot_prize p) {
        const auto& v = g.view();
        g.create<slotmachine_won_main>(v.x + v.w / 2, v.y + v.h / 2).open(0, p);
    }
};

TEST_F(slot_game, spin_needs_the_bet_in_coins) {
    struct row {
        double coins;
        bool spins;
    };
    // One coin short of the lowest bet, then exactly enough. The row that spins stands last
    // because the timing below needs the reels it has set turning.
    const row rows[] = {{4, false}, {5, true}};
    for (const row& r : rows) {
        g.g.saved.allcoins = r.coins;
        // The button needs a frame to take up the new balance before its picture is read.
        h.frames(1);
        EXPECT_EQ(labelled("Spin").frame, r.spins ? -1 : 2) << "Not enough coins! shows";
        tap(labelled("Spin"));
        EXPECT_EQ(ctl().isspinning, r.spins ? 1 : 0) << r.coins;
        EXPECT_EQ(g.g.saved.allcoins, r.spins ? 0 : r.coins) << r.coins;
    }
    // Three stops a second apart, reel 1 first, then the reels stand.
    std::array<int, 3> stopped_at{};
    int f = 0;
    for (; ctl().isspinning == 1 && f < 400; ++f) {
        h.frames(1);
        for (std::size_t i = 0; i < 3; ++i)
            if (!stopped_at[i] && ctl().posok[i] == 1) stopped_at[i] = f + 1;
    }
    EXPECT_NEAR(stopped_at[0], 60, 2);
    EXPECT_NEAR(stopped_at[1], 120, 2);
    // The third stop is taken from the end of the loop, as isspinning drops with it: f is then the
    // number of frames run, exactly 60 after the second stop.
    EXPECT_EQ(f, stopped_at[1] + 60) << "the third stop ends the spin";
}

TEST_F(slot_game, the_bet_steps_round_and_stands_while_the_reels_turn) {
    // What each tap should lead to, starting from a bet of 5. The sixth tap wraps from 500 back to
    // 5, which is the bet the spin below is made with.
    const double steps[] = {25, 50, 100, 250, 500, 5};
    for (double want : steps) {
        tap(bet_button());
        EXPECT_EQ(ctl().currentbet, want);
    }
    tap(labelled("Spin"));
    ASSERT_EQ(ctl().isspinning, 1);
    tap(bet_button());
    tap(labelled("Back"));
    EXPECT_EQ(ctl().currentbet, 5);
    // A change of room shows only after the next frame, so without this one the check could pass
    // even if Back had worked.
    h.frames(1);
    EXPECT_EQ(g.room(), g.find_room("slotmachine")) << "Back waits for the reels";
}

TEST_F(slot_game, spin_does_nothing_while_the_prize_list_or_the_overlay_shows) {
    slotmachine_price& list = *ctl().price_list();
    tap(list);
    ASSERT_TRUE(list.open);
    // The list slides when tapped, and tap() aims at where it stands at that moment, so the test
    // waits for it to come to rest before going on.
    ASSERT_TRUE(run_until([&] { return list.speed() == 0; }, 120));
    tap(labelled("Spin"));
    EXPECT_EQ(ctl().isspinning, 0);
    EXPECT_EQ(g.g.saved.allcoins, 1000);
    tap(list);
    ASSERT_FALSE(list.open);
    ASSERT_TRUE(run_until([&] { return list.speed() == 0; }, 120));

    win({2, false});
    h.frames(1);
    press_at(labelled("Spin").x, labelled("Spin").y);
    release_at(labelled("Spin").x, labelled("Spin").y);  // this release also closes the show
    EXPECT_EQ(ctl().isspinning, 0);
    // The overlay blocks Spin until it is gone, not just until the release that closes it, so the
    // next tap has to wait for its end.
    ASSERT_TRUE(run_until([&] { return !g.exists<slotmachine_won_main>(); }, 120));
    tap(labelled("Spin"));
    EXPECT_EQ(ctl().isspinning, 1) << "free again once the overlay is gone";
}

TEST_F(slot_game, a_win_is_credited_and_saved_at_once_boxes_to_mysteryboxen_only) {
    struct row {
        slot_prize prize;
        double coins, lifetime, boxes;
    };
    // 37 coins raise both the balance and the lifetime total, while 4 boxes raise only the box
    // count and leave the coins at 1000.
    const row rows[] = {{{37, false}, 1037, 37, 0}, {{4, true}, 1000, 0, 4}};
    for (const row& r : rows) {
        g.g.saved.allcoins = 1000;
        g.g.saved.allcoinsallways = 0;
        g.g.saved.mysteryboxen = 0;
        win(r.prize);
        EXPECT_EQ(g.g.saved.allcoins, r.coins);
        EXPECT_EQ(g.g.saved.allcoinsallways, r.lifetime);
        EXPECT_EQ(g.g.saved.mysteryboxen, r.boxes);
        // Read with no frame run since the win, so the credit must already be on disk when the
        // overlay opens.
        const std::string saved = h.save_text();
        EXPECT_NE(saved.find("mysteryboxen=" + engine::num_text(r.boxes)), std::string::npos);
        // The equals sign keeps this from matching the allcoinsallways key, which begins with the
        // same letters.
        EXPECT_NE(saved.find("allcoins=" + engine::num_text(r.coins)), std::string::npos);
        g.remove_all<slotmachine_won_main>();
        h.frames(1);
    }
}

TEST_F(slot_game, the_overlay_closes_about_52_frames_after_a_release) {
    win({2, false});
    slotmachine_won_back* back = g.first<slotmachine_won_back>();
    ASSERT_NE(back, nullptr);
    // The release is held back until the backdrop has fully faded in, so the frames counted below
    // belong to the closing alone.
    ASSERT_TRUE(run_until([&] { return back->opacity == 1; }, 60));
    h.frames(10);
    EXPECT_GT(g.count<borvash::slotmachine_confetti>(), 0);
    EXPECT_TRUE(g.exists<slotmachine_won_main>()) << "it stays until a release";
    press_at(100, 100);
    release_at(100, 100);
    // Starts at one because the frame of the release already counts towards the closing.
    int frames = 1;
    while (g.exists<slotmachine_won_main>() && frames < 200) {
        h.frames(1);
        ++frames;
    }
    EXPECT_GE(frames, 50);
    EXPECT_LE(frames, 55);
    // The backdrop and the text go together with the overlay, leaving nothing behind over the
    // machine.
    EXPECT_FALSE(g.exists<slotmachine_won_back>());
    EXPECT_FALSE(g.exists<borvash::slotmachine_won_text>());
}

TEST_F(slot_game, the_keys_reach_every_button) {
    // Focus starts on Spin; Enter spins.
    tap_key(engine::key::enter);
    EXPECT_EQ(ctl().isspinning, 1);
    ASSERT_TRUE(run_until([&] { return ctl().isspinning == 0; }, 200));
    // The spin is a real draw and may win. The overlay would then take the next key, so it is
    // closed and waited out before the focus is moved.
    if (g.exists<slotmachine_won_main>()) {
        tap_key(engine::key::enter);  // the first Enter closes the show
        ASSERT_TRUE(run_until([&] { return !g.exists<slotmachine_won_main>(); }, 120));
    }
    tap_key(engine::key::right);
    tap_key(engine::key::enter);
    EXPECT_EQ(ctl().currentbet, 25) << "right of Spin: the bet";
    tap_key(engine::key::up);
    tap_key(engine::key::enter);
    EXPECT_TRUE(ctl().price_list()->open) << "above the bet: the prize list";
    // The focus stays on the list while it is open, so the same key closes it, and the loop below
    // can open it again without moving.
    tap_key(engine::key::enter);
    EXPECT_FALSE(ctl().price_list()->open);
    // Over the open list the back keys close it; on the machine they press Back.
    for (int key : {static_cast<int>(engine::key::escape), engine::pad_key::b}) {
        tap_key(engine::key::enter);
        ASSERT_TRUE(ctl().price_list()->open) << key;
        tap_key(key);
        h.frames(1);
        // Checked after a frame, when a pressed Back would already have changed the room: over the
        // open list the key may only close the list.
        ASSERT_EQ(g.room(), g.find_room("slotmachine")) << key;
        EXPECT_FALSE(ctl().price_list()->open) << key;
    }
    tap_key(engine::key::escape);
    h.frames(1);
    EXPECT_EQ(g.room(), g.rooms.menu) << "Escape presses Back";
}

TEST_F(slot_game, the_bot_spins_a_few_times_and_goes_back) {
    struct row {
        double coins;
        int spins;
    };
    // With coins it spins its few times; with too few for the lowest bet it leaves at once.
    const row rows[] = {{1000, borvash::slot_bot_spins}, {4, 0}};
    for (const row& r : rows) {
        g.g.saved.allcoins = r.coins;
        enter(g.find_room("slotmachine"));
        borvash::autoplay bot{3};
        int spins = 0, frames = 0;
        while (g.room() == g.find_room("slotmachine") && frames++ < 60 * 60) {
            // The control goes away with the room, so the count is copied in each frame and the
            // last value seen is kept for the check after the loop.
            if (auto* c = g.first<slotmachine_control>()) spins = c->spins;
            std::vector<platform::input_event> events;
            bot.feed(g, events);
            g.frame(events);
        }
        EXPECT_EQ(g.room(), g.rooms.menu) << r.coins;
        EXPECT_EQ(spins, r.spins) << r.coins;
    }
}

}  // namespace
