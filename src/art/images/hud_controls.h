#pragma once
// On-screen keys for phones, the analog stick, the desktop cursor and the little control
// pictures of the first-run choice.
#include "engine/images.h"

namespace art {

void add_control_images(engine::image_bank& bank);

}  // namespace art
