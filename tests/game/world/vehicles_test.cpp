// Ground vehicles: their own side of stones, bullets and blasts, the thrown flight and the
// wreck's end, cars driving to their stop and letting people out, the walkers' armour and guns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/numbers.h"
#include "game/field_fixture.h"
#include "game/run/control.h"
#include "game/run/generator.h"
#include "game/world/aircraft.h"
#include "game/world/effects.h"
#include "game/world/people.h"
#include "game/world/powerups.h"
#include "game/world/projectiles.h"
#include "game/world/shots.h"
#include "game/world/vehicles.h"
#include "game/world/world_kinds.h"

namespace {

using namespace borvash;

using field = field_test::quiet_field;

// --- the cars' own contacts ----------------------------------------------------------

TEST(car_contacts, stones_bullets_and_blasts_follow_the_table) {
    // The stones lie on both sides of the limit: a speed of exactly 1 does nothing, 1.5 wrecks.
    enum hitter { slow_stone, fast_stone, blast, bullet };
    // thrown_before sets touched before the hit, while flies means that this hit sets it. A wreck
    // by stone and a throw by blast exclude each other in the table, and events scales the points
    // and both counters.
    struct row {
        const char* what;
        hitter by;
        bool thrown_before;
        bool wrecked, flies, bullet_gone;
        double events;
    };
    const row rows[] = {
        {"stone at exactly 1", slow_stone, false, false, false, false, 0},
        {"stone above 1", fast_stone, false, true, false, false, 1},
        {"blast", blast, false, false, true, false, 1},
        {"blast on a thrown car", blast, true, false, false, false, 0},
        {"bullet", bullet, false, false, false, true, 0},
        {"bullet on a thrown car", bullet, true, false, false, false, 0},
    };
    // The factories return the common base, so one loop can run three kinds through six rows, 18
    // cases, each in a field of its own.
    struct kind {
        const char* name;
        std::function<car&(field&)> make;
    };
    const kind kinds[] = {
        {"car2", [](field& f) -> car& { return f.make<car2>(2000); }},
        {"car3", [](field& f) -> car& { return f.make<car3>(2000); }},
        {"car4", [](field& f) -> car& { return f.make<car4>(2000); }},
    };
    for (const kind& k : kinds)
        for (const row& r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.what);
            field f;
            car& c = k.make(f);
            if (r.thrown_before) c.touched = 1;
            // Taken before the hit, so the checks below measure the change and do not depend on
            // what the field starts with.
            const double km = f.g().g.run.killmeter, ce = f.g().g.saved.carseaten;
            playerbullet* pb = nullptr;
            switch (r.by) {
                case slow_stone:
                    c.hit_stone(f.flying_stone(1));
                    break;
                case fast_stone:
                    c.hit_stone(f.flying_stone(1.5));
                    break;
                // The handler is called directly and no frame runs, so there is exactly one
                // contact. A blast left to act over frames would touch the car again and again;
                // that case has its own test further down.
                case blast:
                    c.hit_bulletkill(f.g().create<bulletkill>(c.x, c.y));
                    break;
                case bullet:
                    pb = &f.g().create<playerbullet>(c.x, c.y);
                    c.hit_playerbullet(*pb);
                    break;
            }
            EXPECT_EQ(engine::truthy(c.destroyed), r.wrecked);
            EXPECT_EQ(engine::truthy(c.touched), r.flies || r.thrown_before);
            // 90 is straight up, so a blast throws the car within 45 degrees of the vertical, at a
            // speed from 3 to just under 5.
            if (r.flies) {
                EXPECT_GE(c.direction(), 45);
                EXPECT_LT(c.direction(), 135);
                EXPECT_GE(c.speed(), 3);
                EXPECT_LT(c.speed(), 5);
            }
            if (r.wrecked) {
                EXPECT_EQ(c.sprite_index, c.wreck_image());
                // 120 frames are the two seconds after which the wreck is removed.
                EXPECT_DOUBLE_EQ(c.alarm[ground_vehicle::removal_timer], 120);
                EXPECT_FALSE(engine::truthy(c.touched));  // wrecked where it stands
            }
            if (pb) {
                EXPECT_EQ(pb->alive(), !r.bullet_gone);
            }
            EXPECT_DOUBLE_EQ(f.events(), r.events);
            // With one event the car's points are pending once, killmeter grows by 2 and carseaten
            // by 1. With none, the three stay as they were, also when a bullet was used up.
            EXPECT_DOUBLE_EQ(f.pending(), r.events * c.kind().points);
            EXPECT_DOUBLE_EQ(f.g().g.run.killmeter - km, 2 * r.events);
            EXPECT_DOUBLE_EQ(f.g().g.saved.carseaten - ce, r.events);
        }
}

// Both stones are fast enough to wreck, so it is the car's destroyed state that keeps the second
// from scoring.
TEST(car_contacts, a_wreck_hit_again_by_a_stone_scores_nothing_more) {
    field f;
    car3& c = f.make<car3>(2000);
    c.hit_stone(f.flying_stone(2));
    c.hit_stone(f.flying_stone(2));
    EXPECT_DOUBLE_EQ(f.events(), 1);
    EXPECT_DOUBLE_EQ(f.g().g.saved.carseaten, 1);
}

// Here the contact comes from running frames. The blast overlaps the car on more than one of them,
// and the touched flag set by the first contact makes the later ones count for nothing.
TEST(car_contacts, a_blast_over_its_whole_life_throws_a_car_once_and_scores_once) {
    field f;
    car2& c = f.make<car2>(2000);
    // Standing still keeps the car inside the blast; if it drove on, a single contact might be all
    // that is tested.
    c.set_hspeed(0);
    f.g().create<bulletkill>(c.x, c.y);
    f.frames(6);
    EXPECT_FALSE(f.g().exists<bulletkill>());
    EXPECT_TRUE(engine::truthy(c.touched));
    EXPECT_DOUBLE_EQ(f.scored(), c.kind().points);
    EXPECT_DOUBLE_EQ(f.g().g.run.killmeter, 2);
}

TEST(car1_contacts, a_fast_stone_wrecks_it_once_for_its_points_and_no_counters) {
    field f;
    car1& c = f.make<car1>(2000);
    // This car stands with its centre half a sprite height above the surface, unlike the thrown
    // cars below, which come to rest with y on the surface itself.
    EXPECT_DOUBLE_EQ(c.y, f.surface() - c.sprite_height() / 2);
    c.hit_stone(f.flying_stone(1));
    EXPECT_DOUBLE_EQ(c.image_index, 0);
    c.hit_stone(f.flying_stone(3));
    // The repeated stone must add neither a second event nor more points. The wreck shows as frame
    // 1 of the same sprite here, where the other cars switch to a wreck image.
    c.hit_stone(f.flying_stone(3));
    EXPECT_DOUBLE_EQ(c.image_index, 1);
    EXPECT_TRUE(engine::truthy(c.destroyed));
    EXPECT_DOUBLE_EQ(f.events(), 1);
    EXPECT_DOUBLE_EQ(f.pending(), c.kind().points);
    EXPECT_DOUBLE_EQ(f.g().g.run.killmeter, 0);
    EXPECT_DOUBLE_EQ(f.g().g.saved.carseaten, 0);
}

// --- thrown flight and the end of a wreck ----------------------------------------------

TEST(car_flight, the_farmers_car_flies_off_sideways_the_others_rise_and_fall_straight) {
    struct row {
        const char* kind;
        bool straight;
    };
    for (const row r : {row{"car2", false}, row{"car3", true}, row{"car4", true}}) {
        SCOPED_TRACE(r.kind);
        field f;
        car* c = nullptr;
        if (std::string(r.kind) == "car2") c = &f.make<car2>(2000);
        if (std::string(r.kind) == "car3") c = &f.make<car3>(2000);
        if (std::string(r.kind) == "car4") c = &f.make<car4>(2000);
        // Speed 6 at 60 degrees is 3 sideways and about 5.2 upwards. The sideways part is what the
        // straight flyers have to drop, so a launch at 90 would prove nothing. Setting touched by
        // hand avoids the varying direction a real blast gives.
        c->motion_set(60, 6);
        c->touched = 1;
        const double x0 = c->x;
        // y grows downwards, so the smallest y seen is the highest point of the flight. It is
        // collected inside the condition, which sees the car while it is still in the air.
        double top = c->y;
        ASSERT_TRUE(f.until(
            [&] {
                top = std::min(top, c->y);
                return engine::truthy(c->destroyed);
            },
            400));
        EXPECT_LT(top, f.surface() - 60);  // it went up
        // The farmers' car has to end at a different x, the other two at exactly the x they
        // started from.
        EXPECT_EQ(engine::eq(c->x, x0), r.straight);
        EXPECT_DOUBLE_EQ(c->y, f.surface());
        EXPECT_DOUBLE_EQ(c->speed(), 0);
        EXPECT_EQ(c->sprite_index, c->wreck_image());
    }
}

TEST(car_flight, a_wreck_ends_two_seconds_later_in_an_explosion_or_halloween_parts) {
    struct row {
        double theme;
        bool parts;
    };
    // Random (6) never bursts into parts, whatever table the run wears.
    for (const row r : {row{0, false}, row{2, true}, row{6, false}}) {
        SCOPED_TRACE(r.theme);
        field f([&](globals& v) { v.saved.theme = r.theme; });
        // Written again once the field is built, so the wreck ends under this value whatever the
        // setup made of it. That matters most for 6, which must still read as Random.
        f.g().g.saved.theme = r.theme;
        car4& c = f.make<car4>(2000);
        c.hit_stone(f.flying_stone(2));
        // Stops one frame short of the 120 on the removal timer: the wreck is still there after
        // 119 frames and gone after the next.
        f.frames(119);
        EXPECT_TRUE(c.alive());
        f.frames(1);
        EXPECT_FALSE(f.g().exists<car4>());
        EXPECT_EQ(f.g().exists<explosion>(), !r.parts);
        // Halloween gives 5 to 14 parts and no explosion; the other two rows must give an
        // explosion and fewer than 5 parts.
        EXPECT_EQ(f.g().count<explosionparts>() >= 5, r.parts);
        EXPECT_LE(f.g().count<explosionparts>(), 14);
    }
}

TEST(car1_flight, a_thrown_standing_car_bounces_back_off_the_room_edge) {
    field f;
    // At speed 8 and 170 degrees the car moves about 7.9 to the left per frame. Six frames without
    // a bounce would bring it from 60 to about 13, so both the sign of hspeed and the distance
    // from the edge show the turn.
    car1& c = f.make<car1>(60);
    c.motion_set(170, 8);
    c.touched = 1;
    f.frames(6);
    EXPECT_GT(c.hspeed(), 0);
    EXPECT_GT(c.x, c.sprite_width() / 2);
    EXPECT_DOUBLE_EQ(c.image_index, 1);
}

// --- driving, braking and unloading ----------------------------------------------------

TEST(car_driving, a_car_brakes_at_its_stop_and_lets_all_its_people_out_there) {
    // Stop, speed and number of people vary with the seed, so the ranges are tried with several.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        field f({}, seed);
        car3& c = f.make<car3>(2000);
        // The stop lies up to 128 to either side of where the car was made. With a stop at 1900,
        // site is set and the car drives left, at an hspeed below -2 or at most equal to it, but
        // above -4.
        EXPECT_GE(c.position, 2000 - 128);
        EXPECT_LT(c.position, 2000 + 128);
        EXPECT_EQ(engine::truthy(c.site), c.position < 2000);
        EXPECT_EQ(c.hspeed() < 0, engine::truthy(c.site));
        EXPECT_GE(std::abs(c.hspeed()), 2);
        EXPECT_LT(std::abs(c.hspeed()), 4);
        // Read before the drive, so the count expected later does not depend on what unloading
        // does to the field.
        const double n = c.occupants;
        EXPECT_TRUE(n == 1 || n == 2 || n == 3);
        ASSERT_TRUE(f.until([&] { return engine::truthy(c.stayfinish); }, 400));
        // stayfinish marks the halt; one more frame is given for the people to be there.
        f.frames(1);
        EXPECT_DOUBLE_EQ(c.hspeed(), 0);
        EXPECT_DOUBLE_EQ(c.image_speed, 0);
        EXPECT_EQ(f.g().count<person2>(), static_cast<int>(n));
        f.g().each<person2>([&](person2& p) {
            EXPECT_DOUBLE_EQ(p.y, f.surface());
            // They appear across the width of the car, with 2 pixels allowed on either side.
            EXPECT_GE(p.x, c.x - c.sprite_width() / 2 - 2);
            EXPECT_LT(p.x, c.x + c.sprite_width() / 2 + 2);
        });
        // The car stays halted for these frames, so unloading that ran on each halted frame would
        // show up as extra people.
        f.frames(30);
        EXPECT_EQ(f.g().count<person2>(), static_cast<int>(n));  // once only
    }
}

TEST(car_driving, a_stop_within_4_of_the_start_brakes_at_once_and_halts_in_40_to_80_frames) {
    field f;
    car2& c = f.make<car2>(2000);
    // Two pixels ahead in the driving direction, inside the 4 within which braking starts. A stop
    // behind the car would test something else.
    c.position = c.x + (c.hspeed() > 0 ? 2 : -2);
    // This counts how often the condition is asked, which need not equal the frames exactly; hence
    // the upper bound of 82 rather than 80.
    int frames = 0;
    ASSERT_TRUE(f.until(
        [&] {
            ++frames;
            return engine::truthy(c.stayfinish);
        },
        200));
    EXPECT_GE(frames, 40);
    EXPECT_LE(frames, 82);
}

// Reaching the stop is what counts, not being whole: a car that has begun to brake there still
// lets its person out after a stone wrecks it, while one hit on its way lets nobody out.
TEST(car_driving, only_a_car_that_reaches_its_stop_unloads) {
    struct row {
        const char* what;
        bool thrown;  // else wrecked by a stone
        bool at_stop;
        int people;
    };
    const row rows[] = {
        {"stoned while braking at its stop", false, true, 1},
        {"stoned on its way", false, false, 0},
        {"thrown on its way", true, false, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        field f;
        car4& c = f.make<car4>(2000);
        c.occupants = 1;
        // Either right where the car is, or 100 pixels ahead: a car at 2000 driving left gets its
        // stop at 1900. The hit then comes long before the car could arrive.
        c.position = r.at_stop ? c.x : c.x + 100 * engine::sign(c.hspeed());
        // Two frames start the braking but cannot finish it, since car2 above needs at least 40
        // frames to halt. The stone therefore lands in the middle of braking.
        if (r.at_stop) f.frames(2);
        if (r.thrown)
            c.hit_bulletkill(f.g().create<bulletkill>(c.x, c.y));
        else
            c.hit_stone(f.flying_stone(2));
        // Long enough for a braking of up to 80 frames to end, yet short of the 120 after which a
        // stoned wreck is removed.
        f.frames(100);
        EXPECT_EQ(f.g().count<person4>(), r.people);
    }
}

TEST(car_driving, a_car_that_leaves_the_room_is_removed) {
    field f;
    car2& c = f.make<car2>(f.g().room_width() - 10);
    // The stop lies far behind a car that drives right, so it does not brake on its way out. At 4
    // per frame, 60 frames cover 240 pixels, well past the edge 10 pixels away.
    c.position = -1000;
    c.set_hspeed(4);
    f.frames(60);
    EXPECT_FALSE(f.g().exists<car2>());
}

// --- walkers: armour ------------------------------------------------------------------

TEST(walker_armour, blasts_take_a_point_each_with_protection_then_wreck_in_place) {
    // blasts_to_wreck is also the armour a new walker has. The last of these blasts takes the
    // armour to 0, and it is the contact after that which wrecks.
    struct row {
        const char* kind;
        int blasts_to_wreck;
        double killmeter, carseaten, robots;
    };
    // The tank is worth 3 on killmeter and counts as a car eaten; the robot is worth 1 and has a
    // counter of its own.
    for (const row r : {row{"panzer", 2, 3, 1, 0}, row{"roboter", 3, 1, 0, 1}}) {
        SCOPED_TRACE(r.kind);
        field f;
        walker* w = nullptr;
        if (std::string(r.kind) == "panzer") w = &f.make<panzer>(2000);
        if (std::string(r.kind) == "roboter") w = &f.make<roboter>(2000);
        const double lives = w->live;
        EXPECT_DOUBLE_EQ(lives, r.blasts_to_wreck);
        // For the tank: the first blast takes 2 to 1, and protection holds off the rest of that
        // blast. The second takes 1 to 0 without wrecking. At 0 protection no longer helps, so the
        // next frame of the same blast ends the tank.
        for (int b = 1; b <= r.blasts_to_wreck; ++b) {
            f.g().create<bulletkill>(w->x, w->y);
            f.frames(1);
            EXPECT_DOUBLE_EQ(w->live, lives - b) << "blast " << b;
            EXPECT_FALSE(engine::truthy(w->destroyed));
            if (b < r.blasts_to_wreck) {
                f.frames(20);  // the blast ends; protection runs out
                EXPECT_DOUBLE_EQ(w->live, lives - b);
            }
        }
        EXPECT_DOUBLE_EQ(f.scored(), 0);  // armour points score nothing here
        f.frames(1);                      // the same blast's next frame wrecks it
        EXPECT_TRUE(engine::truthy(w->destroyed));
        EXPECT_FALSE(engine::truthy(w->touched));
        EXPECT_EQ(w->sprite_index, w->wreck_image());
        f.frames(4);
        EXPECT_DOUBLE_EQ(f.scored(), w->kind().points);
        EXPECT_DOUBLE_EQ(f.g().g.run.killmeter, r.killmeter);
        EXPECT_DOUBLE_EQ(f.g().g.saved.carseaten, r.carseaten);
        EXPECT_DOUBLE_EQ(f.g().g.saved.robotsdestroyed, r.robots);
        // The walker is removed during the frames that follow, after which w must not be used, so
        // it is looked up by its handle instead.
        const engine::handle id = w->id();
        f.frames(120);
        EXPECT_FALSE(f.g().find(id));
        EXPECT_TRUE(f.g().exists<explosion>());
    }
}

TEST(walker_armour, protection_times_of_stone_and_blast) {
    // Two pairs of rows sit one frame apart on either side of the limit. At 60 frames a second,
    // 0.3 s is 18 frames after a blast, and 1 s is 60 frames after a stone.
    struct row {
        const char* what;
        bool stone_first;
        int gap;  // frames between the two hits
        double live_after;
    };
    const row rows[] = {
        {"blast then blast within 0.3 s", false, 17, 1},
        {"blast then blast after 0.3 s", false, 18, 0},
        {"stone then blast within 1 s", true, 59, 1},
        {"stone then blast after 1 s", true, 60, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        field f;
        panzer& p = f.make<panzer>(2000);
        if (r.stone_first)
            p.hit_stone(f.flying_stone(2));
        else
            p.hit_bulletkill(f.g().create<bulletkill>(100, 100));
        // Either first hit costs one of the tank's two points, so the rows differ only in how long
        // the protection lasts.
        EXPECT_DOUBLE_EQ(p.live, 1);
        f.frames(r.gap);
        p.hit_bulletkill(f.g().create<bulletkill>(100, 100));
        // Still 1 when the second blast fell within the protection, 0 when it came after.
        EXPECT_DOUBLE_EQ(p.live, r.live_after);
    }
}

TEST(walker_armour, a_slow_stone_and_a_thrown_walker_take_nothing) {
    field f;
    roboter& r = f.make<roboter>(2000);
    r.hit_stone(f.flying_stone(1));
    EXPECT_DOUBLE_EQ(r.live, 3);
    // While touched is set, a blast takes no armour and a bullet is not used up.
    r.touched = 1;
    r.hit_bulletkill(f.g().create<bulletkill>(100, 100));
    EXPECT_DOUBLE_EQ(r.live, 3);
    playerbullet& b = f.g().create<playerbullet>(100, 100);
    r.hit_playerbullet(b);
    EXPECT_TRUE(b.alive());
}

// Open choice: a knocked walker lands and rests on the surface with its fall stopped, also
// once its armour is gone, instead of showing sunk or falling through the earth; a resting
// walker is still hit as before.
TEST(walker_armour, a_knocked_walker_lands_and_rests_and_the_next_hit_still_counts) {
    struct row {
        double live;
        double live_after_stone;
        bool wrecked;
    };
    // The first walker still has armour, so the stone takes one point. The second has none left,
    // so the same stone wrecks it where it rests.
    for (const row r : {row{2, 1, false}, row{0, 0, true}}) {
        SCOPED_TRACE(r.live);
        field f;
        panzer& p = f.make<panzer>(2000);
        p.alarm[walker::walk_timer] = 1000;  // no walking decisions
        const double stand = p.y;
        p.live = r.live;
        // This gives the tank speed without setting touched. The difference matters: a walker
        // marked as thrown would no longer be open to hits.
        p.motion_set(90, 3);  // the worm's knock, as it gives it
        bool rose = false;
        for (int i = 0; i < 90; ++i) {
            f.frames(1);
            rose = rose || p.y < stand - 10;
            // The frame it lands it may show one fall step deep; it never sinks further.
            ASSERT_LT(p.y, stand + 4);
        }
        EXPECT_TRUE(rose);
        EXPECT_DOUBLE_EQ(p.y, stand);
        EXPECT_DOUBLE_EQ(p.vspeed(), 0);
        // Gravity has to be back at 0 along with the speed; if it were left on, the resting walker
        // would start to sink again.
        EXPECT_DOUBLE_EQ(p.gravity, 0);
        p.world_entity::timer = 0;
        p.hit_stone(f.flying_stone(2));
        EXPECT_DOUBLE_EQ(p.live, r.live_after_stone);
        EXPECT_EQ(engine::truthy(p.destroyed), r.wrecked);
        f.frames(10);
        EXPECT_DOUBLE_EQ(p.y, stand);  // a wreck in place stays on the surface too
    }
}

// --- walkers: guns ---------------------------------------------------------------------

TEST(walker_guns, a_walker_fires_at_the_worm_out_of_the_earth_with_its_spread) {
    // The frames are matched to the pace of the gun, since each row needs at least two shots: 60
    // frames at an interval of 6 leave room for about ten, 200 at 42 for about four.
    struct row {
        const char* kind;
        double arm;  // robot only
        int frames;
        double spread;
    };
    const row rows[] = {
        {"panzer", 0, 400, 25},
        {"roboter rocket arm", 0, 200, 7},
        {"roboter machine gun", 1, 60, 5},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.kind);
        field f;
        walker* w = nullptr;
        if (std::string(r.kind) == "panzer") {
            w = &f.make<panzer>(2000);
        } else {
            roboter& rb = f.make<roboter>(2000);
            rb.arm = r.arm;
            // Interval and spread are set along with the arm, so the three agree whatever arm the
            // robot was made with.
            rb.interval = r.arm > 0.5 ? 6 : 42;
            rb.spread = r.arm > 0.5 ? 5 : 7;
            w = &rb;
        }
        std::set<double> dirs;
        int shots = 0;
        auto count = [&](enemy_bullet& b) {
            // The signed deviation from the arm's direction, rounded to whole degrees so that tiny
            // errors do not pass for scatter.
            dirs.insert(std::round(engine::angle_difference(b.direction(), w->armdir)));
            ++shots;
            // Removed once counted, or the sweep on the next frame would count the same bullet
            // again.
            b.remove();
        };
        for (int i = 0; i < r.frames; ++i) {
            // Hold the worm in the air above the walker, out of reach.
            f.place_in_air(w->x + 200, w->y - 150, 90, 0.1);
            // The worm is set in place anew for each frame and its vertical speed is taken away,
            // so it hardly moves and the aim stays steady.
            f.head().set_vspeed(0);
            f.frames(1);
            f.g().each<bullet4>([&](bullet4& b) { count(b); });
            f.g().each<bullet3>([&](bullet3& b) { count(b); });
        }
        EXPECT_TRUE(engine::truthy(w->shoot));
        EXPECT_DOUBLE_EQ(w->hspeed(), 0);
        EXPECT_GE(shots, 2);
        ASSERT_FALSE(dirs.empty());
        // The range is lopsided by one degree: a spread of 7 allows deviations from -7 to 6.
        EXPECT_GE(*dirs.begin(), -r.spread);
        EXPECT_LE(*dirs.rbegin(), r.spread - 1);
        EXPECT_GT(dirs.size(), 1u);  // it scatters
    }
}

TEST(walker_guns, a_shot_due_within_10_frames_still_comes_after_the_dive_but_not_the_machine_gun) {
    // The limit of 10 frames lies between the two tank rows. The machine gun is due in 3, well
    // inside it, and must stay silent all the same.
    struct row {
        const char* kind;
        double countdown;
        bool fires;
    };
    const row rows[] = {
        {"panzer due in 8", 8, true},
        {"panzer due in 12", 12, false},
        {"roboter machine gun due in 3", 3, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.kind);
        field f;
        walker* w = nullptr;
        if (std::string(r.kind).rfind("panzer", 0) == 0) {
            w = &f.make<panzer>(2000);
        } else {
            roboter& rb = f.make<roboter>(2000);
            rb.arm = 1;
            w = &rb;
        }
        // Puts the walker in firing mode by hand, as if the worm had just been in the air. The
        // worm is in the earth from the first frame on, so what is left of the countdown decides.
        w->shoot = 1;
        w->shoottimer = r.countdown;
        // The worm stays parked in the earth far away; a rocket aimed there soon ends in it.
        bool fired = false;
        // Looked for on each frame, as a check after the loop could miss a shot that has come and
        // gone. Thirty frames also outlast a countdown of 12, so silence there means the shot was
        // dropped and not merely late.
        for (int i = 0; i < 30; ++i) {
            f.frames(1);
            fired = fired || f.g().exists<enemy_bullet>();
        }
        EXPECT_EQ(fired, r.fires);
    }
}

TEST(walker_guns, in_firing_mode_the_robot_turns_to_the_worm_and_the_tank_keeps_its_facing) {
    struct row {
        const char* kind;
        double worm_dx;   // worm in the air this far to the side
        double facing;    // facing before
        double expected;  // facing while firing
    };
    // In each row the walker starts out facing away from the worm, so a turn can be told from a
    // facing that was right by chance.
    const row rows[] = {
        {"roboter, worm to the left", -200, 1, -1},
        {"roboter, worm to the right", 200, -1, 1},
        {"panzer, worm to the left", -200, 1, 1},
        {"panzer, worm to the right", 200, -1, -1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.kind);
        field f;
        walker* w = nullptr;
        if (std::string(r.kind).rfind("panzer", 0) == 0)
            w = &f.make<panzer>(2000);
        else
            w = &f.make<roboter>(2000);
        w->image_xscale = r.facing;
        // Walking at the start, so that the zero speed checked below shows that firing mode
        // stopped it.
        w->set_hspeed(0.8 * r.facing);
        w->alarm[walker::walk_timer] = 1000;
        w->shoottimer = 500;  // aim only
        const double wx = w->x, wy = w->y;
        f.place_in_air(wx + r.worm_dx, wy - 100, 90, 0.1);
        f.head().set_vspeed(0);
        f.frames(1);
        ASSERT_TRUE(engine::truthy(w->shoot));
        EXPECT_DOUBLE_EQ(w->hspeed(), 0);
        EXPECT_DOUBLE_EQ(w->image_xscale, r.expected);
        // Aimed where the head was when the walker stepped.
        EXPECT_NEAR(w->armdir, engine::point_direction(wx, wy, wx + r.worm_dx, wy - 100), 1e-6);
    }
}

TEST(walker_walking, decisions_walk_or_stand_the_arm_follows_the_facing_and_edges_turn_it) {
    field f;
    std::set<double> speeds;
    bool stood = false;
    // Thirty robots make it all but certain that some stand and some walk after the same decision,
    // which the checks on stood and speeds rely on.
    for (int i = 0; i < 30; ++i) {
        roboter& r = f.make<roboter>(1000 + 60 * i);
        // The first decision falls due on the first frame, so two frames later each robot has made
        // it and has a new time on the timer, under 240 frames.
        EXPECT_DOUBLE_EQ(r.alarm[walker::walk_timer], 1);
        EXPECT_TRUE(r.depth == -1 || r.depth == 1);
        EXPECT_DOUBLE_EQ(r.y, f.surface() - r.sprite_height() / 2);
    }
    f.frames(2);
    f.g().each<roboter>([&](roboter& r) {
        EXPECT_GT(r.alarm[walker::walk_timer], 0);
        EXPECT_LT(r.alarm[walker::walk_timer], 240);
        if (engine::eq(r.hspeed(), 0)) {
            stood = true;
            EXPECT_DOUBLE_EQ(r.image_speed, 0);
        } else {
            // Rounded to tenths, which keeps small floating point errors from pushing a speed
            // outside 0.5 to 1.0.
            speeds.insert(std::round(std::abs(r.hspeed()) * 10) / 10);
            // The steps follow the pace: a walkspeed of 0.8 plays the animation at 0.4, and a
            // standing robot's animation is stopped.
            EXPECT_DOUBLE_EQ(r.image_speed, r.walkspeed / 2);
            EXPECT_EQ(r.image_xscale, engine::sign(r.hspeed()));
        }
        // With the worm in the earth nothing is aimed at, so the arm points straight ahead: 180 to
        // the left, 0 to the right.
        EXPECT_DOUBLE_EQ(r.armdir, r.image_xscale < 0 ? 180 : 0);
    });
    EXPECT_TRUE(stood);
    ASSERT_FALSE(speeds.empty());
    EXPECT_GE(*speeds.begin(), 0.5);
    EXPECT_LE(*speeds.rbegin(), 1.0);

    panzer& l = f.make<panzer>(10);
    panzer& r = f.make<panzer>(f.g().room_width() - 10);
    // Keeps a walking decision out of the next frame, so a change of speed can come from the edge
    // alone.
    l.alarm[walker::walk_timer] = r.alarm[walker::walk_timer] = 1000;
    l.set_hspeed(-0.7);
    r.set_hspeed(0.7);
    f.frames(1);
    // The edge sets a speed of 1 back into the room; it does not mirror the 0.7 the tank came
    // with.
    EXPECT_DOUBLE_EQ(l.hspeed(), 1);
    EXPECT_DOUBLE_EQ(r.hspeed(), -1);
}

// --- looks ------------------------------------------------------------------------------

// What was drawn this frame with the given image, as (x, y, frame, yscale, angle).
struct drawn_call {
    double x, y, frame, yscale, angle;
};
// Reads what gfx recorded since the last forget. A caller has to forget first and record a single
// frame, or draws from earlier frames are counted in.
std::vector<drawn_call> drawn(field& f, int image) {
    std::vector<drawn_call> out;
    // A negative index would turn into a huge one in the cast below and read outside the list.
    if (image < 0) return out;
    // The recorded draws carry textures and not image indexes, so the two are matched by the
    // image's name.
    const std::string name = f.g().images().all()[static_cast<std::size_t>(image)].name;
    for (const auto& c : f.gfx.sprites) {
        const auto [n, frame] = f.texture_name(c.texture);
        if (n == name) out.push_back({c.x, c.y, static_cast<double>(frame), c.yscale, c.angle});
    }
    return out;
}

TEST(vehicle_looks, farmers_ride_on_their_car_until_it_stops) {
    // Offsets are listed from the largest down. Two occupants show three riders, the same as three
    // do; one occupant shows one.
    struct row {
        double occupants, facing;
        bool stopped;
        std::vector<double> behind;  // offsets of the riders behind the centre
    };
    const row rows[] = {
        {1, 1, false, {30}},
        {2, -1, false, {30, 20, 10}},
        {3, 1, false, {30, 20, 10}},
        {3, 1, true, {}},
    };
    field f({}, 777, true);
    double site = 1000;
    for (const row& r : rows) {
        SCOPED_TRACE(r.occupants);
        f.gfx.recording = false;
        f.gfx.forget();
        // The rows share one field, so each car gets a fresh place 600 further on: 1600, 2200,
        // 2800, 3400.
        site += 600;
        car2& c = f.make<car2>(site);
        f.look_at(c.x);
        c.occupants = r.occupants;
        c.position = -1000;  // drives on
        c.image_xscale = r.facing;
        c.set_hspeed(0);
        if (r.stopped) c.stayfinish = 1;
        c.createcount = c.occupants;
        f.gfx.recording = true;
        f.frames(1);
        std::vector<double> behind;
        for (const drawn_call& d : drawn(f, f.g().pictures["person3sprite"])) {
            EXPECT_DOUBLE_EQ(d.y, c.y + 16);
            // Multiplying by the facing makes the offset positive behind the car either way:
            // facing -1, a rider at c.x + 30 gives -30 x -1 = 30.
            behind.push_back((c.x - d.x) * r.facing);
        }
        // Sorted from largest to smallest like the rows, so the order in which riders are drawn
        // does not matter.
        std::sort(behind.rbegin(), behind.rend());
        ASSERT_EQ(behind.size(), r.behind.size());
        for (std::size_t i = 0; i < behind.size(); ++i)
            EXPECT_NEAR(behind[i], r.behind[i], 1e-9);
        // The car itself must be drawn once. This also shows that the empty list of the stopped
        // row does not come from a frame in which nothing was recorded.
        EXPECT_EQ(drawn(f, c.sprite_index).size(), 1u);
        // The next car's riders use the same picture, so a car left behind could add its own to
        // the count.
        c.remove();
    }
}

TEST(vehicle_looks, the_armour_gauge_shows_the_points_left_only_near_the_worm) {
    struct row {
        const char* kind;
        double live, worm_dx;  // the worm just under the surface, this far to the side
        bool shown;
        double above;
    };
    // Two things hide the gauge: the worm 300 to the side, or no armour left. The tank with 0
    // points shows nothing although the worm is right there.
    const row rows[] = {
        {"panzer", 2, 0, true, 32},    {"panzer", 1, 0, true, 32},  {"panzer", 2, 300, false, 0},
        {"panzer", 0, 0, false, 0},    {"roboter", 3, 0, true, 64}, {"roboter", 1, 0, true, 64},
        {"roboter", 3, 300, false, 0},
    };
    field f({}, 777, true);
    double site = 1000;
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.kind) + " " + std::to_string(r.live));
        f.gfx.recording = false;
        f.gfx.forget();
        site += 600;
        walker* w = nullptr;
        int gauge = -1;
        if (std::string(r.kind) == "panzer") {
            w = &f.make<panzer>(site);
            gauge = f.g().image("spr_panzer_live");
        } else {
            w = &f.make<roboter>(site);
            gauge = f.g().image("spr_roboter_live");
        }
        w->live = r.live;
        w->alarm[walker::walk_timer] = 1000;
        f.look_at(w->x + r.worm_dx, 40);
        f.gfx.recording = true;
        f.frames(1);
        const auto calls = drawn(f, gauge);
        // Has to stop the test on failure, because calls[0] is read below.
        ASSERT_EQ(calls.size(), r.shown ? 1u : 0u);
        if (r.shown) {
            // Frames count from 0 and points from 1: three points show frame 2, the last point
            // shows frame 0.
            EXPECT_DOUBLE_EQ(calls[0].frame, r.live - 1);
            EXPECT_NEAR(calls[0].x, w->x, 1e-9);
            EXPECT_NEAR(calls[0].y, w->y - r.above, 1e-9);
        }
        w->remove();
    }
}

TEST(vehicle_looks, the_robot_arm_flips_when_facing_left_and_goes_with_the_wreck) {
    // arm doubles as the number of the frame drawn, 0 or 1. The third row keeps the facing and arm
    // valid, so the missing arm can be put down to destroyed alone.
    struct row {
        double arm, facing;
        bool destroyed;
    };
    field f({}, 777, true);
    double site = 1000;
    for (const row r : {row{0, 1, false}, row{1, -1, false}, row{1, 1, true}}) {
        SCOPED_TRACE(r.facing);
        f.gfx.recording = false;
        f.gfx.forget();
        site += 600;
        roboter& rb = f.make<roboter>(site);
        f.look_at(rb.x);
        rb.arm = r.arm;
        // No walking decision may fall in the recorded frame, as it could change the facing set
        // below.
        rb.alarm[walker::walk_timer] = 1000;
        rb.set_hspeed(0);
        rb.image_xscale = r.facing;
        // Set directly and not through a hit, so the wreck's other effects stay out of what is
        // drawn.
        rb.destroyed = r.destroyed ? 1 : 0;
        f.gfx.recording = true;
        f.frames(1);
        const auto calls = drawn(f, f.g().pictures["roboterrohr"]);
        ASSERT_EQ(calls.size(), r.destroyed ? 0u : 1u);
        if (!r.destroyed) {
            EXPECT_DOUBLE_EQ(calls[0].frame, r.arm);
            EXPECT_NEAR(calls[0].y, rb.y - 12, 1e-9);
            // An arm turned to 180 degrees would appear upside down; the negative yscale sets it
            // upright again.
            EXPECT_EQ(calls[0].yscale < 0, r.facing < 0);
            EXPECT_NEAR(calls[0].angle, rb.armdir, 1e-9);
        }
        rb.remove();
    }
}

// --- a thrown armoured car through a bird ---------------------------------------------

TEST(car_vs_bird, a_bird_hit_by_a_fast_thrown_armoured_car_dies_once_like_the_others) {
    field f;
    bird1& b = f.g().create<bird1>(2000, f.surface());
    car4& c = f.make<car4>(2000);
    c.touched = 1;
    // Put exactly on the bird, so the two overlap from the start and the test does not depend on a
    // flight path.
    c.x = b.x;
    c.y = b.y;
    c.motion_set(90, 4);
    f.frames(3);
    EXPECT_FALSE(f.g().exists<bird1>());
    // The pair can touch on more than one of the three frames, yet the score is the points of a
    // single bird, and the car adds nothing of its own.
    EXPECT_DOUBLE_EQ(f.scored(), borvash::world_kind_named("bird1")->points);
}

}  // namespace
