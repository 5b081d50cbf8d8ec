#include "engine/ui_actions.h"

namespace engine {

ui_actions read_ui_actions(const input_state& in) {
    ui_actions a;
    // The pad's A comes with the run's up key; that up is no focus move.
    const bool pad_a = in.pressed(pad_key::a);
    a.up = (in.pressed(key::up) && !pad_a) || in.pressed(pad_key::up);
    a.down = in.pressed(key::down) || in.pressed(pad_key::down);
    a.left = in.pressed(key::left);
    a.right = in.pressed(key::right);
    // Alt+Enter is the full-screen key, not a press.
    const bool enter = in.pressed(key::enter) && !in.held(key::alt);
    a.confirm = enter || in.pressed(key::space) || pad_a;
    a.back = in.pressed(key::escape) || in.pressed(pad_key::b);
    // A move and a press at once would act on a button the player never saw focused.
    if (a.confirm || a.back) a.up = a.down = a.left = a.right = false;
    return a;
}

}  // namespace engine
