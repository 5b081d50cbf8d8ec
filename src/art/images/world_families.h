#pragma once
// Each family of world pictures registers the images its themes own (see theme_art.h for who
// borrows whose).
#include "engine/images.h"

namespace art::world {

void add_car_images(engine::image_bank& bank);         // farmer's car, police car, S.S.T
void add_walker_images(engine::image_bank& bank);      // tank, robot
void add_aircraft_images(engine::image_bank& bank);    // plane, military plane, satellite
void add_airliner_images(engine::image_bank& bank);    // passenger plane, helicopter
void add_people_images(engine::image_bank& bank);      // walkers, then the shooters
void add_shooter_images(engine::image_bank& bank);     // policemen, farmers, S.S.T, gun arms
void add_creature_images(engine::image_bank& bank);    // animals, birds
void add_projectile_images(engine::image_bank& bank);  // bullets, rocket, bombs, stones
void add_effect_images(engine::image_bank& bank);      // eggs, splash, bones, dirt, blood
void add_deco_images(engine::image_bank& bank);        // surface decoration
void add_ground_images(engine::image_bank& bank);      // ground strip, stone strip
void add_parallax_images(engine::image_bank& bank);    // landscape layers, ruined ones too
void add_sky_images(engine::image_bank& bank);         // background layers

}  // namespace art::world
