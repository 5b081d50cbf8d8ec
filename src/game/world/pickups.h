#pragma once
// The things the worm collects under and on the field: eggs, mystery boxes, gems, raw
// materials, balloons and power-jump pads. The worm's side of each contact lives with the worm;
// here is what the pickup does by itself.
#include "game/core/actor.h"

namespace borvash {

class playerbullet;
class bulletkill;

// Eggs, mystery boxes, gems and materials: with the Detector gadget they never get culled, and
// one lying under the view is drawn again at the view's bottom edge with a marker.
class detectable : public actor {
  public:
    bool never_culled() const override;
    void draw() override;

    // Whether the marker copy shows for a thing at (px, py) of the given image size, against a
    // view whose top-left corner is (vx, vy) and whose height is vh. The window is always the
    // nominal 800 units wide, whatever the screen.
    static bool marker_shows(double px, double py, double w, double h, double vx, double vy,
                             double vh);
};

class eggs : public detectable {
  public:
    void create() override;
};

inline constexpr double mysterybox_life = 25 * 60;
inline constexpr double mysterybox_life_gadget = 40 * 60;

class mysterybox : public detectable {
  public:
    double life = mysterybox_life;  // frames left before it may vanish out of sight

    void create() override;
    void step() override;
};

// One row of the value roll of gems and materials, drawn from floor(random(100)).
struct pickup_value {
    int below;  // draws below this pick this row
    int frame;
    double gem_worth;       // points
    double material_worth;  // coins
};
inline constexpr pickup_value pickup_values[] = {
    {50, 0, 50, 5},
    {75, 1, 150, 10},
    {100, 2, 300, 15},
};
const pickup_value& pickup_value_for(int draw);

class gem : public detectable {
  public:
    double worth = 0;  // points

    void create() override;
};

class material : public detectable {
  public:
    double worth = 0;  // coins

    void create() override;
};

inline constexpr double ballon_coins = 10;

class ballon : public actor {
  public:
    double s = 0;  // bobbing phase, radians

    void create() override;
    void step() override;
    void destroyed() override;

    // A bullet or a blast bursts it; the worm's own touch is handled by the worm.
    void hit_playerbullet(playerbullet& b);
    void hit_bulletkill(bulletkill& b);
    void burst();
};

class powerjump : public actor {
  public:
    void create() override;
    void destroyed() override;
};

}  // namespace borvash
