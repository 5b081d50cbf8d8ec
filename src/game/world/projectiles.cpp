// Enemy bullets and bombs: straight short-lived shots, and bombs that fall, come to rest on or
// in the earth and go off after their fuse.
#include "game/world/projectiles.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "game/world/effects.h"
#include "game/world/effects_api.h"

namespace borvash {

using engine::truthy;

namespace {
constexpr double bomb_anim = 0.3;
constexpr double surface_rest = 8;  // a surface bomb lies this far above the line
constexpr double sink_speed = 2;
constexpr double drag = 0.5;
constexpr double earth_depth = 500;
}  // namespace

// --- bullets --------------------------------------------------------------------------------

void enemy_bullet::create() {
    sprite_index = image();
    image_speed = 0;
    set_speed(bullet_speed);
    alarm[life_timer] = life();
}

void enemy_bullet::step() {
    const bool in_earth = y > gv().run.erdheight;
    const bool out = x < 0 || y < 0 || x > G().room_width() || y > G().room_height();
    if (in_earth || out) remove();
}

void enemy_bullet::timer(int n) {
    if (n == life_timer) remove();
}

int bullet1::image() const {
    return G().pictures["bullet1sprite"];
}
int bullet2::image() const {
    return G().pictures["bullet2sprite"];
}
int bullet3::image() const {
    return G().pictures["bullet3sprite"];
}
int bullet4::image() const {
    return G().pictures["bullet4sprite"];
}

void bullet4::destroyed() {
    G().create<explosion_in>(x, y);
}

// --- bombs ----------------------------------------------------------------------------------

void falling_bomb::create() {
    sprite_index = image();
    image_speed = bomb_anim;
}

void falling_bomb::step() {
    const double surface = gv().run.erdheight;
    if (y > surface) {
        gravity = 0;
        set_hspeed(0);
        if (!burrows()) {
            // Resting means still: a bomb left with its fall speed would bob through the line.
            y = surface - surface_rest;
            set_vspeed(0);
        } else if (y < surface + d) {
            set_vspeed(sink_speed);
        } else {
            y = surface + d;
            set_vspeed(0);
        }
        if (!truthy(ok)) {
            alarm[fuse_timer] = fuse();
            ok = 1;
        }
    }
    const double h = hspeed();
    if (engine::ge(h, 1)) {
        set_hspeed(h - drag);
    } else if (engine::le(h, -1)) {
        set_hspeed(h + drag);
    }
    if (std::fabs(hspeed()) < 1) set_hspeed(0);
}

void falling_bomb::timer(int n) {
    if (n == fuse_timer) remove();
}

void falling_bomb::destroyed() {
    explode();
}

int bomb::image() const {
    return G().pictures["bomb"];
}
void bomb::explode() {
    bomb_explosion(G(), x, y);
}

int bomb2::image() const {
    return G().pictures["bomb2"];
}
void bomb2::create() {
    falling_bomb::create();
    // Deep enough to be in the earth, shallow enough to stay above the room's floor.
    const double h = sprite_height();
    const double span = std::max(1.0, earth_depth - h * 3);
    d = h * 1.5 + G().rng().floor_random(span);
}
void bomb2::explode() {
    bomb_explosion_in(G(), x, y);
}

int bomb3::image() const {
    return G().pictures["bomb3"];
}
void bomb3::create() {
    falling_bomb::create();
    d = 80 + G().rng().floor_random(340);
    marker = G().image("spr_bomb3_target");
}
void bomb3::explode() {
    bomb_explosion_in(G(), x, y);
}

void bomb3::draw() {
    engine::entity::draw();
    if (engine::eq(vspeed(), 0)) {
        G().draw().sprite(G().pictures["bomb3radius"], image_index, x, y);
    } else if (y > gv().run.erdheight) {
        G().draw().sprite(marker, 0, x, gv().run.erdheight + d);
    }
}

// --- stones ---------------------------------------------------------------------------------

namespace {
double stone_spin(engine::random_source& r) {
    return 4 - r.floor_random(8);
}
}  // namespace

void stone::create() {
    engine::random_source& r = G().rng();
    sprite_index = G().pictures["stonesprite"];
    image_speed = 0;
    const int frames = image_number();
    image_index = frames > 0 ? r.floor_random(frames) : 0;
    gravity = 0.2;
    gravity_direction = 270;
    touched = 0;
    angle = stone_spin(r);
    if (engine::eq(angle, 0)) angle = r.choose({-2.0, -1.0, 1.0, 2.0});
    on_collision(&stone::hit_bullet1);
    on_collision(&stone::hit_bullet2);
    on_collision(&stone::hit_bullet3);
}

void stone::step() {
    game& g = G();
    const double surface = gv().run.erdheight;
    // A stone just thrown from the line is on its way up, not landing.
    if (engine::ge(y, surface) && !engine::lt(vspeed(), 0)) {
        y = surface;
        set_speed(0);
        gravity = 0;
        touched = 0;
    } else {
        if (!truthy(touched)) {
            angle = stone_spin(g.rng());
            touched = 1;
        }
        gravity = 0.2;
        gravity_direction = 270;
    }
    if (engine::gt(speed(), 0)) image_angle += angle;
    bounce_inside_room();
}

// A stone shields against the light bullets; rockets fly on.
void stone::hit_bullet1(bullet1& b) {
    b.remove();
}
void stone::hit_bullet2(bullet2& b) {
    b.remove();
}
void stone::hit_bullet3(bullet3& b) {
    b.remove();
}

}  // namespace borvash
