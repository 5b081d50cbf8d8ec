// The spawner: the field it lays out, the ground mix and its cap by wave, the off-screen rule,
// eggs when the worm is low, the power-jump pads, its six timers and the dev wave key.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/input.h"
#include "game/run/generator.h"
#include "game/run/player.h"
#include "game/run_fixture.h"
#include "game/world/aircraft.h"
#include "game/world/effects.h"
#include "game/world/people.h"
#include "game/world/pickups.h"
#include "game/world/projectiles.h"
#include "game/world/vehicles.h"

namespace {

using borvash::generator;

// Drives the generator by hand: the tests call step or timer directly and compare the field before
// and after, instead of waiting for frames to pass. Those that create a second generator work on
// the returned reference and remove it when done.
struct spawner : run_fixture {
    // The base SetUp runs first because ctl() needs the game it prepares. An alarm of 0 is one
    // that is not running.
    void SetUp() override {
        run_fixture::SetUp();
        // No start screen: the world keeps running.
        ctl().alarm[borvash::control::overlay_timer] = 0;
    }
    // Returns the first generator found and dereferences it unchecked, so one must exist. With a
    // second one in the field this is not a way to reach the new one.
    generator& gen() { return *g.first<generator>(); }
    double surface() const { return g.g.run.erdheight; }
    // Takes away people, ground vehicles and aircraft, but leaves stones, decorations and the
    // like. For that reason the tests measure batches as a difference in live_entities and not as
    // a total.
    void clear_ground() {
        g.remove_all<borvash::person>();
        g.remove_all<borvash::ground_vehicle>();
        g.remove_all<borvash::aircraft>();
    }
    // Leaves out car4, panzer, roboter and plane2, the kinds that may pile up beyond the cap.
    int counted() {
        return g.count<borvash::person1>() + g.count<borvash::person2>() +
               g.count<borvash::person3>() + g.count<borvash::person4>() +
               g.count<borvash::car2>() + g.count<borvash::car3>();
    }
    // Removed entities can stay in the list until a frame drops them, so the living have to be
    // picked out for a removal to show at once.
    std::size_t live_entities() {
        std::size_t n = 0;
        for (const auto& e : g.all())
            if (e->alive()) ++n;
        return n;
    }
    // True when x lies outside the nominal 800-wide view and inside the margins.
    bool off_screen(double x, double margin) {
        // The view is half open: with l at 2800 and margin 48, 2799 and 3600 pass while 2800 and
        // 3599 do not. Both margins belong to the allowed range, so 48 passes and 47 fails.
        const double l = g.view().x;
        const bool outside = x < l || x >= l + 800;
        return outside && x >= margin && x <= g.room_width() - margin;
    }
};

// --- the off-screen rule

TEST(offscreen_x, keeps_out_of_the_view_and_inside_the_margins) {
    struct side_case {
        double view_left, room_width, margin;
        bool left, right;  // sides that must be seen
    };
    // A side is usable if a whole number fits between view and margin. On the left, view 48 leaves
    // nothing and view 49 leaves just x = 48. On the right, 5552 + 800 = 6352 = 6400 - 48 leaves
    // nothing; with margin 96 that point is 5504 + 800 = 6304.
    const side_case cases[] = {
        {0, 6400, 48, false, true},     // at the left edge: always from the right
        {48, 6400, 48, false, true},    // exactly on the margin: still no room on the left
        {49, 6400, 48, true, true},     // one unit more: either side
        {2800, 6400, 48, true, true},   // in the middle
        {5552, 6400, 48, true, false},  // the view's right edge on the margin: the left
        {5600, 6400, 48, true, false},  // at the right edge
        {1000, 6400, 96, true, true},   // the pads' wider margin
        {5504, 6400, 96, true, false},
    };
    for (const auto& c : cases) {
        // A fixed seed, renewed for each case, makes the 400 draws repeatable and independent of
        // the order of the rows.
        engine::random_source r(7);
        bool seen_left = false, seen_right = false;
        for (int i = 0; i < 400; ++i) {
            const double x = borvash::offscreen_x(r, c.view_left, c.room_width, c.margin);
            const bool on_left = x < c.view_left;
            if (on_left) {
                EXPECT_GE(x, c.margin) << c.view_left;
                seen_left = true;
            } else {
                EXPECT_GE(x, c.view_left + 800) << c.view_left;
                EXPECT_LE(x, c.room_width - c.margin - 1) << c.view_left;
                seen_right = true;
            }
            EXPECT_EQ(x, std::floor(x)) << "a whole number";
        }
        // Equality checks both directions: a usable side must turn up at least once in the 400
        // draws, and a closed side not at all.
        EXPECT_EQ(seen_left, c.left) << c.view_left;
        EXPECT_EQ(seen_right, c.right) << c.view_left;
    }
}

TEST(offscreen_x, a_room_too_narrow_for_either_side_stays_inside_the_room) {
    engine::random_source r(3);
    // The demand here is weaker than above: x may fall inside the view but not outside the room.
    // For width 0 both bounds meet, so x must be exactly 0.
    for (double w : {0.0, 300.0, 800.0, 896.0})
        for (int i = 0; i < 50; ++i) {
            const double x = borvash::offscreen_x(r, 0, w, 48);
            EXPECT_GE(x, 0) << w;
            EXPECT_LE(x, std::max(0.0, w)) << w;
        }
}

TEST_F(spawner, spawns_come_from_the_right_while_the_view_is_at_the_left_edge) {
    g.view().x = 0;
    for (int i = 0; i < 100; ++i)
        EXPECT_GE(gen().spawn_x(48), 800);
}

// --- the field at creation

TEST_F(spawner, lays_out_skeletons_stones_a_crowd_and_decorations) {
    const double w = g.room_width();
    // The layout is random, so four fields are checked. Pieces from earlier rounds stay, but the
    // next round's set of old handles takes them in and they are not counted twice.
    for (int round = 0; round < 4; ++round) {
        std::set<engine::handle> old;
        for (const auto& e : g.all())
            old.insert(e->id());
        // Creating the generator lays out the field at once; no step or frame is needed before
        // looking at the pieces.
        auto& fresh = g.create<generator>(0, 0);
        EXPECT_EQ(fresh.welle, 1);
        EXPECT_EQ(fresh.hardness, 20);
        // Where each new piece was put (its start), and how many of each came.
        struct placed {
            int n = 0;
            // The limits start inside out so that the first piece sets all four. With no pieces
            // they would pass the range checks below, which is why the counts are checked first.
            double x_lo = 1e9, x_hi = -1e9, y_lo = 1e9, y_hi = -1e9;
            void add(const engine::entity& e) {
                ++n;
                x_lo = std::min(x_lo, e.xstart), x_hi = std::max(x_hi, e.xstart);
                y_lo = std::min(y_lo, e.ystart), y_hi = std::max(y_hi, e.ystart);
            }
        };
        placed skeletons, stones, crowd, decorations;
        for (const auto& e : g.all()) {
            if (old.count(e->id())) continue;
            if (dynamic_cast<const borvash::skeleton*>(e.get())) skeletons.add(*e);
            if (dynamic_cast<const borvash::stone*>(e.get())) stones.add(*e);
            if (dynamic_cast<const borvash::person1*>(e.get())) crowd.add(*e);
            if (dynamic_cast<const borvash::deko*>(e.get())) decorations.add(*e);
        }
        EXPECT_TRUE(skeletons.n >= 2 && skeletons.n <= 3) << skeletons.n;
        EXPECT_TRUE(stones.n >= 3 && stones.n <= 6) << stones.n;
        // The decoration range checked next follows from the steps: at 383 apart the 16th stands
        // at 6128 and a 17th would be past 6400, while at 128 apart the 50th lands exactly on
        // 6400.
        EXPECT_TRUE(crowd.n >= 15 && crowd.n <= 24) << crowd.n;
        // 6400 wide in steps of 128..383.
        EXPECT_TRUE(decorations.n >= 16 && decorations.n <= 50) << decorations.n;
        // Skeletons 64..435 below the surface, away from the room's ends.
        EXPECT_GE(skeletons.x_lo, 128);
        // The upper limit is one less than the margin suggests because the top end of the random
        // range is left out: 6400 - 128 - 1 = 6271. The stones and the crowd follow the same
        // pattern.
        EXPECT_LE(skeletons.x_hi, w - 129);
        EXPECT_GE(skeletons.y_lo, surface() + 64);
        EXPECT_LE(skeletons.y_hi, surface() + 435);
        EXPECT_GE(stones.x_lo, 48);
        EXPECT_LE(stones.x_hi, w - 49);
        EXPECT_EQ(stones.y_lo, surface());
        EXPECT_EQ(stones.y_hi, surface());
        EXPECT_GE(crowd.x_lo, 96);
        EXPECT_LE(crowd.x_hi, w - 97);
        // y grows downwards, so the smallest y is the highest piece. For the stones both ends are
        // compared, which puts every one of them on the surface.
        EXPECT_EQ(crowd.y_lo, surface());
        // The first decoration at least 128 in, none past the room's end.
        EXPECT_GE(decorations.x_lo, 128);
        EXPECT_LE(decorations.x_hi, w);
        EXPECT_EQ(decorations.y_hi, surface());
        fresh.remove();
    }
}

// --- the ground mix and its cap

TEST_F(spawner, the_cap_drops_to_twelve_at_the_first_batch_of_wave_35) {
    struct cap_case {
        double welle, hardness_before;
        int people;  // person1 in the field before the frame
        bool batch;
        double hardness_after;
    };
    // The number of people is compared with the cap as it stood before the step. In the third row
    // 15 is below 20, so the batch comes and the cap then falls to 12; had it fallen first, 15
    // would have blocked the batch.
    const cap_case cases[] = {
        {34, 20, 15, true, 20},   // below the cap: topped up
        {34, 20, 20, false, 20},  // at the cap: nothing
        {35, 20, 15, true, 12},   // the first batch of wave 35 lowers the cap
        {35, 12, 12, false, 12},  // from then on 12 to 19 people stop the batches
        {35, 12, 19, false, 12},
        {60, 20, 15, true, 20},  // rows from 55 on leave the cap as they find it
        {60, 12, 11, true, 12},
    };
    for (const auto& c : cases) {
        clear_ground();
        gen().welle = c.welle;
        gen().hardness = c.hardness_before;
        for (int i = 0; i < c.people; ++i)
            g.create<borvash::person1>(100 + i, surface());
        const std::size_t before = live_entities();
        gen().step();
        // The count is unsigned, so a net loss would wrap to a huge number and fail the checks
        // too. Anything else the step created, such as an egg or a pad, would be counted as part
        // of the batch.
        const std::size_t added = live_entities() - before;
        if (c.batch) {
            EXPECT_TRUE(added >= 3 && added <= 6) << c.welle << ": " << added;
        } else {
            EXPECT_EQ(added, 0u) << c.welle;
        }
        EXPECT_EQ(gen().hardness, c.hardness_after) << c.welle;
    }
}

TEST_F(spawner, a_thin_crowd_is_topped_up_with_person1_until_the_cap) {
    clear_ground();
    // A batch brings at least 3, so seven steps are enough to pass 20; the limit of 30 just keeps
    // a broken spawner from looping forever.
    for (int i = 0; i < 30 && g.count<borvash::person1>() < 20; ++i)
        gen().step();
    EXPECT_GE(g.count<borvash::person1>(), 20);
    // The cap is checked before a batch and not within it: at 19 one more batch of up to 6 may
    // still come, which gives 25.
    EXPECT_LE(g.count<borvash::person1>(), 25);
    EXPECT_EQ(counted(), g.count<borvash::person1>()) << "wave 1 sends only walkers";
    const std::size_t before = live_entities();
    gen().step();
    EXPECT_EQ(live_entities(), before);
}

TEST_F(spawner, each_wave_sends_only_its_own_kinds) {
    struct mix_case {
        double welle;
        std::set<std::string> kinds;
    };
    // Kinds by the names the counts below use.
    const mix_case cases[] = {
        {14, {"person1"}},
        {15, {"person1", "person3"}},
        {100, {"person1", "person2", "person3", "car2"}},
        {240, {"person1", "person2", "car3", "plane2"}},
        {450, {"person2", "person4", "car4", "plane2", "panzer"}},
        {600, {"person4", "car4", "plane2", "panzer", "roboter"}},
        {5000, {"person4", "car4", "plane2", "panzer", "roboter"}},
    };
    for (const auto& c : cases) {
        clear_ground();
        gen().welle = c.welle;
        // 40 batches of at most 6 add no more than 240, far below this cap.
        gen().hardness = 1000;  // never capped: look at many batches
        // Both maps need the same names, since before.at throws on a missing one. A kind added to
        // a row above has to be entered here and in after as well, or it is not looked at.
        const std::map<std::string, int> before = {
            {"person1", g.count<borvash::person1>()}, {"person2", g.count<borvash::person2>()},
            {"person3", g.count<borvash::person3>()}, {"person4", g.count<borvash::person4>()},
            {"car2", g.count<borvash::car2>()},       {"car3", g.count<borvash::car3>()},
            {"car4", g.count<borvash::car4>()},       {"panzer", g.count<borvash::panzer>()},
            {"roboter", g.count<borvash::roboter>()}, {"plane2", g.count<borvash::plane2>()},
        };
        for (int i = 0; i < 40; ++i)
            gen().step();
        const std::map<std::string, int> after = {
            {"person1", g.count<borvash::person1>()}, {"person2", g.count<borvash::person2>()},
            {"person3", g.count<borvash::person3>()}, {"person4", g.count<borvash::person4>()},
            {"car2", g.count<borvash::car2>()},       {"car3", g.count<borvash::car3>()},
            {"car4", g.count<borvash::car4>()},       {"panzer", g.count<borvash::panzer>()},
            {"roboter", g.count<borvash::roboter>()}, {"plane2", g.count<borvash::plane2>()},
        };
        for (const auto& [name, n] : after) {
            const int grown = n - before.at(name);
            if (c.kinds.count(name)) {
                EXPECT_GT(grown, 0) << c.welle << " sends no " << name;
            } else {
                // Kinds that do not belong to the wave may stay level but not grow; the difference
                // is used so that leftovers from before the batches do not matter.
                EXPECT_LE(grown, 0) << c.welle << " sends " << name;
            }
        }
    }
}

TEST_F(spawner, from_wave_600_only_person4_holds_the_batches_back) {
    clear_ground();
    gen().welle = 600;
    gen().hardness = 12;
    for (int i = 0; i < 60; ++i)
        gen().step();
    // Batches stop once 12 S.S.T men stand; the uncounted kinds pile up beyond the cap.
    EXPECT_GE(g.count<borvash::person4>(), 12);
    // The same overshoot as with the walkers: at 11 a last batch of up to 6 is allowed, and 11 + 6
    // = 17 = 12 + 5.
    EXPECT_LE(g.count<borvash::person4>(), 12 + 5);
    const int heavy = g.count<borvash::car4>() + g.count<borvash::plane2>() +
                      g.count<borvash::panzer>() + g.count<borvash::roboter>();
    EXPECT_GT(heavy, 12);
    const std::size_t before = live_entities();
    gen().step();
    EXPECT_EQ(live_entities(), before);
    // Taking S.S.T men away opens the field again.
    g.remove_all<borvash::person4>();
    gen().step();
    // At least 12 men were taken away, so without a new batch no more than before - 12 could be
    // left; a higher count proves that one came.
    EXPECT_GT(live_entities(), before - 12);
}

TEST_F(spawner, ground_spawns_come_in_off_screen) {
    clear_ground();
    gen().welle = 600;
    gen().hardness = 1000;
    std::set<engine::handle> old;
    for (const auto& e : g.all())
        old.insert(e->id());
    gen().step();
    int seen = 0;
    // Handles noted before the step separate the batch from what was already there, and xstart
    // gives the place where a piece came in, whatever its x is now.
    g.each<borvash::world_entity>([&](borvash::world_entity& e) {
        if (old.count(e.id())) return;
        ++seen;
        EXPECT_TRUE(off_screen(e.xstart, 48)) << e.xstart;
    });
    // Guards against an empty pass: without it the test would succeed if nothing had spawned.
    // Three is the smallest batch.
    EXPECT_GE(seen, 3);
}

// --- eggs

TEST(spawner_eggs, the_egg_upgrade_sets_how_many_a_run_may_drop) {
    // The result is 4 plus the level, with the level held to 0 to 4: -3 counts as 0 and gives 4, 9
    // counts as 4 and gives 8.
    const std::pair<double, double> cases[] = {{0, 4}, {1, 5},  {2, 6}, {3, 7},
                                               {4, 8}, {-3, 4}, {9, 8}};
    for (const auto& [level, eggs] : cases)
        EXPECT_EQ(borvash::eggs_for_upgrade(level), eggs) << level;
}

TEST_F(spawner, no_eggs_while_health_is_two_thirds_or_more) {
    const double full = g.first<borvash::player>()->fullhealth;
    // The limit itself belongs to the healthy side. With a full health of 150 it would be 100, so
    // 100 and 100.1 bring no eggs; the next test goes 0.1 below it.
    for (double health : {full, full / 1.5, full / 1.5 + 0.1}) {
        g.g.run.health = health;
        for (int i = 0; i < 10; ++i)
            gen().step();
        EXPECT_EQ(g.count<borvash::eggs>(), 0) << health;
    }
}

TEST_F(spawner, eggs_come_one_a_frame_up_to_three_then_pause_and_never_exceed_the_limit) {
    for (double level = 0; level <= 4; ++level) {
        g.remove_all<borvash::eggs>();
        auto& s = g.create<generator>(0, 0);
        g.g.saved.upgrades[borvash::ability::eggs].level = level;
        // Set by hand because the generator was created before the upgrade level was changed.
        s.eggsmax = borvash::eggs_for_upgrade(level);
        s.welle = 1;
        g.g.run.health = g.first<borvash::player>()->fullhealth / 1.5 - 0.1;
        // One per frame until three lie in the field.
        for (int i = 1; i <= 3; ++i) {
            s.step();
            EXPECT_EQ(g.count<borvash::eggs>(), i);
        }
        // The fourth frame starts the 15-second pause instead.
        s.step();
        EXPECT_EQ(g.count<borvash::eggs>(), 3);
        // eggsallow at 0 blocks further eggs, even if the three are eaten, until the timer sets it
        // back to 1. The pause is 15 * 60 = 900 frames.
        EXPECT_EQ(s.eggsallow, 0);
        EXPECT_EQ(s.alarm[generator::egg_timer], 15 * 60);
        s.step();
        EXPECT_EQ(g.count<borvash::eggs>(), 3);
        // All eaten at once, pause over, again and again: still no more than the limit.
        for (int cycle = 0; cycle < 5; ++cycle) {
            g.remove_all<borvash::eggs>();
            // Called directly, which saves running the 900 frames of the pause.
            s.timer(generator::egg_timer);
            EXPECT_EQ(s.eggsallow, 1);
            for (int i = 0; i < 5; ++i)
                s.step();
        }
        // At level 4 the limit is 8: three eggs at first, three in the first cycle, two in the
        // second and none after that. At level 0 it is 4, so the first cycle adds just one.
        EXPECT_EQ(s.eggscreated, s.eggsmax) << level;
        g.each<borvash::eggs>([&](borvash::eggs& e) {
            EXPECT_GE(e.y, surface() + 48);
            EXPECT_LE(e.y, surface() + 451);
            EXPECT_TRUE(off_screen(e.x, 48)) << e.x;
        });
        s.remove();
    }
}

// --- power-jump pads

TEST_F(spawner, keeps_two_pads_off_screen_only_with_the_gadget) {
    gen().step();
    EXPECT_EQ(g.count<borvash::powerjump>(), 0);
    g.g.saved.gadgets[borvash::gadget::powerjump].active = 1;
    gen().step();
    // A single step makes up the whole shortage, both from none to two and, after the removal
    // below, from one to two.
    ASSERT_EQ(g.count<borvash::powerjump>(), 2);
    g.first<borvash::powerjump>()->remove();
    gen().step();
    EXPECT_EQ(g.count<borvash::powerjump>(), 2);
    g.each<borvash::powerjump>([&](borvash::powerjump& p) {
        EXPECT_TRUE(off_screen(p.xstart, 96)) << p.xstart;
        EXPECT_EQ(p.ystart, surface() + 20);
    });
}

// --- the six timers

TEST_F(spawner, timers_start_by_gadget) {
    struct timer_case {
        double ballon, gem, material;
    };
    const timer_case cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {1, 1, 1}};
    // The gadgets are set before the generator is created because the timers are started at
    // creation. A gadget value of 0 or 1 times 300 gives either a stopped timer or five seconds at
    // 60 frames a second.
    for (const auto& c : cases) {
        g.g.saved.gadgets[borvash::gadget::ballon].active = c.ballon;
        g.g.saved.gadgets[borvash::gadget::gem].active = c.gem;
        g.g.saved.gadgets[borvash::gadget::material].active = c.material;
        auto& s = g.create<generator>(0, 0);
        EXPECT_EQ(s.alarm[generator::bird_timer], 300);
        EXPECT_EQ(s.alarm[generator::aircraft_timer], 300);
        EXPECT_EQ(s.alarm[generator::balloon_timer], c.ballon * 300);
        EXPECT_EQ(s.alarm[generator::gem_timer], c.gem * 300);
        EXPECT_EQ(s.alarm[generator::material_timer], c.material * 300);
        EXPECT_EQ(s.alarm[generator::egg_timer], 0);
        s.remove();
    }
}

TEST_F(spawner, the_mystery_gadget_raises_the_chance_of_a_box) {
    for (double gadget : {0.0, 1.0}) {
        g.g.saved.gadgets[borvash::gadget::mystery].active = gadget;
        int boxes = 0;
        // Whether a box will come is drawn once, at creation, so a sample needs a new generator
        // for each draw.
        for (int i = 0; i < 240; ++i) {
            auto& s = g.create<generator>(0, 0);
            const double t = s.alarm[generator::mystery_timer];
            if (s.yesorno > 0.5) {
                ++boxes;
                // 1800 frames are 30 seconds, with 0 to 59 frames added at random.
                EXPECT_TRUE(t >= 1800 && t <= 1859) << t;
            } else {
                EXPECT_EQ(t, 0);
            }
            s.remove();
            // Each generator lays out its own field. Left in place, 240 of them would leave at
            // least 240 * 15 = 3600 people to carry through the frames.
            g.remove_all<borvash::person1>();
            g.remove_all<borvash::deko>();
            g.remove_all<borvash::stone>();
            g.remove_all<borvash::skeleton>();
            h.frames(1);  // drop the removed ones
        }
        // About 2/3 of 240 with the gadget, about 1/2 without.
        const int least = gadget > 0.5 ? 140 : 95, most = gadget > 0.5 ? 185 : 145;
        // Both bounds are exclusive: 141 to 184 around the expected 160, and 96 to 144 around the
        // expected 120. Chance alone moves the count by about 7 or 8, so the ranges leave room for
        // it.
        EXPECT_TRUE(boxes > least && boxes < most) << boxes;
    }
}

TEST_F(spawner, birds_stop_at_eight_and_come_again_in_two_to_five_seconds) {
    g.remove_all<borvash::bird1>();
    for (int i = 0; i < 12; ++i)
        gen().timer(generator::bird_timer);
    EXPECT_EQ(g.count<borvash::bird1>(), 8);
    // With eight birds in the field none is added, yet the timer has to start again, or no bird
    // would come after one is lost. 120 to 299 frames are the two to five seconds.
    for (int i = 0; i < 50; ++i) {
        gen().timer(generator::bird_timer);
        const double t = gen().alarm[generator::bird_timer];
        EXPECT_TRUE(t >= 120 && t <= 299) << t;
    }
}

TEST_F(spawner, aircraft_by_wave_with_four_of_a_kind_at_most) {
    struct air_case {
        double welle;
        bool military;  // the military plane joins the choice
        double least, most;
    };
    const air_case cases[] = {{174, false, 240, 419}, {175, true, 360, 539}};
    for (const auto& c : cases) {
        gen().welle = c.welle;
        int military = 0, other = 0;
        for (int i = 0; i < 80; ++i) {
            // Emptied before each draw, so that the limit of four of a kind does not hold back a
            // plane and distort the choice.
            g.remove_all<borvash::aircraft>();
            gen().timer(generator::aircraft_timer);
            military += g.count<borvash::plane2>();
            other += g.count<borvash::plane1>() + g.count<borvash::plane3>() +
                     g.count<borvash::helicopter1>();
            const double t = gen().alarm[generator::aircraft_timer];
            EXPECT_TRUE(t >= c.least && t <= c.most) << t;
        }
        EXPECT_EQ(military > 0, c.military) << c.welle;
        EXPECT_GT(other, 0);
    }
    // Four planes of one kind hold the timer back; helicopters are not counted.
    g.remove_all<borvash::aircraft>();
    for (int i = 0; i < 6; ++i)
        g.create<borvash::helicopter1>(100, surface());
    gen().timer(generator::aircraft_timer);
    // The six helicopters plus one new aircraft. Six of a kind would have blocked it if
    // helicopters counted towards the limit.
    EXPECT_EQ(g.count<borvash::aircraft>(), 7);
    g.remove_all<borvash::aircraft>();
    for (int i = 0; i < 4; ++i)
        g.create<borvash::plane1>(100, surface());
    gen().timer(generator::aircraft_timer);
    // Here the four planes of one kind are still all there is: the timer call added nothing.
    EXPECT_EQ(g.count<borvash::aircraft>(), 4);
}

TEST_F(spawner, gadget_timers_keep_one_balloon_gem_and_material) {
    struct one_case {
        int timer;
        std::function<int()> count;
        double top, bottom;  // below the surface; 0, 0: on the surface
    };
    const one_case cases[] = {
        {generator::balloon_timer, [&] { return g.count<borvash::ballon>(); }, 0, 0},
        {generator::gem_timer, [&] { return g.count<borvash::gem>(); }, 32, 435},
        {generator::material_timer, [&] { return g.count<borvash::material>(); }, 32, 435},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i) {
            // The first call places one; the second and third find it and add none, but still set
            // the timer to 600 frames, ten seconds, so a collected one is replaced later.
            gen().timer(c.timer);
            EXPECT_EQ(c.count(), 1) << c.timer;
            EXPECT_EQ(gen().alarm[c.timer], 600);
        }
    }
    g.each<borvash::gem>([&](borvash::gem& e) {
        EXPECT_GE(e.y, surface() + 32);
        EXPECT_LE(e.y, surface() + 435);
    });
    g.each<borvash::material>([&](borvash::material& e) {
        EXPECT_GE(e.y, surface() + 32);
        EXPECT_LE(e.y, surface() + 435);
    });
}

TEST_F(spawner, a_mystery_box_comes_once_without_the_gadget_and_waits_while_one_lies) {
    g.remove_all<borvash::mysterybox>();
    // Cleared so that the 0 checked below is known to come from the timer call and not from an
    // earlier start.
    gen().alarm[generator::mystery_timer] = 0;
    gen().timer(generator::mystery_timer);
    ASSERT_EQ(g.count<borvash::mysterybox>(), 1);
    const auto* box = g.first<borvash::mysterybox>();
    EXPECT_GE(box->y, surface() + 32);
    EXPECT_LE(box->y, surface() + 403);
    EXPECT_EQ(gen().alarm[generator::mystery_timer], 0) << "no second box without the gadget";
    // While it lies in the field the timer looks again 15 seconds (+0..29) later.
    gen().timer(generator::mystery_timer);
    EXPECT_EQ(g.count<borvash::mysterybox>(), 1);
    const double t = gen().alarm[generator::mystery_timer];
    EXPECT_TRUE(t >= 900 && t <= 929) << t;
    // With the gadget, after each box another follows about half the time.
    g.g.saved.gadgets[borvash::gadget::mystery].active = 1;
    int again = 0;
    for (int i = 0; i < 100; ++i) {
        g.remove_all<borvash::mysterybox>();
        // Without this a wait set in the previous round could be read as a new one, because a call
        // that plans no further box leaves the timer at 0.
        gen().alarm[generator::mystery_timer] = 0;
        gen().timer(generator::mystery_timer);
        const double next = gen().alarm[generator::mystery_timer];
        if (next > 0) {
            ++again;
            EXPECT_TRUE(next >= 1800 && next <= 1859) << next;
        }
    }
    // About 50 of 100 are expected with a spread of about 5, so the accepted 31 to 69 allow for
    // nearly four times that in either direction.
    EXPECT_TRUE(again > 30 && again < 70) << again;
}

// --- the development wave key

TEST_F(spawner, shift_advances_the_wave_every_frame_only_with_dev) {
    for (bool dev : {false, true}) {
        g.cfg.dev = dev;
        const double before = gen().welle;
        // The frame of the press counts as the first with the key held, and the nine after it make
        // ten. The frame of the release adds nothing, nor do the five that follow, so the wave
        // stands exactly 10 higher with dev on.
        h.frames(1, {{platform::event_kind::key_down, engine::key::shift}});
        h.frames(9);
        h.frames(1, {{platform::event_kind::key_up, engine::key::shift}});
        h.frames(5);
        EXPECT_EQ(gen().welle - before, dev ? 10 : 0) << dev;
    }
}

}  // namespace
