/*
 * Helpers for a pause screen: one flips a setting between 0 and 1, one picks the matching icon
 * frame, and one draws the turned heading with the score.
 */
#include "game/minigames/shell/pause_pieces.h"

#include "engine/numbers.h"
#include "game/minigames/shell/turned.h"

namespace borvash {

void toggle_setting(double& setting) {
    setting = engine::truthy(setting) ? 0 : 1;
}

double toggle_frame(double setting) {
    // Frame 0 shows the setting on and frame 1 shows it off.
    return engine::truthy(setting) ? 0 : 1;
}

void draw_pause_heading(game& g, double cx, double cy, double score, double angle) {
    auto& d = g.draw();
    const turned_frame f{cx, cy, angle};
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::bottom);
    d.set_colour(platform::c_white);
    d.set_font("font_headline");
    // The title's base sits 40 above the centre as the player sees it, so the offset goes through
    // the turned frame; the score sits on the centre itself and needs no turning.
    const auto head = f.at(0, -40);
    d.text_transformed(head.x, head.y, "Pause", 1, 1, angle);
    d.set_font("font_button");
    d.text_transformed(cx, cy, "Score: " + engine::num_text(score), 1, 1, angle);
    d.reset_text_state();
}

}  // namespace borvash
