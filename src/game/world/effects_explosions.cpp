// The explosions: each bursts fire and smoke once from its own particle system and is gone,
// with its particles, after a second and a half.
#include <algorithm>
#include <cmath>

#include "engine/geometry.h"
#include "engine/numbers.h"
#include "game/run/camera.h"
#include "game/run/player.h"
#include "game/world/effects.h"

namespace borvash {

namespace {

constexpr double fire_growth = 0.005;
constexpr double big_shake_reach = 400;
constexpr double big_shake_frames = 0.3 * 60;
constexpr double big_shake_strength = 16;

// The full-size rows; the bullet explosion scales its row by k.
constexpr explosion_look rows[] = {
    // dirs      fire colour       fire smoke life     fire speed   smoke   size       images
    {0, 180, explosion_orange, 60, 60, 25, 50, 5, 20, -2, 1, 2, 1, 1.25, "spr_flame", "spr_smoke",
     0},
    {0, 180, explosion_green, 60, 60, 25, 50, 5, 20, -2, 1, 2, 1, 1.25, "spr_flame", "spr_smoke",
     0},
    {0, 360, explosion_orange, 60, 60, 25, 50, 5, 20, -2, 1, 2, 1, 1.25, "spr_flame", "spr_smoke",
     explosion_front_depth},
    {0, 360, explosion_green, 60, 60, 25, 50, 5, 20, -2, 1, 2, 1, 1.25, "spr_flame", "spr_smoke",
     explosion_front_depth},
    {0, 180, explosion_orange, 60, 60, 50, 100, 5, 20, -1.5, 1.5, 3, 1, 1.25, "spr_flame_big",
     "spr_smoke_big", 0},
    {0, 360, explosion_orange, 30, 30, 12.5, 25, 2.5, 10, -2, 0.5, 1, 1, 1.25, "spr_flame_small",
     "spr_smoke_small", 0},
};

}  // namespace

// Rounds to the nearest level, then adds a quarter for each level above the first: level 1 gives
// 1, level 3 gives 1.5, and 9 is held at 4 and gives 1.75.
double bulletexplosion_k(double shootupgrade) {
    const double level = std::clamp(std::floor(shootupgrade + 0.5), 1.0, 4.0);
    return 1 + (level - 1) * 0.25;
}

// The kind is an index into the rows, so their order must match explosion_kind_index; an index
// outside the table takes the nearest end row. The row is copied, so scaling never alters the
// table, and k counts for ex_bullet alone.
explosion_look explosion_row(int kind, double k) {
    explosion_look r = rows[std::clamp(kind, 0, static_cast<int>(std::size(rows)) - 1)];
    if (kind != ex_bullet) return r;
    // Directions, colours, brake and depth stay unscaled. With k = 1.5 the 30 flames become 45 and
    // their speed 2.5..10 becomes 3.75..15, still braked by -2.
    for (double* f : {&r.fire_count, &r.smoke_count, &r.life_min, &r.life_max, &r.fire_speed_min,
                      &r.fire_speed_max, &r.smoke_speed_min, &r.smoke_speed_max, &r.fire_size_min,
                      &r.fire_size_max})
        *f *= k;
    return r;
}

explosion_look explosion::look() const {
    return explosion_row(ex_normal);
}
explosion_look explosion_hal::look() const {
    return explosion_row(ex_hal);
}
explosion_look explosion_in::look() const {
    return explosion_row(ex_in);
}
explosion_look explosion_in_hal::look() const {
    return explosion_row(ex_in_hal);
}
explosion_look explosion_big::look() const {
    return explosion_row(ex_big);
}
explosion_look bulletexplosion::look() const {
    // create() asks for the look once, so the size is fixed by the shooting level at the moment of
    // the burst.
    return explosion_row(ex_bullet, bulletexplosion_k(gv().saved.upgrades[ability::shoot].level));
}

// Shared by all kinds: the virtual look() supplies the concrete kind's row, and everything below
// is built from it. The depth must be set before the particle system is created with it.
void explosion_effect::create() {
    game& g = G();
    const explosion_look l = look();
    sprite_index = g.image("spr_explosion_emitter");
    image_speed = 0;
    depth = l.depth;

    engine::particle_type fire;
    fire.image = g.image(l.fire_image);
    fire.size_min = l.fire_size_min;
    fire.size_max = l.fire_size_max;
    fire.size_incr = fire_growth;
    fire.colour = l.fire;
    fire.speed_min = l.fire_speed_min;
    fire.speed_max = l.fire_speed_max;
    fire.speed_incr = l.fire_brake;
    fire.dir_min = l.dir_min;
    fire.dir_max = l.dir_max;
    fire.gravity = explosion_gravity;
    fire.life_min = l.life_min;
    fire.life_max = l.life_max;
    fire.additive = true;
    fire.orient_max = 360;

    // Starts as a copy, so smoke shares the flames' directions, gravity, lifetime and random
    // orientation; only what differs is set below. A fire setting added after this line would not
    // reach the smoke.
    engine::particle_type smoke = fire;
    smoke.image = g.image(l.smoke_image);
    smoke.size_min = smoke.size_max = 1;
    smoke.size_incr = 0;
    smoke.colour = explosion_smoke;
    smoke.speed_min = l.smoke_speed_min;
    smoke.speed_max = l.smoke_speed_max;
    smoke.speed_incr = 0;
    smoke.additive = false;

    auto& pw = g.particles();
    ps = pw.create_system(depth, id());
    fire_type = pw.create_type(fire, ps);
    smoke_type = pw.create_type(smoke, ps);
    // The burst area is the emitter image's box centred on the entity; without that image it
    // shrinks to the single point x, y.
    const double hw = sprite_index >= 0 ? sprite_width() / 2 : 0;
    const double hh = sprite_index >= 0 ? sprite_height() / 2 : 0;
    // Smoke first, so the fire burns over it.
    pw.burst(ps, smoke_type, x - hw, y - hh, x + hw, y + hh, l.smoke_count, g.rng());
    pw.burst(ps, fire_type, x - hw, y - hh, x + hw, y + hh, l.fire_count, g.rng());
    g.snd_distance_play(g.sound("snd_explosion"), x, y);
    alarm[0] = explosion_frames;
}

void explosion_effect::timer(int n) {
    if (n == 0) remove();
}

// The handles return to -1, their value before creation, so none of them still names a destroyed
// system.
void explosion_effect::destroyed() {
    G().particles().destroy_system(ps);  // its types go with it
    ps = fire_type = smoke_type = -1;
}

// Adds a camera shake to the common burst when a worm head exists within 400 pixels. The last
// shake argument falls with distance: 0.5 at the centre, 0.3 at 300 pixels and about 0.23 at the
// edge of the reach.
void explosion_big::create() {
    explosion_effect::create();
    const player* head = G().first<player>();
    if (!head) return;
    const double dist = engine::point_distance(x, y, head->x, head->y);
    if (engine::lt(dist, big_shake_reach))
        screen_shake(G(), big_shake_frames, big_shake_strength, 0.5 - dist / 1500);
}

}  // namespace borvash
