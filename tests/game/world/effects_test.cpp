// Effects: blood and confetti bursts under the gadgets and the effects setting, the pieces'
// flight and landing, the explosions' particle settings and lives, the big explosion's shake,
// the Halloween looks by the equipped theme, the egg splash, the shield and the skeletons.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/field_fixture.h"
#include "game/run/camera.h"
#include "game/run/control.h"
#include "game/run/generator.h"
#include "game/run/player.h"
#include "game/world/dirt.h"
#include "game/world/effects.h"
#include "game/world/effects_api.h"
#include "game/world/world_entity.h"

namespace {

using namespace borvash;

// The empty play room, the view above the surface at x 1000.
struct effects_field : field_test::empty_play_room {
    // The base set-up has to run first, because the view's height is worked out from surface().
    // The view then starts 300 above the surface line, so pieces made shortly above it are in
    // sight.
    void SetUp() override {
        empty_play_room::SetUp();
        g.view().x = 1000;
        g.view().y = surface() - 300;
    }
    player& head() { return *static_cast<player*>(find_head()); }
    // Searches the room's entities by their dynamic type and gives null when no player is among
    // them. head() dereferences the result unchecked, so it may only be used in a room that holds
    // a player.
    engine::entity* find_head() {
        for (const auto& e : g.all())
            if (dynamic_cast<player*>(e.get())) return e.get();
        return nullptr;
    }
    double mid_x() const { return g.view().x + 360; }
};

// --- blood bursts --------------------------------------------------------------------------

TEST_F(effects_field, a_blood_burst_follows_the_gadgets_and_the_effects_setting) {
    // least and most are the exact ends of the piece count, both reachable. top_speed is the width
    // of the speed range above a floor of 2, not the maximum itself: 4 means speeds from 2 up to
    // just under 6.
    struct row {
        const char* what;
        double effects, confetti_on, blood_on;
        bool confetti_pieces;
        int least, most;
        double top_speed;
    };
    const row rows[] = {
        {"plain", 1, 0, 0, false, 10, 19, 4},
        {"confetti", 1, 1, 0, true, 10, 19, 20},
        {"more blood", 1, 0, 1, false, 17, 29, 5},
        {"both: confetti at blood speed", 1, 1, 1, true, 17, 29, 5},
        {"effects off", 0, 0, 0, false, 0, 0, 4},
        {"effects off, more blood", 0, 0, 1, false, 0, 0, 5},
    };
    for (const row& r : rows) {
        g.g.saved.effects = r.effects;
        g.g.saved.gadgets[borvash::gadget::confetti].active = r.confetti_on;
        g.g.saved.gadgets[borvash::gadget::blood].active = r.blood_on;
        int fewest = 1000, most = 0;
        double fastest = 0, slowest = 100, widest_dir = -100, lowest_dir = 1000;
        // Sixty bursts give the random counts enough draws to hit both ends of their range, which
        // the equality checks on fewest and most demand. A much smaller number could miss an end
        // by chance.
        for (int i = 0; i < 60; ++i) {
            bloodcreate(g, mid_x(), surface() - 50);
            const int n = g.count<blood>();  // confetti pieces included
            EXPECT_EQ(g.count<confetti>(), r.confetti_pieces ? n : 0) << r.what;
            fewest = std::min(fewest, n);
            most = std::max(most, n);
            g.each<blood>([&](blood& b) {
                fastest = std::max(fastest, b.speed());
                slowest = std::min(slowest, b.speed());
                // The runtime keeps directions in 0..360: -15 reads 345.
                const double d = b.direction() > 180 ? b.direction() - 360 : b.direction();
                widest_dir = std::max(widest_dir, d);
                lowest_dir = std::min(lowest_dir, d);
            });
            // Confetti counts as blood, so this clears both kinds. Without it the pieces would add
            // up from burst to burst and n would no longer be the size of one burst.
            g.remove_all<blood>();
            h.frames(1);
        }
        EXPECT_EQ(fewest, r.least) << r.what;
        EXPECT_EQ(most, r.most) << r.what;
        // With effects off no piece is ever seen, so slowest and fastest still hold their starting
        // values of 100 and 0, and the speed checks below would fail for no reason.
        if (r.most == 0) continue;
        EXPECT_GE(slowest, 2) << r.what;
        EXPECT_LT(fastest, 2 + r.top_speed) << r.what;
        // The fastest piece must also come from the upper fifth of the range, so a range that is
        // too narrow fails. For confetti that means above 2 + 20 * 0.8 = 18 and below 22.
        EXPECT_GT(fastest, 2 + r.top_speed * 0.8) << r.what;
        EXPECT_GE(lowest_dir, -15) << r.what;
        EXPECT_LE(widest_dir, 148) << r.what;
    }
}

TEST_F(effects_field, blood_wears_the_extra_image_with_more_blood) {
    for (double on : {0.0, 1.0}) {
        g.g.saved.gadgets[borvash::gadget::blood].active = on;
        const blood& b = g.create<blood>(mid_x(), surface() - 50);
        EXPECT_EQ(b.sprite_index,
                  on > 0.5 ? g.image("spr_blood_extra") : g.pictures["bloodsprite"]);
        // The equality above would also hold if both sides were the same negative index, so the
        // image itself is checked too.
        EXPECT_GE(b.sprite_index, 0);
    }
}

// --- pieces --------------------------------------------------------------------------------

TEST_F(effects_field, a_blood_drop_lies_on_the_surface_for_a_second) {
    blood& b = g.create<blood>(mid_x(), surface() - 40);
    // Direction 90 is straight up and 270 straight down, so 80 sends the drop up and slightly to
    // the right. It has to rise and fall back before it can land.
    b.motion_set(80, 3);
    const engine::handle id = b.id();
    int landed_at = 0;
    // Stops at the first frame that ends with the drop landed, so the frames counted below start
    // from the landing itself. If it never lands, landed_at stays 0 and the assertion after the
    // loop ends the test.
    for (int i = 1; i < 200 && !landed_at; ++i) {
        h.frames(1);
        if (b.landed > 0.5) landed_at = i;
    }
    ASSERT_GT(landed_at, 0);
    EXPECT_EQ(b.y, surface());
    const double x = b.x;
    h.frames(59);
    // This has to be an assertion that stops the test: b is a plain reference, and reading it
    // after the drop is gone would be invalid. The 59 frames so far are one short of the full
    // second, and the next frame removes it.
    ASSERT_NE(g.find(id), nullptr);
    EXPECT_EQ(b.x, x);
    EXPECT_EQ(b.y, surface());
    EXPECT_EQ(b.speed(), 0);
    h.frames(1);
    EXPECT_EQ(g.find(id), nullptr);
}

TEST_F(effects_field, pieces_that_leave_the_view_are_gone) {
    struct row {
        const char* what;
        // Returns the common base by reference so one loop can drive three types. The lambdas
        // below spell out their return type because a deduced one would be a value, not a
        // reference to the entity in the room.
        std::function<engine::entity&(double, double)> make;
    };
    const row rows[] = {
        {"blood", [&](double x, double y) -> engine::entity& { return g.create<blood>(x, y); }},
        {"confetti",
         [&](double x, double y) -> engine::entity& { return g.create<confetti>(x, y); }},
        {"dirt", [&](double x, double y) -> engine::entity& { return g.create<dirt>(x, y); }},
    };
    for (const row& r : rows) {
        // The piece starts 5 inside the left edge and heads left at 8, so its first step takes it
        // out, to about 997 with the edge at 1000. Confetti loses 1.2 to friction, but the 6.8
        // left still crosses.
        engine::entity& e = r.make(g.view().x + 5, surface() - 100);
        e.motion_set(180, 8);
        const engine::handle id = e.id();
        h.frames(2);
        EXPECT_EQ(g.find(id), nullptr) << r.what;
    }
}

TEST_F(effects_field, confetti_brakes_hard_then_floats_down_at_its_top_speed) {
    confetti& c = g.create<confetti>(mid_x(), surface() - 150);
    c.motion_set(90, 9);
    const engine::handle id = c.id();
    EXPECT_TRUE(c.maxspeed == 1 || c.maxspeed == 2 || c.maxspeed == 3);
    h.frames(1);
    EXPECT_NEAR(c.speed(), 9 - 1.2 - 0.2, 1e-9);  // friction, then gravity against it
    // Follows the piece until it lands, or for 60 frames at most. The handle is checked before
    // each frame so that c is not read after the piece is gone.
    for (int i = 0; i < 60 && c.landed < 0.5; ++i) {
        ASSERT_NE(g.find(id), nullptr);
        h.frames(1);
        // The cap only holds once braking is over, since the piece starts at 9, far above it. The
        // extra 0.2 allows for one frame of gravity on top of maxspeed.
        if (c.braking < 0.5) {
            EXPECT_LE(c.speed(), c.maxspeed + 0.2 + 1e-9);
        }
    }
    EXPECT_EQ(c.braking, 0);
    EXPECT_EQ(c.friction, 0);
}

TEST_F(effects_field, a_dirt_clod_is_gone_the_moment_it_drops_below_the_surface) {
    dirt& d = g.create<dirt>(mid_x(), surface() - 1);
    // Starting 1 above the line at half a pixel a frame, the clod is still above it after the
    // first frame. Even with no added pull it is past the line by the third.
    d.motion_set(270, 0.5);
    const engine::handle id = d.id();
    h.frames(1);
    EXPECT_NE(g.find(id), nullptr);  // just above the line
    h.frames(2);
    EXPECT_EQ(g.find(id), nullptr);
}

// --- explosions ----------------------------------------------------------------------------

struct explosion_case {
    // One row of expected settings. count is per emitter, and fire and smoke each burst that many,
    // so 60 means 120 particles in the system. life_max belongs to the fire, and fire_brake is the
    // change of its speed per step, hence negative.
    const char* what;
    std::function<explosion_effect&(game&, double, double)> make;
    platform::rgb fire;
    double dir_max, depth, count, life_max, fire_speed_max, smoke_speed_max, fire_brake;
};

// Wraps create<T> for one explosion type and returns it as the shared base, so the table can hold
// different types in one column.
template <class T>
std::function<explosion_effect&(game&, double, double)> maker() {
    return [](game& gm, double x, double y) -> explosion_effect& { return gm.create<T>(x, y); };
}

TEST_F(effects_field, every_explosion_bursts_its_own_fire_and_smoke_and_is_gone_in_90_frames) {
    // The bullet explosion scales with this level. At level 1 its factor is 1, so the plain 30,
    // 25, 10 and 1 in its row hold.
    g.g.saved.upgrades[borvash::ability::shoot].level = 1;
    const explosion_case cases[] = {
        {"explosion", maker<explosion>(), explosion_orange, 180, 0, 60, 50, 20, 2, -2},
        {"hal", maker<explosion_hal>(), explosion_green, 180, 0, 60, 50, 20, 2, -2},
        {"in", maker<explosion_in>(), explosion_orange, 360, -4, 60, 50, 20, 2, -2},
        {"in hal", maker<explosion_in_hal>(), explosion_green, 360, -4, 60, 50, 20, 2, -2},
        {"big", maker<explosion_big>(), explosion_orange, 180, 0, 60, 100, 20, 3, -1.5},
        {"bullet", maker<bulletexplosion>(), explosion_orange, 360, 0, 30, 25, 10, 1, -2},
    };
    g.g.saved.effects = 0;  // explosions show whatever the setting
    g.g.saved.sounds = 1;
    // Tests register no sounds; a silent stand-in lets the test count what plays.
    platform::pcm_sound quiet;
    quiet.samples.assign(4410, 0);
    g.sounds().add("snd_explosion", quiet);
    const int bang = g.sounds()[g.sound("snd_explosion")].device_handle;
    for (const explosion_case& c : cases) {
        // Plays add up over the whole loop, so each case compares against the count taken just
        // before it.
        const int heard = h.audio.plays(bang);
        // Heard only near the view.
        c.make(g, g.view().x + 900, surface() - 100);
        EXPECT_EQ(h.audio.plays(bang), heard) << c.what;
        explosion_effect& e = c.make(g, mid_x(), surface() - 100);
        EXPECT_EQ(h.audio.plays(bang), heard + 1) << c.what;
        // The system number and the handle are copied now because e must not be read once the
        // explosion has ended, while both are needed for the last checks.
        const int ps = e.ps;
        const engine::handle id = e.id();
        auto& pw = g.particles();
        ASSERT_TRUE(pw.system_exists(ps)) << c.what;
        EXPECT_EQ(pw.count(ps), static_cast<std::size_t>(2 * c.count)) << c.what;
        EXPECT_EQ(pw.systems()[static_cast<std::size_t>(ps)].depth, c.depth) << c.what;
        const engine::particle_type& fire = pw.type(e.fire_type);
        const engine::particle_type& smoke = pw.type(e.smoke_type);
        EXPECT_EQ(fire.colour.r, c.fire.r) << c.what;
        EXPECT_EQ(fire.colour.g, c.fire.g) << c.what;
        EXPECT_TRUE(fire.additive) << c.what;
        EXPECT_FALSE(smoke.additive) << c.what;
        EXPECT_EQ(smoke.colour.r, 64) << c.what;
        EXPECT_EQ(fire.dir_min, 0) << c.what;
        // Directions from 0 to 180 cover only the upper half, so those bursts leave the ground
        // upwards, while 360 throws fire all round.
        EXPECT_EQ(fire.dir_max, c.dir_max) << c.what;
        EXPECT_EQ(fire.life_max, c.life_max) << c.what;
        EXPECT_EQ(fire.speed_max, c.fire_speed_max) << c.what;
        EXPECT_EQ(fire.speed_incr, c.fire_brake) << c.what;
        EXPECT_EQ(fire.size_incr, 0.005) << c.what;
        EXPECT_EQ(smoke.speed_max, c.smoke_speed_max) << c.what;
        EXPECT_EQ(smoke.speed_incr, 0) << c.what;
        for (const engine::particle_type* t : {&fire, &smoke}) {
            EXPECT_EQ(t->gravity, 0.05) << c.what;
            EXPECT_EQ(t->gravity_dir, 270) << c.what;
            EXPECT_EQ(t->alpha_start, 1) << c.what;
            EXPECT_EQ(t->alpha_end, 0) << c.what;
            EXPECT_EQ(t->orient_max, 360) << c.what;
        }
        // The burst fills the emitter image's rectangle around the explosion.
        double left = 1e9, right = -1e9;
        for (const auto& p : pw.systems()[static_cast<std::size_t>(ps)].parts) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
        EXPECT_GE(left, mid_x() - e.sprite_width() / 2) << c.what;
        EXPECT_LE(right, mid_x() + e.sprite_width() / 2) << c.what;
        // Staying inside the rectangle would also be true of particles all born at one point, so
        // they must spread over more than half of its width as well.
        EXPECT_GT(right - left, e.sprite_width() / 2) << c.what;
        // The explosion lives through frame 89 and ends in frame 90, taking its particle system
        // along. That holds for the big one too, whose fire may have a life of up to 100: whatever
        // is left goes with the system.
        h.frames(89);
        EXPECT_NE(g.find(id), nullptr) << c.what;
        h.frames(1);
        EXPECT_EQ(g.find(id), nullptr) << c.what;
        EXPECT_FALSE(pw.system_exists(ps)) << c.what;
    }
}

TEST_F(effects_field, explosions_give_back_their_particle_types_when_they_end_or_the_room_does) {
    auto& pw = g.particles();
    const std::size_t before = pw.live_types();
    for (int i = 0; i < 50; ++i)
        g.create<explosion_big>(mid_x(), surface() - 100);
    // Each explosion owns two particle types, one for fire and one for smoke, so 50 of them add
    // 100.
    EXPECT_EQ(pw.live_types(), before + 100);
    h.frames(91);
    EXPECT_EQ(pw.live_types(), before);
    g.create<explosion>(mid_x(), surface() - 100);
    // An inactive explosion does not reach its own end by running frames, so its types have to
    // come back through the room change instead.
    g.create<explosion>(mid_x(), surface() - 100).set_active(false);  // frozen, as under pause
    g.goto_room(g.rooms.menu);
    h.frames(1);
    EXPECT_EQ(pw.live_types(), before);
}

TEST_F(effects_field, a_bullet_explosion_grows_with_the_shooting_level) {
    // particles counts fire and smoke together, each being 30 * k rounded. At level 2 that is
    // 37.5, which rounds to the even 38 and gives 76. Level 0 behaves like level 1, and levels
    // above 4 keep the factor 1.75.
    struct row {
        double level, k;
        std::size_t particles;
    };
    // 30 x 1.75 = 52.5 bursts 52 (a half rounds to even).
    for (const row& r : {row{0, 1, 60}, row{1, 1, 60}, row{2, 1.25, 76}, row{3, 1.5, 90},
                         row{4, 1.75, 104}, row{9, 1.75, 104}}) {
        // The level must be set before the explosion is created, because the burst and its types
        // are already complete when create returns.
        g.g.saved.upgrades[borvash::ability::shoot].level = r.level;
        EXPECT_EQ(bulletexplosion_k(r.level), r.k);
        bulletexplosion& e = g.create<bulletexplosion>(mid_x(), surface() - 100);
        const auto& pw = g.particles();
        EXPECT_EQ(pw.count(e.ps), r.particles) << r.level;
        const engine::particle_type& fire = g.particles().type(e.fire_type);
        EXPECT_DOUBLE_EQ(fire.speed_min, 2.5 * r.k);
        EXPECT_DOUBLE_EQ(fire.speed_max, 10 * r.k);
        EXPECT_DOUBLE_EQ(fire.life_min, 12.5 * r.k);
        EXPECT_DOUBLE_EQ(fire.life_max, 25 * r.k);
        EXPECT_DOUBLE_EQ(fire.size_min, r.k);
        EXPECT_DOUBLE_EQ(fire.size_max, 1.25 * r.k);
        EXPECT_DOUBLE_EQ(g.particles().type(e.smoke_type).speed_max, r.k);
        e.remove();
        h.frames(1);
    }
}

TEST_F(effects_field, a_big_explosion_shakes_the_screen_only_near_the_worm) {
    camera& cam = g.create<camera>(0, 0);
    player& p = head();
    p.set_active(true);
    struct row {
        double distance;
        bool shakes;
        double back;
    };
    // back falls with distance as 0.5 - distance / 1500, so 300 away gives 0.3. The limit is
    // strict: 399 still shakes and 400 does not. The back column is only read for rows that shake.
    for (const row& r : {row{0, true, 0.5}, row{300, true, 0.3}, row{399, true, 0.5 - 399 / 1500.0},
                         row{400, false, 0}, row{500, false, 0}}) {
        // Cleared before every explosion, so that values left by the previous row cannot pass for
        // this one's.
        cam.shake = 0;
        cam.back = -1;
        g.create<explosion_big>(p.x + r.distance, p.y);
        EXPECT_EQ(cam.shake > 0, r.shakes) << r.distance;
        if (!r.shakes) continue;
        EXPECT_EQ(cam.shake, 18) << r.distance;
        EXPECT_EQ(cam.intensity, 16) << r.distance;
        EXPECT_NEAR(cam.back, r.back, 1e-9) << r.distance;
    }
}

// --- Halloween -----------------------------------------------------------------------------

TEST_F(effects_field, halloween_looks_follow_the_equipped_theme_not_the_images) {
    struct row {
        double theme;
        bool green;
    };
    for (const row& r : {row{2, true}, row{0, false}, row{6, false}, row{1, false}}) {
        g.g.saved.theme = r.theme;
        EXPECT_EQ(halloween_equipped(g), r.green) << r.theme;
        bomb_explosion(g, mid_x(), surface());
        bomb_explosion_in(g, mid_x(), surface() + 50);
        // The four types are counted apart, since a green explosion must not also show up as a
        // plain one. They are cleared together through their common base at the end of the round.
        EXPECT_EQ(g.count<explosion_hal>(), r.green ? 1 : 0) << r.theme;
        EXPECT_EQ(g.count<explosion_in_hal>(), r.green ? 1 : 0) << r.theme;
        EXPECT_EQ(g.count<explosion>(), r.green ? 0 : 1) << r.theme;
        EXPECT_EQ(g.count<explosion_in>(), r.green ? 0 : 1) << r.theme;
        g.remove_all<explosion_effect>();
        h.frames(1);
    }
}

TEST_F(effects_field, flying_parts_fly_up_spin_and_sink_256_below_the_surface) {
    const int img = g.image("spr_parts_car");
    ASSERT_GE(img, 0);
    int fewest = 100, most = 0;
    for (int i = 0; i < 40; ++i) {
        flying_parts(g, mid_x(), surface() - 10, img);
        const int n = g.count<explosionparts>();
        fewest = std::min(fewest, n);
        most = std::max(most, n);
        g.each<explosionparts>([&](explosionparts& e) {
            EXPECT_EQ(e.sprite_index, img);
            EXPECT_TRUE(e.image_index >= 0 && e.image_index <= 4);
            EXPECT_TRUE(e.direction() >= 0 && e.direction() <= 179);
            EXPECT_TRUE(e.speed() >= 3 && e.speed() <= 7);
            EXPECT_TRUE(e.spin >= -2 && e.spin <= 1);
            EXPECT_EQ(e.gravity, 0.3);
            EXPECT_EQ(e.gravity_direction, 270);
        });
        // The pieces of the last round are kept, so that one of them can be steered by hand below.
        if (i < 39) g.remove_all<explosionparts>();
        h.frames(1);
    }
    EXPECT_EQ(fewest, 5);
    EXPECT_EQ(most, 14);
    explosionparts& e = g.first<explosionparts>() ? *g.first<explosionparts>()
                                                  : g.create<explosionparts>(mid_x(), surface());
    e.x = mid_x();
    e.y = surface() + 200;
    // With speed and gravity both at zero the part stays where y puts it, so the next frames show
    // only the spin and the depth limit.
    e.motion_set(270, 0);
    e.spin = 1;
    e.gravity = 0;
    const double angle = e.image_angle;
    const engine::handle id = e.id();
    h.frames(1);
    EXPECT_EQ(e.image_angle, angle + 1);
    e.y = surface() + 256;
    h.frames(1);
    EXPECT_NE(g.find(id), nullptr);  // exactly 256 below still falls on
    e.y = surface() + 257;
    h.frames(1);
    EXPECT_EQ(g.find(id), nullptr);
}

// --- egg splash, shield, skeletons ---------------------------------------------------------

TEST_F(effects_field, an_egg_splash_stays_opaque_two_seconds_then_fades_out_and_stays) {
    // The checks fall on frames 119, 129, 139 and 169. Alpha loses 0.05 a frame from frame 120 on,
    // so ten frames bring it to 0.5 and twenty to 0. The last 30 frames show that it stops there
    // and the splash is not removed.
    eggs_splash& s = g.create<eggs_splash>(mid_x(), surface() + 100);
    const engine::handle id = s.id();
    EXPECT_GE(s.sprite_index, 0);
    h.frames(119);
    EXPECT_EQ(s.image_alpha, 1);
    h.frames(10);  // the two seconds end in frame 120, which already fades
    EXPECT_NEAR(s.image_alpha, 0.5, 1e-9);
    h.frames(10);
    EXPECT_EQ(s.image_alpha, 0);
    h.frames(30);
    EXPECT_EQ(s.image_alpha, 0);
    EXPECT_NE(g.find(id), nullptr);
}

TEST_F(effects_field, the_shield_flash_rides_on_the_head_and_fades_in_its_last_half_second) {
    player& p = head();
    p.set_active(true);
    // Created away from the head on purpose, so the first frame has to move it there. It lives 60
    // frames: opaque for 30, at half alpha after 45, still present after 59 and gone after one
    // more.
    shield& s = g.create<shield>(0, 0);
    const engine::handle id = s.id();
    h.frames(1);
    EXPECT_EQ(s.x, p.x);
    EXPECT_EQ(s.y, p.y);
    h.frames(29);
    EXPECT_EQ(s.image_alpha, 1);
    h.frames(15);
    EXPECT_NEAR(s.image_alpha, 0.5, 1e-9);
    EXPECT_EQ(s.x, p.x);
    h.frames(14);
    ASSERT_NE(g.find(id), nullptr);
    h.frames(1);
    EXPECT_EQ(g.find(id), nullptr);
}

TEST_F(effects_field, no_two_skeletons_overlap) {
    // The first three lie within 10 of each other and the fourth is far off. One of the cluster
    // and the lone one remain, which makes 2.
    g.create<skeleton>(1500, surface() + 200);
    g.create<skeleton>(1505, surface() + 205);
    g.create<skeleton>(1510, surface() + 200);
    g.create<skeleton>(2500, surface() + 200);
    h.frames(1);
    EXPECT_EQ(g.count<skeleton>(), 2);
    g.each<skeleton>([](skeleton& s) { EXPECT_EQ(s.image_speed, 0); });
}

}  // namespace
