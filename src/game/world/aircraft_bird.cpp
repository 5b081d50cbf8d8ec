// The bird: small prey that bobs low over the ground and dies at almost any touch.
#include <algorithm>

#include "engine/numbers.h"
#include "game/run/control.h"
#include "game/run/player.h"
#include "game/world/aircraft.h"
#include "game/world/effects_api.h"
#include "game/world/projectiles.h"
#include "game/world/shots.h"
#include "game/world/vehicles.h"

namespace borvash {

using engine::gt;
using engine::truthy;

namespace {
constexpr double bird_height = 128;  // above the surface
constexpr double bird_anim = 0.5;
}  // namespace

void bird1::create() {
    engine::random_source& r = G().rng();
    sprite_index = picture(kind().body);
    image_speed = bird_anim;
    flightspeed = r.choose({1.0, 1.1, 1.2, 1.3, 1.4, 1.5});
    dir = r.choose({-1.0, 1.0});
    flyheight = gv().run.erdheight - bird_height;
    y = flyheight;
    bobmax = flightspeed / 2;
    on_collision(&bird1::hit_player);
    on_collision(&bird1::hit_bulletkill);
    on_collision(&bird1::hit_playerbullet);
    on_collision(&bird1::hit_stone);
    on_collision(&bird1::hit_car1);
    on_collision(&bird1::hit_car);
}

void bird1::step() {
    set_hspeed(flightspeed * dir);
    // Rising then sinking in one frame: the turn-around frame already sinks.
    if (truthy(rising)) {
        if (gt(y, flyheight - bob_half)) {
            bob = std::min(bob + bob_acc, bobmax);
            y -= bob;
        } else {
            y = flyheight - bob_half + 1;
            rising = 0;
            bob = 0;
        }
    }
    if (!truthy(rising)) {
        if (engine::lt(y, flyheight + bob_half)) {
            bob = std::min(bob + bob_acc, bobmax);
            y += bob;
        } else {
            y = flyheight + bob_half - 1;
            rising = 1;
            bob = 0;
        }
    }
    image_xscale = gt(hspeed(), 0) ? 1 : -1;
    const double half = sprite_width() / 2;
    if (x < -half || x > G().room_width() + half) remove();
}

void bird1::die(bool squish, int squishes) {
    if (!alive()) return;
    remove();
    bloodcreate(G(), x, y);
    scoreadd(G(), kind().points);
    if (squish)
        for (int i = 0; i < squishes; ++i)
            G().snd_play(G().sound("snd_squish"));
}

void bird1::hit_player(player&) {
    gv().run.health += gv().run.helthperunit;
    die(false, 0);
    G().snd_play(G().sound("snd_eat"));
}

void bird1::hit_bulletkill(bulletkill&) {
    die(false, 0);
}

void bird1::hit_playerbullet(playerbullet& b) {
    b.remove();
}

void bird1::hit_stone(stone& s) {
    if (gt(s.speed(), 1)) die(true, 1);
}

// A standing car rolled fast enough kills it, thrown or not.
void bird1::hit_car1(car1& c) {
    if (gt(c.speed(), 1)) die(false, 0);
}

// Only a thrown car kills it, with as many squishes as the car's crunch.
void bird1::hit_car(car& c) {
    if (gt(c.speed(), 1) && truthy(c.touched)) die(true, c.kind().crunch);
}

}  // namespace borvash
