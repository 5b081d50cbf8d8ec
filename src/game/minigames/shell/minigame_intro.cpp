/*
 * Holds a minigame back until the player is ready: an alarm captures the field and stops the
 * sounds, step() keeps the picture, and a release closes the screen. Until the capture, only Back
 * has an effect.
 */
#include "game/minigames/shell/minigame_intro.h"

#include "game/core/pause_pieces.h"
#include "game/core/text_outline.h"
#include "game/minigames/shell/shell_button.h"

namespace borvash {

void minigame_intro::create() {
    depth = shell_depth::overlay;
    alarm[capture_timer] = 2;
    continue_anywhere([this] {
        // A release before the capture is ignored, so the screen cannot close on a field it has
        // not frozen yet.
        if (frozen_) start_game();
    });
    on_back = [this] { leave_minigame(G()); };
}

void minigame_intro::timer(int n) {
    if (n != capture_timer || !def) return;
    surf.capture(G(), *this);
    frozen_ = true;
    G().sounds().stop_all();
}

void minigame_intro::step() {
    if (frozen_) surf.keep(G(), *this);
}

void minigame_intro::start_game() {
    close();
}

void minigame_intro::draw() {
    if (!def) return;
    game& gm = G();
    surf.draw(gm);
    if (frozen_) draw_dim(gm);
    const auto& v = gm.view();
    auto& d = gm.draw();
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    for (const intro_line& l : def->intro) {
        if (!l.text) continue;
        d.set_font(l.font);
        const double x = v.x + v.w * l.fx + l.dx, y = v.y + v.h * l.fy + l.dy;
        if (l.outline > 0) {
            draw_text_outline_angle(d, x, y, l.outline, l.text, 1, 1, platform::c_black,
                                    platform::c_white, def->layout_angle);
        } else {
            d.set_colour(platform::c_white);
            d.text_transformed(x, y, l.text, 1, 1, def->layout_angle);
        }
    }
    d.reset_text_state();
}

void minigame_intro::closing() {
    surf.release(G());
}

}  // namespace borvash
