#pragma once
// Every picture of the HUD, the touch controls, the cursor and the UI kit.
#include "engine/images.h"

namespace art {

void add_ui_images(engine::image_bank& bank);

}  // namespace art
