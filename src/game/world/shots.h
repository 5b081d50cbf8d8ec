#pragma once
// The worm's shots and the blasts they leave. Bullets and rockets hurt nothing themselves:
// where they end they leave a blast `bulletkill`, and whatever the blast touches destroys
// itself in its own contact. The worm fires them (run/weapons.h); the field's kinds meet them.
#include "game/core/actor.h"

namespace borvash {

// The worm's bullet: flies straight until it leaves the room or reaches the ground line.
class playerbullet : public actor {
  public:
    static constexpr double shot_speed = 20;
    static constexpr double muzzle_gap = 16;  // ahead of the head along its direction

    void create() override;
    void step() override;
    void destroyed() override;
};

// The blast: an invisible collision area that lives 5 frames.
class bulletkill : public actor {
  public:
    static constexpr double life_frames = 5;

    void create() override;  // shape by the shoot upgrade
    void timer(int n) override;
    void draw() override {}

    // Collision shape of a blast by shoot level: 1 the small worm mask, 2..4 worm masks 1..3.
    static int mask_for_level(const game& g, double shootupgrade);
    // The largest shape, left by a rocket.
    static int rocket_mask(const game& g);
};

// Drawn over the field, under the HUD.
inline constexpr double shot_depth = -1;

}  // namespace borvash
