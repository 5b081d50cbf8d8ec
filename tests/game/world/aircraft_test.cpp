// Aircraft, birds and satellites: how they are made, how they fall and crash, and their side of
// every contact with blasts, stones, thrown vehicles and the worm.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/run/camera.h"
#include "game/run/control.h"
#include "game/run/generator.h"
#include "game/world/aircraft.h"
#include "game/world/effects.h"
#include "game/world/projectiles.h"
#include "game/world/satellite.h"
#include "game/world/shots.h"
#include "game/world/vehicles.h"
#include "game/world/world_kinds.h"
#include "game/worm_fixture.h"

namespace {

using namespace borvash;

// A run with nothing of the field in it but what a test creates. The spawner and the worm stand
// still until a test wants them; the worm then waits deep in the earth far from the scene.
struct air_run : worm_test::worm_run {
    static constexpr double site = 1600;  // where the scene plays

    // Order matters here: the spawner is found and frozen before clear_field steps its one frame,
    // so that frame cannot refill the field. The worm is frozen last, which also stores its
    // pointer for later use.
    explicit air_run(const std::function<void(globals&)>& setup = {}, std::uint64_t seed = 12345)
        : worm_run(setup, seed) {
        // Tests register no sounds; silent stand-ins let them count what plays.
        platform::pcm_sound quiet;
        quiet.samples.assign(4410, 0);
        for (const char* name : {"snd_squish", "snd_eat"})
            g().sounds().add(name, quiet);
        spawner_ptr = g().first<generator>();
        if (spawner_ptr) spawner_ptr->set_active(false);
        clear_field();
        worm(false);
    }
    generator* spawner_ptr = nullptr;  // a frozen entity is not found by its handle

    // Marks everything in the field for removal and then runs one frame, so a test begins after
    // those removals have gone through a full step.
    void clear_field() {
        g().each<world_entity>([](world_entity& e) { e.remove(); });
        g().each<enemy_bullet>([](enemy_bullet& e) { e.remove(); });
        g().each<falling_bomb>([](falling_bomb& e) { e.remove(); });
        frames(1);
    }
    // The worm takes part (in the earth, far away) or is frozen out of the scene.
    void worm(bool on) {
        // The lookup happens at the first call, which the constructor makes while the worm is
        // still active. Later calls reuse the stored pointer whether the worm is frozen or not.
        if (!worm_ptr) worm_ptr = &head();
        worm_ptr->set_active(on);
        // y grows downward, so surface() + 300 lies 300 units under the ground. The x of 3600
        // keeps the worm 2000 units from the scene, and a test that wants it closer must place it
        // again after this call.
        if (on) place(site + 2000, surface() + 300, 0, 0.5);
    }
    player* worm_ptr = nullptr;  // a frozen entity is not found by its handle
    player& the_worm() { return *worm_ptr; }
    // Needs a run that has a generator: the constructor tolerates a missing one, but this
    // dereferences the pointer without a check.
    generator& spawner() { return *spawner_ptr; }

    control& ctl() { return *g().first<control>(); }
    // Points credited to the run since it began. A fresh run starts at 0, so tests compare this
    // directly with the points of one kind.
    double pending() { return ctl().scoreadd; }
    // Counts by the device handle of the registered sound, so the name must have been added first.
    // Callers take the difference of two readings around the frame they are interested in.
    int plays(const char* snd) { return audio.plays(g().sounds()[g().sound(snd)].device_handle); }
};

// Creation may move an entity away from the requested spot, as aircraft do when they rise to their
// flight height. Writing x and y again afterwards puts it exactly where the test wants it.
template <class K>
K& make(air_run& w, double x, double y) {
    K& k = w.g().create<K>(x, y);
    k.x = x;
    k.y = y;
    return k;
}

// --- creation --------------------------------------------------------------------------------

TEST(aircraft_create, each_kind_flies_at_its_height_and_speed_facing_its_way) {
    // low and high bound the height above the surface, both inclusive. frame0 marks a kind whose
    // animation has to begin at its first picture; for the others the starting picture is not
    // checked.
    struct row {
        const char* name;
        std::function<aircraft&(air_run&)> make;
        double low, high, anim;
        bool frame0;
    };
    const row rows[] = {
        {"plane1",
         [](air_run& w) -> aircraft& { return w.g().create<plane1>(air_run::site, w.surface()); },
         128, 191, 0.4, false},
        {"helicopter1",
         [](air_run& w) -> aircraft& {
             return w.g().create<helicopter1>(air_run::site, w.surface());
         },
         136, 199, 0.75, false},
        {"plane2",
         [](air_run& w) -> aircraft& { return w.g().create<plane2>(air_run::site, w.surface()); },
         128, 191, 0.4, false},
        {"plane3",
         [](air_run& w) -> aircraft& { return w.g().create<plane3>(air_run::site, w.surface()); },
         328, 391, 0.4, true},
    };
    air_run w;
    // All rows share one run, so each aircraft is removed before the next is made. Height, speed
    // and direction are random draws, and forty of them give both directions ample chance to
    // appear; the default seed keeps the outcome repeatable.
    for (const row& r : rows) {
        bool left = false, right = false;
        for (int i = 0; i < 40; ++i) {
            aircraft& a = r.make(w);
            // Height is surface minus y because y grows downward: a plane at surface - 150 gives
            // up = 150, inside 128 to 191.
            const double up = w.surface() - a.y;
            EXPECT_GE(up, r.low) << r.name;
            EXPECT_LE(up, r.high) << r.name;
            EXPECT_DOUBLE_EQ(a.flyheight, a.y) << r.name;
            EXPECT_TRUE(std::fabs(a.hspeed()) == 2 || std::fabs(a.hspeed()) == 3) << r.name;
            EXPECT_EQ(a.hspeed() > 0, a.dir > 0) << r.name;
            EXPECT_DOUBLE_EQ(a.image_xscale, a.dir) << r.name;
            EXPECT_DOUBLE_EQ(a.image_speed, r.anim) << r.name;
            // angle is the turn per frame of a falling wreck, so zero would mean a wreck that does
            // not spin.
            EXPECT_NE(a.angle, 0) << r.name;
            EXPECT_GE(a.angle, -3) << r.name;
            EXPECT_LE(a.angle, 4) << r.name;
            if (r.frame0) {
                EXPECT_EQ(a.image_index, 0) << r.name;
            }
            (a.dir < 0 ? left : right) = true;
            a.remove();
        }
        EXPECT_TRUE(left && right) << r.name;
    }
}

TEST(aircraft_create,
     the_helicopter_leans_into_its_flight_and_its_rotor_follows_the_equipped_theme) {
    struct row {
        double theme, anim;
    };
    // Theme 1 alone slows the rotor to 0.3; the other themes tried keep 0.75. The theme is written
    // in the setup of a new run for each row, so it is in place before any helicopter exists.
    for (const row r : {row{0, 0.75}, row{1, 0.3}, row{6, 0.75}, row{2, 0.75}}) {
        air_run w([&](globals& v) { v.saved.theme = r.theme; });
        for (int i = 0; i < 20; ++i) {
            helicopter1& h = w.g().create<helicopter1>(air_run::site, w.surface());
            EXPECT_DOUBLE_EQ(h.image_speed, r.anim) << "theme " << r.theme;
            const double tilt = std::fabs(h.image_angle);
            EXPECT_TRUE(tilt == 12 || tilt == 15 || tilt == 18 || tilt == 20) << tilt;
            // Counterclockwise (positive) when flying left.
            EXPECT_EQ(h.image_angle > 0, h.dir < 0);
            h.remove();
        }
    }
}

// --- being brought down ------------------------------------------------------------------------

enum hitter { by_blast, by_stone, by_car1, by_car2, by_car3, by_car4, by_panzer, by_roboter };

// Puts the hitter on the aircraft, moving at `speed`.
void hit_with(air_run& w, aircraft& a, hitter h, double speed) {
    // Direction 90 points up, against gravity at 270. The speed is what decides whether a thrown
    // thing counts as a hit, so it is set after the hitter has been put on the aircraft.
    auto fly = [&](engine::entity& e) {
        e.x = a.x;
        e.y = a.y;
        e.motion_set(90, speed);
    };
    switch (h) {
        // A blast has no motion of its own here, so the speed argument plays no part for it.
        case by_blast:
            make<bulletkill>(w, a.x, a.y);
            break;
        case by_stone:
            fly(make<stone>(w, a.x, a.y));
            break;
        case by_car1:
            fly(make<car1>(w, a.x, a.y));
            break;
        case by_car2:
            fly(make<car2>(w, a.x, a.y));
            break;
        case by_car3:
            fly(make<car3>(w, a.x, a.y));
            break;
        case by_car4:
            fly(make<car4>(w, a.x, a.y));
            break;
        case by_panzer:
            fly(make<panzer>(w, a.x, a.y));
            break;
        case by_roboter:
            fly(make<roboter>(w, a.x, a.y));
            break;
    }
}

// Makes an aircraft of kind K at its normal flight height but without forward speed, so a hitter
// placed on it still overlaps after a frame and a wreck comes down at site. Returning the base
// type lets tables hold one function pointer type for all kinds.
template <class K>
aircraft& aircraft_at(air_run& w) {
    K& k = w.g().create<K>(air_run::site, w.surface());
    k.set_hspeed(0);
    return k;
}

TEST(aircraft_hit, each_hitter_brings_it_down_once_with_its_victim_count) {
    using maker = aircraft& (*)(air_run&);
    // kills_low and kills_high are equal where the victim count is fixed, and differ where it is
    // drawn at random.
    struct row {
        const char* name;
        maker make;
        hitter by;
        double kills_low, kills_high;
        borvash::theme_role wreck;
    };
    // The count depends on the pair and not on the aircraft alone: plane2 gives 4 to a blast, 6 to
    // a stone and 2 to a tank, while plane3 gives a random 50 to 99 to a blast or stone but 2 to a
    // car.
    const row rows[] = {
        {"plane1 blast", aircraft_at<plane1>, by_blast, 4, 4, "plane1spritedestroyed"},
        {"plane1 stone", aircraft_at<plane1>, by_stone, 4, 4, "plane1spritedestroyed"},
        {"plane1 car2", aircraft_at<plane1>, by_car2, 4, 4, "plane1spritedestroyed"},
        {"helicopter blast", aircraft_at<helicopter1>, by_blast, 4, 4,
         "helicopter1spritedestroyed"},
        {"helicopter stone", aircraft_at<helicopter1>, by_stone, 2, 2,
         "helicopter1spritedestroyed"},
        {"helicopter robot", aircraft_at<helicopter1>, by_roboter, 2, 2,
         "helicopter1spritedestroyed"},
        {"plane2 blast", aircraft_at<plane2>, by_blast, 4, 4, "plane2spritedestroyed"},
        {"plane2 stone", aircraft_at<plane2>, by_stone, 6, 6, "plane2spritedestroyed"},
        {"plane2 tank", aircraft_at<plane2>, by_panzer, 2, 2, "plane2spritedestroyed"},
        {"plane3 blast", aircraft_at<plane3>, by_blast, 50, 99, "plane3spritedestroyed"},
        {"plane3 stone", aircraft_at<plane3>, by_stone, 50, 99, "plane3spritedestroyed"},
        {"plane3 car3", aircraft_at<plane3>, by_car3, 2, 2, "plane3spritedestroyed"},
        {"plane3 car4", aircraft_at<plane3>, by_car4, 2, 2, "plane3spritedestroyed"},
    };
    // Each row gets its own run, so killmeter and the pending points start from 0 and can be
    // checked as totals.
    for (const row& r : rows) {
        air_run w;
        aircraft& a = r.make(w);
        const engine::handle id = a.id();
        const double eaten = w.g().g.saved.airplaneseaten, points = a.kind().points;
        hit_with(w, a, r.by, 5);
        w.frames(1);
        // Looked up again by handle, because the reference from before the frame would dangle if
        // the hit had removed the aircraft outright. It has to survive as a wreck.
        aircraft* after = w.g().find_as<aircraft>(id);
        ASSERT_NE(after, nullptr) << r.name;
        EXPECT_DOUBLE_EQ(after->touched, 1) << r.name;
        EXPECT_DOUBLE_EQ(w.g().g.saved.airplaneseaten, eaten + 1) << r.name;
        EXPECT_GE(w.g().g.run.killmeter, r.kills_low) << r.name;
        EXPECT_LE(w.g().g.run.killmeter, r.kills_high) << r.name;
        EXPECT_DOUBLE_EQ(w.pending(), points) << r.name;
        EXPECT_EQ(after->sprite_index, w.g().pictures[r.wreck]) << r.name;
        // Still overlapping next frame: nothing more.
        const double kills = w.g().g.run.killmeter;
        w.frames(1);
        EXPECT_DOUBLE_EQ(w.g().g.run.killmeter, kills) << r.name;
        EXPECT_DOUBLE_EQ(w.g().g.saved.airplaneseaten, eaten + 1) << r.name;
        EXPECT_DOUBLE_EQ(w.pending(), points) << r.name;
    }
}

TEST(aircraft_hit, slow_hitters_and_touched_aircraft_are_left_alone) {
    struct row {
        const char* name;
        hitter by;
        double speed, touched;
    };
    // Each row breaks one condition. The slow rows use speed 1 on an untouched plane; the stone
    // and car4 on a wreck move at 5, fast enough to bring down an untouched plane, so there
    // touched is the one thing that can stop them.
    const row rows[] = {
        {"stone at speed 1", by_stone, 1, 0},
        {"car2 at speed 1", by_car2, 1, 0},
        {"tank at speed 1", by_panzer, 1, 0},
        {"stone on a wreck", by_stone, 5, 1},
        {"blast on a wreck", by_blast, 0, 1},
        {"car4 on a wreck", by_car4, 5, 1},
        // Only the cars that drive in and the walkers bring it down.
        {"a flung standing car", by_car1, 5, 0},
    };
    for (const row& r : rows) {
        air_run w;
        aircraft& a = aircraft_at<plane1>(w);
        a.touched = r.touched;
        hit_with(w, a, r.by, r.speed);
        w.frames(1);
        EXPECT_DOUBLE_EQ(w.g().g.saved.airplaneseaten, 0) << r.name;
        EXPECT_DOUBLE_EQ(w.g().g.run.killmeter, 0) << r.name;
        EXPECT_DOUBLE_EQ(w.pending(), 0) << r.name;
    }
}

TEST(aircraft_hit, a_blast_living_five_frames_scores_once_and_shows_the_wreck) {
    air_run w;
    aircraft& a = aircraft_at<plane2>(w);
    const engine::handle id = a.id();
    // The wreck must stay inside the blast for the blast's whole life, otherwise a single score
    // would prove nothing. Because a falling wreck has gravity, its height and vertical speed are
    // also put back after every frame below.
    a.gravity = 0;
    make<bulletkill>(w, a.x, a.y);
    for (int i = 0; i < 5; ++i) {
        w.frames(1);
        plane2* p = w.g().find_as<plane2>(id);
        ASSERT_NE(p, nullptr);
        p->y = p->flyheight;  // held in the blast
        p->set_vspeed(0);
    }
    // The blast being gone confirms that the five frames covered its entire life, so no later
    // contact could still add to the score.
    EXPECT_EQ(w.g().count<bulletkill>(), 0);
    EXPECT_DOUBLE_EQ(w.g().g.saved.airplaneseaten, 1);
    EXPECT_DOUBLE_EQ(w.g().g.run.killmeter, 4);
    EXPECT_DOUBLE_EQ(w.pending(), borvash::world_kind_named("plane2")->points);
    EXPECT_EQ(w.g().find_as<plane2>(id)->sprite_index, w.g().pictures["plane2spritedestroyed"]);
}

TEST(aircraft_hit, a_worm_bullet_stops_at_a_flying_aircraft_and_passes_a_wreck) {
    for (double touched : {0.0, 1.0}) {
        air_run w;
        aircraft& a = aircraft_at<helicopter1>(w);
        a.touched = touched;
        // Without gravity the wreck stays under the bullet, so a surviving bullet has really
        // passed through it and was not simply left behind.
        a.gravity = 0;
        playerbullet& b = make<playerbullet>(w, a.x, a.y);
        // At a tenth of a unit per frame the bullet still overlaps the helicopter when contacts
        // are checked.
        b.motion_set(90, 0.1);
        const engine::handle bid = b.id();
        w.frames(1);
        // The two sides must agree: the bullet is gone when touched was 0 and still there when it
        // was 1.
        EXPECT_EQ(w.g().find(bid) == nullptr, touched == 0) << "touched " << touched;
    }
}

// --- falling and crashing ------------------------------------------------------------------------

TEST(aircraft_fall, a_wreck_spins_while_it_falls_unless_the_worm_crushed_it) {
    // touched alone makes a falling wreck; destroyed set to 1 on top of it marks one crushed by
    // the worm.
    for (double crushed : {0.0, 1.0}) {
        air_run w;
        aircraft& a = aircraft_at<plane1>(w);
        const engine::handle id = a.id();
        a.set_hspeed(2);
        a.touched = 1;
        a.destroyed = crushed;
        const double spin = a.angle, start = a.image_angle;
        w.frames(3);
        aircraft* p = w.g().find_as<aircraft>(id);
        ASSERT_NE(p, nullptr);
        // With an angle of -2 three frames turn the picture by -6 degrees, while a crushed wreck
        // keeps the angle it had.
        EXPECT_NEAR(p->image_angle, crushed ? start : start + 3 * spin, 1e-9);
        // Nothing hit this plane, since touched was written by hand. The wreck picture therefore
        // has to come from the fall itself and not just from the contact.
        EXPECT_EQ(p->sprite_index, w.g().pictures["plane1spritedestroyed"]);
        EXPECT_NEAR(p->gravity, 0.2, 1e-12);
        EXPECT_GT(p->vspeed(), 0);
        EXPECT_NEAR(p->hspeed(), 2, 1e-9);  // it keeps its speed: an arc
    }
}

TEST(aircraft_fall, the_crash_leaves_a_blast_and_the_theme_explosion) {
    // parts works as a flag: zero means none, any other value means a random number that is
    // checked against a range further down.
    struct row {
        const char* name;
        aircraft& (*make)(air_run&);
        double theme;
        int blasts, explosions, big, parts;
        bool blood;
        double shoot;  // the blast is as big as the worm's own at this level
    };
    // Theme 2 swaps the plain explosion for blood on plane2 and for flying parts on the
    // helicopter, and both still leave a blast. plane3 leaves one big explosion and no blast under
    // either theme.
    const row rows[] = {
        {"plane1", aircraft_at<plane1>, 0, 1, 1, 0, 0, false, 0},
        {"plane2 halloween", aircraft_at<plane2>, 2, 1, 0, 0, 0, true, 3},
        {"helicopter", aircraft_at<helicopter1>, 0, 1, 1, 0, 0, false, 4},
        {"helicopter halloween", aircraft_at<helicopter1>, 2, 1, 0, 0, 5, false, 2},
        {"helicopter random", aircraft_at<helicopter1>, 6, 1, 1, 0, 0, false, 1},
        {"plane3", aircraft_at<plane3>, 0, 0, 0, 1, 0, false, 4},
        {"plane3 halloween", aircraft_at<plane3>, 2, 0, 0, 1, 0, false, 0},
    };
    for (const row& r : rows) {
        air_run w([&](globals& v) {
            v.saved.theme = r.theme;
            v.saved.effects = 1;
            // The level of the shoot ability sets the size of the crash blast, so it varies
            // between the rows and is compared through mask_for_level below.
            v.saved.upgrades[borvash::ability::shoot].level = r.shoot;
        });
        aircraft& a = r.make(w);
        const engine::handle id = a.id();
        // Starting 4 units above the ground with a downward speed of 5, the wreck is at least 1
        // unit below the line after one frame. Its step looks at the height before it moves, so
        // the crash comes in the frame after that.
        a.y = w.surface() - 4;
        a.touched = 1;
        a.set_vspeed(5);
        w.frames(1);  // moved below the line
        ASSERT_TRUE(w.g().find(id));
        w.frames(1);  // crashes in its step
        EXPECT_FALSE(w.g().find(id)) << r.name;
        EXPECT_EQ(w.g().count<bulletkill>(), r.blasts) << r.name;
        if (r.blasts) {
            const bulletkill* k = w.g().first<bulletkill>();
            EXPECT_NEAR(k->x, air_run::site, 1e-9) << r.name;
            EXPECT_GT(k->y, w.surface()) << r.name;
            EXPECT_EQ(k->mask_index, bulletkill::mask_for_level(w.g(), r.shoot)) << r.name;
        }
        EXPECT_EQ(w.g().count<explosion>(), r.explosions) << r.name;
        EXPECT_EQ(w.g().count<explosion_big>(), r.big) << r.name;
        // The number of parts is random from 5 to 14, and each shows one of five pictures, 0 to 4.
        if (r.parts) {
            const int n = w.g().count<explosionparts>();
            EXPECT_GE(n, 5) << r.name;
            EXPECT_LE(n, 14) << r.name;
            w.g().each<explosionparts>([&](explosionparts& p) {
                EXPECT_EQ(p.sprite_index, w.g().image("spr_parts_helicopter"));
                EXPECT_GE(p.image_index, 0);
                EXPECT_LE(p.image_index, 4);
            });
        } else {
            EXPECT_EQ(w.g().count<explosionparts>(), 0) << r.name;
        }
        EXPECT_EQ(w.g().count<blood>() > 0, r.blood) << r.name;
    }
}

TEST(aircraft_fall, a_plane_shot_down_far_from_the_worm_still_wrecks_what_stands_where_it_falls) {
    air_run w;
    aircraft& a = aircraft_at<plane1>(w);
    car2& c = make<car2>(w, a.x, w.surface());
    const engine::handle car = c.id();

    make<bulletkill>(w, a.x, a.y);
    // Copied out because the plane is removed during the wait below, after which its reference
    // must not be used.
    const double spot = a.x;
    // The condition is evaluated between frames and has a side effect: it moves the car back under
    // the plane each time, so the car cannot drive out of the crash. The car is looked up anew
    // because it may be gone already.
    ASSERT_TRUE(w.until(
        [&] {
            if (car2* p = w.g().find_as<car2>(car)) p->x = spot;  // parked under the plane
            return w.g().count<plane1>() == 0;
        },
        120));
    // The crash leaves its blast in the very frame the plane disappears, so the car needs one more
    // frame to come into contact with it.
    w.frames(1);
    const car2* after = w.g().find_as<car2>(car);
    // Any of three outcomes counts as wrecked: the car is gone, destroyed, or touched.
    EXPECT_TRUE(after == nullptr || after->destroyed > 0 || after->touched > 0);
    EXPECT_GT(w.g().g.run.killmeter, 4);  // the plane's 4 and the car's
}

TEST(aircraft_fall, the_passenger_plane_shakes_the_screen_only_near_the_worm) {
    struct row {
        double gap;
        bool shakes;
        double back;  // 0.5 - distance / 1500
    };
    // At 300 units the strength is 0.5 - 300 / 1500 = 0.3. At 500 the formula would still give
    // about 0.17, but the shake has already been cut off by distance, so back is not checked
    // there.
    for (const row r : {row{0, true, 0.5}, row{300, true, 0.3}, row{500, false, 0}}) {
        air_run w;
        w.worm(true);
        aircraft& a = aircraft_at<plane3>(w);
        a.y = w.surface() - 4;
        a.touched = 1;
        a.set_vspeed(5);
        camera* cam = w.g().first<camera>();
        ASSERT_NE(cam, nullptr);
        // This frame only takes the plane below the ground line. The worm is still far off and is
        // moved to its distance just before the frame in which the crash happens.
        w.frames(1);
        w.place(a.x + r.gap, a.y, 0, 0.5);
        // Cleared so that any shake found afterwards comes from this crash.
        cam->shake = 0;
        w.frames(1);
        EXPECT_EQ(w.g().count<plane3>(), 0);
        EXPECT_EQ(cam->shake > 0, r.shakes) << "gap " << r.gap;
        if (r.shakes) {
            // The worm and the plane can both move a little within the frame, which shifts the
            // distance slightly; the tolerance of 0.01 allows for 15 units.
            EXPECT_NEAR(cam->back, r.back, 0.01) << "gap " << r.gap;
        }
    }
}

TEST(aircraft_fall, the_bounce_timer_removes_it_quietly) {
    air_run w;
    aircraft& a = aircraft_at<plane1>(w);
    const engine::handle id = a.id();
    // The timer falls by one each frame, so 3 leaves the plane alive after two frames and removes
    // it in the third.
    a.alarm[aircraft::removal_timer] = 3;
    w.frames(2);
    EXPECT_TRUE(w.g().find(id));
    w.frames(1);
    EXPECT_FALSE(w.g().find(id));
    EXPECT_EQ(w.g().count<explosion>() + w.g().count<explosion_big>(), 0);
    EXPECT_EQ(w.g().count<bulletkill>() + w.g().count<blood>(), 0);
}

TEST(aircraft_fall, it_is_removed_once_wholly_outside_the_room_on_any_side) {
    // There is no bottom side, since an aircraft going down meets the ground and crashes first.
    enum side { left, right, top };
    for (const side s : {left, right, top}) {
        air_run w;
        aircraft& a = aircraft_at<plane1>(w);
        const engine::handle id = a.id();
        engine::rect b;
        ASSERT_TRUE(a.bbox(b));
        // Its box one unit inside the edge, heading out at 3 a frame.
        if (s == left) {
            // Moves the plane so that the right edge of its box is at x = 1. One frame at -3 takes
            // that edge to -2, wholly outside, and the next frame notices it and removes the
            // plane.
            a.x += 1 - b.right;
            a.set_hspeed(-3);
        } else if (s == right) {
            a.x += w.g().room_width() - 1 - b.left;
            a.set_hspeed(3);
        } else {
            a.touched = 1;  // only a flung wreck goes up
            // Without spin the box keeps its shape, so the distance to the edge worked out from b
            // stays right.
            a.angle = 0;
            a.y += 1 - b.bottom;
            // Gravity adds 0.2 in the frame, which turns -3.2 into the same 3 units per frame as
            // on the other sides.
            a.set_vspeed(-3.2);
        }
        w.frames(1);
        EXPECT_TRUE(w.g().find(id)) << s;
        w.frames(1);
        EXPECT_FALSE(w.g().find(id)) << s;
        EXPECT_EQ(w.g().count<bulletkill>() + w.g().count<explosion>(), 0) << s;
    }
}

// --- the military plane's bombs ----------------------------------------------------------------

TEST(plane2_bombs, the_bomb_kind_is_chosen_once_by_the_wave) {
    struct row {
        double welle;
        int kinds;  // bomb, bomb2, then bomb3 only past wave 500
    };
    // 500 and 501 sit on the two sides of the limit: the third kind becomes possible only from 501
    // on.
    for (const row r : {row{1, 2}, row{500, 2}, row{501, 3}, row{700, 3}}) {
        air_run w;
        // A plane reads the wave from the spawner when it is created, and a frozen spawner would
        // not be found. Waking it adds no enemies here because the loop below steps no frames.
        w.spawner().set_active(true);
        w.spawner().welle = r.welle;
        int seen[3] = {0, 0, 0};
        for (int i = 0; i < 90; ++i) {
            plane2& p = w.g().create<plane2>(air_run::site, w.surface());
            ASSERT_GE(p.alarm[plane2::bomb_timer], 120);
            ASSERT_LE(p.alarm[plane2::bomb_timer], 300);
            ASSERT_GE(p.bombkind, 0);
            // This has to stop the test before the next line, where bombkind serves as an index
            // into the three counters.
            ASSERT_LT(p.bombkind, r.kinds) << "wave " << r.welle;
            seen[p.bombkind] += 1;
            p.remove();
        }
        for (int k = 0; k < r.kinds; ++k)
            EXPECT_GT(seen[k], 10) << "wave " << r.welle << " kind " << k;
    }
}

TEST(plane2_bombs, it_drops_its_bomb_sixteen_below_itself_with_its_speed_and_rearms) {
    struct row {
        int kind;
        double hspeed;
    };
    for (const row r : {row{0, 3}, row{1, -2}, row{2, 2}}) {
        air_run w;
        plane2& p = w.g().create<plane2>(air_run::site, w.surface());
        const engine::handle id = p.id();
        // Kind, speed and timer replace the random values from creation. A timer of 1 comes due in
        // the very next frame.
        p.bombkind = r.kind;
        p.set_hspeed(r.hspeed);
        p.alarm[plane2::bomb_timer] = 1;
        const double px = p.x, py = p.y;
        // Looks before the bomb's own step, which starts its drag.
        int found = 0;
        worm_test::probe& look = w.watch([&] {
            // The lookup by the base type finds a bomb of whichever kind was dropped; the three
            // counts below then tell which one it was.
            w.g().each<falling_bomb>([&](falling_bomb& b) {
                ++found;
                EXPECT_DOUBLE_EQ(b.x, px);
                EXPECT_DOUBLE_EQ(b.y, py + 16);
                EXPECT_DOUBLE_EQ(b.hspeed(), r.hspeed);
                EXPECT_DOUBLE_EQ(b.vspeed(), 0);
                EXPECT_NEAR(b.gravity, 0.3, 1e-12);
                EXPECT_DOUBLE_EQ(b.gravity_direction, 270);
            });
        });
        w.frames(1);
        look.remove();
        // Without this count the checks inside the probe would pass silently if no bomb appeared.
        EXPECT_EQ(found, 1) << r.kind;
        EXPECT_EQ(w.g().count<bomb>(), r.kind == 0 ? 1 : 0);
        EXPECT_EQ(w.g().count<bomb2>(), r.kind == 1 ? 1 : 0);
        EXPECT_EQ(w.g().count<bomb3>(), r.kind == 2 ? 1 : 0);
        const plane2* after = w.g().find_as<plane2>(id);
        ASSERT_NE(after, nullptr);
        // A rearmed timer starts at 120 to 300. The lower limit is 119 so that one tick in the
        // same frame is allowed.
        EXPECT_GE(after->alarm[plane2::bomb_timer], 119);
        EXPECT_LE(after->alarm[plane2::bomb_timer], 300);
    }
}

TEST(plane2_bombs, a_hit_plane_drops_nothing_more_even_when_its_timer_comes_due_in_the_fall) {
    air_run w;
    plane2& p = w.g().create<plane2>(air_run::site, w.surface());
    const engine::handle id = p.id();
    // The hit lands in the first frame, so a timer of 3 runs out during the four frames that
    // follow, while the plane is falling.
    p.alarm[plane2::bomb_timer] = 3;
    make<bulletkill>(w, p.x, p.y);
    w.frames(1);
    ASSERT_DOUBLE_EQ(w.g().find_as<plane2>(id)->touched, 1);
    w.frames(4);
    ASSERT_NE(w.g().find_as<plane2>(id), nullptr);  // still falling
    EXPECT_EQ(w.g().count<falling_bomb>(), 0);
    // Zero shows that the timer did run out and was not set again; a rearmed one would read well
    // over 100.
    EXPECT_DOUBLE_EQ(w.g().find_as<plane2>(id)->alarm[plane2::bomb_timer], 0);
}

// --- birds -----------------------------------------------------------------------------------

TEST(bird, it_bobs_within_eighteen_units_of_its_height_and_faces_its_way) {
    air_run w;
    bird1& b = w.g().create<bird1>(air_run::site, w.surface());
    const engine::handle id = b.id();
    EXPECT_DOUBLE_EQ(b.flyheight, w.surface() - 128);
    EXPECT_DOUBLE_EQ(b.bobmax, b.flightspeed / 2);
    // Known values replace the random ones. At one unit per frame the bird goes from 1600 to 400
    // in 1200 frames and so stays inside the room for the whole loop.
    b.flightspeed = 1;
    b.bobmax = 0.5;
    b.dir = -1;
    // y grows downward, so the lowest point is the greatest y and the highest is the smallest.
    double lowest = b.y, highest = b.y, prev = b.y;
    int turns = 0;
    bool was_rising = true;
    for (int i = 0; i < 1200; ++i) {
        w.frames(1);
        bird1* p = w.g().find_as<bird1>(id);
        ASSERT_NE(p, nullptr);
        ASSERT_NEAR(p->hspeed(), -1, 1e-9);
        ASSERT_EQ(p->image_xscale, -1);
        lowest = std::max(lowest, p->y);
        highest = std::min(highest, p->y);
        ASSERT_LE(std::fabs(p->y - prev), 0.5 + 1.5);  // never jumps more than a bound reset
        const bool rising = p->rising > 0;
        if (rising != was_rising) ++turns;
        was_rising = rising;
        prev = p->y;
    }
    // The bird may pass its bound by one step of at most 0.5 before it turns, hence the extra half
    // unit.
    EXPECT_GE(highest, b.flyheight - 18 - 0.5);
    EXPECT_LE(lowest, b.flyheight + 18 + 0.5);
    // It also has to get at least 15 units away on both sides, otherwise a bird that barely moved
    // would satisfy the bounds above.
    EXPECT_LT(highest, b.flyheight - 15);
    EXPECT_GT(lowest, b.flyheight + 15);
    EXPECT_GE(turns, 4);
}

TEST(bird, the_turn_frame_already_sinks) {
    air_run w;
    bird1& b = w.g().create<bird1>(air_run::site, w.surface());
    b.dir = 1;
    b.y = b.flyheight - 18;  // at the bound while rising
    b.rising = 1;
    b.bob = 0.3;
    w.frames(1);
    EXPECT_DOUBLE_EQ(b.rising, 0);
    // At the bound the bird is set back one unit to 17 above its height, the old bob of 0.3 is
    // dropped, and the new one grows from 0 to 0.01 and is applied at once. That gives flyheight -
    // 17 + 0.01 in a single frame.
    EXPECT_NEAR(b.y, b.flyheight - 17 + 0.01, 1e-9);
    EXPECT_NEAR(b.bob, 0.01, 1e-12);
    EXPECT_EQ(b.image_xscale, 1);
}

// Both enums are unscoped and share a namespace, so the bh_ prefix keeps these names from clashing
// with those of hitter.
enum bird_hitter { bh_worm, bh_blast, bh_stone, bh_car1, bh_car2, bh_car3, bh_car4 };

TEST(bird, what_kills_it_and_what_does_not) {
    // thrown is written to the hitter's touched field, and squish is how many times that sound
    // must play in the frame.
    struct row {
        const char* name;
        bird_hitter by;
        double speed, thrown;
        bool dies;
        int squish;
    };
    // car1 kills by speed alone, even when it has not been thrown. The other cars need both speed
    // and touched, so a driving car2 at 3 and a thrown car4 at 1 both leave the bird alive. A
    // thrown car3 plays the squish twice.
    const row rows[] = {
        {"worm", bh_worm, 0, 0, true, 0},          {"blast", bh_blast, 0, 0, true, 0},
        {"fast stone", bh_stone, 3, 0, true, 1},   {"slow stone", bh_stone, 1, 0, false, 0},
        {"rolling car1", bh_car1, 3, 0, true, 0},  {"slow car1", bh_car1, 1, 1, false, 0},
        {"driving car2", bh_car2, 3, 0, false, 0}, {"thrown car2", bh_car2, 3, 1, true, 1},
        {"thrown car3", bh_car3, 3, 1, true, 2},   {"driving car3", bh_car3, 3, 0, false, 0},
        {"thrown car4", bh_car4, 3, 1, true, 1},   {"slow thrown car4", bh_car4, 1, 1, false, 0},
        {"driving car4", bh_car4, 3, 0, false, 0},
    };
    const double bird_points = borvash::world_kind_named("bird1")->points;
    for (const row& r : rows) {
        air_run w([](globals& v) { v.saved.effects = 1; });
        if (r.by == bh_worm) w.worm(true);
        bird1& b = w.g().create<bird1>(air_run::site, w.surface());
        const engine::handle id = b.id();
        // Stops both the flight and the bobbing, so the bird stays at the point where the hitter
        // is placed.
        b.flightspeed = 0;
        b.bobmax = 0;
        const double bx = b.x, by = b.y;
        auto put = [&](world_entity& e) {
            e.x = bx;
            e.y = by;
            e.motion_set(90, r.speed);
            e.touched = r.thrown;
            e.gravity = 0;
        };
        switch (r.by) {
            case bh_worm:
                w.place_in_air(bx, by, 90, 0.1);
                // A known starting value, so the gain from eating can be checked exactly: one
                // helthperunit on top of 50.
                w.g().g.run.health = 50;
                break;
            case bh_blast:
                make<bulletkill>(w, bx, by);
                break;
            case bh_stone:
                put(make<stone>(w, bx, by));
                break;
            case bh_car1:
                put(make<car1>(w, bx, by));
                break;
            case bh_car2:
                put(make<car2>(w, bx, by));
                break;
            case bh_car3:
                put(make<car3>(w, bx, by));
                break;
            case bh_car4:
                put(make<car4>(w, bx, by));
                break;
        }
        // Read just before the frame, so sounds played earlier in the run do not count.
        const int squish = w.plays("snd_squish"), eat = w.plays("snd_eat");
        w.frames(1);
        EXPECT_EQ(w.g().find(id) == nullptr, r.dies) << r.name;
        EXPECT_DOUBLE_EQ(w.pending(), r.dies ? bird_points : 0) << r.name;
        EXPECT_EQ(w.plays("snd_squish") - squish, r.squish) << r.name;
        EXPECT_EQ(w.g().count<blood>() > 0, r.dies) << r.name;
        if (r.by == bh_worm) {
            EXPECT_EQ(w.plays("snd_eat") - eat, 1);
            EXPECT_NEAR(w.g().g.run.health, 50 + w.g().g.run.helthperunit, 1e-9);
            // Rules out a gain of zero, with which the health check above would pass without any
            // healing.
            EXPECT_GT(w.g().g.run.helthperunit, 0);
        }
        // Birds give points but add nothing to killmeter, whatever kills them.
        EXPECT_DOUBLE_EQ(w.g().g.run.killmeter, 0) << r.name;
    }
}

TEST(bird, a_worm_bullet_stops_at_it_and_it_leaves_past_the_room_edge) {
    air_run w;
    bird1& b = w.g().create<bird1>(air_run::site, w.surface());
    const engine::handle id = b.id();
    playerbullet& s = make<playerbullet>(w, b.x, b.y);
    s.motion_set(0, 0.1);
    const engine::handle sid = s.id();
    w.frames(1);
    EXPECT_FALSE(w.g().find(sid));
    EXPECT_TRUE(w.g().find(id));

    b.dir = -1;
    // Leaves one unit of a sprite centred on x inside the left edge. Flying left, the bird crosses
    // that in the first frame and is removed within the two after it.
    b.x = -b.sprite_width() / 2 + 1;
    w.frames(1);
    EXPECT_TRUE(w.g().find(id));
    w.frames(2);
    EXPECT_FALSE(w.g().find(id));
}

// --- satellites ------------------------------------------------------------------------------

// The worm stays frozen out of these scenes unless it takes part: in the earth it would take
// every satellite away, and falling back into it would too.
TEST(satellite, it_drifts_slowly_and_turns_half_a_degree_to_one_a_frame) {
    air_run w;
    for (int i = 0; i < 40; ++i) {
        satellite& s = w.g().create<satellite>(air_run::site, 200);
        const double v = std::fabs(s.hspeed());
        EXPECT_GE(v, 0.5 - 1e-9);
        EXPECT_LE(v, 1 + 1e-9);
        // The speed is drawn in whole tenths, from 0.5 to 1.0, so ten times its value must be a
        // whole number. The same holds for the turn.
        EXPECT_NEAR(std::round(v * 10), v * 10, 1e-9);
        EXPECT_GE(std::fabs(s.turn), 0.5 - 1e-9);
        EXPECT_LE(std::fabs(s.turn), 1 + 1e-9);
        EXPECT_NEAR(std::round(s.turn * 10), s.turn * 10, 1e-9);
        EXPECT_DOUBLE_EQ(s.image_angle, std::floor(s.image_angle));
        EXPECT_GE(s.image_angle, 0);
        EXPECT_LT(s.image_angle, 360);
        const double a = s.image_angle, x = s.x;
        const engine::handle id = s.id();
        w.frames(1);
        satellite* p = w.g().find_as<satellite>(id);
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->image_angle, a + p->turn, 1e-9);
        EXPECT_NEAR(p->x, x + p->hspeed(), 1e-9);
        p->remove();
    }
}

TEST(satellite, eaten_or_blasted_it_scores_two_hundred_once) {
    struct row {
        const char* name;
        bool worm, blast;
    };
    // The last row puts two causes into one frame: whichever comes first must keep the other from
    // scoring again.
    for (const row r : {row{"worm", true, false}, row{"blast", false, true},
                        row{"both in one frame", true, true}}) {
        air_run w;
        w.worm(true);
        satellite& s = w.g().create<satellite>(air_run::site, 300);
        s.set_hspeed(0);
        s.turn = 0;
        // Out of the earth either way; it only touches the satellite when it eats it.
        if (r.worm)
            w.place_in_air(s.x, s.y, 90, 0.1);
        else
            w.place_in_air(air_run::site + 2000, 300, 90, 0.1);
        if (r.blast) make<bulletkill>(w, s.x, s.y);
        const double eaten = w.g().g.saved.satelliteeaten;
        w.frames(1);
        EXPECT_EQ(w.g().count<satellite>(), 0) << r.name;
        EXPECT_DOUBLE_EQ(w.g().g.saved.satelliteeaten, eaten + 1) << r.name;
        EXPECT_DOUBLE_EQ(w.g().g.run.killmeter, 5) << r.name;
        EXPECT_DOUBLE_EQ(w.pending(), borvash::world_kind_named("satellite")->points) << r.name;
        // Stops here if there is no explosion, because the next line dereferences the first one
        // found.
        ASSERT_EQ(w.g().count<explosion_in>(), 1) << r.name;
        EXPECT_DOUBLE_EQ(w.g().first<explosion_in>()->x, air_run::site) << r.name;
    }
}

TEST(satellite, a_bullet_passes_above_the_view_and_its_blast_takes_it_below_the_top) {
    for (bool above : {true, false}) {
        air_run w;
        const double top = 300;
        w.g().view().y = top;  // the view follows the camera only after the collisions
        // With the top of the view at 300 the satellite is either at 260, out of sight, or at 340,
        // in view.
        satellite& s = w.g().create<satellite>(air_run::site, above ? top - 40 : top + 40);
        s.set_hspeed(0);
        playerbullet& b = make<playerbullet>(w, s.x, s.y);
        b.motion_set(0, 0.1);
        const engine::handle bid = b.id();
        w.frames(1);
        EXPECT_EQ(w.g().find(bid) != nullptr, above) << above;
        // The bullet ends in the first frame and leaves a blast at that spot; the blast touches
        // the satellite in the second.
        if (!above) w.frames(1);  // the blast left by the bullet
        EXPECT_EQ(w.g().count<satellite>(), above ? 1 : 0) << above;
        EXPECT_DOUBLE_EQ(w.pending(), above ? 0 : 200) << above;
    }
}

TEST(satellite, it_goes_past_the_room_edge_and_when_the_worm_dives) {
    air_run w;
    satellite& s = w.g().create<satellite>(0, 200);
    const engine::handle id = s.id();
    s.set_hspeed(-1);
    // Starts half a unit short of a full sprite width beyond the left edge. The first frame takes
    // it to half a unit past that limit, and the second removes it.
    s.x = -s.sprite_width() + 0.5;
    w.frames(1);
    EXPECT_TRUE(w.g().find(id));
    w.frames(1);
    EXPECT_FALSE(w.g().find(id));

    w.worm(true);
    // Turning the worm on puts it in the earth, which would take satellites away, so it is lifted
    // into the air before the two are created.
    w.place_in_air(air_run::site + 2000, w.surface() - 300, 90, 1);
    w.g().create<satellite>(air_run::site, 200);
    w.g().create<satellite>(air_run::site + 300, 250);
    w.frames(1);
    EXPECT_EQ(w.g().count<satellite>(), 2);
    // The worm is 1700 units or more from both satellites, so they disappear because it is in the
    // earth and not through contact.
    w.place(air_run::site + 2000, w.surface() + 300, 0, 0.5);
    w.the_worm().erdetouched = 1;
    w.frames(1);
    EXPECT_EQ(w.g().count<satellite>(), 0);
}

}  // namespace
