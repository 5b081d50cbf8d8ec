/*
 * Shows a score text near the top of the view and takes it away again. The alarm set at creation
 * raises start through timer(), and from then on each step lowers alpha and size together.
 */
#include "game/world/add.h"

#include "engine/numbers.h"
#include "game/run/control.h"
#include "game/run/run_depth.h"

namespace borvash {

void add::create() {
    depth = run_depth::hud;
    alarm[0] = 30;
}

void add::timer(int n) {
    if (n == 0) start = 1;
}

void add::step() {
    if (engine::truthy(start)) {
        if (engine::gt(alpha, 0)) {
            // Alpha passes 0 on the fourteenth fading step, with size at 0.51.
            alpha -= 0.075;
            size -= 0.035;
        } else {
            remove();
            return;
        }
    }
    if (const control* c = G().first<control>(); c && engine::ge(c->multiplier, 2)) remove();
}

void add::draw() {
    const auto& v = G().view();
    auto& d = G().draw();
    d.set_font("font_ingame");
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::top);
    d.set_colour(platform::c_black);
    d.set_alpha(alpha);
    d.text_transformed(v.x + v.w / 2, v.y + 24, "+ " + engine::num_text(scoreadd), size, size, 0);
    d.set_alpha(1);
    d.reset_text_state();
}

}  // namespace borvash
