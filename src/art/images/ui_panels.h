#pragma once
// Panels of the menus and overlays, and the pre-run power-up pictures.
#include "engine/images.h"

namespace art {

void add_panel_images(engine::image_bank& bank);

}  // namespace art
