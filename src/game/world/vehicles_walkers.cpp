// The tank and the robot: they walk about, stand and fire at the worm while it is out of the
// earth, and carry armour that a blast or a stone knocks off point by point.
#include "engine/numbers.h"
#include "game/run/control.h"
#include "game/run/player.h"
#include "game/world/projectiles.h"
#include "game/world/shots.h"
#include "game/world/vehicles.h"
#include "game/world/vehicles_effects.h"

namespace borvash {

namespace {

constexpr double stone_protection = 60;  // 1 second
constexpr double blast_protection = 18;  // 0.3 seconds

}  // namespace

// The subclass must set interval before calling this, because the first countdown is drawn from
// it: 0 to 149 frames for the tank.
void walker::create() {
    engine::random_source& r = G().rng();
    sprite_index = picture(kind().body);
    live = kind().armour.lives;
    y = standing_y();
    image_speed = 0;
    depth = r.choose({-1.0, -1.0, 1.0});
    shoottimer = r.floor_random(interval);
    roll_spin(false);
    alarm[walk_timer] = 1;
    gauge = gauge_image();
    on_collision(&walker::hit_stone);
    on_collision(&walker::hit_playerbullet);
    on_collision(&walker::hit_bulletkill);
}

void walker::step() {
    const player* h = G().first<player>();
    const bool worm_out = h && !engine::truthy(h->erdetouched);
    // 1. Firing mode; a shot due within 10 frames is still fired.
    if (worm_out && gap_to_head(G(), *this) < shootradius) {
        image_speed = 0;
        shoot = 1;
    } else if (shoottimer > 10 || leaves_fire_at_once()) {
        // A shot that is nearly due keeps the mode on. The machine-gun arm has to be exempt: its
        // countdown starts at 6 and is never above 10, so it would stay in firing mode for good.
        shoot = 0;
    }
    // 2. Aim, stand and count down to the shot.
    const bool firing =
        engine::truthy(shoot) && !engine::truthy(destroyed) && !engine::truthy(touched);
    if (firing) {
        // Without a head the last aim is kept, and a shot still due goes that way.
        if (h) armdir = engine::point_direction(x, y, h->x, h->y);
        set_hspeed(0);
        if (engine::le(shoottimer, 0)) {
            fire();
            shoottimer = interval;
        } else {
            // The countdown runs only while firing and holds its value in between. Set to 150, it
            // takes 150 frames to reach 0 and the shot falls on the next one.
            shoottimer -= 1;
        }
        // Directions strictly between 90 and 270 point left; straight up or down faces right.
        if (turns_to_worm()) image_xscale = (armdir > 90 && armdir < 270) ? -1 : 1;
    } else if (turns_to_worm()) {
        armdir = image_xscale < 0 ? 180 : 0;
    }
    // 4. Face the way it walks.
    if (!engine::truthy(shoot)) {
        if (hspeed() > 0) image_xscale = 1;
        if (hspeed() < 0) image_xscale = -1;
    }
    // 5. Room edges.
    const double hw = sprite_width() / 2;
    // Comes after the stop for firing, so a walker too near an edge still moves inward while it
    // shoots.
    if (x < hw) set_hspeed(1);
    if (x > G().room_width() - hw) set_hspeed(-1);
    // 6-7. Stand on the surface; fall back to it after a knock. A walker without armour
    // rests there too (with its fall stopped), until a hit throws or wrecks it.
    const double stand = standing_y();
    // A thrown walker is left out because it has to sink past this height to the surface line,
    // where thrown_flight() wrecks it.
    if (!engine::truthy(touched) && y > stand) {
        y = stand;
        gravity = 0;
        if (vspeed() > 0) set_vspeed(0);
    }
    if (y < stand) {
        gravity = 0.2;
        gravity_direction = 270;
    }
    // 8. Thrown flight and wreck.
    thrown_flight(false);
    // 9. Armour protection runs out.
    world_entity::timer = std::max(0.0, world_entity::timer - 1);
}

void walker::timer(int n) {
    if (n == removal_timer) {
        finish();
        vehicle_explosion(G(), x, y);
        return;
    }
    if (n != walk_timer) return;
    engine::random_source& r = G().rng();
    // No new walk is chosen in firing mode, but the timer is set again below in either case, so
    // walking can resume later.
    if (!engine::truthy(shoot)) {
        if (r.choose({0, 1}) == 1) {
            walkspeed = r.choose({0.5, 0.6, 0.7, 0.8, 0.9, 1.0});
            walkdir = r.choose({-1.0, 1.0});
            set_hspeed(walkspeed * walkdir);
            image_speed = walkspeed / 2;
        } else {
            image_index = 0;
            image_speed = 0;
            set_hspeed(0);
        }
    }
    alarm[walk_timer] = r.random(4 * 60);
}

// With 2 points, two hits take them and the third wrecks. Empty armour is tested first, so once
// the last point is gone the next hit wrecks even while protection still runs. The field timer
// needs its class name because the method timer() hides it.
void walker::armour_hit(double protect) {
    if (engine::le(live, 0)) {
        show_wreck();
        if (wreck()) score_kill(G(), kind());
    } else if (engine::le(world_entity::timer, 0)) {
        live -= 1;
        world_entity::timer = protect;
    }
}

void walker::hit_stone(stone& s) {
    if (engine::gt(s.speed(), 1)) armour_hit(stone_protection);
}

void walker::hit_playerbullet(playerbullet& b) {
    if (!engine::truthy(touched)) b.remove();
}

void walker::hit_bulletkill(bulletkill&) {
    if (!engine::truthy(touched) && !engine::truthy(destroyed)) armour_hit(blast_protection);
}

void walker::draw_gauge() {
    // Frames count from 0: 3 points show frame 2, 1 point shows frame 0, and empty armour shows no
    // gauge. Without a head the gap is 1e9, so nothing is drawn either.
    if (gauge < 0 || !(live > 0) || gap_to_head(G(), *this) >= 128) return;
    G().draw().sprite(gauge, live - 1, x, y - gauge_height());
}

// --- panzer -----------------------------------------------------------------------------

void panzer::create() {
    interval = 2.5 * 60;
    spread = 25;
    walker::create();
}

int panzer::gauge_image() const {
    return G().image("spr_panzer_live");
}

void panzer::fire() {
    const double px = x - 4 + engine::lengthdir_x(16, armdir);
    const double py = y - 12 + engine::lengthdir_y(16, armdir);
    // A spread of 25 turns the shot by whole degrees from -25 to +24 around the aim.
    fire_bullet<bullet4>(G(), px, py, armdir - spread + G().rng().floor_random(2 * spread));
    G().snd_play(G().gun_sounds.rocket);
}

void panzer::draw() {
    // Drawn before the body, so the body covers the barrel where they overlap.
    if (const int barrel = picture(kind().arm); barrel >= 0)
        G().draw().sprite_ext(barrel, 0, x - 4 * image_xscale, y - 12, 1, 1, armdir,
                              platform::c_white, image_alpha);
    draw_body();
    draw_gauge();
}

// --- roboter ----------------------------------------------------------------------------

void roboter::create() {
    arm = G().rng().choose({0.0, 1.0});
    // Must come before walker::create(), which draws the first countdown from it: 6 frames for the
    // machine gun, 42 for the rocket arm.
    interval = engine::truthy(arm) ? 0.1 * 60 : 0.7 * 60;
    spread = engine::truthy(arm) ? 5 : 7;
    walker::create();
}

int roboter::gauge_image() const {
    return G().image("spr_roboter_live");
}

void roboter::fire() {
    const double px = x + engine::lengthdir_x(40, armdir);
    const double py = y - 12 + engine::lengthdir_y(40, armdir);
    const double dir = armdir - spread + G().rng().floor_random(2 * spread);
    if (engine::truthy(arm)) {
        fire_bullet<bullet3>(G(), px, py, dir);
        G().snd_play(G().gun_sounds.machinegun);
    } else {
        fire_bullet<bullet4>(G(), px, py, dir);
        G().snd_play(G().gun_sounds.rocket);
    }
}

void roboter::draw() {
    draw_body();
    const int arms = picture(kind().arm);
    // The arm lies over the body, and the field arm doubles as its frame number. Facing left, the
    // aim is around 180 and would turn the picture upside down, so it is mirrored vertically. A
    // wreck shows no arm.
    if (!engine::truthy(destroyed) && arms >= 0)
        G().draw().sprite_ext(arms, arm, x, y - 12, 1, image_xscale < 0 ? -1 : 1, armdir,
                              platform::c_white, image_alpha);
    draw_gauge();
}

}  // namespace borvash
