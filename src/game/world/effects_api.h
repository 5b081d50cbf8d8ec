#pragma once
// Effects other kinds ask for by a routine rather than by creating an entity.
#include "game/core/game.h"

namespace borvash {

// A burst of blood (or confetti) at a point. There is no blood kind yet, so it makes nothing.
void bloodcreate(game& g, double x, double y);

}  // namespace borvash
