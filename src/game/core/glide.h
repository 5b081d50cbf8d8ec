#pragma once
// The glide toward a target that the menu's pages and the slot machine's prize list share.
#include "engine/entity.h"

namespace borvash {

// Glides e toward (tx, ty): above `minimum` away it moves at max(minimum, d / divisor) / 2
// units per frame (the motion does the move); within it, e is put on the target and stops.
void cb_move(engine::entity& e, double tx, double ty, double divisor, double minimum);

}  // namespace borvash
