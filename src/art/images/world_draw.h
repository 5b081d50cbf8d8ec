#pragma once
// Pieces shared by the world's pictures: a path pen, three-tone shading, gloss, wheels and the
// registration helper. Light comes from the top-left; outlines are art::ink.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "art/palette.h"
#include "art/svg.h"
#include "engine/images.h"

namespace art::world {

// Theme numbers as the theme tables count them.
inline constexpr int basic = static_cast<int>(theme_id::basic);
inline constexpr int alien = static_cast<int>(theme_id::alien);
inline constexpr int halloween = static_cast<int>(theme_id::halloween);
inline constexpr int desert = static_cast<int>(theme_id::desert);
inline constexpr int beach = static_cast<int>(theme_id::beach);
inline constexpr int arctic = static_cast<int>(theme_id::arctic);

// Accents more than one family of pictures wears.
inline constexpr colour soot = rgb(0x3a3030);
inline constexpr colour glass = rgb(0x9fdcf4);
inline constexpr colour glow_green = rgb(0x7cff4f);
inline constexpr colour pumpkin_orange = rgb(0xff7a1a);
inline constexpr colour snow = rgb(0xf6fbff);

// A wreck keeps its shape but loses its colour to soot.
inline colour worn(colour c, bool wreck) {
    return wreck ? c.mix(soot, 0.5) : c;
}

// Outline widths by size of the thing.
inline constexpr double thin = 1.5;   // bullets, dirt, small parts
inline constexpr double bold = 2.0;   // people, vehicles, planes
inline constexpr double heavy = 3.0;  // landscape silhouettes

// Path data with short numbers.
class pen {
  public:
    pen& move(double x, double y);
    pen& line(double x, double y);
    pen& curve(double x1, double y1, double x2, double y2, double x, double y);
    pen& quad(double x1, double y1, double x, double y);
    pen& close();
    const std::string& str() const { return d_; }
    operator std::string_view() const { return d_; }

  private:
    std::string d_;
};

// "spr_<role>_<theme>": the name a theme's own picture for a role is registered under.
std::string owned_name(std::string_view role, int theme);

colour darker(colour c);   // the shade tone
colour lighter(colour c);  // the light tone

// A gradient or colour with no outline: glows, skies, soft light.
inline style paint(const std::string& fill_ref) {
    return {fill_ref, "none", 0, 1};
}

// Light at the top-left corner of the box, shade at the bottom-right.
std::string body_gradient(svg& s, double x0, double y0, double x1, double y1, colour base);
std::string vertical_gradient(svg& s, double y0, double y1, colour top, colour bottom);

void shaded_ellipse(svg& s, double cx, double cy, double rx, double ry, colour c, double w = bold);
void shaded_rect(svg& s, double x, double y, double w, double h, double corner, colour c,
                 double ow = bold);
// The box is the path's extent, for the gradient.
void shaded_path(svg& s, std::string_view d, double x0, double y0, double x1, double y1, colour c,
                 double ow = bold);
// White highlight, rotated by `turn` degrees about its centre.
void gloss(svg& s, double cx, double cy, double rx, double ry, double opacity = 0.6,
           double turn = -30);
// Soft ink line for seams, folds and panel lines.
void seam(svg& s, std::string_view d, double w = 1, double opacity = 0.5);
// Tyre with a hub; the bolts turn a quarter step per frame so four frames loop.
void wheel(svg& s, double cx, double cy, double r, int frame, colour hub);
// A soft grey puff, for smoke over wrecks.
void smoke(svg& s, double cx, double cy, double r, double opacity = 0.55);
// Dark blotch of soot.
void scorch(svg& s, double cx, double cy, double rx, double ry);

// Deterministic scatter for landscapes: the same seed lays out the same picture every time.
class dice {
  public:
    explicit dice(unsigned seed) : state_(seed * 2654435761u + 12345u) {}
    double next();  // 0 <= v < 1
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

  private:
    unsigned state_;
};

// A skyline that repeats every `w` units: base height plus whole-numbered sine cycles, so
// tiles of it join without a seam.
struct wave {
    double amp, cycles, phase;
};
double ridge_y(double x, double w, double base, const std::vector<wave>& waves);
// Closed outline of the ridge from x = 0 to w, filled down to `bottom`.
std::string ridge(double w, double base, const std::vector<wave>& waves, double bottom,
                  double step = 8);
// A shape that crosses a tile edge is drawn again one tile over so the seam is invisible.
void wrapped(double x, double half_width, double tile, const std::function<void(double)>& draw);

void add_image(engine::image_bank& bank, std::string name, int frames, double w, double h,
               double origin_x, double origin_y, engine::shape mask,
               std::function<std::string(int)> draw);

inline engine::shape box(double l, double t, double r, double b) {
    return {engine::shape_kind::box, l, t, r, b};
}
inline engine::shape oval(double l, double t, double r, double b) {
    return {engine::shape_kind::ellipse, l, t, r, b};
}

}  // namespace art::world
