/*
 * Both public functions go through one helper and differ only in the angle they hand it, so
 * upright and turned text are built the same way. The helper changes no font, alignment or alpha:
 * what the caller has set applies to the outline and the fill alike.
 */
#include "game/core/text_outline.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"

namespace borvash {

namespace {

void outlined(engine::painter& d, double x, double y, double thickness, std::string_view text,
              double xscale, double yscale, platform::rgb outline, platform::rgb fill,
              double angle) {
    // Has to be read before the outline colour replaces it.
    const platform::rgb before = d.colour();
    // Whole offsets only: a fractional thickness rounds down, a negative one counts as 0.
    const int t = std::max(0, static_cast<int>(std::floor(thickness)));
    // The outline goes down first, so that the fill covers its middle and leaves just the rim
    // showing.
    d.set_colour(outline);
    d.text_outline(x, y, text, t, xscale, yscale, angle);
    d.set_colour(fill);
    d.text_transformed(x, y, text, xscale, yscale, angle);
    d.set_colour(before);
}

}  // namespace

void draw_text_outline(engine::painter& d, double x, double y, double thickness,
                       std::string_view text, double xscale, double yscale, platform::rgb outline,
                       platform::rgb fill) {
    outlined(d, x, y, thickness, text, xscale, yscale, outline, fill, 0);
}

void draw_text_outline_angle(engine::painter& d, double x, double y, double thickness,
                             std::string_view text, double xscale, double yscale,
                             platform::rgb outline, platform::rgb fill, double angle) {
    outlined(d, x, y, thickness, text, xscale, yscale, outline, fill, angle);
}

}  // namespace borvash
