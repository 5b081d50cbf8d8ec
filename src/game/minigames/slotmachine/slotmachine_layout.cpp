#include "game/minigames/minigame_layouts.h"

namespace borvash {

// The room starts empty until its control is built.
void layout_slotmachine(engine::runtime&) {}

}  // namespace borvash
