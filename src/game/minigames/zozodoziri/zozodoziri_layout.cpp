#include "game/minigames/minigame_layouts.h"

namespace borvash {

// The room starts empty until its introduction, control and player are built.
void layout_zozodoziri(engine::runtime&) {}

}  // namespace borvash
