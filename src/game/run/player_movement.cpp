// The head's movement: the earth test, swimming, the break-out, flying, the dead worm's fall and
// the room's walls.
#include <cmath>

#include "engine/input.h"
#include "engine/numbers.h"
#include "game/run/analog.h"
#include "game/run/camera.h"
#include "game/run/control.h"
#include "game/run/player.h"
#include "game/run/steering.h"

namespace borvash {

using engine::gt;
using engine::lt;
using engine::truthy;

void player::earth_test() {
    globals& v = gv();
    if (gt(y, v.run.erdheight + earth_margin)) {
        G().snd_playloop(G().sound("snd_dig"));
        erdetouched = 1;
        // Underground nothing builds a combo: it is cashed the frame after the dive.
        if (control* c = G().first<control>()) c->alarm[control::combo_timer] = 1;
        absolutespeed = currentabsolutespeed;
    } else {
        if (truthy(erdetouched)) create_satellites();
        erdetouched = 0;
    }
}

void player::in_earth() {
    if (truthy(poweron)) power_landing();
    extrajump = 1;
    gravity = 0;
    steer(rotationspeed);

    const engine::input_state& in = G().input();
    double s = speed();
    if (in.held(engine::key::up)) {
        if (lt(s, maxspeed)) s += acc;
    } else if (gt(s, minspeed)) {
        s -= slowdown;
    } else {
        s = minspeed;
    }
    if (gt(s, maxspeed)) s = maxspeed;
    set_speed(s);

    if (in.pressed(engine::key::up)) earthquake_press();
}

void player::in_air() {
    if (truthy(extrajump)) break_out();
    steer(extrarotation);
    if (gt(speed(), absolutespeed)) set_speed(absolutespeed);

    const double heavy = truthy(poweron) ? powerdown : 0;
    if (y < gv().run.allheight)
        gravity = truthy(poweron) ? heavy : 0.1;
    else
        gravity = truthy(poweron) ? heavy : grav;

    if (G().input().pressed(engine::key::up)) powerdash_press();
}

void player::break_out() {
    // A power-jump pad under the head throws harder and lifts the air cap for this jump only.
    if (over_powerjump()) {
        set_speed(speed() * extra * 1.5);
        absolutespeed *= 1.35;
    } else {
        set_speed(speed() * extra);
    }
    extrajump = 0;
    G().snd_play(G().sound("snd_breakout"));
    const int dig = G().sound("snd_dig");
    if (G().sounds().playing(dig)) G().sounds().stop(dig);

    if (gt(speed(), 2 * minspeed) && truthy(gv().saved.effects)) {
        engine::random_source& r = G().rng();
        const int count = static_cast<int>(dirtamount + r.irandom(abweichung - 1));
        spray_dirt(count, x - 16, 31, direction() - dirtdir, 2 * dirtdir - 1, speed(),
                   dirtstrength / 2);
    }
}

void player::power_landing() {
    if (truthy(gv().saved.effects)) {
        engine::random_source& r = G().rng();
        const int count = static_cast<int>(dirtamount + r.irandom(abweichung - 1));
        spray_dirt(count, x - powercreate, 2 * powercreate - 1, 90 - dirtdir, 2 * dirtdir - 1, 6,
                   dirtstrength);
    }
    // The big shape holds for this frame's collisions only.
    mask_index = powermask;
    alarm[landing_timer] = 1;
    screen_shake(G(), 0.3 * 60, 16, 0.5);
}

void player::steer(double step) {
    const globals& v = gv();
    if (truthy(v.saved.gameplay)) {
        // The stick turns the worm toward its lastangle, which is the head's own direction
        // while nobody holds it; let go, the arrows or a pad steer as in the other scheme.
        const analog* stick = G().first<analog>();
        if (stick) set_direction(turn_towards_direction(direction(), stick->lastangle, step));
        if (stick && stick->stick_active >= 0) return;
    }
    const engine::input_state& in = G().input();
    const bool l = in.held(engine::key::left), r = in.held(engine::key::right);
    if (l && !r) set_direction(direction() + step);
    if (r && !l) set_direction(direction() - step);
}

void player::after_death() {
    if (truthy(erdetouched)) {
        set_speed(0);
        return;
    }
    const double rest = gv().run.erdheight - earth_margin;
    if (gt(y, rest)) {
        if (std::fabs(speed()) > 0.5) {
            set_vspeed(vspeed() * -0.5);
            set_hspeed(hspeed() * 0.7);
        } else {
            set_speed(0);
            gravity = 0;
        }
        y = rest;
    }
}

void player::keep_in_room() {
    const double w = sprite_width(), h = sprite_height();
    const double rw = G().room_width(), rh = G().room_height();
    if (x > rw - w / 2) {
        x = rw - w / 2 - 1;
        set_hspeed(-hspeed());
    }
    if (x < w / 2) {
        x = w / 2 + 1;
        set_hspeed(-hspeed());
    }
    if (y > rh - h / 2) {
        y = rh - h / 2 - 1;
        set_vspeed(-vspeed());
    }
    if (y < h / 2) {
        y = h / 2 + 1;
        set_vspeed(-vspeed());
    }
}

}  // namespace borvash
