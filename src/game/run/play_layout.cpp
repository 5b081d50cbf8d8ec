#include "game/core/rooms.h"

namespace borvash {

// The run's controller, camera and first track are placed here once the run exists; until
// then the room starts empty.
void layout_play(engine::runtime&) {}

}  // namespace borvash
