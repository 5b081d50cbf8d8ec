#pragma once
// Registration and small pieces shared by the effect and pickup pictures.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art/images/register.h"
#include "art/palette.h"
#include "art/svg.h"
#include "engine/images.h"

namespace art::fx {

inline constexpr double thin = 1.5;  // outline of things below ~24 units

using points = std::vector<std::pair<double, double>>;

using art::add_centred;

inline engine::shape oval(double l, double t, double r, double b) {
    return {engine::shape_kind::ellipse, l, t, r, b};
}
inline engine::shape box(double l, double t, double r, double b) {
    return {engine::shape_kind::box, l, t, r, b};
}

// Light at the top-left, shade at the bottom-right, across the box.
std::string lit(svg& s, double x0, double y0, double x1, double y1, colour c);
void shine(svg& s, double cx, double cy, double rx, double ry, double opacity = 0.6);
// Four-pointed sparkle.
void sparkle(svg& s, double x, double y, double r, double opacity = 1);

void add_particles(engine::image_bank& bank);     // effects_particles.cpp
void add_wreck_parts(engine::image_bank& bank);   // effects_parts.cpp
void add_masks(engine::image_bank& bank);         // effects_masks.cpp
void add_pickups(engine::image_bank& bank);       // pickups_items.cpp
void add_worm_weapons(engine::image_bank& bank);  // pickups_weapons.cpp

}  // namespace art::fx
