/*
 * Shows two short-lived notes that time themselves by their own alpha and remove themselves when
 * it runs out. The coin note rises first and fades afterwards; the copy of the pickup grows while
 * it fades.
 */
#include "game/world/pickup_notes.h"

#include "engine/numbers.h"

namespace borvash {

namespace {
constexpr double pickup_note_depth = -3;  // over the field, under the HUD
}

void coinsadd::create() {
    depth = pickup_note_depth;
    image_speed = 0;
}

// Rises one pixel a step for 32 steps, then loses a tenth of its opacity a step, about 42 steps in
// all.
void coinsadd::begin_step() {
    if (engine::lt(yy, 32)) {
        yy += 1;
        return;
    }
    alpha -= 0.1;
    if (engine::le(alpha, 0)) remove();
}

void coinsadd::draw() {
    auto& d = G().draw();
    const std::string text = "+ " + engine::num_text(add);
    const double ty = y - 24 - yy;
    d.set_font("font_ingame");
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_colour(platform::c_black);
    d.set_alpha(alpha);
    d.text(x, ty, text);
    if (!engine::truthy(image))
        if (const int coin = G().image("spr_coin"); coin >= 0)
            d.sprite_ext(coin, 0, x + 16 + d.string_width(text) / 2, ty, 1, 1, 0, platform::c_white,
                         alpha);
    // Text alpha and alignment belong to the shared drawing state, so they are put back for
    // whatever is drawn next.
    d.set_alpha(1);
    d.reset_text_state();
}

void objectsaten::create() {
    depth = pickup_note_depth;
    image_speed = 0;
}

void objectsaten::step() {
    if (engine::gt(alpha, 0))
        alpha -= 0.05;
    else
        remove();
}

void objectsaten::draw() {
    if (sprite_index < 0) return;
    // Grows from normal to double size as alpha falls from 1 to 0, in about 20 steps.
    const double k = 1 + (1 - alpha);
    G().draw().sprite_ext(sprite_index, image_index, x, y, k, k, 0, platform::c_white, alpha);
}

}  // namespace borvash
