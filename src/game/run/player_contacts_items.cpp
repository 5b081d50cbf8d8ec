// The worm against the small things: stones it throws, pick-ups it swallows, and the bullets
// and bombs that hurt it.
#include <algorithm>
#include <cmath>

#include "engine/geometry.h"
#include "engine/numbers.h"
#include "game/run/control.h"
#include "game/run/player_contacts.h"
#include "game/world/effects.h"
#include "game/world/pickups.h"
#include "game/world/pickup_notes.h"
#include "game/world/projectiles.h"

namespace borvash {

using engine::gt;
using engine::truthy;

namespace {

void coin_popup(game& g, double x, double y, double amount, bool coin_icon) {
    coinsadd& c = g.create<coinsadd>(x, y);
    c.add = amount;
    c.image = coin_icon ? 0 : 1;
}

// A copy of the swallowed thing fades where it lay.
void eaten_copy(game& g, const engine::entity& e) {
    objectsaten& o = g.create<objectsaten>(e.x, e.y);
    o.sprite_index = e.sprite_index;
    o.image_index = e.image_index;
    o.image_speed = 0;
    o.image_angle = e.image_angle;
    o.image_xscale = e.image_xscale;
    o.image_yscale = e.image_yscale;
}

void pickup_sound(game& g) {
    g.snd_play(g.sound("snd_pickup"));
}

void hurt(player& p, double damage) {
    p.gv().run.health -= damage;
}

// A bomb blows up on the worm: the shield takes it if charged.
void bomb_hit(player& p) {
    if (!truthy(p.shieldup)) {
        hurt(p, p.bombdamage);
        return;
    }
    p.shieldup = 0;
    p.G().create<shield>(p.x, p.y);
}

// Gap from a point to the head's collision box (0 inside it).
double gap_to_box(const player& p, double px, double py) {
    engine::rect b;
    if (!p.bbox(b)) return engine::point_distance(p.x, p.y, px, py);
    const double dx = std::max({b.left - px, 0.0, px - b.right});
    const double dy = std::max({b.top - py, 0.0, py - b.bottom});
    return std::hypot(dx, dy);
}

}  // namespace

void worm_contact(player& p, stone& e) {
    if (gt(p.speed(), p.minspeed) && engine::lt(p.vspeed(), 0) && !truthy(p.erdetouched) &&
        !truthy(e.touched))
        e.motion_set(fling_direction(p), p.speed() + p.G().rng().random(p.hitstrength));
    // Once a stone has been hit the dirt flies wilder for the rest of the run.
    p.dirtstrength = dirt_after_stone_strength;
    p.dirtdir = dirt_after_stone_dir;
}

void worm_contact(player& p, material& e) {
    game& g = p.G();
    coin_popup(g, e.x, e.y, e.worth, true);
    eaten_copy(g, e);
    p.gv().saved.allcoins += e.worth;
    e.remove();
    pickup_sound(g);
}

void worm_contact(player& p, gem& e) {
    game& g = p.G();
    coin_popup(g, e.x, e.y, e.worth, false);
    eaten_copy(g, e);
    scoreadd(g, e.worth);
    e.remove();
    p.gv().saved.gemscollected += 1;
    pickup_sound(g);
}

void worm_contact(player& p, ballon& e) {
    coin_popup(p.G(), e.x, e.y, ballon_popup_coins, true);
    // Bursting pays the coins, counts it and pops.
    e.burst();
}

void worm_contact(player& p, mysterybox& e) {
    p.gv().saved.mysteryboxen += 1;
    eaten_copy(p.G(), e);
    e.remove();
}

void worm_contact(player& p, eggs& e) {
    globals& v = p.gv();
    v.run.health += egg_health[upgrade_index(v.saved.upgrades[ability::eggs].level)];
    v.saved.eggseaten += 1;
    if (truthy(v.saved.effects)) p.G().create<eggs_splash>(e.x, e.y);
    e.remove();
}

void worm_contact(player& p, bullet1& e) {
    hurt(p, p.pistolebulletdamage);
    e.remove();
}
void worm_contact(player& p, bullet2& e) {
    hurt(p, p.shotgunbulletdamage);
    e.remove();
}
void worm_contact(player& p, bullet3& e) {
    hurt(p, p.machinegubulletdamage);
    e.remove();
}
void worm_contact(player& p, bullet4& e) {
    hurt(p, p.panzerdamage);
    e.remove();
}

void worm_contact(player& p, bomb& e) {
    if (!engine::lt(engine::point_distance(p.x, p.y, e.x, e.y), bomb_reach)) return;
    bomb_hit(p);
    e.remove();
}

void worm_contact(player& p, bomb2& e) {
    if (!engine::lt(gap_to_box(p, e.x, e.y), bomb_reach)) return;
    bomb_hit(p);
    e.remove();
}

void worm_contact(player&, bomb3& e) {
    // Electro bombs hurt by being near, not by touch.
    e.remove();
}

}  // namespace borvash
