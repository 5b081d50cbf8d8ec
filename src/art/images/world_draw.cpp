/*
 * Draws the shared building blocks of the world's pictures and returns or adds them as SVG text.
 * The shaded helpers first have body_gradient make a gradient in the target svg, then paint a
 * shape with it, so the order of calls is the order of the layers. ridge samples ridge_y and turns
 * the heights into a closed path through a pen. add_image packs a drawing function with its size,
 * origin and mask and passes it to the image bank.
 */
#include "art/images/world_draw.h"

#include <cmath>
#include <utility>

namespace art::world {

pen& pen::move(double x, double y) {
    // Capital letters mean absolute coordinates, and the letter itself parts a command from the
    // number before it.
    d_ += "M" + num(x) + " " + num(y);
    return *this;
}

pen& pen::line(double x, double y) {
    d_ += "L" + num(x) + " " + num(y);
    return *this;
}

pen& pen::curve(double x1, double y1, double x2, double y2, double x, double y) {
    d_ +=
        "C" + num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2) + " " + num(x) + " " + num(y);
    return *this;
}

pen& pen::quad(double x1, double y1, double x, double y) {
    d_ += "Q" + num(x1) + " " + num(y1) + " " + num(x) + " " + num(y);
    return *this;
}

pen& pen::close() {
    d_ += "Z";
    return *this;
}

std::string owned_name(std::string_view role, int theme) {
    std::string n = "spr_";
    n += role;
    n += "_";
    n += theme_names[static_cast<std::size_t>(theme)];
    return n;
}

colour darker(colour c) {
    return c.shade(0.72);
}
colour lighter(colour c) {
    return c.shade(1.3);
}

std::string body_gradient(svg& s, double x0, double y0, double x1, double y1, colour base) {
    return s.linear(x0, y0, x1, y1, {{0, lighter(base)}, {0.45, base}, {1, darker(base)}});
}

std::string vertical_gradient(svg& s, double y0, double y1, colour top, colour bottom) {
    return s.linear(0, y0, 0, y1, {{0, top}, {1, bottom}});
}

void shaded_ellipse(svg& s, double cx, double cy, double rx, double ry, colour c, double w) {
    s.ellipse(cx, cy, rx, ry, fill_url(body_gradient(s, cx - rx, cy - ry, cx + rx, cy + ry, c), w));
}

void shaded_rect(svg& s, double x, double y, double w, double h, double corner, colour c,
                 double ow) {
    s.rect(x, y, w, h, fill_url(body_gradient(s, x, y, x + w, y + h, c), ow), corner);
}

void shaded_path(svg& s, std::string_view d, double x0, double y0, double x1, double y1, colour c,
                 double ow) {
    s.path(d, fill_url(body_gradient(s, x0, y0, x1, y1, c), ow));
}

void gloss(svg& s, double cx, double cy, double rx, double ry, double opacity, double turn) {
    // SVG applies the rightmost transform first, so the ellipse turns about its own centre and
    // only then moves into place.
    s.begin_group("translate(" + num(cx) + " " + num(cy) + ") rotate(" + num(turn) + ")");
    s.ellipse(0, 0, rx, ry, with_opacity(fill(highlight), opacity));
    s.end_group();
}

void seam(svg& s, std::string_view d, double w, double opacity) {
    s.path(d, with_opacity(line(ink, w), opacity));
}

void wheel(svg& s, double cx, double cy, double r, int frame, colour hub) {
    const colour tyre = rgb(0x36302e);
    s.circle(cx, cy, r, fill_url(body_gradient(s, cx - r, cy - r, cx + r, cy + r, tyre)));
    s.circle(cx, cy, r * 0.55,
             fill_url(body_gradient(s, cx - r, cy - r, cx + r, cy + r, hub), 1.2));
    // Three bolts stand 120 degrees apart, so frames 0 to 3 turn them by 0, 30, 60 and 90, and the
    // next step of 120 looks like frame 0 again.
    const double step = 30.0 * (frame % 4);
    for (int i = 0; i < 3; ++i) {
        const double a = (step + 120.0 * i) * 3.14159265358979 / 180.0;
        s.circle(cx + std::cos(a) * r * 0.32, cy + std::sin(a) * r * 0.32, r * 0.1, fill(ink));
    }
    s.circle(cx, cy, r * 0.12, fill(darker(hub)));
    gloss(s, cx - r * 0.35, cy - r * 0.45, r * 0.32, r * 0.14, 0.45);
}

void smoke(svg& s, double cx, double cy, double r, double opacity) {
    const colour c = rgb(0x5a5656);
    // The opacity belongs to the group, so the overlapping circles blend as one puff and show no
    // darker patches where they cross.
    s.begin_group("", opacity);
    s.circle(cx - r * 0.6, cy + r * 0.2, r * 0.7, fill(c));
    s.circle(cx + r * 0.5, cy + r * 0.1, r * 0.8, fill(c));
    s.circle(cx, cy - r * 0.35, r * 0.85, fill(c.shade(1.15)));
    s.end_group();
}

void scorch(svg& s, double cx, double cy, double rx, double ry) {
    s.ellipse(cx, cy, rx, ry, with_opacity(fill(rgb(0x1e1614)), 0.55));
    s.ellipse(cx + rx * 0.3, cy - ry * 0.2, rx * 0.5, ry * 0.45,
              with_opacity(fill(rgb(0x1e1614)), 0.4));
}

double dice::next() {
    // The unsigned state wraps on overflow by design. The low 8 bits of such a generator repeat
    // soonest, so they are dropped; the 24 left, divided by 2^24, stay below 1.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 16777216.0;
}

double ridge_y(double x, double w, double base, const std::vector<wave>& waves) {
    double y = base;
    for (const wave& v : waves)
        y += v.amp * std::sin(2 * 3.14159265358979 * v.cycles * x / w + v.phase);
    return y;
}

std::string ridge(double w, double base, const std::vector<wave>& waves, double bottom,
                  double step) {
    pen p;
    p.move(-2, bottom).line(-2, ridge_y(0, w, base, waves));
    double px = 0, py = ridge_y(0, w, base, waves);
    for (double x = step; x <= w + 0.01; x += step) {
        const double y = ridge_y(x, w, base, waves);
        // The sample itself is the control point and the curve ends halfway to the next one, so
        // neighbouring pieces share a tangent and the line has no corners.
        p.quad(px, py, (px + x) / 2, (py + y) / 2);
        px = x;
        py = y;
    }
    p.line(w + 2, py).line(w + 2, bottom).close();
    return p.str();
}

void wrapped(double x, double half_width, double tile, const std::function<void(double)>& draw) {
    draw(x);
    // With x = 5, half_width = 10 and tile = 800 the shape is drawn at 5 and at 805. The callback
    // can run more than once, so it must draw the same thing each time.
    if (x - half_width < 0) draw(x + tile);
    if (x + half_width > tile) draw(x - tile);
}

void add_image(engine::image_bank& bank, std::string name, int frames, double w, double h,
               double origin_x, double origin_y, engine::shape mask,
               std::function<std::string(int)> draw) {
    engine::image img;
    img.name = std::move(name);
    img.frames = frames;
    img.width = w;
    img.height = h;
    img.origin_x = origin_x;
    img.origin_y = origin_y;
    img.mask = mask;
    // The function is stored here without being called, so it must not hold references to the
    // caller's locals.
    img.svg = std::move(draw);
    bank.add(std::move(img));
}

}  // namespace art::world
