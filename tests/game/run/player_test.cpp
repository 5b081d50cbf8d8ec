// The worm head: speed, break-out, double presses, steering, the room's walls, the shield,
// health and the death in the earth and in the air.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/geometry.h"
#include "engine/input.h"
#include "game/run/camera.h"
#include "game/run/player.h"
#include "game/run/steering.h"
#include "game/world/aircraft.h"
#include "game/world/people.h"
#include "game/world/pickups.h"
#include "game/world/projectiles.h"
#include "game/world/satellite.h"
#include "game/world/vehicles.h"
#include "game/worm_fixture.h"

namespace {

using borvash::player;
using worm_test::worm_run;
namespace key = engine::key;

constexpr double deep = 300;  // below the surface, far from both ends of the earth band

// Each row's expected speeds follow one rule: above 0.5 the speed drops by 0.2 a frame, and below
// 0.5 it is set to 0.5. The drop may undershoot for one frame, so 0.6 gives 0.4 and then 0.5, and
// a standing worm starts swimming at 0.5.
TEST(player_speed, without_the_key_the_worm_slows_to_half_a_unit_and_swims_on) {
    struct row {
        double start;
        std::vector<double> then;
    };
    const row rows[] = {
        {0.6, {0.4, 0.5, 0.5}},
        {1.0, {0.8, 0.6, 0.4, 0.5}},
        {0.5, {0.5, 0.5}},
        {0.0, {0.5, 0.5}},
    };
    for (const row& r : rows) {
        // A fresh run for each row keeps speed, upgrades and key state from leaking into the next
        // one.
        worm_run w;
        w.place(3200, w.surface() + deep, 0, r.start);
        std::vector<double> seen;
        w.watch([&] { seen.push_back(w.head().speed()); });
        w.frames(static_cast<int>(r.then.size()));
        // The size is asserted first because the loop below indexes both vectors. It also proves
        // that the watcher ran exactly once per frame.
        ASSERT_EQ(seen.size(), r.then.size());
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], r.then[i], 1e-9) << "from " << r.start << " frame " << i;
    }
}

// The top speed grows by half a unit per upgrade level: 6 at level 0, 7 at level 2, 8 at level 4.
// The key adds 0.25 a frame, so from 0.5 the worm needs 22 frames to reach 6 and 30 to reach 8,
// both well inside the 41 samples.
TEST(player_speed, the_key_accelerates_to_the_top_speed_of_the_move_upgrade) {
    struct row {
        double moveupgrade, start, top;
    };
    // The last row starts at 9, over its top of 7, and must be cut to 7 in the first frame rather
    // than slow down by steps.
    for (const row r : {row{0, 0.5, 6}, row{4, 0.5, 8}, row{2, 9, 7}}) {
        worm_run w([&](borvash::globals& v) {
            v.saved.upgrades[borvash::ability::move].level = r.moveupgrade;
        });
        w.place(1000, w.surface() + deep, 0, r.start);
        std::vector<double> seen;
        w.watch([&] { seen.push_back(w.head().speed()); });
        w.key_down(key::up);
        w.frames(40);
        // The press itself runs one frame, so it adds a sample to the 40 that follow.
        ASSERT_EQ(seen.size(), 41u);
        for (std::size_t i = 0; i < seen.size(); ++i) {
            // Sample i is taken after i + 1 accelerations, so the first one expected from a start
            // of 0.5 is already 0.75.
            const double expect =
                r.start > r.top ? r.top : std::min(r.start + 0.25 * (i + 1), r.top);
            EXPECT_NEAR(seen[i], expect, 1e-9) << "move " << r.moveupgrade << " frame " << i;
        }
    }
}

// The break-out multiplies the speed by 1.5 plus 0.1 per jump level, then cuts it to
// absolutespeed. Level 2 gives 6 x 1.7 = 10.2, which stays under 12; level 4 gives 8 x 2 = 16,
// which is cut.
TEST(player_breakout, the_jump_factor_is_cut_by_the_air_cap_in_the_same_frame) {
    struct row {
        const char* what;
        double jumpupgrade, speed, absolutespeed, after;
    };
    const row rows[] = {
        {"top speed 8, jump level 4: 16 cut to 12", 4, 8, 12, 12},
        {"speed 6, jump level 0: 9 under the cap", 0, 6, 12, 9},
        {"speed 6, jump level 2: 10.2", 2, 6, 12, 10.2},
        // A power-jump pad: speed times 1.5 more and the cap raised by 1.35 for the jump.
        {"over a pad: 24 cut to 16.2", 4, 8 * 1.5, 12 * 1.35, 16.2},
    };
    for (const row& r : rows) {
        worm_run w([&](borvash::globals& v) {
            v.saved.upgrades[borvash::ability::jump].level = r.jumpupgrade;
        });
        player& h = w.head();
        // Last frame it was in the earth; its motion has just carried it above the line.
        w.place(3200, w.surface() + 10, 90, r.speed);
        // These three fields stand in for the frames before the break-out: the head was in the
        // earth, its jump is unspent, and the cap is the row's own, raised beforehand in the pad
        // row.
        h.erdetouched = 1;
        h.extrajump = 1;
        h.absolutespeed = r.absolutespeed;
        double seen = -1, jump = -1;
        w.watch([&] {
            seen = h.speed();
            jump = h.extrajump;
        });
        w.frames(1);
        EXPECT_NEAR(seen, r.after, 1e-9) << r.what;
        // The jump is spent by the break-out, so the factor cannot be applied again until a dive
        // restores it.
        EXPECT_EQ(jump, 0) << r.what;
        EXPECT_EQ(h.erdetouched, 0) << r.what;
        // Back in the earth the cap returns to 12.
        w.place(3200, w.surface() + deep, 0, 1);
        w.frames(1);
        EXPECT_EQ(h.absolutespeed, 12) << r.what;
    }
}

TEST(player_breakout, every_break_out_brings_satellites_and_every_dive_takes_them) {
    worm_run w;
    player& h = w.head();
    int previous_first = 0;
    for (int jump = 0; jump < 3; ++jump) {
        // Only briefly out of the earth: one frame above the line, then back in.
        w.place(3200, w.surface() + 10, 90, 2);
        w.frames(1);
        // The number varies from one break-out to the next, so only its range of 4 to 7 is
        // checked, along with the band each satellite must stand in.
        const int n = w.g().count<borvash::satellite>();
        EXPECT_GE(n, 4) << "jump " << jump;
        EXPECT_LE(n, 7) << "jump " << jump;
        int first = 0;
        w.g().each<borvash::satellite>([&](borvash::satellite& s) {
            EXPECT_GE(s.y, 48);
            EXPECT_LE(s.y, 451);
            EXPECT_GE(s.x, 96);
            EXPECT_LT(s.x, w.g().room_width());
            // Zero means that no id has been taken yet, so only the first satellite visited is
            // remembered.
            if (!first) first = static_cast<int>(s.id());
        });
        // Comparing ids shows that the satellites are new objects and not the old set kept alive.
        // In the first round previous_first is 0, so the check only needs some satellite to exist.
        EXPECT_NE(first, previous_first) << "a fresh set each time";
        previous_first = first;
        // Heading down deep in the earth, a single frame must both mark the head as in the earth
        // and remove the whole set.
        w.place(3200, w.surface() + deep, 270, 2);
        w.frames(1);
        EXPECT_EQ(h.erdetouched, 1);
        EXPECT_EQ(w.g().count<borvash::satellite>(), 0) << "jump " << jump;
    }
}

// Two presses of the accelerate key gap frames apart (at least 2: a key must come up between).
void double_press(worm_run& w, int gap) {
    w.key_down(key::up);
    w.key_up(key::up);
    // A press and a release run one frame each, so gap - 2 idle frames put the second press
    // exactly gap frames after the first. A gap of 14 waits 12 frames here; a gap below 2 would
    // ask for a negative number.
    w.frames(gap - 2);
    w.key_down(key::up);
    w.key_up(key::up);
}

TEST(player_abilities, a_powerdash_needs_the_second_press_within_a_quarter_second) {
    struct row {
        int gap;
        bool on;
    };
    // At 60 frames a second a quarter second is 15 frames, and that limit is exclusive: 14 still
    // dashes, 15 does not.
    for (const row r : {row{2, true}, row{14, true}, row{15, false}, row{40, false}}) {
        worm_run w;
        w.place_in_air(3200, 200, 90, 0);
        double_press(w, r.gap);
        player& h = w.head();
        EXPECT_EQ(h.poweron, r.on ? 1 : 0) << "gap " << r.gap;
        // A dash shows in the gravity as well: it changes from the usual 0.1 to the head's
        // powerdown value.
        EXPECT_EQ(h.gravity, r.on ? h.powerdown : 0.1) << "gap " << r.gap;
        if (!r.on) {
            // The late press opened a new window: one more press now dashes.
            w.key_down(key::up);
            EXPECT_EQ(h.poweron, 1) << "gap " << r.gap;
        }
    }
}

TEST(player_abilities, a_power_landing_uses_the_big_mask_for_one_frame_and_shakes) {
    worm_run w([](borvash::globals& v) { v.saved.upgrades[borvash::ability::power].level = 2; });
    player& h = w.head();
    const int big = w.g().image("spr_mask_power3");
    ASSERT_GE(big, 0);
    // The level chosen above must select this very mask, otherwise counting its frames below would
    // prove nothing.
    ASSERT_EQ(h.powermask, big);
    // From 40 above the surface at 12 a frame the head lands in about four frames, so the 8 run
    // below include the landing and some frames after it.
    w.place_in_air(3200, w.surface() - 40, 270, 12);
    // The dash is switched on directly, so the test does not depend on the timing of a double
    // press.
    h.poweron = 1;
    std::vector<int> masks;
    w.watch([&] { masks.push_back(h.mask_index); });
    auto* cam = w.g().first<borvash::camera>();
    ASSERT_NE(cam, nullptr);
    w.frames(8);
    int landings = 0;
    for (int m : masks)
        landings += m == big;
    // Exactly one frame: none would mean the landing never used its wide reach, and more would
    // leave the head with an oversized mask while it swims on.
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(masks.back(), h.small_mask());
    EXPECT_EQ(h.poweron, 0);
    EXPECT_EQ(h.erdetouched, 1);
    EXPECT_GT(cam->shake, 0);
}

TEST(player_abilities, quick_presses_in_the_earth_trigger_earthquakes_while_any_are_left) {
    struct row {
        const char* what;
        std::vector<int> gaps;  // frames between presses
        double left_before;
        int quakes;
    };
    // Each press is measured against the one before it, so three quick presses make two quakes. In
    // the row with gaps 20 and 4 the late press triggers nothing but opens a new window, and the
    // press 4 frames later uses it.
    const row rows[] = {
        {"three quick presses", {3, 3}, 2, 2},
        {"two presses 20 frames apart", {20}, 2, 0},
        {"a late press, then a quick one", {20, 4}, 2, 1},
        {"no earthquakes left", {3, 3}, 0, 0},
        {"more presses than earthquakes", {3, 3, 3, 3}, 2, 2},
    };
    for (const row& r : rows) {
        worm_run w;
        player& h = w.head();
        w.place(1000, w.surface() + deep, 0, 0.5);
        h.earthquakeamount = r.left_before;
        auto* cam = w.g().first<borvash::camera>();
        ASSERT_NE(cam, nullptr);
        int shakes = 0;
        double last_shake = cam->shake;
        w.watch([&] {
            // A quake is counted when the shake rises above its value in the previous frame. While
            // the shake dies down it only falls, so one quake is not counted twice.
            if (cam->shake > last_shake) ++shakes;
            last_shake = cam->shake;
        });
        w.key_down(key::up);
        w.key_up(key::up);
        for (int gap : r.gaps) {
            w.frames(gap - 2);
            w.key_down(key::up);
            w.key_up(key::up);
        }
        // A press with no quakes left must not push the amount below zero: five quick presses with
        // two left end at 0, not at -2.
        EXPECT_EQ(h.earthquakeamount, r.left_before - r.quakes) << r.what;
        EXPECT_EQ(shakes, r.quakes) << r.what;
        EXPECT_EQ(h.erdetouched, 1) << r.what;
    }
}

TEST(player_breakout, a_power_jump_pad_under_the_head_throws_harder_and_is_used_up) {
    worm_run w([](borvash::globals& v) { v.saved.upgrades[borvash::ability::jump].level = 0; });
    player& h = w.head();
    w.place(3200, w.surface() + 10, 90, 6);
    h.erdetouched = 1;
    h.extrajump = 1;
    auto& pad = w.g().create<borvash::powerjump>(3200, w.surface());
    // The handle is kept because the pad is destroyed in the next frame; looking it up then gives
    // null, while the reference would dangle.
    const engine::handle pad_id = pad.id();
    double seen = -1;
    w.watch([&] { seen = h.speed(); });
    w.frames(1);
    // 6 x 1.5 x 1.5 = 13.5: over the usual cap of 12, under the pad's 16.2.
    EXPECT_NEAR(seen, 13.5, 1e-9);
    // The cap is raised by the factor 1.35, 12 x 1.35 = 16.2, and stays raised after the frame of
    // the break-out.
    EXPECT_NEAR(h.absolutespeed, 16.2, 1e-9);
    EXPECT_EQ(w.g().find(pad_id), nullptr);
    // The next break-out without a pad is the plain one.
    w.place(3200, w.surface() + 200, 0, 1);
    w.frames(1);
    EXPECT_EQ(h.absolutespeed, 12);
    // Nothing is set by hand this time, so the one frame in the earth must have restored both the
    // jump and the contact flag for 6 x 1.5 = 9 to come out.
    w.place(5000, w.surface() + 10, 90, 6);
    w.frames(1);
    EXPECT_NEAR(seen, 9, 1e-9);
}

TEST(player_abilities, an_earthquake_blows_up_every_bomb_and_none_without_quakes_left) {
    for (const double left : {1.0, 0.0}) {
        worm_run w;
        player& h = w.head();
        w.place(1000, w.surface() + deep, 0, 0.5);
        h.earthquakeamount = left;
        // The three kinds stand between 600 and 4000 units from the head, one above the surface
        // and two below it, so a quake limited by distance or by depth would leave some behind.
        w.g().create<borvash::bomb>(400, w.surface() - 100);
        w.g().create<borvash::bomb2>(1800, w.surface() + 50);
        w.g().create<borvash::bomb3>(5000, w.surface() + 200);
        double_press(w, 4);
        const int bombs = w.g().count<borvash::falling_bomb>();
        EXPECT_EQ(bombs, left > 0 ? 0 : 3) << "quakes left " << left;
        EXPECT_EQ(h.earthquakeamount, 0);
    }
}

// Angles grow counter-clockwise. From 350 to 10 the short way is +20, so a step of 4 gives 354.
// From 0 to 2 the step is larger than the rest, so the turn stops on the target. At exactly 180
// apart both ways are equal and the turn goes down: 0 becomes -4.
TEST(steering, turn_towards_direction_takes_the_shorter_arc_and_opposites_go_clockwise) {
    struct row {
        double current, target, step, expect;
    };
    const row rows[] = {
        {0, 90, 4, 4},     {0, 270, 4, -4},        {350, 10, 4, 354}, {10, 350, 4, 6},
        {0, 2, 4, 2},      {30, 30, 4, 30},        {750, 30, 4, 30},  {0, 180, 4, -4},
        {200, 20, 5, 195}, {90, 270, 10, 80},      {-90, 45, 4, -86}, {0, 179, 4, 4},
        {0, 181, 4, -4},   {100, 110, 2.5, 102.5},
    };
    for (const row& r : rows) {
        const double got = borvash::turn_towards_direction(r.current, r.target, r.step);
        // Both sides are wrapped because the function may return an angle outside one full turn:
        // 750 is 30 plus two turns and must count as already on target.
        EXPECT_NEAR(engine::wrap_angle(got), engine::wrap_angle(r.expect), 1e-9)
            << r.current << " -> " << r.target << " by " << r.step;
    }
}

TEST(steering, the_arrows_turn_by_the_rotation_of_the_earth_or_the_air) {
    struct row {
        const char* what;
        bool left, right, air;
        double turn;
    };
    const row rows[] = {
        {"left in the earth", true, false, false, 4},
        {"right in the earth", false, true, false, -4},
        {"both in the earth", true, true, false, 0},
        {"left in the air", true, false, true, 1.2},
        {"right in the air", false, true, true, -1.2},
        {"both in the air", true, true, true, 0},
    };
    for (const row& r : rows) {
        worm_run w;
        if (r.air)
            w.place_in_air(3200, 200, 45, 3);
        else
            w.place(3200, w.surface() + deep, 45, 3);
        // The keys go down in the one frame that is measured, so both arrows arrive together and
        // their turns cancel from the start.
        std::vector<platform::input_event> down;
        if (r.left) down.push_back({platform::event_kind::key_down, key::left, 0, 0, 0});
        if (r.right) down.push_back({platform::event_kind::key_down, key::right, 0, 0, 0});
        double seen = -1;
        w.watch([&] { seen = w.head().direction(); });
        w.frames(1, down);
        EXPECT_NEAR(seen, 45 + r.turn, 1e-9) << r.what;
    }
}

TEST(player_bounds, the_walls_put_the_head_back_inside_and_reverse_its_speed) {
    // The sprite and room sizes are needed to build the rows, before any row has a run of its own,
    // so a separate run supplies them.
    worm_run probe_run;
    const double hw = probe_run.head().sprite_width(), hh = probe_run.head().sprite_height();
    const double rw = probe_run.g().room_width(), rh = probe_run.g().room_height();
    ASSERT_GT(hw, 0);
    struct row {
        const char* what;
        double x, y, dir;
        bool air;
        double want_x, want_y;
        int hsign, vsign;  // sign of the speed after the bounce, 0: not checked
    };
    // Each row starts half a unit beyond the limit, which lies half a sprite from the wall, and
    // must end one unit inside it. A y of 0 asks for a place deep in the earth, and a wanted
    // position of -1 is not checked.
    const row rows[] = {
        {"left", hw / 2 - 0.5, 0, 180, false, hw / 2 + 1, -1, 1, 0},
        {"right", rw - hw / 2 + 0.5, 0, 0, false, rw - hw / 2 - 1, -1, -1, 0},
        {"bottom", 3200, rh - hh / 2 + 0.5, 270, false, -1, rh - hh / 2 - 1, 0, -1},
        {"top", 3200, hh / 2 - 0.5, 90, true, -1, hh / 2 + 1, 0, 1},
    };
    for (const row& r : rows) {
        worm_run w;
        const double y = r.y > 0 ? r.y : w.surface() + deep;
        if (r.air)
            w.place_in_air(r.x, y, r.dir, 3);
        else
            w.place(r.x, y, r.dir, 3);
        double sx = 0, sy = 0, hs = 0, vs = 0;
        w.watch([&] {
            sx = w.head().x;
            sy = w.head().y;
            hs = w.head().hspeed();
            vs = w.head().vspeed();
        });
        w.frames(1);
        if (r.want_x >= 0) {
            EXPECT_NEAR(sx, r.want_x, 1e-9) << r.what;
        }
        if (r.want_y >= 0) {
            EXPECT_NEAR(sy, r.want_y, 1e-9) << r.what;
        }
        if (r.hsign) {
            // Multiplying by the wanted sign lets one comparison serve both directions, and the
            // 0.5 rules out a head that merely stopped at the wall.
            EXPECT_GT(hs * r.hsign, 0.5) << r.what;
        }
        if (r.vsign) {
            EXPECT_GT(vs * r.vsign, 0.5) << r.what;
        }
    }
}

TEST(player_shield, a_spent_shield_charges_again_after_thirty_seconds) {
    worm_run w([](borvash::globals& v) { v.saved.gadgets[borvash::gadget::shield].active = 1; });
    player& h = w.head();
    ASSERT_EQ(h.shield, 1);
    ASSERT_EQ(h.shieldup, 1);
    // At half a unit a frame the worm drifts only about 900 units during the whole wait, so it
    // meets no wall.
    w.place(600, w.surface() + deep, 0, 0.5);
    // What a bomb does to a charged shield.
    h.shieldup = 0;
    // Thirty seconds are 1800 frames. After 1799 the shield must still be down with one frame left
    // on the counter.
    w.frames(1799);
    EXPECT_EQ(h.shieldup, 0);
    EXPECT_EQ(h.shieldcooldown, 1);
    w.frames(2);
    EXPECT_EQ(h.shieldup, 1);
    // The counter is refilled on charging, ready for the next time the shield is spent.
    EXPECT_EQ(h.shieldcooldown, 1800);
}

TEST(player_shield, without_the_gadget_nothing_charges) {
    worm_run w;
    player& h = w.head();
    w.frames(10);
    EXPECT_EQ(h.shield, 0);
    EXPECT_EQ(h.shieldup, 0);
}

TEST(player_health, health_starts_full_and_is_cut_back_to_full) {
    for (double level : {0.0, 2.0, 4.0}) {
        worm_run w(
            [&](borvash::globals& v) { v.saved.upgrades[borvash::ability::health].level = level; });
        player& h = w.head();
        const double full = borvash::fullhealth_by_level[static_cast<int>(level)];
        EXPECT_EQ(h.fullhealth, full);
        EXPECT_EQ(w.g().g.run.health, full);
        w.g().g.run.health = full + 37;
        w.frames(1);
        EXPECT_EQ(w.g().g.run.health, full) << "level " << level;
        // The opposite case: health below full is left alone, so the limit neither heals the worm
        // nor resets it.
        w.g().g.run.health = full - 37;
        w.frames(1);
        EXPECT_EQ(w.g().g.run.health, full - 37) << "level " << level;
    }
}

TEST(player_health, an_electro_bomb_within_80_drains_a_quarter_a_frame) {
    struct row {
        double gap;  // from the head's box to the bomb's, across
        bool drains;
    };
    // The rows at 79 and 120 lie on either side of the limit of 80. A gap of -1 creates no bomb
    // and shows that health does not drain by itself.
    for (const row r : {row{10, true}, row{79, true}, row{120, false}, row{-1, false}}) {
        worm_run w;
        player& h = w.head();
        // Straight up, so the head's box keeps its shape and its right edge.
        w.place(3000, w.surface() + deep, 90, 0.5);
        w.frames(1);
        if (r.gap >= 0) {
            auto& b = w.g().create<borvash::bomb3>(0, 0);
            b.d = deep;
            engine::rect mine, theirs;
            ASSERT_TRUE(h.bbox(mine));
            b.x = 0;
            b.y = w.surface() + deep;
            ASSERT_TRUE(b.bbox(theirs));
            // The bomb was first put at 0 to learn how far its origin lies from the left edge of
            // its box. Adding that offset makes the gap run from box edge to box edge: with an
            // offset of 12 and a gap of 10, x is the head's right edge plus 22.
            b.x = mine.right + r.gap + (b.x - theirs.left);
        }
        const double x0 = h.x, y0 = h.y;
        // Without this the head would swim 30 units upwards in 60 frames and the gap would no
        // longer be the one in the row.
        w.watch([&] {
            h.x = x0;
            h.y = y0;
        });
        const double before = w.g().g.run.health = 50;
        w.frames(60);
        // 60 frames at a quarter each take 15, so 50 becomes 35.
        EXPECT_NEAR(w.g().g.run.health, r.drains ? before - 15 : before, 1e-9) << "gap " << r.gap;
    }
}

// Holds the head in the air and one thing beside it, box edge to box edge `gap` apart, and
// reports whether the mouth is open once the head has looked at it.
template <class K>
double mouth_near(double gap, bool dead = false) {
    worm_run w;
    player& h = w.head();
    w.place_in_air(3000, 300, 90, 0);
    w.frames(1);
    auto& k = w.g().template create<K>(0, 0);
    engine::rect mine, theirs;
    // EXPECT is used here because ASSERT returns without a value, which does not compile in a
    // function that returns a double.
    EXPECT_TRUE(h.bbox(mine));
    k.x = 0;
    k.y = h.y;
    EXPECT_TRUE(k.bbox(theirs));
    k.x = mine.right + gap + (k.x - theirs.left);
    const double hx = h.x, hy = h.y, kx = k.x, ky = k.y;
    const engine::handle kid = k.id();
    // Both stay put whatever their own steps would do.
    w.watch([&] {
        h.x = hx;
        h.y = hy;
        h.motion_set(90, 0);
        h.gravity = 0;
        // The thing is looked up again each frame, since it may be destroyed while the frames run
        // and a stored reference would then be invalid.
        if (auto* e = w.g().find(kid)) {
            e->x = kx;
            e->y = ky;
            e->motion_set(0, 0);
            e->gravity = 0;
        }
    });
    if (dead) {
        // The mouth is opened by hand first, so a result of 1 shows that death leaves it alone; a
        // living head would close it beside a tank.
        h.mouth = 1;
        w.g().g.run.death = true;
    }
    w.frames(3);
    // If the thing had vanished, a closed mouth would say nothing about how the head treats it.
    EXPECT_NE(w.g().find(kid), nullptr);
    return h.mouth;
}

TEST(player_mouth, prey_within_65_opens_it_and_the_armoured_or_harmful_never_do) {
    struct row {
        const char* what;
        // Default arguments do not carry over to a function pointer, so calls through this one
        // must pass the flag as well.
        double (*near)(double, bool);
        double gap;
        double mouth;
    };
    // The person at 60 and at 70 brackets the limit of 65. The things that must not open the mouth
    // stand at 10, so distance cannot be the reason it stays shut.
    const row rows[] = {
        {"a person at 60", &mouth_near<borvash::person1>, 60, 1},
        {"a person at 70", &mouth_near<borvash::person1>, 70, 0},
        {"a police car at 30", &mouth_near<borvash::car3>, 30, 1},
        {"a satellite at 40", &mouth_near<borvash::satellite>, 40, 1},
        {"a gem at 20", &mouth_near<borvash::gem>, 20, 1},
        {"a bird at 50", &mouth_near<borvash::bird1>, 50, 1},
        {"a tank at 10", &mouth_near<borvash::panzer>, 10, 0},
        {"a robot at 10", &mouth_near<borvash::roboter>, 10, 0},
        {"a stone at 10", &mouth_near<borvash::stone>, 10, 0},
        {"a bomb at 10", &mouth_near<borvash::bomb>, 10, 0},
    };
    for (const row& r : rows)
        EXPECT_EQ(r.near(r.gap, false), r.mouth) << r.what;
    // A dead worm's mouth stays as it was.
    EXPECT_EQ(mouth_near<borvash::panzer>(10, true), 1);
}

TEST(player_death, in_the_earth_the_worm_stops_at_once) {
    worm_run w;
    player& h = w.head();
    w.place(3200, w.surface() + deep, 30, 5);
    w.frames(2);
    const double x = h.x, y = h.y;
    w.g().g.run.death = true;
    w.frames(1);
    EXPECT_EQ(h.speed(), 0);
    w.frames(30);
    // The position was taken before the death, so the worm may not even finish the movement of
    // that frame.
    EXPECT_EQ(h.x, x);
    EXPECT_EQ(h.y, y);
    w.key_down(key::up);
    w.frames(10);
    EXPECT_EQ(h.speed(), 0) << "no key moves a dead worm";
}

TEST(player_death, in_the_air_the_worm_falls_bounces_and_lies_still_on_the_surface) {
    worm_run w;
    player& h = w.head();
    w.place_in_air(3200, w.surface() - 200, 60, 8);
    h.gravity = h.grav;
    w.g().g.run.death = true;
    // The worm comes to rest a fixed margin above the surface line, and the check below wants
    // exactly that height.
    const double rest = w.surface() - borvash::earth_margin;
    int bounces = 0;
    double last_vs = 0, angle_moved = 0, last_angle = h.image_angle;
    for (int i = 0; i < 600; ++i) {
        w.frames(1);
        // Positive vspeed points down, so a change from positive to negative between two frames is
        // one bounce.
        if (last_vs > 0 && h.vspeed() < 0) ++bounces;
        last_vs = h.vspeed();
        // Absolute changes are added up, so rolling one way and then back does not cancel out.
        angle_moved += std::fabs(h.image_angle - last_angle);
        last_angle = h.image_angle;
    }
    EXPECT_GE(bounces, 1);
    // After ten seconds the worm must be fully at rest. Gravity has to be zero too, or it would
    // start to fall again.
    EXPECT_EQ(h.speed(), 0);
    EXPECT_EQ(h.gravity, 0);
    EXPECT_EQ(h.y, rest);
    EXPECT_GT(angle_moved, 10) << "it rolls while it moves";
    EXPECT_EQ(h.erdetouched, 0);
}

}  // namespace
