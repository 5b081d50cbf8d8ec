#pragma once
// Pictures that ride on the worm besides its skin: the legs of the spider and armoured
// bodies, the wings gadget and the alien head's eyes.
#include "engine/images.h"

namespace art::worm {

inline constexpr int spider_leg_frames = 5;   // the run counts the leg index past 4 back to 0
inline constexpr int borvash_leg_frames = 6;  // and past 5 for the armoured body
inline constexpr int wing_frames = 4;
inline constexpr int alien_eye_frames = 16;

void add_worm_extras(engine::image_bank& bank);

}  // namespace art::worm
