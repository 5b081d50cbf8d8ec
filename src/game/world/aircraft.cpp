// The aircraft family: creation from the family table, the fall of a wreck and its crash, and
// the aircraft's side of being hit by the worm's blasts, a stone or a thrown vehicle.
#include "game/world/aircraft.h"

#include "engine/geometry.h"
#include "engine/numbers.h"
#include "game/run/control.h"
#include "game/run/generator.h"
#include "game/world/effects.h"
#include "game/world/effects_api.h"
#include "game/world/projectiles.h"
#include "game/world/shots.h"
#include "game/world/vehicles.h"

namespace borvash {

using engine::gt;
using engine::truthy;

namespace {

// Values of the equipped theme that blast_and() and helicopter1::create() compare against.
constexpr double halloween = 2, alien = 1;
constexpr double fall_gravity = 0.2;

constexpr double helicopter_alien_anim = 0.3;

// Spin of a falling wreck: -3..4, never 0.
double wreck_spin(engine::random_source& r) {
    // floor_random(8) gives 0 to 7, hence 4 down to -3. A 0 would leave the wreck hanging without
    // spin, so it is replaced by a draw from four small values.
    const double a = 4 - r.floor_random(8);
    return engine::eq(a, 0) ? r.choose({-2.0, -1.0, 1.0, 2.0}) : a;
}

}  // namespace

// --- the family ---------------------------------------------------------------------------

void aircraft::create() {
    engine::random_source& r = G().rng();
    const flight_rules& w = kind().flight;
    sprite_index = picture(kind().body);
    image_speed = w.anim;
    const int frames = image_number();
    image_index = w.random_frame && frames > 0 ? r.floor_random(frames) : 0;
    dir = r.choose({-1.0, 1.0});
    set_hspeed(r.choose({2.0, 3.0}) * dir);
    flyheight = gv().run.erdheight - (w.height_base + r.floor_random(w.height_span));
    y = flyheight;
    image_xscale = dir;  // the art faces right
    angle = wreck_spin(r);
    on_collision(&aircraft::hit_playerbullet);
    on_collision(&aircraft::hit_bulletkill);
    on_collision(&aircraft::hit_stone);
    on_collision(&aircraft::hit_thrown<car>);
    on_collision(&aircraft::hit_thrown<walker>);
    created();
}

void aircraft::step() {
    if (truthy(touched)) {
        sprite_index = picture(kind().wreck);
        if (gt(speed(), 0) && !truthy(destroyed)) image_angle += angle;
        if (gt(y, gv().run.erdheight)) {
            crash();
            return;
        }
        gravity = fall_gravity;
        gravity_direction = 270;
    }
    // Gone once wholly outside the room, over the top too: a wreck flung that high is lost.
    engine::rect b;
    if (!bbox(b)) b = {x, y, x, y};
    if (b.right < 0 || b.left > G().room_width() || b.bottom < 0 || b.top > G().room_height())
        remove();
}

void aircraft::timer(int n) {
    if (n == removal_timer) remove();
}

void aircraft::crash() {
    game& g = G();
    remove();
    g.create<bulletkill>(x, y);
    if (!engine::eq(gv().saved.theme, halloween)) {
        g.create<explosion>(x, y);
        return;
    }
    if (kind().parts.empty()) {
        bloodcreate(g, x, gv().run.erdheight);
        return;
    }
    engine::random_source& r = g.rng();
    const int parts = g.image(kind().parts);
    const int n = 5 + static_cast<int>(r.floor_random(10));
    for (int i = 0; i < n; ++i) {
        explosionparts& p = g.create<explosionparts>(x, y);
        p.sprite_index = parts;
        p.image_index = r.floor_random(5);
        p.image_speed = 0;
    }
}

void aircraft::bring_down(double kills) {
    const world_kind& k = kind();
    touched = 1;
    sprite_index = picture(k.wreck);
    scoreadd(G(), k.points);
    gv().run.killmeter += kills;
    if (k.prey.counter) gv().saved.*k.prey.counter += 1;
}

void aircraft::thrown_into(double other_speed) {
    if (!gt(other_speed, 1) || truthy(touched)) return;
    bring_down(kind().flight.by_thrown);
}

// The bullet itself only vanishes on an intact aircraft; the scoring and the fall come from a
// bulletkill. A wreck lets bullets pass.
void aircraft::hit_playerbullet(playerbullet& b) {
    if (!truthy(touched)) b.remove();
}

void aircraft::hit_bulletkill(bulletkill&) {
    if (truthy(touched)) return;
    const flight_rules& w = kind().flight;
    bring_down(w.by_blast + (w.random_victims ? G().rng().floor_random(50) : 0));
}

void aircraft::hit_stone(stone& s) {
    if (!gt(s.speed(), 1) || truthy(touched)) return;
    const flight_rules& w = kind().flight;
    bring_down(w.by_stone + (w.random_victims ? G().rng().floor_random(50) : 0));
}

template <class Vehicle>
void aircraft::hit_thrown(Vehicle& v) {
    thrown_into(v.speed());
}

// --- the kinds ------------------------------------------------------------------------------

void helicopter1::create() {
    aircraft::create();
    // The equipped theme, not the images: under Random it keeps the ordinary rotor.
    if (engine::eq(gv().saved.theme, alien)) image_speed = helicopter_alien_anim;
    // Leaning into its flight: counterclockwise flying left, clockwise flying right.
    const double tilt = G().rng().choose({12.0, 15.0, 18.0, 20.0});
    image_angle = dir < 0 ? tilt : -tilt;
}

namespace {
// Between 2 and 5 seconds in frames: (2 + 0) * 60 = 120 up to (2 + 3) * 60 = 300.
double bomb_delay(engine::random_source& r) {
    return (2 + r.random(3)) * 60;
}
}  // namespace

void plane2::create() {
    aircraft::create();
    engine::random_source& r = G().rng();
    const generator* s = G().first<generator>();
    // With no generator the wave counts as 0, which leaves only kinds 0 and 1 to draw from.
    const double welle = s ? s->welle : 0;
    // Electro bombs only in the late waves.
    bombkind = static_cast<int>(r.floor_random(gt(welle, 500) ? 3 : 2));
    alarm[bomb_timer] = bomb_delay(r);
}

void plane2::timer(int n) {
    // The base handles removal_timer; bomb_timer has a different number, so one call never does
    // both jobs.
    aircraft::timer(n);
    // A wreck returns before the alarm is set again, so its bombing ends for good.
    if (n != bomb_timer || truthy(touched)) return;
    drop_bomb();
    alarm[bomb_timer] = bomb_delay(G().rng());
}

void plane2::drop_bomb() {
    game& g = G();
    const double bx = x, by = y + 16;
    falling_bomb* b = nullptr;
    switch (bombkind) {
        case 1:
            b = &g.create<bomb2>(bx, by);
            break;
        case 2:
            b = &g.create<bomb3>(bx, by);
            break;
        default:
            b = &g.create<bomb>(bx, by);
            break;
    }
    // The bomb keeps the plane's horizontal speed and gains downward speed, so it falls in a curve
    // ahead of the drop point.
    b->set_hspeed(hspeed());
    b->gravity = 0.3;
    b->gravity_direction = 270;
}

void plane3::crash() {
    // So big that its fall shakes the screen; it leaves no blast.
    G().create<explosion_big>(x, y);
    // This override skips blast_and(), so it has to remove the wreck itself; step() would
    // otherwise crash it again on the next frame.
    remove();
}

}  // namespace borvash
