#pragma once
// Didaz 360's field: the meadow floor, the food, the gold nugget and the flying enemy.
#include "engine/images.h"

namespace art {

void add_snake_images(engine::image_bank& bank);

}  // namespace art
