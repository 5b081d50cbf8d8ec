#pragma once
// The worm's ranged weapons: its gun and the rockets gadget. The shots and the blasts they leave
// are the field's (world/shots.h).
#include "engine/entity.h"
#include "game/core/actor.h"

namespace borvash {

class player;

// The rocket launcher on the worm's back, riding on the second body segment.
class rocketsgadget_back : public actor {
  public:
    engine::handle target = 0;  // the segment it rides on
    double shootallow = 0;      // 1: the rocket of this jump may leave
    double out = 0;             // 1 once the head has left the earth in this jump

    static constexpr double arm_frames = 60 / 3.0;
    static constexpr double rocket_speed = 8;

    void create() override;
    void begin_step() override;
    void timer(int n) override;
};

// A homing rocket: steers toward (xx, yy) unless it already dives steeply.
class rocketsgadget_rockets : public actor {
  public:
    double xx = 0, yy = 0;  // target point

    static constexpr double turn_step = 5;

    void create() override;
    void step() override;
    void destroyed() override;

    // Any vehicle, walker, aircraft or bird it touches sets it off.
    template <class T>
    void hit_target(T&) {
        remove();
    }
};

// Held X (or the on-screen shoot key): one shot, or a fan of three with the shoot gadget, when
// the head is in the air, reloaded and has ammunition. Returns whether it fired.
bool player_shoot(player& p);

}  // namespace borvash
