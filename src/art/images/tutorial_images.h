#pragma once
// The tutorial panel and its picture sets (phones and desktop), and the first run's
// control-choice panel and buttons.
#include "engine/images.h"

namespace art {

void add_tutorial_images(engine::image_bank& bank);

// Pieces shared by the picture sets.
namespace tutorial_art {
void add_screen_images(engine::image_bank& bank);
void add_picture_images(engine::image_bank& bank);
}  // namespace tutorial_art

}  // namespace art
