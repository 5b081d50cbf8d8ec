#pragma once
// The little figure every person of the field is built on: 32 x 44, feet on the bottom line
// (origin (16, 43)), shoulder at (16, 19) where the gun arms are pinned, facing right.
#include <string_view>

#include "art/images/world_draw.h"

namespace art::world::rig {

inline constexpr double width = 32, height = 44;
inline constexpr double origin_x = 16, origin_y = 43;
inline constexpr double shoulder_x = 16, shoulder_y = 19;
inline constexpr int frames = 4;

// Frame 0 stands; 1 and 3 are strides, 2 passes with the back foot lifted.
struct pose {
    double back_foot, front_foot;  // x offset of each foot from the hip
    double back_lift, front_lift;
    double bob;    // the whole body dips on a stride
    double swing;  // how far the free arms swing (front arm forward when positive)
};
pose pose_of(int frame);

// An outlined limb: an ink stroke under a coloured one.
void limb(svg& s, std::string_view d, double w, colour c);

struct legs_look {
    colour trousers, shoes;
    bool bare = false;  // skin-coloured shins (swimmers, robes hitched up)
    colour skin{};
};
void legs(svg& s, const pose& p, const legs_look& look);

// The torso from shoulders (y 17.5) to hips (y 30); `flare` widens the hem (robes, parkas).
void torso(svg& s, const pose& p, colour c, double flare = 0, double hem = 30);

// A free arm swinging from the shoulder; back arms are drawn darker behind the body.
void swing_arm(svg& s, const pose& p, colour sleeve, colour hand, bool back);

// Head circle with a nose and an eye looking right; returns nothing, centre (16.5, 10.5).
void head(svg& s, const pose& p, colour skin, double r = 6.5);
void eye(svg& s, const pose& p, double dx = 3, double dy = 0);

}  // namespace art::world::rig
