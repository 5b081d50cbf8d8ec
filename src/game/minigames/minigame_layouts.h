#pragma once
// The starting entities of the four minigame rooms (the room table names them).
#include "engine/runtime.h"

namespace borvash {

void layout_snake(engine::runtime& rt);
void layout_flappy(engine::runtime& rt);
void layout_zozodoziri(engine::runtime& rt);
void layout_slotmachine(engine::runtime& rt);

}  // namespace borvash
