#pragma once
// The slot machine's pictures: the casino wall and strips, the cabinet, the reel plates, the
// six symbols and the blank, the Spin and bet buttons, the prize list and the confetti.
#include <string>

#include "engine/images.h"

namespace art {

void add_slot_images(engine::image_bank& bank);
// One reel symbol (0 cherries ... 5 seven, 6 the blank) in a 96 x 96 box.
std::string slot_symbol(int frame);

}  // namespace art
