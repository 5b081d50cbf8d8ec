// The worm head's side of its contacts: flinging, stomping and power-flinging what it eats,
// the armour of tanks and robots, stones, pick-ups, bullets and bombs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/geometry.h"
#include "game/run/control.h"
#include "game/run/player_contacts.h"
#include "game/world/aircraft.h"
#include "game/world/effects.h"
#include "game/world/pickup_notes.h"
#include "game/world/pickups.h"
#include "game/world/projectiles.h"
#include "game/world/vehicles.h"
#include "game/worm_fixture.h"

namespace {

using borvash::player;
using worm_test::worm_run;

// A fixed place along the field, so that the tests start their contacts from the same x.
constexpr double field_x = 3000;

// A run whose head can be set up in the air or the earth, beside freshly made things.
struct contact_run : worm_run {
    // The fixture has taken the power-up offer's Start with nothing bought.
    explicit contact_run(const std::function<void(borvash::globals&)>& setup = {},
                         std::uint64_t seed = 12345)
        : worm_run(setup, seed) {}

    // Contacts add their points to the control object's scoreadd, so the tests compare this number
    // before and after a touch and not the run's score. It needs a control in the game, since the
    // pointer is used unchecked.
    double pending() { return g().first<borvash::control>()->scoreadd; }
    borvash::globals& v() { return g().g; }

    // The head high in the air (or deep in the earth) with a given velocity.
    player& head_at(bool in_earth, double hs, double vs) {
        // Height and erdetouched have to agree, as the contact rules tell air from earth by the
        // head's state. Larger y is deeper, so +300 is in the earth and -200 in the air. The
        // velocity is set by its two parts, with negative vs meaning upward.
        player& p = head();
        p.x = field_x;
        p.y = in_earth ? surface() + 300 : surface() - 200;
        p.erdetouched = in_earth ? 1 : 0;
        p.extrajump = 0;
        p.set_hspeed(hs);
        p.set_vspeed(vs);
        return p;
    }
    // Places the new thing 1500 to the side, away from the head, because these tests call
    // worm_contact themselves and do not wait for an overlap. The head should be in place first,
    // since the position is taken from it.
    template <class T>
    T& put() {
        return g().create<T>(head().x + 1500, head().y);
    }
};

// --- cars and aircraft

TEST(contact_prey, fling_stomp_and_power_fling_of_a_car_follow_speed_side_and_flags) {
    struct row {
        const char* what;
        bool in_earth;
        double hs, vs, poweron, touched, destroyed;
        bool scores;
        double touched_after, destroyed_after, vs_after;
    };
    // Below 0.5 the head flings in the air, above 0.5 it stomps, and at exactly 0.5 it does
    // neither. So vs 0.4 still flings, while vs 3 destroys the car and turns the fall into a
    // bounce of -8. A powerdash flings even in the earth and leaves the fall alone.
    const row rows[] = {
        {"rising in the air: flung", false, 5, -3, 0, 0, 0, true, 1, 0, -3},
        {"falling slower than the limit: flung", false, 5, 0.4, 0, 0, 0, true, 1, 0, 0.4},
        {"rising in the earth: left alone", true, 5, -3, 0, 0, 0, false, 0, 0, -3},
        {"falling at exactly 0.5: neither", false, 5, 0.5, 0, 0, 0, false, 0, 0, 0.5},
        {"falling: stomped, the head bounces", false, 2, 3, 0, 0, 0, true, 0, 1, -8},
        {"falling from the earth side: stomped too", true, 2, 3, 0, 0, 0, true, 0, 1, -8},
        {"already flung: nothing", false, 5, -3, 0, 1, 0, false, 1, 0, -3},
        {"a wreck, falling: no bounce, no points", false, 2, 3, 0, 0, 1, false, 0, 1, 3},
        {"a wreck, rising: not flung a second time", false, 5, -3, 0, 0, 1, false, 0, 1, -3},
        {"powerdash in the earth: power-flung", true, 0, 3, 1, 0, 0, true, 1, 0, 3},
        {"powerdash on a wreck: nothing", false, 0, 3, 1, 0, 1, false, 0, 1, 3},
    };
    for (const row& r : rows) {
        contact_run w;
        player& p = w.head_at(r.in_earth, r.hs, r.vs);
        p.poweron = r.poweron;
        auto& c = w.put<borvash::car2>();
        // The flags are forced before the contact, so a row can begin with a car that was already
        // flung or wrecked without playing out how it got there.
        c.touched = r.touched;
        c.destroyed = r.destroyed;
        // The counters are compared as differences, since the run may already hold values of its
        // own.
        const double before = w.pending(), km = w.v().run.killmeter, eaten = w.v().saved.carseaten;
        borvash::worm_contact(p, c);
        const bool scored = r.scores;
        // Points, distance and the eaten counter go together: a contact pays all three or none. A
        // car2 that scores is worth its kind's points, 2 of killmeter and one car.
        EXPECT_NEAR(w.pending() - before, scored ? c.kind().points : 0, 1e-9) << r.what;
        EXPECT_NEAR(w.v().run.killmeter - km, scored ? 2 : 0, 1e-9) << r.what;
        EXPECT_NEAR(w.v().saved.carseaten - eaten, scored ? 1 : 0, 1e-9) << r.what;
        EXPECT_NEAR(c.touched, r.touched_after, 1e-9) << r.what;
        EXPECT_NEAR(c.destroyed, r.destroyed_after, 1e-9) << r.what;
        EXPECT_NEAR(p.vspeed(), r.vs_after, 1e-9) << r.what;
        // Scored and destroyed together mean a stomp. The wreck then gets 120 frames before it is
        // removed; a flung car is not checked for that timer.
        if (scored && r.destroyed_after > 0.5) {
            EXPECT_NEAR(c.alarm[borvash::ground_vehicle::removal_timer], 120, 1e-9) << r.what;
            // The picture index is negative when the picture is not there, and then the sprite is
            // not compared.
            if (w.g().pictures["car2spritedestroyed"] >= 0) {
                EXPECT_EQ(c.sprite_index, w.g().pictures["car2spritedestroyed"]) << r.what;
            }
        }
    }
}

TEST(contact_prey, a_fling_sends_the_car_the_way_the_worm_heads_and_a_powerdash_sends_it_up) {
    // The spread is random, so forty seeds are tried to give a wrong bound a chance to show.
    for (int i = 0; i < 40; ++i) {
        contact_run w({}, 100 + i);
        player& p = w.head_at(false, 4, -4);  // heading 45, speed 5.66
        auto& c = w.put<borvash::car3>();
        borvash::worm_contact(p, c);
        // The car leaves within -25 to +24 degrees of the head's heading, here 20 to 69. Its speed
        // is the head's own plus less than 2, so from about 5.66 to below 7.66.
        const double spread = engine::angle_difference(c.direction(), 45);
        EXPECT_GE(spread, -25 - 1e-9);
        EXPECT_LE(spread, 24 + 1e-9);
        EXPECT_GE(c.speed(), p.speed() - 1e-9);
        EXPECT_LT(c.speed(), p.speed() + 2);

        // Under a powerdash the head's heading no longer counts: the same spread is laid around
        // straight up, 90 - 25 = 65 to 90 + 24 = 114, with a speed from 6 to below 8.
        p.poweron = 1;
        auto& up = w.put<borvash::plane1>();
        borvash::worm_contact(p, up);
        EXPECT_GE(up.direction(), 65 - 1e-9);
        EXPECT_LE(up.direction(), 114 + 1e-9);
        EXPECT_GE(up.speed(), 6 - 1e-9);
        EXPECT_LT(up.speed(), 8);
        EXPECT_NEAR(up.touched, 1, 1e-9);
    }
}

// Stomped once from above: points, counters and the bounce of every kind of the family.
TEST(contact_prey, every_kind_scores_counts_and_bounces_by_its_row) {
    struct row {
        const char* what;
        std::function<borvash::world_entity&(contact_run&)> make;
        double killmeter_min, killmeter_max, cars, planes, vs_after, touched_after;
    };
    // The tag carries a type as an ordinary argument, because a lambda cannot simply be called
    // with one. The result is a function that puts that kind beside the head, so one table can
    // hold unrelated classes.
    auto make = [](auto tag) {
        return [](contact_run& w) -> borvash::world_entity& {
            return w.put<typename decltype(tag)::type>();
        };
    };
    // Cars bounce the head by a fixed -8, the lighter aircraft by -10 and plane3 by -20. The
    // killmeter of plane3 is random from 50 to 99, hence a lower and an upper bound. Aircraft end
    // up both touched and destroyed, while a stomped car is destroyed but not touched.
    const row rows[] = {
        // The standing car: the falling speed of 2 times -8.
        {"car1", make(std::type_identity<borvash::car1>{}), 0, 0, 0, 0, -16, 0},
        {"car2", make(std::type_identity<borvash::car2>{}), 2, 2, 1, 0, -8, 0},
        {"car3", make(std::type_identity<borvash::car3>{}), 2, 2, 1, 0, -8, 0},
        {"car4", make(std::type_identity<borvash::car4>{}), 2, 2, 1, 0, -8, 0},
        {"plane1", make(std::type_identity<borvash::plane1>{}), 4, 4, 0, 1, -10, 1},
        {"helicopter1", make(std::type_identity<borvash::helicopter1>{}), 2, 2, 0, 1, -10, 1},
        {"plane2", make(std::type_identity<borvash::plane2>{}), 6, 6, 0, 1, -10, 1},
        {"plane3", make(std::type_identity<borvash::plane3>{}), 50, 99, 0, 1, -20, 1},
    };
    for (const row& r : rows) {
        contact_run w;
        player& p = w.head_at(false, 1, 2);
        // Made after the head is placed, because put measures from the head.
        borvash::world_entity& e = r.make(w);
        const double before = w.pending(), km = w.v().run.killmeter, cars = w.v().saved.carseaten,
                     planes = w.v().saved.airplaneseaten;
        borvash::worm_contact(p, e);
        // Guards the next check: a kind worth 0 would pass it without anything having been scored.
        EXPECT_GT(e.kind().points, 0) << r.what;
        EXPECT_NEAR(w.pending() - before, e.kind().points, 1e-9) << r.what;
        EXPECT_GE(w.v().run.killmeter - km, r.killmeter_min - 1e-9) << r.what;
        EXPECT_LE(w.v().run.killmeter - km, r.killmeter_max + 1e-9) << r.what;
        EXPECT_NEAR(w.v().saved.carseaten - cars, r.cars, 1e-9) << r.what;
        EXPECT_NEAR(w.v().saved.airplaneseaten - planes, r.planes, 1e-9) << r.what;
        EXPECT_NEAR(p.vspeed(), r.vs_after, 1e-9) << r.what;
        EXPECT_NEAR(e.touched, r.touched_after, 1e-9) << r.what;
        EXPECT_NEAR(e.destroyed, 1, 1e-9) << r.what;
        // Of these rows only car1 counts neither as a car nor as a plane. Its wreck is shown by
        // image 1 instead.
        if (r.cars < 0.5 && r.planes < 0.5) {
            EXPECT_NEAR(e.image_index, 1, 1e-9) << r.what;
        }

        // A second touch of the same wreck, falling or rising, neither scores nor bounces.
        const double scored = w.pending();
        p.set_vspeed(3);
        borvash::worm_contact(p, e);
        EXPECT_NEAR(w.pending(), scored, 1e-9) << r.what << ", second touch";
        EXPECT_NEAR(p.vspeed(), 3, 1e-9) << r.what << ", second touch";
    }
}

// --- tanks and robots

TEST(contact_armour, a_robot_takes_three_hits_then_a_fourth_contact_finishes_it) {
    contact_run w;
    player& p = w.head_at(false, 1, 3);
    auto& r = w.put<borvash::roboter>();
    // The armour is set by hand, so the number of hits does not depend on what the robot starts
    // with.
    r.live = 3;
    const double robots = w.v().saved.robotsdestroyed;
    for (int hit = 1; hit <= 3; ++hit) {
        // The second hit is made while rising, where a car would be flung. As long as there is
        // armour, the direction does not matter and the result is the same bounce of -8.
        p.set_vspeed(hit == 2 ? -3 : 3);  // the bounce comes from whatever side
        const double before = w.pending();
        borvash::worm_contact(p, r);
        EXPECT_NEAR(w.pending() - before, 5, 1e-9) << "hit " << hit;
        EXPECT_NEAR(r.live, 3 - hit, 1e-9) << "hit " << hit;
        // The class name in front selects the world_entity member, even if the derived class has a
        // timer of its own.
        EXPECT_NEAR(r.world_entity::timer, 42, 1e-9) << "hit " << hit;
        EXPECT_NEAR(p.vspeed(), -8, 1e-9) << "hit " << hit;
        // An armoured robot is knocked up at a fixed speed of 3, in the same 65 to 114 fan that a
        // powerdash uses.
        EXPECT_NEAR(r.speed(), 3, 1e-9) << "hit " << hit;
        EXPECT_GE(r.direction(), 65 - 1e-9);
        EXPECT_LE(r.direction(), 114 + 1e-9);
        // The counter goes up with each hit, not once per robot: three hits make 3 and the
        // finishing contact makes 4.
        EXPECT_NEAR(w.v().saved.robotsdestroyed - robots, hit, 1e-9);
        // Must stay 0 while armour is left, since a touched target counts as already flung and
        // would not score again.
        EXPECT_NEAR(r.touched, 0, 1e-9);

        // After the third hit the armour is gone and the protection is deliberately left running,
        // because the last part of the test needs it that way.
        if (hit == 3) break;
        // Protected while armour is left: a touch now does nothing at all.
        p.set_vspeed(3);
        const double held = w.pending();
        borvash::worm_contact(p, r);
        EXPECT_NEAR(w.pending(), held, 1e-9) << "protected after hit " << hit;
        EXPECT_NEAR(p.vspeed(), 3, 1e-9) << "protected after hit " << hit;
        // Ends the protection by hand instead of waiting 42 frames, so that the next pass counts
        // as a hit.
        r.world_entity::timer = 0;
    }
    // No armour left: the fourth contact flings it like a car, for its worth, even while the
    // protection of the last hit still runs.
    EXPECT_GT(r.world_entity::timer, 0);
    // Rising in the air at 45 degrees, the case in which a car is flung. The whole robot has then
    // paid 5 + 5 + 5 + 150 = 165.
    p.set_hspeed(4);
    p.set_vspeed(-4);
    const double before = w.pending(), km = w.v().run.killmeter;
    borvash::worm_contact(p, r);
    EXPECT_NEAR(w.pending() - before, 150, 1e-9);
    EXPECT_NEAR(w.v().saved.robotsdestroyed - robots, 4, 1e-9);
    EXPECT_NEAR(w.v().run.killmeter - km, 1, 1e-9);
    EXPECT_NEAR(r.touched, 1, 1e-9);
}

TEST(contact_armour, a_tank_under_a_powerdash_loses_a_life_then_is_stomped_when_it_has_none) {
    contact_run w;
    // Falling straight down at 3. That speed survives the first contact and is used again for the
    // stomp.
    player& p = w.head_at(false, 0, 3);
    p.poweron = 1;
    auto& t = w.put<borvash::panzer>();
    t.live = 1;
    const double before = w.pending(), cars = w.v().saved.carseaten;
    borvash::worm_contact(p, t);
    // An armour hit pays 25, takes one life and starts 60 frames of protection, longer than the
    // robot's 42.
    EXPECT_NEAR(w.pending() - before, 25, 1e-9);
    EXPECT_NEAR(t.live, 0, 1e-9);
    EXPECT_NEAR(t.world_entity::timer, 60, 1e-9);
    EXPECT_NEAR(p.vspeed(), 3, 1e-9);  // a powerdash keeps its fall
    // Losing armour does not count as eating; the car counter moves when the tank itself is
    // destroyed.
    EXPECT_NEAR(w.v().saved.carseaten, cars, 1e-9);

    // Protection and powerdash are both cleared, so the second contact is an ordinary fall onto a
    // tank without armour.
    t.world_entity::timer = 0;
    p.poweron = 0;
    const double km = w.v().run.killmeter;
    borvash::worm_contact(p, t);
    // Measured from the very start: 25 for the armour and 50 for the stomp make 75.
    EXPECT_NEAR(w.pending() - before, 75, 1e-9);
    EXPECT_NEAR(t.destroyed, 1, 1e-9);
    EXPECT_NEAR(t.alarm[borvash::ground_vehicle::removal_timer], 120, 1e-9);
    EXPECT_NEAR(w.v().run.killmeter - km, 3, 1e-9);
    EXPECT_NEAR(w.v().saved.carseaten - cars, 1, 1e-9);
    EXPECT_NEAR(p.vspeed(), -8, 1e-9);
}

// --- stones

TEST(contact_stone, only_a_rising_head_in_the_air_throws_it_but_every_touch_roughens_the_dirt) {
    struct row {
        const char* what;
        bool in_earth;
        double hs, vs, touched;
        bool thrown;
    };
    // Stones are stricter than cars. A head sinking at 0.3 would still fling a car but leaves the
    // stone lying, and a stone with touched set is not thrown again.
    const row rows[] = {
        {"rising in the air", false, 3, -3, 0, true},
        {"falling in the air", false, 3, 0.3, 0, false},
        {"rising in the earth", true, 3, -3, 0, false},
        {"a stone already flying", false, 3, -3, 1, false},
    };
    for (const row& r : rows) {
        contact_run w;
        player& p = w.head_at(r.in_earth, r.hs, r.vs);
        auto& s = w.put<borvash::stone>();
        s.touched = r.touched;
        // The stone is stopped first, so any speed it has afterwards must come from the contact.
        s.motion_set(0, 0);
        const double points = w.pending();
        borvash::worm_contact(p, s);
        EXPECT_EQ(s.speed() > 0, r.thrown) << r.what;
        EXPECT_NEAR(w.pending(), points, 1e-9) << r.what;
        // The flag is compared with its starting value: being thrown does not set it here, unlike
        // with a flung car.
        EXPECT_NEAR(s.touched, r.touched, 1e-9) << r.what;
        // These two hold in all four rows, whether the stone was thrown or not, so the dirt effect
        // must not be tied to the throw.
        EXPECT_NEAR(p.dirtstrength, 2, 1e-9) << r.what;
        EXPECT_NEAR(p.dirtdir, 25, 1e-9) << r.what;
    }
}

// --- pick-ups

TEST(contact_pickups, each_pickup_pays_counts_and_leaves_its_popup) {
    // A negative popup_add means that no popup is expected. The counter is a pointer to a member
    // of the saved profile, so one table can name a different counter per row, and null means that
    // there is none to check.
    struct row {
        const char* what;
        std::function<void(contact_run&, player&)> touch;
        double coins, points, popup_add, popup_image;
        double profile_counter_delta;
        double borvash::profile::*counter;
        bool copy;
    };
    // Material pays its worth in coins, and a gem pays its worth in points. The balloon pays 10
    // coins without a worth being set, and the mystery box pays nothing at once but is counted in
    // the profile.
    const row rows[] = {
        {"material",
         [](contact_run& w, player& p) {
             auto& m = w.put<borvash::material>();
             m.worth = 15;
             borvash::worm_contact(p, m);
             EXPECT_FALSE(m.alive());
         },
         15, 0, 15, 0, 0, nullptr, true},
        {"gem",
         [](contact_run& w, player& p) {
             auto& m = w.put<borvash::gem>();
             m.worth = 150;
             borvash::worm_contact(p, m);
             EXPECT_FALSE(m.alive());
         },
         0, 150, 150, 1, 1, &borvash::profile::gemscollected, true},
        {"balloon",
         [](contact_run& w, player& p) {
             auto& m = w.put<borvash::ballon>();
             borvash::worm_contact(p, m);
             EXPECT_FALSE(m.alive());
         },
         10, 0, 10, 0, 1, &borvash::profile::ballonsbursted, false},
        {"mystery box",
         [](contact_run& w, player& p) {
             auto& m = w.put<borvash::mysterybox>();
             borvash::worm_contact(p, m);
             EXPECT_FALSE(m.alive());
         },
         0, 0, -1, -1, 1, &borvash::profile::mysteryboxen, true},
    };
    for (const row& r : rows) {
        contact_run w;
        player& p = w.head_at(false, 1, 1);
        const double coins = w.v().saved.allcoins, points = w.pending();
        // The pointer to member is tested before use, since the material row has none and reading
        // through a null one is undefined.
        const double counted = r.counter ? w.v().saved.*r.counter : 0;
        r.touch(w, p);
        EXPECT_NEAR(w.v().saved.allcoins - coins, r.coins, 1e-9) << r.what;
        EXPECT_NEAR(w.pending() - points, r.points, 1e-9) << r.what;
        if (r.counter) {
            EXPECT_NEAR(w.v().saved.*r.counter - counted, r.profile_counter_delta, 1e-9) << r.what;
        }
        const borvash::coinsadd* pop = w.g().first<borvash::coinsadd>();
        if (r.popup_add < 0) {
            EXPECT_EQ(pop, nullptr) << r.what;
        } else {
            // Fatal, because the lines below read through the pointer.
            ASSERT_NE(pop, nullptr) << r.what;
            EXPECT_NEAR(pop->add, r.popup_add, 1e-9) << r.what;
            EXPECT_NEAR(pop->image, r.popup_image, 1e-9) << r.what;
        }
        // Material, gem and mystery box leave an objectsaten behind, and the balloon does not.
        EXPECT_EQ(w.g().exists<borvash::objectsaten>(), r.copy) << r.what;
    }
}

TEST(contact_pickups, eggs_heal_by_the_egg_upgrade_and_never_above_full_health) {
    struct row {
        double eggupgrades, health_before, health_after_touch;
    };
    // An egg heals 10 plus 5 for each upgrade level, with the level held at 4: level 2 gives 50 +
    // 20 = 70, and a level of 9 gives the same 80 as level 4.
    const row rows[] = {{0, 50, 60}, {1, 50, 65}, {2, 50, 70}, {3, 50, 75},
                        {4, 50, 80}, {9, 50, 80}};  // an odd save value is kept in range
    for (const row& r : rows) {
        contact_run w([&](borvash::globals& g) {
            g.saved.upgrades[borvash::ability::eggs].level = r.eggupgrades;
        });
        player& p = w.head_at(false, 1, 1);
        w.v().run.health = r.health_before;
        const double eaten = w.v().saved.eggseaten;
        auto& e = w.put<borvash::eggs>();
        borvash::worm_contact(p, e);
        EXPECT_NEAR(w.v().run.health, r.health_after_touch, 1e-9) << r.eggupgrades;
        EXPECT_NEAR(w.v().saved.eggseaten - eaten, 1, 1e-9);
        EXPECT_FALSE(e.alive());
        EXPECT_TRUE(w.g().exists<borvash::eggs_splash>());
    }
    // At full health the egg is eaten but the head cuts the health back in its next update.
    contact_run w;
    player& p = w.head_at(false, 1, 1);
    w.v().run.health = p.fullhealth;
    auto& e = w.put<borvash::eggs>();
    borvash::worm_contact(p, e);
    // The cut to full health is made by the head's own update and not by the contact, so a frame
    // has to pass before the value is checked.
    w.frames(1);
    EXPECT_NEAR(w.v().run.health, p.fullhealth, 1e-9);
}

// --- dangers

TEST(contact_dangers, bullets_cost_their_kind_of_damage_even_through_the_shield) {
    struct row {
        const char* what;
        std::function<engine::entity&(contact_run&, player&)> hit;
        double damage;
    };
    // Makes the bullet, lets it hit and hands it back. The caller then asks whether it is alive,
    // so a removed entity must stay readable until the test has looked at it.
    auto hit = [](auto tag) {
        return [](contact_run& w, player& p) -> engine::entity& {
            auto& b = w.put<typename decltype(tag)::type>();
            borvash::worm_contact(p, b);
            return b;
        };
    };
    const row rows[] = {
        {"pistol", hit(std::type_identity<borvash::bullet1>{}), 2.5},
        {"shotgun", hit(std::type_identity<borvash::bullet2>{}), 1.5},
        {"machine gun", hit(std::type_identity<borvash::bullet3>{}), 0.3},
        {"rocket", hit(std::type_identity<borvash::bullet4>{}), 6},
    };
    for (const row& r : rows) {
        contact_run w;
        player& p = w.head_at(false, 1, 1);
        // The shield is both owned and charged, the best case for the worm, and a bullet still
        // costs its full damage and does not use up the charge.
        p.shield = p.shieldup = 1;
        const double health = w.v().run.health;
        engine::entity& b = r.hit(w, p);
        EXPECT_NEAR(health - w.v().run.health, r.damage, 1e-9) << r.what;
        EXPECT_FALSE(b.alive()) << r.what;
        EXPECT_NEAR(p.shieldup, 1, 1e-9) << r.what;
    }
}

TEST(contact_dangers, a_bomb_needs_to_be_close_and_the_shield_takes_one) {
    // Gap is measured from a different place per kind, because the bombs judge distance
    // differently: one from the head's position, the other from the edge of its box.
    struct row {
        const char* what;
        int kind;    // 1 bomb (gap to the head's position), 2 bomb2 (gap to its box), 3 bomb3
        double gap;  // beyond the head's position or the right edge of its box
        double shieldup;
        double damage;
        bool gone, flash;
    };
    // Both kinds have a limit between the rows that hit and those that stay: 10 hits and 24 does
    // not for bomb, 20 hits and 25 does not for bomb2. A bomb out of range is neither removed nor
    // paid for.
    const row rows[] = {
        {"bomb close, no shield", 1, 10, 0, 10, true, false},
        {"bomb close, shield up", 1, 10, 1, 0, true, true},
        {"bomb at 24: stays", 1, 24, 0, 0, false, false},
        {"bomb2 20 beyond the box", 2, 20, 0, 10, true, false},
        {"bomb2 25 beyond the box: stays", 2, 25, 0, 0, false, false},
        {"bomb2 with the shield", 2, 5, 1, 0, true, true},
        {"electro bomb: gone, harmless", 3, 0, 0, 0, true, false},
    };
    for (const row& r : rows) {
        contact_run w;
        player& p = w.head_at(false, 1, 1);
        // The shield is owned in all rows and just its charge varies. The first row therefore
        // shows that an owned but empty shield does not stop a bomb.
        p.shield = 1;
        p.shieldup = r.shieldup;
        engine::rect box{};
        // The call fills the box, and the check is fatal because bomb2 is placed from its right
        // edge.
        ASSERT_TRUE(p.bbox(box));
        const double from = r.kind == 2 ? box.right : p.x;
        const double health = w.v().run.health;
        engine::entity* b = nullptr;
        if (r.kind == 1) {
            auto& k = w.g().create<borvash::bomb>(from + r.gap, p.y);
            borvash::worm_contact(p, k);
            b = &k;
        } else if (r.kind == 2) {
            auto& k = w.g().create<borvash::bomb2>(from + r.gap, p.y);
            borvash::worm_contact(p, k);
            b = &k;
        } else {
            auto& k = w.g().create<borvash::bomb3>(from + r.gap, p.y);
            borvash::worm_contact(p, k);
            b = &k;
        }
        EXPECT_NEAR(health - w.v().run.health, r.damage, 1e-9) << r.what;
        EXPECT_EQ(!b->alive(), r.gone) << r.what;
        // The shield object is the visible flash, expected when a charge was spent and not when
        // the bomb did harm or stayed away.
        EXPECT_EQ(w.g().exists<borvash::shield>(), r.flash) << r.what;
        if (r.flash) {
            EXPECT_NEAR(p.shieldup, 0, 1e-9) << r.what;
        }
    }
}

TEST(contact_dangers, a_second_bomb_before_the_shield_recharges_costs_health) {
    contact_run w;
    player& p = w.head_at(false, 1, 1);
    p.shield = p.shieldup = 1;
    const double health = w.v().run.health;
    // Both bombs lie exactly on the head and no frame runs between them, so the shield has no time
    // to recharge. The first spends the charge without harm and the second costs the full
    // bombdamage.
    borvash::worm_contact(p, w.g().create<borvash::bomb>(p.x, p.y));
    EXPECT_NEAR(w.v().run.health, health, 1e-9);
    borvash::worm_contact(p, w.g().create<borvash::bomb>(p.x, p.y));
    EXPECT_NEAR(health - w.v().run.health, p.bombdamage, 1e-9);
}

// --- through the frame loop

TEST(contact_frames, a_head_rising_through_a_car_in_the_air_eats_it_in_that_frame) {
    contact_run w;
    player& p = w.head_at(false, 0, -2);
    auto& c = w.g().create<borvash::car2>(p.x, p.y);
    // Place and motion are set once more after creation, so the car lies still on the head
    // whatever its creation did to them.
    c.x = p.x;
    c.y = p.y;
    c.motion_set(0, 0);
    const double before = w.pending();
    // Here the frame loop has to find the overlap and call the contact by itself. The head rises
    // at 2 in the air, so the car is flung and pays 5.
    w.frames(1);
    EXPECT_NEAR(c.touched, 1, 1e-9);
    EXPECT_NEAR(w.pending() - before, 5, 1e-9);
}

// The landing of a powerdash: for the one frame of the big shape everything under it goes up.
TEST(contact_frames, a_power_landing_throws_up_what_lies_under_its_shape_in_that_one_frame) {
    struct row {
        const char* what;
        std::function<borvash::world_entity&(contact_run&, double x)> make;
        double live_before;
        double points, live_after, speed_min, speed_max, protect, touched_after;
    };
    // Works like the maker further up, but takes an x and sets the thing down at rest on the
    // surface, so the speed seen later comes from the landing.
    auto at_surface = [](auto tag) {
        return [](contact_run& w, double x) -> borvash::world_entity& {
            auto& e = w.g().create<typename decltype(tag)::type>(x, w.surface());
            e.x = x;
            e.motion_set(0, 0);
            return e;
        };
    };
    // The landing treats targets as a powerdash does: 6 to 8 upward for a car, a plane or a bare
    // tank, each with touched set. A tank with 2 lives drops to 1, pays 25, gets 60 frames of
    // protection and rises at exactly 3 without being marked as touched.
    const row rows[] = {
        {"car", at_surface(std::type_identity<borvash::car2>{}), 0, 5, 0, 6, 8, 0, 1},
        {"plane low over the ground",
         [](contact_run& w, double x) -> borvash::world_entity& {
             auto& e = w.g().create<borvash::plane1>(x, w.surface());
             e.x = x;
             e.y = w.surface() - 10;
             e.motion_set(0, 0);
             return e;
         },
         0, 10, 0, 6, 8, 0, 1},
        {"tank with armour", at_surface(std::type_identity<borvash::panzer>{}), 2, 25, 1, 3, 3, 60,
         0},
        {"tank without armour", at_surface(std::type_identity<borvash::panzer>{}), 0, 50, 0, 6, 8,
         0, 1},
    };
    for (const row& r : rows) {
        contact_run w;
        // Clears the field so that nothing else can add points in the measured frame.
        w.g().remove_all<borvash::world_entity>();
        w.frames(1);
        // Just into the earth on the next update, falling hard with the powerdash on.
        player& p = w.head_at(false, 0, 8);
        // Overrides the depth from head_at: 18 below the surface instead of 300, because the big
        // shape appears at the moment of landing.
        p.y = w.surface() + 18;
        p.poweron = 1;
        borvash::world_entity& e = r.make(w, p.x + 30);
        e.live = r.live_before;
        // The handle is kept so that the entity can be looked up after the frame. The reference is
        // read further down only once the lookup has shown that it still exists.
        const engine::handle id = e.id();
        const double before = w.pending();
        w.frames(1);
        // Fatal, since without the big shape this frame the remaining checks would be testing some
        // other contact.
        ASSERT_EQ(p.mask_index, p.powermask) << r.what;
        ASSERT_NE(w.g().find(id), nullptr) << r.what;
        EXPECT_NEAR(w.pending() - before, r.points, 1e-9) << r.what;
        EXPECT_NEAR(e.live, r.live_after, 1e-9) << r.what;
        EXPECT_NEAR(e.touched, r.touched_after, 1e-9) << r.what;
        EXPECT_NEAR(e.world_entity::timer, r.protect, 1e-9) << r.what;
        EXPECT_GE(e.speed(), r.speed_min - 1e-9) << r.what;
        // The small slack matters for the armoured tank, where lowest and highest speed are both 3
        // and a strict comparison alone would fail.
        EXPECT_LT(e.speed(), r.speed_max + 1e-9) << r.what;
        EXPECT_GE(e.direction(), 65 - 1e-9) << r.what;
        EXPECT_LE(e.direction(), 114 + 1e-9) << r.what;
        // One frame only: the head is back to its small shape and the powerdash is over.
        w.frames(1);
        EXPECT_NE(p.mask_index, p.powermask) << r.what;
        EXPECT_NEAR(p.poweron, 0, 1e-9) << r.what;
    }
}

}  // namespace
