#pragma once
// Pictures of the screens after a run: the newspaper pages of the results, the level panel and
// its bar, and the big confetti of a level-up.
#include "engine/images.h"

namespace art {

void add_screens_images(engine::image_bank& bank);

}  // namespace art
