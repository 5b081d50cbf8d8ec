#include "art/images/world_families.h"

namespace art::world {

void add_sky_images(engine::image_bank&) {}

}  // namespace art::world
