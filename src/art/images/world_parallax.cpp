#include "art/images/world_families.h"

namespace art::world {

void add_parallax_images(engine::image_bank&) {}

}  // namespace art::world
