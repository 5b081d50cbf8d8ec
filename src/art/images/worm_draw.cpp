/*
 * Supplies the drawing steps that the worm's parts share: outlines, shaded forms, small marks and
 * metal paints. The path builders only return SVG path text, while most other helpers append
 * shapes to the given svg, where later shapes cover earlier ones. The two metal paints do a little
 * of both, asking the svg for a gradient and returning the string to use as a fill. Nothing is
 * remembered between calls, and all irregularity comes from a hash of the arguments, so equal
 * input draws an equal picture.
 */
#include "art/images/worm_draw.h"

#include <cmath>
#include <numbers>

#include "art/palette.h"

namespace art::worm {

std::string ellipse_d(double cx, double cy, double rx, double ry) {
    // Two half arcs are needed, because an SVG arc whose end equals its start draws nothing.
    return "M" + num(cx - rx) + "," + num(cy) + " A" + num(rx) + "," + num(ry) + " 0 1 1 " +
           num(cx + rx) + "," + num(cy) + " A" + num(rx) + "," + num(ry) + " 0 1 1 " +
           num(cx - rx) + "," + num(cy) + " Z";
}

std::string poly_d(const points& p, bool closed) {
    std::string d;
    for (std::size_t i = 0; i < p.size(); ++i)
        d += (i == 0 ? "M" : " L") + num(p[i].first) + "," + num(p[i].second);
    if (closed) d += " Z";
    return d;
}

// Each corner serves as the control point of a curve between the midpoints of its two sides, so
// the outline bends towards the corners without touching them. With fewer than three points it
// falls back to poly_d.
std::string smooth_d(const points& p) {
    if (p.size() < 3) return poly_d(p);
    auto mid = [&](std::size_t i) {
        const auto& a = p[i % p.size()];
        const auto& b = p[(i + 1) % p.size()];
        return std::pair{(a.first + b.first) / 2, (a.second + b.second) / 2};
    };
    auto m0 = mid(0);
    std::string d = "M" + num(m0.first) + "," + num(m0.second);
    // Running to p.size() inclusive closes the loop: with four points the corners are 1, 2, 3, 0,
    // and the last midpoint is the starting one again.
    for (std::size_t i = 1; i <= p.size(); ++i) {
        const auto& c = p[i % p.size()];
        auto m = mid(i);
        d += " Q" + num(c.first) + "," + num(c.second) + " " + num(m.first) + "," + num(m.second);
    }
    return d + " Z";
}

void streak(svg& s, double cx, double cy, double rx, double ry, double opacity) {
    s.ellipse(cx, cy, rx, ry, with_opacity(fill(highlight), opacity));
}

void tube(svg& s, double cx, double cy, double rx, double ry, const tones& t, double w) {
    s.ellipse(cx, cy, rx, ry, fill(t.dark));
    // The base is smaller than the dark ellipse, which stays visible as shading. For a body
    // segment with ry 14 it reaches 10.92, leaving about 3 of dark above and below.
    s.ellipse(cx - rx * 0.04, cy, rx * 0.92, ry * 0.78, fill(t.base));
    s.ellipse(cx - rx * 0.2, cy - ry * 0.3, rx * 0.55, ry * 0.26, fill(t.light));
    streak(s, cx - rx * 0.38, cy - ry * 0.36, rx * 0.22, ry * 0.1, 0.7);
    s.ellipse(cx, cy, rx, ry, line(ink, w));
}

void shaded(svg& s, std::string_view d, double cx, double cy, const tones& t, double shrink_x,
            double shrink_y, double w) {
    s.path(d, fill(t.dark));
    // Scales about cx,cy instead of the origin. The outline is stroked after the group ends, so
    // its width is not scaled.
    s.begin_group("translate(" + num(cx) + "," + num(cy) + ") scale(" + num(shrink_x) + "," +
                  num(shrink_y) + ") translate(" + num(-cx) + "," + num(-cy) + ")");
    s.path(d, fill(t.base));
    s.end_group();
    s.path(d, line(ink, w));
}

void seam(svg& s, std::string_view d, double w, double opacity) {
    s.path(d, with_opacity(line(ink, w), opacity));
}

void eye(svg& s, double x, double y, double r, double look_x, double look_y, colour iris,
         double w) {
    s.circle(x, y, r, fill_ink(highlight, w));
    // A look vector of length 1 moves the pupil by 0.38 r. Added to the iris radius of 0.62 r that
    // just reaches the eye's edge; a longer vector would push the iris past it.
    const double px = x + look_x * r * 0.38, py = y + look_y * r * 0.38;
    // An iris in the ink colour would hide its own pupil, so a single mid-sized dot is drawn
    // instead.
    if (iris.r != ink.r || iris.g != ink.g || iris.b != ink.b) {
        s.circle(px, py, r * 0.62, fill(iris));
        s.circle(px, py, r * 0.34, fill(ink));
    } else {
        s.circle(px, py, r * 0.55, fill(ink));
    }
    s.circle(px - r * 0.2, py - r * 0.22, r * 0.2, fill(highlight));
}

void rivet(svg& s, double x, double y, double r, const tones& t) {
    s.circle(x, y, r, fill(t.dark));
    s.circle(x - r * 0.25, y - r * 0.25, r * 0.6, fill(t.light));
}

void glint(svg& s, double x, double y, double r, colour c, double opacity) {
    // The curves between the four tips are pulled to within 0.22 r of the centre on each axis,
    // which gives the thin, hollow-sided sparkle.
    const double k = r * 0.22;
    const std::string d = "M" + num(x) + "," + num(y - r) + " Q" + num(x + k) + "," + num(y - k) +
                          " " + num(x + r) + "," + num(y) + " Q" + num(x + k) + "," + num(y + k) +
                          " " + num(x) + "," + num(y + r) + " Q" + num(x - k) + "," + num(y + k) +
                          " " + num(x - r) + "," + num(y) + " Q" + num(x - k) + "," + num(y - k) +
                          " " + num(x) + "," + num(y - r) + " Z";
    s.path(d, with_opacity(fill(c), opacity));
}

void star(svg& s, double x, double y, double r, colour c, double w) {
    points p;
    for (int i = 0; i < 10; ++i) {
        // Corners are 36 degrees apart and start straight up; even ones are the tips.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double rr = i % 2 == 0 ? r : r * 0.45;
        p.emplace_back(x + rr * std::cos(a), y + rr * std::sin(a));
    }
    s.polygon(p, w > 0 ? fill_ink(c, w) : fill(c));
}

double hash01(unsigned a, unsigned b) {
    // Unsigned overflow wraps and is part of the mixing. Changing any constant moves every mark
    // placed through this hash.
    unsigned h = a * 0x9e3779b1u ^ (b + 0x7f4a7c15u) * 0x85ebca77u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    // The result has steps of 0.0001 and runs from 0 to 0.9999, so it never reaches 1.
    return (h % 10000) / 10000.0;
}

std::string zigzag_d(double x0, double y0, double x1, double y1, int steps, double amp,
                     unsigned seed) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double len = std::hypot(dx, dy);
    // The unit normal of the line; if both ends coincide it is zero, which avoids dividing by
    // zero.
    const double nx = len > 0 ? -dy / len : 0, ny = len > 0 ? dx / len : 0;
    std::string d = "M" + num(x0) + "," + num(y0);
    // Only inner points are displaced, by at most amp to either side, so the ends stay exact. One
    // step gives a straight line.
    for (int i = 1; i < steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double off = (hash01(seed, static_cast<unsigned>(i)) * 2 - 1) * amp;
        d += " L" + num(x0 + dx * t + nx * off) + "," + num(y0 + dy * t + ny * off);
    }
    return d + " L" + num(x1) + "," + num(y1);
}

void arc_bolt(svg& s, double x0, double y0, double x1, double y1, int steps, double amp,
              unsigned seed, double width) {
    const std::string d = zigzag_d(x0, y0, x1, y1, steps, amp, seed);
    // One path is stroked three times, each narrower and laid over the last, for a glow with a
    // bright core.
    s.path(d, with_opacity(line(rgb(0x6ad8ff), width * 2.2), 0.45));
    s.path(d, line(rgb(0xbff4ff), width));
    s.path(d, line(highlight, width * 0.4));
}

std::string chrome(svg& s, double y0, double y1, const tones& t) {
    // Both ends share x 0, so the ramp changes only with y.
    return s.linear(0, y0, 0, y1,
                    {{0, t.light}, {0.3, highlight}, {0.45, t.base}, {0.75, t.dark}, {1, t.base}});
}

std::string gold_fill(svg& s, double y0, double y1) {
    return s.linear(0, y0, 0, y1,
                    {{0, rgb(0xfff2a8)},
                     {0.3, rgb(0xffd84a)},
                     {0.6, gold},
                     {0.85, gold_dark},
                     {1, rgb(0xe8b030)}});
}

}  // namespace art::worm
