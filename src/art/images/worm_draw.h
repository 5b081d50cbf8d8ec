#pragma once
// Drawing pieces the worm skins share: tones, tube-lit blobs, eyes, teeth, rivets, glints and
// zigzag arcs. Segments are mirrored by the game, so the shading here is symmetric about the
// long axis wherever it can be; the light still comes from the left (the front of the worm).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/palette.h"
#include "art/svg.h"

namespace art::worm {

struct tones {
    colour base, dark, light;
};
inline tones tones_of(colour c) {
    return {c, c.shade(0.72), c.shade(1.3)};
}

// Canvases in units; origins sit at the middle of the head or segment.
inline constexpr double head_size = 48, head_mid = 24;
inline constexpr double body_w = 40, body_h = 36;
inline constexpr double tail_w = 36, tail_h = 28;

inline constexpr double thin = 1.5;  // outlines of tiny parts
inline constexpr colour mouth_dark = rgb(0x5a1424);
inline constexpr colour tongue = rgb(0xe8607a);
inline constexpr colour tooth = rgb(0xfffbf0);
inline constexpr tones space_suit = {rgb(0xeef2f6), rgb(0xa8b4c0), rgb(0xffffff)};

using points = std::vector<std::pair<double, double>>;

std::string ellipse_d(double cx, double cy, double rx, double ry);
std::string poly_d(const points& p, bool closed = true);
// Closed path through the points, corners rounded by quadratic curves.
std::string smooth_d(const points& p);

// Dark rim along top and bottom, base inside, a highlight streak toward the front-left, ink
// outline. Reads the same when the game mirrors the segment.
void tube(svg& s, double cx, double cy, double rx, double ry, const tones& t,
          double w = outline_width);
// The same for any closed path around (cx, cy): a dark copy, a shrunk base copy, the outline.
void shaded(svg& s, std::string_view d, double cx, double cy, const tones& t,
            double shrink_x = 0.92, double shrink_y = 0.8, double w = outline_width);
void streak(svg& s, double cx, double cy, double rx, double ry, double opacity = 0.6);
// Soft ink seam, half the outline width.
void seam(svg& s, std::string_view d, double w = 1, double opacity = 0.5);

// An eye looking toward (look_x, look_y) in -1..1; iris none draws a plain black pupil.
void eye(svg& s, double x, double y, double r, double look_x, double look_y, colour iris = ink,
         double w = thin);
void rivet(svg& s, double x, double y, double r, const tones& t);
// Four-pointed glint.
void glint(svg& s, double x, double y, double r, colour c = highlight, double opacity = 1);
// Five-pointed star, flat colour with an outline.
void star(svg& s, double x, double y, double r, colour c, double w = thin);
// A jagged electric arc from one point to the other; `seed` picks its shape.
std::string zigzag_d(double x0, double y0, double x1, double y1, int steps, double amp,
                     unsigned seed);
void arc_bolt(svg& s, double x0, double y0, double x1, double y1, int steps, double amp,
              unsigned seed, double width = 2.5);

// User-space linear gradient across y0..y1 for metal: light band high, dark low.
std::string chrome(svg& s, double y0, double y1, const tones& t);
std::string gold_fill(svg& s, double y0, double y1);

// Small deterministic hash for variants: the same (a, b) always gives the same value.
double hash01(unsigned a, unsigned b);

}  // namespace art::worm
