#pragma once
// What every thing of the field that can be flung, hit or wrecked carries, so the worm's side
// of a contact and the thing's own side read and write the same fields.
#include "game/core/actor.h"

namespace borvash {

class world_entity : public actor {
  public:
    double touched = 0;    // 1 once flung or hit and falling
    double destroyed = 0;  // 1 while a wreck waits for its removal timer
    double live = 0;       // armour points of tanks and robots
    double timer = 0;      // frames of armour protection left
    double worth = 0;      // points of the kill

    // A thrown thing stays in the room: at a side or the floor it turns back.
    void bounce_inside_room() {
        const double hw = sprite_width() / 2, hh = sprite_height() / 2;
        const double w = G().room_width(), bottom = G().room_height();
        if (x < hw) {
            x = hw + 1;
            set_hspeed(-hspeed());
        } else if (x > w - hw) {
            x = w - hw - 1;
            set_hspeed(-hspeed());
        }
        if (y > bottom - hh) {
            y = bottom - hh - 1;
            set_vspeed(-vspeed());
        }
    }
};

}  // namespace borvash
