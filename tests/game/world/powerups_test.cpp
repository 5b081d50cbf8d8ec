// The pre-run power-up offer: what the toggles cost, when "Start" may be taken, what the
// boosts do to the worm and the score, and that the world stands still until then.
#include <stdexcept>
#include <vector>

#include "engine/ui_actions.h"

#include "game/run/fades.h"
#include "game/run/player.h"
#include "game/run_fixture.h"
#include "game/world/powerups.h"

namespace {

using borvash::powerups;

// The helpers work through clicks on the screen's own entities, so a test takes the same path as a
// player. open() may be called again within one test, which the table tests do for each row.
struct powerup_screen : run_fixture {
    // A later run (the first-run screens are behind the player) with this many coins.
    powerups& open(double coins) {
        g.g.saved.allcoins = coins;
        open_offer();
        powerups* p = g.first<powerups>();
        // This cannot be ASSERT_NE: gtest's fatal checks return from the function without a value,
        // and this one has to return a reference.
        EXPECT_NE(p, nullptr);
        return *p;
    }
    template <class T>
    void toggle() {
        // Clicking the same toggle a second time takes the choice back, so the helper serves for
        // both directions.
        click(*g.first<T>());
    }
    void press_start() { click(*g.first<borvash::powerups_start>()); }
    borvash::player& head() {
        // The worm is frozen (not found) while the screen is up; look it up among all.
        for (const auto& e : g.all())
            if (auto* p = dynamic_cast<borvash::player*>(e.get())) return *p;
        // A reference cannot say "none", so a missing worm is thrown; gtest reports the exception
        // as a failure of the test.
        throw std::runtime_error("no worm");
    }
};

TEST_F(powerup_screen, start_is_dimmed_while_the_choice_costs_more_than_the_coins) {
    powerups& p = open(349);
    toggle<borvash::powerups_health>();
    toggle<borvash::powerups_bullets>();
    // Health costs 200 and bullets 150, one coin more than the 349 available. Start then does
    // nothing: no coins are taken and the button stays.
    EXPECT_DOUBLE_EQ(p.allcost, 350);
    press_start();
    EXPECT_FALSE(p.started);
    EXPECT_DOUBLE_EQ(g.g.saved.allcoins, 349);
    EXPECT_TRUE(g.exists<borvash::powerups_start>());

    // The second click drops the bullets again, so the cost falls from 350 to 200. That is
    // affordable and leaves 349 - 200 = 149 coins.
    toggle<borvash::powerups_bullets>();
    EXPECT_DOUBLE_EQ(p.allcost, 200);
    EXPECT_DOUBLE_EQ(p.pupshoot, 0);
    press_start();
    EXPECT_TRUE(p.started);
    EXPECT_DOUBLE_EQ(g.g.saved.allcoins, 149);
    EXPECT_FALSE(g.exists<borvash::powerups_start>());

    // The full health must be read before the next frames, because the boost lands in them and the
    // checks below need the value without it.
    const double full = head().fullhealth;
    h.frames(2);
    EXPECT_FALSE(g.exists<powerups>());
    EXPECT_EQ(g.count<borvash::powerups_toggle>(), 0);
    EXPECT_FALSE(g.exists<borvash::powerups_back>());
    EXPECT_DOUBLE_EQ(head().fullhealth, full + 50);
    EXPECT_DOUBLE_EQ(g.g.run.health, full + 50);
    EXPECT_DOUBLE_EQ(head().pistolebulletdamage, 2.5);  // deactivated, not applied
}

TEST_F(powerup_screen, nothing_chosen_costs_nothing_and_starts_the_run) {
    powerups& p = open(0);
    EXPECT_EQ(p.description, "Press at any image for informations.");
    EXPECT_TRUE(g.g.session.played);
    // A cost of 0 is not more than 0 coins, so Start works even for an empty purse.
    press_start();
    EXPECT_TRUE(p.started);
    h.frames(3);
    EXPECT_FALSE(g.exists<powerups>());
    EXPECT_DOUBLE_EQ(g.g.saved.allcoins, 0);
    EXPECT_DOUBLE_EQ(g.g.run.score, 0);
    ASSERT_TRUE(g.exists<borvash::player>());  // the world runs again
    const auto& w = *g.first<borvash::player>();
    EXPECT_DOUBLE_EQ(w.pistolebulletdamage, 2.5);
    EXPECT_DOUBLE_EQ(w.bombdamage, 10);
}

TEST_F(powerup_screen, each_boost_lands_two_frames_after_start) {
    struct boost_case {
        const char* name;
        // A pointer to the toggle<T> member lets each row name its button as plain data.
        void (powerup_screen::*pick)();
        // Each row lists every damage value, so a boost that reached the wrong weapon would show.
        // The bomb row turns 10 into 7.5 and 6 into 4.5, while its three bullet values stay at
        // 2.5, 1.5 and 0.3.
        double cost, pistol, shotgun, machinegun, bomb, tank, score;
    };
    const boost_case cases[] = {
        {"bullets", &powerup_screen::toggle<borvash::powerups_bullets>, 150, 1.5, 0.75, 0.15, 10, 6,
         0},
        {"bombs", &powerup_screen::toggle<borvash::powerups_bomb>, 150, 2.5, 1.5, 0.3, 7.5, 4.5, 0},
        {"score", &powerup_screen::toggle<borvash::powerups_score>, 200, 2.5, 1.5, 0.3, 10, 6,
         2500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row opens a new offer in the same game. The expected values rely on the worm
        // starting from its normal damage again, not from what the previous row's boost left.
        powerups& p = open(1000);
        (this->*c.pick)();
        EXPECT_DOUBLE_EQ(p.allcost, c.cost);
        press_start();
        // The coins are taken at the press itself, while the boost waits for the second frame
        // after it.
        EXPECT_DOUBLE_EQ(g.g.saved.allcoins, 1000 - c.cost);
        h.frames(1);
        EXPECT_DOUBLE_EQ(g.g.run.score, 0);  // not yet
        h.frames(1);
        ASSERT_FALSE(g.exists<powerups>());
        const auto& w = head();
        EXPECT_DOUBLE_EQ(w.pistolebulletdamage, c.pistol);
        EXPECT_DOUBLE_EQ(w.shotgunbulletdamage, c.shotgun);
        EXPECT_DOUBLE_EQ(w.machinegubulletdamage, c.machinegun);
        EXPECT_DOUBLE_EQ(w.bombdamage, c.bomb);
        EXPECT_DOUBLE_EQ(w.panzerdamage, c.tank);
        // The score boost is in the score line at once, before anything has been eaten.
        EXPECT_DOUBLE_EQ(g.g.run.score, c.score);
    }
}

TEST_F(powerup_screen, the_world_stands_still_until_start) {
    open(0);
    EXPECT_FALSE(g.exists<borvash::player>());
    EXPECT_FALSE(g.exists<borvash::control>());
    const double sec = g.g.saved.sec;
    // At 60 frames a second this is two and a half seconds, long enough for a running clock to
    // have moved on.
    h.frames(150);
    EXPECT_DOUBLE_EQ(g.g.saved.sec, sec);  // the play clock is frozen too
    press_start();
    // The control is back as soon as Start is pressed, before another frame has run.
    EXPECT_TRUE(g.exists<borvash::control>());
}

TEST_F(powerup_screen, pressing_a_symbol_only_shows_its_information) {
    powerups& p = open(1000);
    const struct {
        int offer;
        const char* info;
    } symbols[] = {{1, "Start with +50 health."},
                   {2, "Bullets deal 25% less damage."},
                   {3, "Start with a score of 2500."},
                   {4, "Bombs deal 25% less damage."}};
    for (const auto& s : symbols) {
        double sx = 0, sy = 0;
        p.symbol_centre(s.offer, sx, sy);
        // The press lands 20 units off the centre on both axes, which shows that the symbol
        // answers over an area and not just at its middle.
        press_at(sx + 20, sy - 20);
        release_at(sx + 20, sy - 20);
        EXPECT_EQ(p.which, s.offer);
        EXPECT_EQ(p.description, s.info);
    }
    EXPECT_DOUBLE_EQ(p.allcost, 0);
    EXPECT_DOUBLE_EQ(p.puphealth + p.pupshoot + p.pupscore + p.pupbomb, 0);
    // A press between the symbols selects nothing new.
    double sx = 0, sy = 0;
    p.symbol_centre(1, sx, sy);
    press_at(sx, sy + 45);
    // The value is still 4 from the last turn of the loop. A press taken for symbol 1 would have
    // made it 1.
    EXPECT_EQ(p.which, 4);
}

TEST_F(powerup_screen, back_fades_to_the_menu_and_pays_nothing) {
    open(500);
    toggle<borvash::powerups_score>();
    click(*g.first<borvash::powerups_back>());
    EXPECT_EQ(g.count<borvash::fadeouttoroom>(), 1);
    click(*g.first<borvash::powerups_back>());
    EXPECT_EQ(g.count<borvash::fadeouttoroom>(), 1);  // one fade, however often it is pressed
    ASSERT_TRUE(run_until([&] { return g.room() == g.rooms.menu; }, 40));
    // The score boost was chosen but never paid for, since coins are only taken by Start.
    EXPECT_DOUBLE_EQ(g.g.saved.allcoins, 500);
}

TEST_F(powerup_screen, keys_alone_choose_read_start_and_go_back) {
    namespace k = engine::key;
    namespace pk = engine::pad_key;
    const struct {
        const char* name;
        std::vector<int> keys;
        // Start and Back exclude each other, so at most one of these is true in a row; both are
        // false when the keys only move, choose or read.
        bool started, fading;
        int which;
        double allcost;
    } table[] = {
        {"Enter on the focused Start", {k::enter}, true, false, 0, 0},
        {"A on the focused Start", {pk::a}, true, false, 0, 0},
        {"up to the bombs toggle", {k::up, k::enter}, false, false, 0, 150},
        {"its symbol tells what it does", {k::up, k::left, k::enter}, false, false, 4, 0},
        {"Escape is Back", {k::escape}, false, true, 0, 0},
        {"so is the pad's B", {pk::b}, false, true, 0, 0},
        {"space is the pause key, not Start", {k::space}, false, false, 0, 0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        powerups& p = open(1000);
        h.frames(1);
        // The keys are tapped in order from the focused Start: up reaches the bombs toggle, and
        // left from there reaches its symbol, number 4.
        for (int key : row.keys)
            tap_key(key);
        // The checks come before the frames at the end of the loop, because the offer that p
        // refers to is gone once the run has started.
        EXPECT_EQ(p.started, row.started);
        EXPECT_EQ(g.exists<borvash::fadeouttoroom>(), row.fading);
        EXPECT_EQ(p.which, row.which);
        EXPECT_DOUBLE_EQ(p.allcost, row.allcost);
        h.frames(20);  // the run starts or the menu comes; the next row opens a new offer
    }
}

}  // namespace
