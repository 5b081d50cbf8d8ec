// Enemy bullets, bombs and stones: lives, falls, rests, fuses and what a stone stops.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "game/run/generator.h"
#include "game/run/player.h"
#include "game/world/effects.h"
#include "game/world/powerups.h"
#include "game/world/projectiles.h"
#include "game/worm_fixture.h"

namespace {

using namespace borvash;

// A run with an empty field; the spawner and the worm are frozen out of the scene.
struct shot_run : worm_test::worm_run {
    static constexpr double site = 1600;

    // The setup is handed on to worm_run, which lets a test change globals such as the theme for
    // its run.
    explicit shot_run(const std::function<void(globals&)>& setup = {}) : worm_run(setup) {
        frames(3);
        // The generator is stopped before the field is cleared, or it could fill it again. The
        // worm is frozen as well, and the last frame lets all of this settle before a test adds
        // its own things.
        if (generator* s = g().first<generator>()) s->set_active(false);
        g().each<world_entity>([](world_entity& e) { e.remove(); });
        g().each<enemy_bullet>([](enemy_bullet& e) { e.remove(); });
        g().each<falling_bomb>([](falling_bomb& e) { e.remove(); });
        head().set_active(false);
        frames(1);
    }
    template <class K>
    K& make(double x, double y) {
        K& k = g().create<K>(x, y);
        // The position is written again after creation, so a test starts from exact coordinates
        // even if creating that type shifts it.
        k.x = x;
        k.y = y;
        return k;
    }
};

// --- bullets ---------------------------------------------------------------------------------

template <class K>
enemy_bullet& shoot(shot_run& w, double x, double y, double dir) {
    // Returning the base type gives every instantiation the same signature, which is what lets the
    // tables hold them as function pointers. Setting the direction only turns the bullet; its
    // speed of 8 comes from the bullet itself.
    K& b = w.make<K>(x, y);
    b.set_direction(dir);
    return b;
}

TEST(enemy_bullet, each_kind_flies_at_eight_for_its_own_life) {
    struct row {
        const char* name;
        enemy_bullet& (*fire)(shot_run&, double, double, double);
        int life;
        borvash::theme_role image;
    };
    const row rows[] = {
        {"bullet1", shoot<bullet1>, 60, "bullet1sprite"},
        {"bullet2", shoot<bullet2>, 30, "bullet2sprite"},
        {"bullet3", shoot<bullet3>, 48, "bullet3sprite"},
        {"bullet4", shoot<bullet4>, 48, "bullet4sprite"},
    };
    for (const row& r : rows) {
        shot_run w;
        enemy_bullet& b = r.fire(w, shot_run::site, w.surface() - 200, 0);
        const engine::handle id = b.id();
        EXPECT_EQ(b.sprite_index, w.g().pictures[r.image]) << r.name;
        EXPECT_DOUBLE_EQ(b.speed(), 8) << r.name;
        EXPECT_NEAR(b.hspeed(), 8, 1e-9) << r.name;
        // Stopping one frame short tests the life from both sides. For bullet2 that is 29 frames,
        // with the bullet at 1600 + 8 * 29 = 1832, and it is gone in the 30th.
        w.frames(r.life - 1);
        ASSERT_TRUE(w.g().find(id)) << r.name;
        EXPECT_NEAR(w.g().find(id)->x, shot_run::site + 8 * (r.life - 1), 1e-6) << r.name;
        w.frames(1);
        EXPECT_FALSE(w.g().find(id)) << r.name;
    }
}

TEST(enemy_bullet, into_the_earth_or_out_of_the_room_it_is_gone_and_a_rocket_always_explodes) {
    struct row {
        const char* name;
        bool rocket;
        double x, dy, dir;  // dy above the surface
        // Two frames are needed because leaving is noticed one frame late: 4 units above the
        // surface, a step of 8 puts the bullet 4 units deep, and the next frame removes it. From x
        // = 4 it is at -4 first in the same way.
        int frames;         // until removed
    };
    const row rows[] = {
        {"bullet1 into the earth", false, shot_run::site, 4, 270, 2},
        {"rocket into the earth", true, shot_run::site, 4, 270, 2},
        {"bullet1 out on the left", false, 4, 100, 180, 2},
        {"rocket out on the left", true, 4, 100, 180, 2},
        {"rocket at the end of its life", true, shot_run::site, 300, 90, 48},
    };
    for (const row& r : rows) {
        shot_run w;
        enemy_bullet& b = r.rocket ? shoot<bullet4>(w, r.x, w.surface() - r.dy, r.dir)
                                   : shoot<bullet1>(w, r.x, w.surface() - r.dy, r.dir);
        const engine::handle id = b.id();
        w.frames(r.frames - 1);
        ASSERT_TRUE(w.g().find(id)) << r.name;
        EXPECT_EQ(w.g().count<explosion_in>(), 0) << r.name;
        // The position is copied now because the bullet may not be read after the next frame. The
        // explosion may lie one more step of 8 away, hence the tolerance of 8.01.
        const double x = b.x, y = b.y;
        w.frames(1);
        EXPECT_FALSE(w.g().find(id)) << r.name;
        EXPECT_EQ(w.g().count<explosion_in>(), r.rocket ? 1 : 0) << r.name;
        if (r.rocket) {
            const explosion_in* e = w.g().first<explosion_in>();
            EXPECT_NEAR(e->x, x, 8.01) << r.name;
            EXPECT_NEAR(e->y, y, 8.01) << r.name;
        }
    }
}

TEST(stone_shield, a_stone_stops_the_light_bullets_and_lets_rockets_through) {
    struct row {
        const char* name;
        enemy_bullet& (*fire)(shot_run&, double, double, double);
        bool stopped;
    };
    const row rows[] = {
        {"pistol", shoot<bullet1>, true},
        {"shotgun", shoot<bullet2>, true},
        {"machine gun", shoot<bullet3>, true},
        {"rocket", shoot<bullet4>, false},
    };
    for (const row& r : rows) {
        shot_run w;
        stone& s = w.make<stone>(shot_run::site, w.surface());
        const double sx = s.x, sy = s.y - 4;
        // Starting 8 units to the left at speed 8, the bullet reaches the stone's own x within the
        // single frame that follows.
        enemy_bullet& b = r.fire(w, sx - 8, sy, 0);
        const engine::handle id = b.id();
        w.frames(1);
        EXPECT_EQ(w.g().find(id) == nullptr, r.stopped) << r.name;
        // Being hit must not set the stone moving; it stays at rest whether it stops the bullet or
        // not.
        EXPECT_DOUBLE_EQ(s.speed(), 0) << r.name;
        EXPECT_DOUBLE_EQ(s.touched, 0) << r.name;
    }
}

// --- bombs -----------------------------------------------------------------------------------

template <class K>
falling_bomb& drop(shot_run& w, double y, double hspeed) {
    K& b = w.make<K>(shot_run::site, y);
    // The sideways speed and the gravity are set here by hand, so each bomb falls the same way in
    // every test; 270 points straight down.
    b.set_hspeed(hspeed);
    b.gravity = 0.3;
    b.gravity_direction = 270;
    return b;
}

TEST(bomb_drift, a_dropped_bomb_loses_half_a_unit_a_frame_until_it_falls_straight) {
    struct row {
        double start;
        std::vector<double> steps;
    };
    // The loss comes before the move, so a start of 3 moves 2.5 in the first frame. Speeds of 1 or
    // less go straight to 0: the step after 1 is 0 and not 0.5, and 0.8 never moves at all.
    for (const row& r : {row{3, {2.5, 2, 1.5, 1, 0, 0}}, row{2, {1.5, 1, 0, 0}},
                         row{-3, {-2.5, -2, -1.5, -1, 0}}, row{0.8, {0, 0}}}) {
        // With gravity at 0.3, six frames fall only a few units, so 300 units of height keep the
        // bomb in the air for the whole drift.
        shot_run w;
        falling_bomb& b = drop<bomb>(w, w.surface() - 300, r.start);
        double last = b.x;
        for (double step : r.steps) {
            w.frames(1);
            EXPECT_NEAR(b.x - last, step, 1e-9) << "from " << r.start;
            last = b.x;
        }
    }
}

TEST(bomb_rest, each_bomb_comes_to_rest_where_it_belongs_with_its_fuse_from_the_surface) {
    struct row {
        const char* name;
        falling_bomb& (*make)(shot_run&, double, double);
        // Fuses count frames: at 60 a second, 600 is ten seconds and 900 fifteen.
        double fuse;
        bool burrows;
    };
    const row rows[] = {
        {"bomb", drop<bomb>, 600, false},
        {"bomb2", drop<bomb2>, 600, true},
        {"bomb3", drop<bomb3>, 900, true},
    };
    for (const row& r : rows) {
        shot_run w;
        falling_bomb& b = r.make(w, w.surface() - 2, 1.5);
        const engine::handle id = b.id();
        const double surface = w.surface();
        EXPECT_DOUBLE_EQ(b.image_speed, 0.3) << r.name;
        if (r.burrows) {
            // The depth is already chosen at creation, long before the bomb reaches the earth.
            EXPECT_GT(b.d, 0) << r.name;
            EXPECT_LT(b.d, 500) << r.name;
        }
        ASSERT_TRUE(w.until([&] { return b.y > surface; }, 30)) << r.name;
        // Crossing the surface and coming to rest are two separate frames: the move has carried
        // the bomb under the line, but its own step has not reacted yet.
        EXPECT_DOUBLE_EQ(b.ok, 0) << r.name;
        // Its step in the earth starts the fuse; the timers of this frame have already run.
        w.frames(1);
        int frames_in = 0;
        EXPECT_DOUBLE_EQ(b.ok, 1) << r.name;
        EXPECT_DOUBLE_EQ(b.alarm[falling_bomb::fuse_timer], r.fuse) << r.name;
        EXPECT_DOUBLE_EQ(b.hspeed(), 0) << r.name;
        EXPECT_DOUBLE_EQ(b.gravity, 0) << r.name;
        if (!r.burrows) {
            EXPECT_DOUBLE_EQ(b.y, surface - 8) << r.name;
            w.frames(10);
            // Every frame run after the fuse started is counted, so that the time left on it can
            // be worked out at the end.
            frames_in += 10;
            EXPECT_DOUBLE_EQ(b.y, surface - 8) << r.name;  // lies still
        } else {
            double last = b.y;
            // Sinking 2 units a frame, even a depth just under 500 takes about 250 frames, so the
            // bound of 400 only ends the loop when a bomb fails to arrive.
            while (b.y < surface + b.d - 1e-9 && frames_in < 400) {
                w.frames(1);
                ++frames_in;
                if (b.y < surface + b.d - 1e-9) {
                    EXPECT_NEAR(b.y - last, 2, 1e-9) << r.name;
                }
                last = b.y;
            }
            // The last sink may pass the depth by less than a step; the next frame sets it.
            EXPECT_LT(b.y - (surface + b.d), 2) << r.name;
            w.frames(1);
            ++frames_in;
            EXPECT_NEAR(b.y, surface + b.d, 1e-9) << r.name;
            EXPECT_DOUBLE_EQ(b.vspeed(), 0) << r.name;
            w.frames(1);
            ++frames_in;
            EXPECT_NEAR(b.y, surface + b.d, 1e-9) << r.name;
        }
        // The fuse ran from the first frame in the earth, not from the stop.
        w.frames(static_cast<int>(r.fuse) - frames_in - 1);
        ASSERT_TRUE(w.g().find(id)) << r.name;
        w.frames(1);
        EXPECT_FALSE(w.g().find(id)) << r.name;
    }
}

TEST(bomb_rest, a_bomb_explodes_in_its_theme_whatever_removes_it) {
    struct row {
        const char* name;
        falling_bomb& (*make)(shot_run&, double, double);
        double theme;
        // How many of each explosion to expect. Theme 2 selects the _hal kinds, while 6 gives the
        // same one as 0; the burrowing bombs use the _in kinds even when they are removed in the
        // air.
        int normal, hal, in, in_hal;
    };
    const row rows[] = {
        {"bomb", drop<bomb>, 0, 1, 0, 0, 0},
        {"bomb halloween", drop<bomb>, 2, 0, 1, 0, 0},
        {"bomb random", drop<bomb>, 6, 1, 0, 0, 0},
        {"bomb2", drop<bomb2>, 0, 0, 0, 1, 0},
        {"bomb2 halloween", drop<bomb2>, 2, 0, 0, 0, 1},
        {"bomb3", drop<bomb3>, 0, 0, 0, 1, 0},
        {"bomb3 halloween", drop<bomb3>, 2, 0, 0, 0, 1},
    };
    for (const row& r : rows) {
        shot_run w([&](globals& v) { v.saved.theme = r.theme; });
        falling_bomb& b = r.make(w, w.surface() - 100, 0);
        w.frames(1);
        // The explosion is made by the removal itself, so it is counted without running another
        // frame.
        b.remove();  // the worm or the earthquake
        EXPECT_EQ(w.g().count<explosion>(), r.normal) << r.name;
        EXPECT_EQ(w.g().count<explosion_hal>(), r.hal) << r.name;
        EXPECT_EQ(w.g().count<explosion_in>(), r.in) << r.name;
        EXPECT_EQ(w.g().count<explosion_in_hal>(), r.in_hal) << r.name;
    }
}

TEST(bomb_rest, burrowing_depth_stays_in_the_earth) {
    shot_run w;
    for (int i = 0; i < 200; ++i) {
        bomb2& b = w.make<bomb2>(shot_run::site, w.surface());
        const double h = b.sprite_height();
        EXPECT_GE(b.d, h * 1.5);
        // The depth keeps one and a half image heights from both ends of a 500-unit range. For an
        // image 20 high that would be 30 to 470.
        EXPECT_LE(b.d, 500 - h * 1.5);
        bomb3& e = w.make<bomb3>(shot_run::site, w.surface());
        EXPECT_GE(e.d, 80);
        EXPECT_LE(e.d, 419);
        // Both are removed in each turn so that hundreds of bombs do not pile up in the room.
        b.remove();
        e.remove();
    }
}

TEST(electro_bomb, it_shows_its_marker_while_sinking_and_its_field_once_still_even_off_view) {
    // worm_run is used directly because shot_run passes on only the setup, and this run needs the
    // other two arguments as well. The generator and the worm therefore have to be frozen by hand.
    worm_test::worm_run w({}, 12345, true);
    w.frames(3);
    if (generator* s = w.g().first<generator>()) s->set_active(false);
    w.head().set_active(false);
    const engine::rect v = w.g().view_rect();
    bomb3& b = w.g().create<bomb3>(v.right + 900, w.surface() + 4);
    b.x = v.right + 900;
    b.y = w.surface() + 4;
    // A fixed depth replaces the random one. From 4 units deep, the remaining 36 take 18 frames at
    // 2 a frame, so the 40 frames run later are plenty for it to come to rest.
    b.d = 40;
    auto drawn = [&](const char* name) {
        int n = 0;
        for (const auto& c : w.gfx.sprites)
            if (w.texture_name(c.texture).first.rfind(name, 0) == 0) ++n;
        return n;
    };
    w.gfx.recording = true;
    w.frames(1);
    EXPECT_TRUE(b.visible);
    EXPECT_GT(drawn("spr_bomb3_target"), 0);
    EXPECT_EQ(b.vspeed(), 2);
    w.frames(40);
    // The recording still holds the markers drawn while the bomb sank; without clearing it, the
    // check for none would count those.
    w.gfx.forget();
    w.frames(1);
    EXPECT_EQ(b.vspeed(), 0);
    EXPECT_EQ(drawn("spr_bomb3_target"), 0);
    int fields = 0;
    for (const auto& c : w.gfx.sprites)
        if (w.texture_name(c.texture).first.find("bomb3radius") != std::string::npos) ++fields;
    EXPECT_GT(fields, 0);
}

// --- stones ----------------------------------------------------------------------------------

TEST(stone, it_rests_on_the_line_and_a_throw_spins_it_until_it_lands) {
    shot_run w;
    for (int i = 0; i < 60; ++i) {
        stone& s = w.make<stone>(shot_run::site, w.surface());
        // The angle is the turn per frame once the stone is thrown, so 0 would make it fly without
        // spinning.
        EXPECT_NE(s.angle, 0);
        EXPECT_GE(s.angle, -3);
        EXPECT_LE(s.angle, 4);
        EXPECT_DOUBLE_EQ(s.image_speed, 0);
        s.remove();
    }
    stone& s = w.make<stone>(shot_run::site, w.surface());
    w.frames(3);
    EXPECT_DOUBLE_EQ(s.y, w.surface());
    EXPECT_DOUBLE_EQ(s.speed(), 0);
    EXPECT_DOUBLE_EQ(s.touched, 0);

    // The direction comes first and then the speed: 80 degrees is almost straight up, at 6 units a
    // frame.
    s.motion_set(80, 6);  // the worm throws it
    w.frames(1);
    EXPECT_DOUBLE_EQ(s.touched, 1);
    EXPECT_LT(s.y, w.surface());
    EXPECT_NEAR(s.gravity, 0.2, 1e-12);
    // Both are saved before the next frame, which must add exactly one spin to the image's angle.
    const double spin = s.angle, a = s.image_angle;
    w.frames(1);
    EXPECT_NEAR(s.image_angle, a + spin, 1e-9);
    // With about 5.9 units a frame upward and gravity at 0.2, the flight takes around 60 frames,
    // well inside the limit of 200.
    ASSERT_TRUE(w.until([&] { return s.touched < 0.5; }, 200));
    EXPECT_DOUBLE_EQ(s.y, w.surface());
    EXPECT_DOUBLE_EQ(s.speed(), 0);
}

TEST(stone, the_room_walls_send_it_back) {
    struct row {
        bool left;
    };
    for (const row r : {row{true}, row{false}}) {
        shot_run w;
        const double width = w.g().room_width();
        stone& s = w.make<stone>(r.left ? 30 : width - 30, w.surface() - 200);
        const double hw = s.sprite_width() / 2;
        // At 40 units a frame the stone covers the 30 units to the wall in its first frame, and by
        // the second it must be heading back.
        s.motion_set(r.left ? 180 : 0, 40);
        w.frames(1);
        w.frames(1);
        EXPECT_EQ(s.hspeed() > 0, r.left) << r.left;
        // The stone may pass the point where its edge meets the wall by at most one step of 40;
        // the extra 0.01 allows for rounding.
        EXPECT_GT(s.x, hw - 40.01);
        EXPECT_LT(s.x, width - hw + 40.01);
    }
}

}  // namespace
