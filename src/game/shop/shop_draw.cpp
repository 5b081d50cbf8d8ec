/*
 * Draws a tall row's card and heading and returns a point to place further lines from.
 */
#include "game/shop/shop_draw.h"

#include "engine/numbers.h"
#include "game/shop/layout.h"

namespace borvash::shop {

tall_lines draw_tall_heading(engine::painter& d, int image, double x, double y,
                             const char* heading) {
    d.sprite(image, 0, x, y);
    // Measured from the card's centre (x, y): half its size back, then an inset.
    const tall_lines at{x - row_w / 2 + 24, y - tall_h / 2 + 22};
    d.set_colour(shop_ink);
    d.set_halign(platform::halign::left);
    d.set_valign(platform::valign::middle);
    d.set_font("font_button");
    d.text(at.left, at.top, heading);
    return at;
}

}  // namespace borvash::shop
