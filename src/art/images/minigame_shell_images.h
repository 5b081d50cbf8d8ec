#pragma once
// Pictures every minigame screen shares: the game-over panel and the restart and home icons.
#include "engine/images.h"

namespace art {

void add_minigame_shell_images(engine::image_bank& bank);

}  // namespace art
