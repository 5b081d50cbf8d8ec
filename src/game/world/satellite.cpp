#include "game/world/satellite.h"

#include "engine/numbers.h"
#include "game/run/player.h"

namespace borvash {

void satellite::create() {
    sprite_index = gv().satellite;
    image_speed = 0;
}

void satellite::step() {
    // A fresh set comes with every jump; the old one goes as soon as the worm dives.
    const player* h = G().first<player>();
    if (h && engine::truthy(h->erdetouched)) remove();
}

}  // namespace borvash
