/*
 * Flips settings held as numbers and draws the shade and the heading of a pause. switch_setting()
 * flips before it saves, so the new value is the one written. The drawing half works in room units
 * and leaves the painter's text state reset.
 */
#include "game/core/pause_pieces.h"

#include "engine/numbers.h"
#include "game/core/text_outline.h"
#include "game/core/turned.h"

namespace borvash {

void toggle_setting(double& setting) {
    setting = engine::truthy(setting) ? 0 : 1;
}

void switch_setting(game& g, double& setting) {
    toggle_setting(setting);
    g.save_variablen();
}

double toggle_frame(double setting) {
    return engine::truthy(setting) ? 0 : 1;
}

void draw_dim(game& g) {
    const auto& v = g.view();
    g.draw().rectangle_colour(v.x, v.y, v.x + v.w, v.y + v.h, platform::c_black, 0.3, false);
}

void draw_pause_heading(game& g, double cx, double cy, double score, double angle) {
    auto& d = g.draw();
    const turned_frame f{cx, cy, angle};
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::bottom);
    d.set_font("font_headline");
    // At angle 0 this is (cx, cy - 40); at 90 it is (cx - 40, cy), which is still "above" for a
    // player holding the device turned.
    const auto head = f.at(0, -40);
    draw_text_outline_angle(d, head.x, head.y, 3, "Pause", 1, 1, platform::c_black,
                            platform::c_white, angle);
    d.set_font("font_button");
    draw_text_outline_angle(d, cx, cy, 2, "Score: " + engine::num_text(score), 1, 1,
                            platform::c_black, platform::c_white, angle);
    d.reset_text_state();
}

}  // namespace borvash
