#include "game/minigames/slotmachine/slotmachine.h"

namespace borvash {

// The control makes the buttons, the prize list and, on a win, the overlay.
void layout_slotmachine(engine::runtime& rt) {
    rt.create<slotmachine_control>(0, 0);
}

}  // namespace borvash
