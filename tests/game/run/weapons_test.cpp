// The worm's weapons: shots and their fan, bullets ending in blasts, the blast's life and
// shape, and the rocket launcher's one homing rocket per jump.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/input.h"
#include "game/field_fixture.h"
#include "game/run/control.h"
#include "game/run/weapons.h"
#include "game/world/effects.h"
#include "game/world/shots.h"
#include "game/world/vehicles.h"
#include "game/worm_fixture.h"

namespace {

using borvash::player;
namespace key = engine::key;

// A run past its power-up offer (the fixture takes Start with nothing bought).
using worm_test::worm_run;

// The column where these tests put the head, far from the left edge where two of the bullet rows
// below end.
constexpr double field_x = 3000;

// A negative index stands for no image and gives an empty name, so it is never used to index the
// image table.
std::string image_name(borvash::game& g, int image) {
    return image >= 0 ? g.images()[image].name : "";
}

// Collects the bullets alive right now. The pointers hold only while those bullets live, so a test
// that steps on keeps handles instead.
std::vector<borvash::playerbullet*> bullets(borvash::game& g) {
    std::vector<borvash::playerbullet*> out;
    g.each<borvash::playerbullet>([&](borvash::playerbullet& b) { out.push_back(&b); });
    return out;
}

// The head high in the air, reloaded, with the given ammunition.
player& ready_in_air(worm_run& w, double dir, double ammo) {
    // y grows downward, so subtracting from the surface lifts the head: 250 above the ground line.
    w.place_in_air(field_x, w.surface() - 250, dir, 6);
    player& p = w.head();
    p.image_angle = dir;  // as the head's last update leaves it
    p.shootallow = 1;
    // shootmax is the ammunition left, not a ceiling: each shot is taken off it.
    p.shootmax = ammo;
    p.alarm[player::reload_timer] = 0;
    return p;
}

TEST(weapons_shooting, the_fan_fires_three_bullets_and_may_leave_the_ammunition_below_zero) {
    worm_run w([](borvash::globals& v) {
        v.saved.upgrades[borvash::ability::shoot].level = 1;
        v.saved.gadgets[borvash::gadget::shoot].active = 1;
    });
    player& p = ready_in_air(w, 60, 1);
    // Taken before the key goes down, because key_down also steps a frame and the head moves on
    // while the bullets start from here.
    const double hx = p.x, hy = p.y;
    w.key_down(key::x);
    auto shot = bullets(w.g());
    ASSERT_EQ(shot.size(), 3u);
    // All three leave 16 ahead of the head and have flown one frame at 20 since.
    for (auto* b : shot) {
        // The middle bullet at 60 degrees starts 16 * 0.5 = 8 to the right of the head and flies
        // 20 * 0.5 = 10 more, so it stands at hx + 18.
        EXPECT_NEAR(b->x, hx + engine::lengthdir_x(16, 60) + b->hspeed(), 1e-9);
        EXPECT_NEAR(b->y, hy + engine::lengthdir_y(16, 60) + b->vspeed(), 1e-9);
    }
    // One round is enough to fire the whole fan, and all three bullets are then paid for: 1 - 3 =
    // -2.
    EXPECT_NEAR(p.shootmax, -2, 1e-9);
    // A multiset makes the order of the bullets irrelevant but still shows two flying the same
    // way. Around 60 the fan is 43, 60 and 77.
    std::multiset<long> dirs;
    for (auto* b : shot) {
        dirs.insert(std::lround(engine::angle_difference(b->direction(), 60)));
        EXPECT_NEAR(engine::angle_difference(b->image_angle, b->direction()), 0, 1e-9);
        EXPECT_NEAR(b->speed(), 20, 1e-9);
    }
    EXPECT_EQ(dirs, (std::multiset<long>{-17, 0, 17}));
    EXPECT_NEAR(p.shootallow, 0, 1e-9);
    EXPECT_NEAR(p.alarm[player::reload_timer], 300, 1e-9);
    EXPECT_NEAR(p.alarm[player::mouth_timer], 4, 1e-9);

    // Reloaded at once, but no ammunition left: X held fires nothing more.
    p.alarm[player::reload_timer] = 1;
    // Handles gathered over the frames count every bullet once, even after it has gone, so a
    // fourth shot would show although the first three may have ended.
    std::set<engine::handle> seen;
    for (auto* b : shot)
        seen.insert(b->id());
    for (int i = 0; i < 6; ++i) {
        w.frames(1);
        for (auto* b : bullets(w.g()))
            seen.insert(b->id());
    }
    EXPECT_EQ(seen.size(), 3u);
    // The reload did finish, so it is the missing ammunition and not the timer that kept the worm
    // from firing.
    EXPECT_NEAR(p.shootallow, 1, 1e-9);
}

TEST(weapons_shooting, a_single_shot_by_level_reloads_for_the_level_time) {
    struct row {
        double level, ammo_after, reload;
    };
    // ammo_after is one less than the level's full load: level 2 starts with 50 and keeps 49.
    // Reload times are in frames.
    for (const row r : {row{1, 24, 300}, row{2, 49, 180}, row{3, 99, 105}, row{4, 199, 45}}) {
        worm_run w([&](borvash::globals& v) {
            v.saved.upgrades[borvash::ability::shoot].level = r.level;
        });
        player& p = w.head();
        // The full load has to be read from the fresh run, as ready_in_air writes the ammunition
        // itself.
        const double full = p.shootmax;
        ready_in_air(w, 120, full);
        w.key_down(key::x);
        auto shot = bullets(w.g());
        ASSERT_EQ(shot.size(), 1u) << r.level;
        EXPECT_NEAR(p.shootmax, r.ammo_after, 1e-9) << r.level;
        EXPECT_NEAR(p.alarm[player::reload_timer], r.reload, 1e-9) << r.level;
    }
}

TEST(weapons_shooting, x_in_the_earth_fires_nothing_and_the_break_out_fires_a_frame_later) {
    worm_run w([](borvash::globals& v) { v.saved.upgrades[borvash::ability::shoot].level = 4; });
    player& p = w.head();
    w.place(field_x, w.surface() + 300, 90, 1);
    // Loaded on purpose, so that only the earth can hold the shot back.
    p.shootallow = 1;
    w.key_down(key::x);
    w.frames(10);
    EXPECT_TRUE(bullets(w.g()).empty());

    // Shoot up out of the earth with X still held.
    w.place(field_x, w.surface() + 40, 90, 8);
    // -1 means not seen yet. Should no shot come within the 30 frames, shot_frame stays -1 and the
    // comparison at the end fails.
    int out_frame = -1, shot_frame = -1;
    for (int f = 0; f < 30 && shot_frame < 0; ++f) {
        w.frames(1);
        if (out_frame < 0 && p.erdetouched < 0.5) out_frame = f;
        if (!bullets(w.g()).empty()) shot_frame = f;
    }
    ASSERT_GE(out_frame, 0);
    EXPECT_EQ(shot_frame, out_frame + 1);
}

TEST(weapons_bullets, where_a_bullet_ends_decides_whether_it_leaves_a_blast) {
    struct row {
        const char* what;
        double x, dy;  // dy: above the surface line
        double dir, spd;
        bool blast;
    };
    const row rows[] = {
        {"reaches the ground line", field_x, 10, 270, 20, true},
        {"leaves far to the left", 20, 200, 180, 20, false},
        {"stops just inside the left edge", 12, 200, 0, 0, true},
        {"leaves through the top", field_x, -1e9, 90, 20, false},
    };
    for (const row& r : rows) {
        worm_run w(
            [](borvash::globals& v) { v.saved.upgrades[borvash::ability::shoot].level = 3; });
        // Parks the head deep in the earth and almost still, 300 below the line where the first
        // row's bullet ends.
        w.place(field_x, w.surface() + 300, 0, 0.5);
        // The huge negative dy is a marker, not a height: that row starts at y = -10, already
        // above the top of the room. The others count up from the surface, so dy 10 at speed 20
        // crosses the line in one frame.
        const double y = r.dy < -1e8 ? -10 : w.surface() - r.dy;
        auto& b = w.g().create<borvash::playerbullet>(r.x, y);
        b.motion_set(r.dir, r.spd);
        const engine::handle id = b.id();  // the bullet is freed once it has gone
        for (int i = 0; i < 5 && w.g().find(id); ++i)
            w.frames(1);
        EXPECT_FALSE(w.g().exists<borvash::playerbullet>()) << r.what;
        const borvash::bulletkill* k = w.g().first<borvash::bulletkill>();
        EXPECT_EQ(k != nullptr, r.blast) << r.what;
        if (!k) continue;
        EXPECT_EQ(image_name(w.g(), k->mask_index), "spr_mask_worm2") << r.what;
        // The blast itself exists wherever the bullet ended, but its visible explosion is expected
        // only near the view, from 64 left of its left edge to 864 right of it.
        const double left = w.g().view().x;
        const bool seen = k->x > left - 64 && k->x < left + 864;
        EXPECT_EQ(w.g().exists<borvash::bulletexplosion>(), seen) << r.what;
    }
}

TEST(weapons_blast, its_shape_follows_the_shoot_level_and_it_lives_five_frames) {
    const char* masks[] = {"spr_mask_worm_small", "spr_mask_worm_small", "spr_mask_worm1",
                           "spr_mask_worm2", "spr_mask_worm3"};
    for (int level = 0; level <= 4; ++level) {
        worm_run w(
            [&](borvash::globals& v) { v.saved.upgrades[borvash::ability::shoot].level = level; });
        auto& k = w.g().create<borvash::bulletkill>(field_x, w.surface() - 100);
        EXPECT_EQ(image_name(w.g(), k.mask_index), masks[level]) << level;
        // Alive after four frames and gone after the fifth. From then on the blast is looked up in
        // the game, since the reference k may no longer be used.
        w.frames(4);
        EXPECT_TRUE(k.alive()) << level;
        w.frames(1);
        EXPECT_FALSE(w.g().exists<borvash::bulletkill>()) << level;
    }
}

TEST(weapons_blast, a_car_in_a_blast_is_scored_once_over_its_five_frames) {
    // Nothing on the field but the car, so nothing else the blast reaches adds to the count.
    field_test::quiet_field w(
        [](borvash::globals& v) { v.saved.upgrades[borvash::ability::shoot].level = 4; });
    // High in the air, far from the car, so the combo stays pending and shows every event.
    w.place_in_air(field_x, w.surface() - 400, 90, 6);
    auto& c = w.g().create<borvash::car3>(field_x + 400, w.surface() - 40);
    // Stops the car so that it stays under the blast for all five frames.
    c.motion_set(0, 0);
    auto& ctl = *w.g().first<borvash::control>();
    // Baselines, so the checks measure only what the blast adds. multiplier serves as the count of
    // scored events.
    const double before = ctl.scoreadd, events = ctl.multiplier, km = w.g().g.run.killmeter;
    w.g().create<borvash::bulletkill>(c.x, c.y);
    w.frames(5);
    EXPECT_FALSE(w.g().exists<borvash::bulletkill>());
    // Scoring on each of the five frames would give 25 points, 5 events and 10 on the kill meter
    // instead of 5, 1 and 2.
    EXPECT_NEAR(ctl.scoreadd - before, 5, 1e-9);
    EXPECT_NEAR(ctl.multiplier - events, 1, 1e-9);
    EXPECT_NEAR(w.g().g.run.killmeter - km, 2, 1e-9);
}

// --- the rockets gadget

struct rocket_run : worm_run {
    rocket_run()
        : worm_run(
              [](borvash::globals& v) { v.saved.gadgets[borvash::gadget::rockets].active = 1; }) {}

    std::set<engine::handle> launched;
    // Steps frames and notes every rocket that has been in the field.
    void fly(int n) {
        // Looks after every single frame, so a rocket that ends before the last one is still
        // noted.
        for (int i = 0; i < n; ++i) {
            frames(1);
            g().each<borvash::rocketsgadget_rockets>(
                [&](borvash::rocketsgadget_rockets& r) { launched.insert(r.id()); });
        }
    }
    // Time in the earth readies the launcher again; without it a further jump would fire nothing.
    void dive_in() { place(field_x, surface() + 300, 270, 2); }
    void jump() { place_in_air(field_x, surface() - 100, 90, 10); }
};

TEST(weapons_rockets, the_launcher_rides_the_second_segment_and_fires_once_a_jump) {
    rocket_run w;
    auto* launcher = w.g().first<borvash::rocketsgadget_back>();
    ASSERT_NE(launcher, nullptr);
    ASSERT_GE(w.head().segments.size(), 2u);
    EXPECT_EQ(launcher->target, w.head().segments[1]);
    EXPECT_EQ(w.g().count<borvash::rocketsgadget_back>(), 1);

    w.dive_in();
    w.fly(3);
    w.jump();
    // Twenty frames in the air launch nothing, the twenty-first does.
    w.fly(20);
    EXPECT_TRUE(w.launched.empty()) << "not before a third of a second";
    w.fly(1);
    ASSERT_EQ(w.launched.size(), 1u);
    auto* r = w.g().first<borvash::rocketsgadget_rockets>();
    ASSERT_NE(r, nullptr);
    // It leaves backwards out of the launcher at 8 and has turned at most one step since.
    EXPECT_NEAR(r->speed(), 8, 1e-9);
    EXPECT_LE(std::abs(engine::angle_difference(r->direction(), launcher->image_angle + 180)),
              5 + 1e-9);
    EXPECT_NEAR(r->yy, w.surface(), 1e-9);
    // The target column is not fixed: from 127 left of the head to 255 right of it, with 20 to
    // spare on either side.
    EXPECT_GE(r->xx, w.head().x - 127 - 20);
    EXPECT_LE(r->xx, w.head().x + 255 + 20);
    w.fly(25);
    EXPECT_EQ(w.launched.size(), 1u) << "one rocket a jump";

    // The next jump fires the next one.
    w.dive_in();
    w.fly(3);
    w.jump();
    w.fly(30);
    EXPECT_EQ(w.launched.size(), 2u);
}

TEST(weapons_rockets, a_hop_shorter_than_a_third_of_a_second_launches_nothing) {
    rocket_run w;
    w.dive_in();
    w.fly(3);
    // Three hops make 36 frames in the air, more than the 21 a launch takes, so this also shows
    // that air time does not add up across dives.
    for (int hop = 0; hop < 3; ++hop) {
        w.jump();
        w.fly(12);
        w.dive_in();
        w.fly(12);
    }
    EXPECT_TRUE(w.launched.empty());
}

TEST(weapons_rockets, a_steep_dive_keeps_its_course_and_anything_else_turns_to_the_target) {
    struct row {
        double dir, after;
    };
    // The target lies down and to the right (direction about 315).
    const row rows[] = {{270, 270}, {240, 240}, {300, 300}, {180, 185}, {239, 244}, {0, 355}};
    // Courses from 240 to 300 stay as they are. Others turn 5 a frame the short way to 315: 239
    // becomes 244, and 0 goes back through 360 to 355.
    for (const row& r : rows) {
        worm_run w;
        w.place(field_x, w.surface() + 300, 0, 0.5);
        auto& k = w.g().create<borvash::rocketsgadget_rockets>(field_x + 2000, w.surface() - 1000);
        k.xx = k.x + 1000;
        k.yy = w.surface();
        k.motion_set(r.dir, 8);
        w.frames(1);
        EXPECT_NEAR(engine::angle_difference(k.direction(), r.after), 0, 1e-9) << r.dir;
    }
}

TEST(weapons_rockets, a_rocket_ends_on_the_ground_or_on_a_car_in_the_largest_blast) {
    for (bool on_car : {false, true}) {
        worm_run w;
        w.place(field_x, w.surface() + 300, 0, 0.5);
        const double rx = field_x + 500;
        auto& k = w.g().create<borvash::rocketsgadget_rockets>(rx, w.surface() - 30);
        k.xx = rx;
        k.yy = w.surface();
        k.motion_set(270, 8);
        const engine::handle id = k.id();
        if (on_car) {
            auto& c = w.g().create<borvash::car2>(rx, w.surface() - 20);
            c.x = rx;
            // Set where the rocket will be after one frame at 8 downward, so they meet in the only
            // frame this case steps.
            c.y = k.y + 8;
            c.motion_set(0, 0);
        }
        // Without a car the rocket has 30 to fall at 8 a frame and passes the line in the fourth
        // frame, well within six.
        w.frames(on_car ? 1 : 6);
        EXPECT_EQ(w.g().find(id), nullptr) << on_car;
        const borvash::bulletkill* b = w.g().first<borvash::bulletkill>();
        ASSERT_NE(b, nullptr) << on_car;
        // The mask a bullet's blast has only at shoot level 4, though this run was given no
        // upgrades.
        EXPECT_EQ(image_name(w.g(), b->mask_index), "spr_mask_worm3");
        // The upward burst of a wreck, not the all-round one of the tanks' rockets.
        EXPECT_EQ(w.g().count<borvash::explosion>(), 1) << on_car;
        EXPECT_FALSE(w.g().exists<borvash::explosion_in>()) << on_car;
        if (on_car) {
            // A blast above the ground line shows that the car ended the flight, not the ground.
            EXPECT_LT(b->y, w.surface());
        }
    }
}

}  // namespace
