/*
 * Fires the worm's gun and runs the rocket launcher on its back. The launcher follows its segment,
 * arms itself a short time after the head leaves the earth and sends one rocket per jump; the
 * rocket steers to a point on the ground and leaves a blast wherever it ends. The gun fires from
 * the head while X is held, limited by the upgrade, the reload flag and the ammunition. Both
 * weapons work only while the head's erdetouched is clear.
 */
#include "game/run/weapons.h"

#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "game/run/body.h"
#include "game/run/player.h"
#include "game/run/steering.h"
#include "game/world/aircraft.h"
#include "game/world/effects.h"
#include "game/world/shots.h"
#include "game/world/vehicles.h"

namespace borvash {

using engine::truthy;

namespace {
constexpr double launcher_depth = -0.5;  // over its segment, under the head
}  // namespace

// --- rocketsgadget_back

void rocketsgadget_back::create() {
    sprite_index = G().image("spr_rocket_launcher");
    image_speed = 0;
    depth = launcher_depth;
}

void player::attach_launcher(engine::handle segment) {
    G().create<rocketsgadget_back>(x, y).target = segment;
}

void rocketsgadget_back::begin_step() {
    // The segment is looked up by handle each frame; if it is gone, the launcher stays where it
    // last was.
    if (const body* seg = G().find_as<body>(target)) {
        x = seg->x;
        y = seg->y;
        image_angle = seg->image_angle;
    }
    const player* head = G().first<player>();
    if (!head) return;
    const bool in_air = !truthy(head->erdetouched);
    // out lets the alarm be set once per jump. Without it the 20 frames would start again every
    // frame in the air and never run out.
    if (in_air && !truthy(out)) {
        out = 1;
        alarm[0] = arm_frames;
    }
    if (truthy(shootallow) && in_air) {
        engine::random_source& r = G().rng();
        auto& rocket = G().create<rocketsgadget_rockets>(x, y);
        // The aim point leans to the right: with the head at x 1000 it lies between 873 and 1255.
        rocket.xx = head->x - r.irandom(127) + r.irandom(255);
        rocket.yy = gv().run.erdheight;
        rocket.image_angle = image_angle;
        // It leaves backwards, out of the launcher's mouth.
        rocket.motion_set(image_angle + 180, rocket_speed);
        // out stays 1 until the head is back in the earth, so nothing arms a second rocket in this
        // jump.
        shootallow = 0;
    }
    if (!in_air) {
        out = 0;
        shootallow = 0;
        // A short hop must not leave a pending launch for the next one.
        alarm[0] = 0;
    }
}

void rocketsgadget_back::timer(int n) {
    if (n == 0) shootallow = 1;
}

// --- rocketsgadget_rockets

void rocketsgadget_rockets::create() {
    sprite_index = G().image("spr_rocket");
    image_speed = 0;
    depth = shot_depth;
    // A hit only removes the rocket; the blast comes from destroyed(), as it does when the rocket
    // reaches the ground.
    on_collision(&rocketsgadget_rockets::hit_target<car>);
    on_collision(&rocketsgadget_rockets::hit_target<walker>);
    on_collision(&rocketsgadget_rockets::hit_target<aircraft>);
    on_collision(&rocketsgadget_rockets::hit_target<bird1>);
}

void rocketsgadget_rockets::step() {
    image_angle = direction();
    const double d = engine::wrap_angle(direction());
    // Already diving within 30 degrees of straight down: keep the course.
    const bool diving = d >= 240 && d <= 300;
    // Directions run counterclockwise with 270 straight down. A rocket heading 100 with its target
    // at 250 turns to 105 this frame, then 110.
    if (!diving)
        set_direction(
            turn_towards_direction(direction(), engine::point_direction(x, y, xx, yy), turn_step));
    if (engine::ge(y, gv().run.erdheight)) remove();
}

void rocketsgadget_rockets::destroyed() {
    // The worm's own rocket bursts upward like a wreck, not like the tanks' rockets.
    G().create<explosion>(x, y);
    bulletkill& blast = G().create<bulletkill>(x, y);
    blast.mask_index = bulletkill::rocket_mask(G());
}

// --- shooting

void player::shoot_key() {
    if (G().input().held(engine::key::x)) player_shoot(*this);
}

bool player_shoot(player& p) {
    globals& v = p.gv();
    if (!engine::gt(v.saved.upgrades[ability::shoot].level, 0) || truthy(p.erdetouched) ||
        !truthy(p.shootallow) || !engine::gt(p.shootmax, 0))
        return false;
    game& g = p.G();
    const double dir = p.direction();
    const double bx = p.x + engine::lengthdir_x(playerbullet::muzzle_gap, dir);
    const double by = p.y + engine::lengthdir_y(playerbullet::muzzle_gap, dir);
    auto fire = [&](double turn) {
        playerbullet& b = g.create<playerbullet>(bx, by);
        b.motion_set(dir + turn, playerbullet::shot_speed);
        b.image_angle = p.image_angle + turn;
    };
    fire(0);
    // The fan costs three rounds; with the head at 90 the shots leave at 73, 90 and 107.
    if (truthy(v.saved.gadgets[gadget::shoot].active)) {
        constexpr double fan = 17;
        fire(-fan);
        fire(fan);
        p.shootmax -= 3;
    } else {
        p.shootmax -= 1;
    }
    // Holding X calls this again and again, so the cleared flag is what spaces the shots; until it
    // is set again, calls return false.
    p.shootallow = 0;
    p.mouth = 1;
    p.alarm[player::mouth_timer] = 4;
    p.alarm[player::reload_timer] = p.shoottimer;
    return true;
}

}  // namespace borvash
