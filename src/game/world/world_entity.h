#pragma once
// What every thing of the field that can be flung, hit or wrecked carries, so the worm's side
// of a contact and the thing's own side read and write the same fields.
#include "game/core/actor.h"
#include "game/world/world_kinds.h"

namespace borvash {

class world_entity : public actor {
  public:
    double touched = 0;    // 1 once flung or hit and falling
    double destroyed = 0;  // 1 while a wreck waits for its removal timer
    double live = 0;       // armour points of tanks and robots
    double timer = 0;      // frames of armour protection left

    // The row of the kind (world_kinds.h): its points, pictures and rules.
    const world_kind& kind() const {
        if (!kind_) kind_ = &world_kind_of(*this);
        return *kind_;
    }
    // The theme's picture for one of the kind's roles.
    int picture(theme_role r) const { return G().pictures[r]; }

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

  private:
    mutable const world_kind* kind_ = nullptr;
};

}  // namespace borvash
