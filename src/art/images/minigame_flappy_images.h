#pragma once
// Vuvazo roz's field, drawn for a device held with the screen's left edge up: the backdrop,
// the ground strip along the right edge, the UFO, the pipe pieces and the roadside things.
#include "engine/images.h"

namespace art {

void add_flappy_images(engine::image_bank& bank);

}  // namespace art
