#pragma once
// Pixel-art pictures for the retro skin: a grid of characters, one square per character.
#include <array>
#include <string_view>

#include "art/images/worm_look.h"

namespace art::worm {

struct pixel_map {
    int w, h;
    std::string_view rows;  // h rows of w characters, row by row; '.' is empty
};
constexpr bool whole(const pixel_map& m) {
    return m.rows.size() == static_cast<std::size_t>(m.w * m.h);
}

// Colours of the characters k (ink), g (base), l (light), d (dark), w (white), r (mouth).
struct pixel_palette {
    colour ink_, base, light, dark, white, mouth;
};
pixel_palette pixel_colours(const look& l);

void draw_pixels(svg& s, const pixel_map& m, double size, double x0, double y0,
                 const pixel_palette& p);

}  // namespace art::worm
