#pragma once
// How a wreck ends when its removal timer runs out.
#include <string_view>

#include "game/core/game.h"

namespace borvash {

// The ordinary explosion at the vehicle.
void vehicle_explosion(game& g, double x, double y);
// A car's end: with Halloween equipped it bursts into its flying parts, else it explodes.
void vehicle_blowup(game& g, double x, double y, std::string_view parts_image);

}  // namespace borvash
