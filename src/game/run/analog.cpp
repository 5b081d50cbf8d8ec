#include "game/run/analog.h"

#include <algorithm>

#include "game/run/control.h"
#include "game/run/device_input.h"
#include "game/run/player.h"
#include "game/world/powerups.h"

namespace borvash {

void analog::create() {
    // It draws its pad and knob itself; no image of its own, so no still picture shows it.
    sprite_index = -1;
    depth = -G().room_height();
}

double analog::pad_x() const {
    return G().view().x + pad_dx;
}

double analog::pad_y() const {
    return G().view().y + pad_dy;
}

void analog::step() {
    depth = -G().room_height();
    change_timer = std::max(0.0, change_timer - 1);
    game& gm = G();
    const double cx = pad_x(), cy = pad_y();
    if (stick_active < 0 && change_timer < 1) {
        for (int d = 0; d < engine::max_touches; ++d) {
            if (Device_Input_Script(gm, device_ask::pressed_near, d, cx, cy, pad_radius) > 0.5) {
                stick_active = d;
                change_timer = lock_frames;
                break;
            }
        }
    }
    if (stick_active >= 0 && Device_Input_Script(gm, device_ask::released, stick_active) > 0.5)
        stick_active = -1;
    // On the head, so hiding what lies outside the view never hides the stick.
    ride_on_head(G(), *this);
}

void analog::knob(double& kx, double& ky) const {
    kx = pad_x();
    ky = pad_y();
    if (stick_active < 0) return;
    game& gm = G();
    kx = Device_Input_Script(gm, device_ask::x_on_circle, stick_active, pad_x(), pad_y(),
                             knob_reach);
    ky = Device_Input_Script(gm, device_ask::y_on_circle, stick_active, pad_x(), pad_y(),
                             knob_reach);
}

void analog::draw() {
    game& gm = G();
    // The two frames between Start on the power-ups and their end run without the stick.
    if (gm.exists<powerups>()) return;
    const double cx = pad_x(), cy = pad_y();
    gm.draw().sprite(gm.image("spr_analog_pad"), 0, cx, cy);
    double kx = 0, ky = 0;
    knob(kx, ky);
    angle = Angle_Script(angle_ask::direction, cx, cy, kx, ky);
    // The worm reads this in its next update; a released stick leaves it on its course.
    if (stick_active >= 0) {
        lastangle = angle;
    } else if (const player* head = gm.first<player>()) {
        lastangle = head->direction();
    }
    gm.draw().sprite(gm.image("spr_analog_knob"), 0, kx, ky);
}

}  // namespace borvash
