/*
 * Shows the score of the finished run in the middle of the gameover room and returns to the menu
 * room on a press anywhere.
 */
#include "game/screens/results_placeholder.h"

#include "engine/numbers.h"

namespace borvash {

void results_placeholder::pressed_anywhere() {
    G().goto_room(G().rooms.menu);
}

void results_placeholder::draw_gui() {
    game& gm = G();
    auto& d = gm.draw();
    d.set_font("font_headline");
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_colour(platform::c_white);
    d.text(gm.gui_width() / 2, gm.gui_height() / 2, "Score: " + engine::num_text(gv().score));
    d.reset_text_state();
}

// The position does not matter, as the text is centred by the size of the GUI.
void layout_gameover(engine::runtime& rt) {
    rt.create<results_placeholder>(0, 0);
}

}  // namespace borvash
