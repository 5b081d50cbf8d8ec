/*
 * Defines layout_flappy with an empty body, which creates no entities.
 */
#include "game/minigames/minigame_layouts.h"

namespace borvash {

void layout_flappy(engine::runtime&) {}

}  // namespace borvash
