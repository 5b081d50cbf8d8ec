#pragma once
// Zozodoziri's field: the tiled floor, the player's piece and the blocks of growing size, one
// image per side and size (the origin sits where the block starts just outside the screen).
#include <array>

#include "engine/images.h"

namespace art {

// Block edge lengths, smallest to biggest; a block's frame picks one.
inline constexpr std::array<double, 6> zozodoziri_block_sizes = {28, 36, 46, 58, 72, 90};

void add_zozodoziri_images(engine::image_bank& bank);

}  // namespace art
