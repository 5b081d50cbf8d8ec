// The cars: the standing car of the layout, and the farmer's, police and armoured cars that
// drive to a stop, brake and let their people out.
#include "engine/numbers.h"
#include "game/run/control.h"
#include "game/world/projectiles.h"
#include "game/world/shots.h"
#include "game/world/vehicles.h"
#include "game/world/vehicles_effects.h"

namespace borvash {

// --- car1 -------------------------------------------------------------------------------

void car1::create() {
    sprite_index = G().image("spr_car1");
    image_speed = 0;
    image_index = 0;
    y = standing_y();
    roll_spin(true);
    on_collision(&car1::hit_stone);
}

// Unlike the cars that drive, this one turns back at the room's sides and floor and is not removed
// for leaving the room.
void car1::step() {
    if (engine::truthy(destroyed)) set_hspeed(0);
    thrown_flight(false);
    bounce_inside_room();
}

void car1::timer(int n) {
    if (n == removal_timer) finish();
}

// The picture is set on each hit faster than 1, but wreck() answers true only on the hit that
// makes the wreck, so later stones score nothing.
void car1::hit_stone(stone& s) {
    if (!engine::gt(s.speed(), 1)) return;
    show_wreck();
    if (wreck()) score_kill(G(), kind());
}

// --- cars that drive --------------------------------------------------------------------

void car::create() {
    engine::random_source& r = G().rng();
    sprite_index = picture(kind().body);
    y = standing_y();
    image_speed = 0.1;
    // The braking point lies from 128 left to 127 right of the start: a car made at x = 1000 gets
    // 872 to 1127, and drives toward that side.
    position = x - 128 + r.floor_random(256);
    site = position < x ? 1 : 0;
    const double v = 2 + r.random(2);
    if (engine::truthy(site)) {
        set_hspeed(-v);
        image_xscale = -1;
    } else {
        set_hspeed(v);
        image_xscale = 1;
    }
    // Listing 1 and 2 twice makes each of them twice as likely as 3.
    occupants = r.choose({1.0, 2.0, 1.0, 2.0, 3.0});
    roll_spin(false);
    on_collision(&car::hit_stone);
    on_collision(&car::hit_playerbullet);
    on_collision(&car::hit_bulletkill);
}

void car::step() {
    if (engine::truthy(destroyed)) set_hspeed(0);
    thrown_flight(falls_straight());
    const bool thrown = engine::truthy(touched);
    // The window is 8 wide and a car covers less than 4 a frame, so it cannot jump over it.
    // Braking only begins here: from speed 3, at 0.05 a frame, the car rolls on for about 60
    // frames and 90 units.
    if (!thrown && std::abs(x - position) < 4) stay = 1;
    if (engine::truthy(stay) && !thrown && !engine::truthy(stayfinish)) {
        // Brake toward 0; the frame it reaches or passes 0 the car stands.
        double v = hspeed();
        v = v > 0 ? v - slowdown : v + slowdown;
        const bool was_right = hspeed() > 0;
        // From speed 0.03 the next value would be -0.02, so a change of sign counts as standing
        // and the car never rolls backward. A car wrecked while braking has speed 0 already and
        // stands at once.
        if (engine::eq(hspeed(), 0) || (was_right ? engine::le(v, 0) : engine::ge(v, 0))) {
            set_hspeed(0);
            stayfinish = 1;
            image_speed = 0;
        } else {
            set_hspeed(v);
        }
    }
    // Runs in the same frame the car comes to stand, and createcount keeps it from running again.
    // A car thrown before it stood never gets here.
    if (engine::truthy(stayfinish) && createcount < occupants) {
        const double w = sprite_width();
        // On the surface line, even beside a wreck whose image stands taller or lower.
        const double ground = gv().run.erdheight;
        while (createcount < occupants) {
            spawn(G(), kind().occupant, x - w / 2 + G().rng().floor_random(w), ground);
            createcount += 1;
        }
    }
    if (outside_room()) remove();
}

void car::timer(int n) {
    if (n == removal_timer) finish();
}

void car::finish() {
    remove();
    vehicle_blowup(G(), x, y, kind().parts);
}

void car::hit_stone(stone& s) {
    if (!engine::gt(s.speed(), 1)) return;
    show_wreck();
    if (wreck()) score_kill(G(), kind());
}

void car::hit_playerbullet(playerbullet& b) {
    if (!engine::truthy(touched)) b.remove();
}

// Points are paid when the blast flings the car; the landing in thrown_flight() drops the answer
// of wreck() and adds none. The touched test keeps further blasts from flinging it and paying
// again.
void car::hit_bulletkill(bulletkill&) {
    if (engine::truthy(touched)) return;
    engine::random_source& r = G().rng();
    motion_set(45 + r.floor_random(90), 3 + r.random(2));
    touched = 1;
    score_kill(G(), kind());
}

void car::draw() {
    draw_body();
}

// Farmers ride on the back of their car until it stops.
void car2::draw() {
    const bool riding =
        !engine::truthy(stayfinish) && !engine::truthy(destroyed) && !engine::truthy(touched);
    const world_kind* rider = world_kind_named(kind().occupant);
    const int riders = rider ? picture(rider->body) : -1;
    if (riding && riders >= 0) {
        // Facing right gives -1, so at x = 500 the riders are placed at 470, 480 and 490. They are
        // drawn before the body, which covers them where they overlap.
        const double back = -image_xscale;
        auto& d = G().draw();
        d.sprite_ext(riders, 0, x + 30 * back, y + 16, image_xscale, 1, 0, platform::c_white, 1);
        if (occupants > 1.5) {
            d.sprite_ext(riders, 0, x + 20 * back, y + 16, image_xscale, 1, 0, platform::c_white,
                         1);
            d.sprite_ext(riders, 0, x + 10 * back, y + 16, image_xscale, 1, 0, platform::c_white,
                         1);
        }
    }
    draw_body();
}

}  // namespace borvash
