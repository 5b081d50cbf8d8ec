#pragma once
// The menus' building blocks: panels, buttons, arrows, coins, toggles and small icons.
#include "engine/images.h"

namespace art {

void add_kit_images(engine::image_bank& bank);

}  // namespace art
