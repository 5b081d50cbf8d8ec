#pragma once
// What the keys and a gamepad ask of a screen this frame: move the focus, press the focused
// button, or go back. Read from the frame's input snapshot, so keyboard, pad and a phone's
// Back key all land in the same six actions.
#include "engine/input.h"

namespace engine {

// Virtual keys of a gamepad, beside the keyboard's codes. The pad's A also holds the run's
// accelerate key (up), its Start the pause key (space); its stick and d-pad left and right
// are the arrow keys, which steer the run.
namespace pad_key {
inline constexpr int a = 200, b = 201, up = 202, down = 203;
}

struct ui_actions {
    bool up = false, down = false, left = false, right = false;
    bool confirm = false, back = false;
    bool any() const { return up || down || left || right || confirm || back; }
};

// Arrows, the pad's d-pad and left stick move; Enter, Space and A confirm; Escape (also a
// phone's Back key) and the pad's B and Back go back.
ui_actions read_ui_actions(const input_state& in);

}  // namespace engine
