#pragma once
// Landscape pieces for the parallax layers and the sky: mountain ranges, hills, trees,
// houses, fire and smoke. Every range repeats over its tile width so layers tile seamlessly.
#include <string>
#include <vector>

#include "art/images/world_draw.h"

namespace art::world::scenery {

// An outline that fades into the distance: ink mixed into the fill colour.
style hazy(const std::string& fill_ref, colour base, double w, double ink_share = 0.55);

struct peak {
    double x, height, half_width;
};
// Sharp-peaked range over [0, w]; the height at x is the tallest peak's slope there.
double range_y(double x, double w, double base, const std::vector<peak>& peaks);
void mountains(svg& s, double w, double base, double bottom, const std::vector<peak>& peaks,
               colour c, double outline = heavy, colour cap = rgb(0xf6fbff), bool caps = true);

// Rolling hills filled to `bottom` with a gradient from `c` lighter on top.
void hills(svg& s, double w, double base, double bottom, const std::vector<wave>& waves, colour c,
           double outline = heavy);

// Pieces stand with their foot at (x, y).
void round_tree(svg& s, double x, double y, double size, colour leaves, bool burnt);
void pine(svg& s, double x, double y, double size, colour needles, bool snowy);
void palm(svg& s, double x, double y, double size, bool burnt);
void house(svg& s, double x, double y, double w, double h, colour wall, colour roof, bool ruined);
void flames(svg& s, double x, double y, double size);
void smoke_column(svg& s, double x, double y, double height, double opacity = 0.5);

}  // namespace art::world::scenery

namespace art::world {

// Parallax layers of the desert, beach and arctic themes (960 wide; front 200, back 260 high).
std::string far_lands_layer(int theme, bool front, bool ruined);

}  // namespace art::world
