#pragma once
// The worm's effects, pickups and collision masks: extra blood, confetti, fire and smoke
// particles, the Halloween wreck parts, the shield, the track brush, gems, raw materials,
// balloons, mystery boxes, power-jump pads, markers, the worm's bullet and rockets, and the
// mask shapes of the head, its blasts and its power landing.
#include "engine/images.h"

namespace art {

void add_effect_images(engine::image_bank& bank);

// Mask sizes: the power landing grows with the power level 0..4, the bullet blast with the
// shooting level (1 small worm mask, 2..4 worm masks 1..3).
inline constexpr int power_mask_count = 5;
inline constexpr double power_mask_diameter[power_mask_count] = {80, 104, 128, 152, 176};
inline constexpr double worm_mask_diameter[3] = {56, 72, 96};

}  // namespace art
