/*
 * Supplies the lighting, gloss and sparkle strokes shared by the effect pictures, and fills an
 * image bank with those pictures by calling five registration functions in turn, one for each
 * group.
 */
#include "art/images/effects_draw.h"

#include "art/images/effects_images.h"

namespace art::fx {

std::string lit(svg& s, double x0, double y0, double x1, double y1, colour c) {
    return s.linear(x0, y0, x1, y1, {{0, c.shade(1.3)}, {0.45, c}, {1, c.shade(0.72)}});
}

void shine(svg& s, double cx, double cy, double rx, double ry, double opacity) {
    s.ellipse(cx, cy, rx, ry, with_opacity(fill(highlight), opacity));
}

void sparkle(svg& s, double x, double y, double r, double opacity) {
    // The curves' control points sit 0.22 r from the centre in both x and y, so the sides bend
    // inwards: r = 10 puts them 2.2 units out and leaves four thin points.
    const double k = r * 0.22;
    s.path("M" + num(x) + "," + num(y - r) + " Q" + num(x + k) + "," + num(y - k) + " " +
               num(x + r) + "," + num(y) + " Q" + num(x + k) + "," + num(y + k) + " " + num(x) +
               "," + num(y + r) + " Q" + num(x - k) + "," + num(y + k) + " " + num(x - r) + "," +
               num(y) + " Q" + num(x - k) + "," + num(y - k) + " " + num(x) + "," + num(y - r) +
               " Z",
           with_opacity(fill(highlight), opacity));
}

}  // namespace art::fx

namespace art {

void add_effect_images(engine::image_bank& bank) {
    fx::add_particles(bank);
    fx::add_wreck_parts(bank);
    fx::add_masks(bank);
    fx::add_pickups(bank);
    fx::add_worm_weapons(bank);
}

}  // namespace art
