/*
 * Draws a panel in layers: the image if there is one, then the header if it has text, then the
 * content callback on top.
 */
#include "game/ui/panel.h"

#include "game/core/text_outline.h"

namespace borvash::ui {

void panel::create() {
    image_speed = 0;
    image_index = 0;
}

void panel::draw() {
    auto& d = G().draw();
    if (sprite_index >= 0)
        d.sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, image_blend,
                     image_alpha);
    if (!header.empty()) {
        d.set_font(header_font);
        d.set_halign(platform::halign::center);
        d.set_valign(platform::valign::middle);
        if (header_outline) {
            draw_text_outline(d, x, y + header_dy, 2, header, 1, 1, outline_colour, header_colour);
        } else {
            d.set_colour(header_colour);
            d.text(x, y + header_dy, header);
        }
        // Clears the header's font and alignment so that they do not carry over into the content.
        d.reset_text_state();
    }
    if (content) content(*this);
}

}  // namespace borvash::ui
