/*
 * Paints a character grid as coloured rectangles, taking three of the colours from a skin's tones
 * and the rest from shared constants.
 */
#include "art/images/worm_pixels.h"

namespace art::worm {

// Positional: the order must match the fields of pixel_palette.
pixel_palette pixel_colours(const look& l) {
    return {ink, l.skin.base, l.skin.light, l.skin.dark, highlight, mouth_dark};
}

void draw_pixels(svg& s, const pixel_map& m, double size, double x0, double y0,
                 const pixel_palette& p) {
    // Returns false for a character without a colour, which leaves that square unpainted and out
    // untouched.
    auto colour_of = [&](char c, colour& out) {
        switch (c) {
            case 'k':
                out = p.ink_;
                return true;
            case 'g':
                out = p.base;
                return true;
            case 'l':
                out = p.light;
                return true;
            case 'd':
                out = p.dark;
                return true;
            case 'w':
                out = p.white;
                return true;
            case 'r':
                out = p.mouth;
                return true;
            default:
                return false;
        }
    };
    // Runs of one colour in a row become one rectangle; a hair of overlap hides seams.
    for (int y = 0; y < m.h; ++y) {
        int x = 0;
        while (x < m.w) {
            const char c = m.rows[static_cast<std::size_t>(y * m.w + x)];
            colour col;
            if (!colour_of(c, col)) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < m.w && m.rows[static_cast<std::size_t>(y * m.w + end)] == c)
                ++end;
            // With size 4 and x0 at 0, the row "kgggggggk" gives three rectangles starting at 0, 4
            // and 32, the middle one 28.15 wide.
            s.rect(x0 + x * size, y0 + y * size, (end - x) * size + 0.15, size + 0.15, fill(col));
            x = end;
        }
    }
}

}  // namespace art::worm
