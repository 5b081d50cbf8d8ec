#include "game/run/fades.h"

#include "engine/numbers.h"
#include "game/run/run_depth.h"

namespace borvash {

namespace {
// Fourteen steps take alpha from 1 to -0.05, or from 0 to 1.05; the fifteenth removes the fade.
constexpr double fade_step = 0.075;
}

void fadein::create() {
    depth = run_depth::fade;
}

void fadein::step() {
    if (engine::gt(alpha, 0))
        alpha -= fade_step;
    else
        remove();
}

// The covers reach over the whole view, however wide: a wide phone's would show a bright strip
// at its right past the classic 800.
void fadein::draw_gui() {
    G().draw().rectangle_colour(0, 0, G().gui_width(), G().gui_height(), platform::c_black, alpha,
                                false);
}

void fadeouttoroom::create() {
    depth = run_depth::fade;
}

void fadeouttoroom::step() {
    if (engine::le(alpha, 1))
        alpha += fade_step;
    else
        remove();
}

void fadeouttoroom::draw() {
    const auto& v = G().view();
    G().draw().rectangle_colour(v.x, v.y, v.x + v.w, v.y + v.h, platform::c_black, alpha, false);
}

void fadeouttoroom::destroyed() {
    // With toroom left at -1 the room stays.
    if (toroom >= 0) G().goto_room(toroom);
}

}  // namespace borvash
