#pragma once
// Adding a generated picture to the bank; shared by every image family.
#include <functional>
#include <string>

#include "engine/images.h"

namespace art {

// Registers an image drawn by `draw` (one SVG per frame) with its origin at the centre.
void add_centred(engine::image_bank& bank, std::string name, int frames, double w, double h,
                 engine::shape mask, std::function<std::string(int)> draw);

}  // namespace art
