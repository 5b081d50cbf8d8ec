#pragma once
// Pictures of the shop: its panel, rows and buttons, the icon strips of every family, the
// mystery box with its opening show and the prize pictures.
#include "engine/images.h"

namespace art {

void add_shop_images(engine::image_bank& bank);
// The icon strips (upgrades, themes, gadgets, minigames, missions).
void add_shop_icons(engine::image_bank& bank);

}  // namespace art
