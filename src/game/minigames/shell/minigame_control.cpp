#include "game/minigames/shell/minigame_control.h"

#include "engine/input.h"
#include "engine/ui_actions.h"

namespace borvash {

void minigame_control::key_pressed(int key) {
    if (key == engine::key::space || key == engine::key::escape || key == engine::pad_key::b)
        open_pause();
}

void minigame_control::on_app_event(engine::app_event e) {
    if (e == engine::app_event::focus_lost || e == engine::app_event::background ||
        e == engine::app_event::pad_lost)
        open_pause();
}

void minigame_control::room_end() {
    // The game narrowed it to its view; the menu draws its layer across the whole screen.
    G().set_gui_size(gv().ui.width, 480);
}

void minigame_control::open_pause() {
    open_minigame_pause(G(), def(), score());
}

void minigame_control::end_game() {
    open_minigame_gameover(G(), def(), score());
}

}  // namespace borvash
