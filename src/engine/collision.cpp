/*
 * Places an entity's image mask in the room and tests the resulting shapes against each other or
 * against a point. shape_of builds the shape from the entity's position, scale and turn, and
 * overlap and inside then work on that shape alone, so shape_of must have returned true first.
 * Both try the bounding boxes before any ellipse arithmetic. Touching edges count as a hit. A
 * turned box is tested by its axis-aligned bounds, which grow with the turn.
 */
#include "engine/collision.h"

#include <algorithm>
#include <cmath>

#include "engine/entity.h"
#include "engine/runtime.h"

namespace engine {

bool shape_of(const entity& e, world_shape& out) {
    const int img = e.mask_index >= 0 ? e.mask_index : e.sprite_index;
    const auto& bank = e.rt().images();
    if (img < 0 || img >= static_cast<int>(bank.size())) return false;
    const image& im = bank[img];
    const shape& m = im.mask;
    // Corners relative to the origin, scaled, then turned with the image.
    const double l = (m.left - im.origin_x) * e.image_xscale;
    const double r = (m.right - im.origin_x) * e.image_xscale;
    const double t = (m.top - im.origin_y) * e.image_yscale;
    const double b = (m.bottom - im.origin_y) * e.image_yscale;
    double c = 1, s = 0;
    e.image_turn(c, s);
    double xs[4], ys[4];
    const double px[4] = {l, r, r, l}, py[4] = {t, t, b, b};
    for (int i = 0; i < 4; ++i) {
        // y down, counterclockwise angles: rotate (x, -y) then flip back.
        xs[i] = e.x + px[i] * c + py[i] * s;
        ys[i] = e.y - px[i] * s + py[i] * c;
    }
    out.kind = m.kind;
    // A negative scale swaps left and right (a mask 0 to 32 with origin 16 and xscale -1 gives l =
    // 16, r = -16) and a turn moves every corner, so the extremes are searched for rather than
    // assumed.
    out.box = {*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4),
               *std::max_element(xs, xs + 4), *std::max_element(ys, ys + 4)};
    out.cx = (out.box.left + out.box.right) / 2;
    out.cy = (out.box.top + out.box.bottom) / 2;
    out.rx = (out.box.right - out.box.left) / 2;
    out.ry = (out.box.bottom - out.box.top) / 2;
    return true;
}

namespace {
// Radius of an ellipse along the unit direction (ux, uy).
double radius_along(double rx, double ry, double ux, double uy) {
    // Keeps a flat ellipse from dividing 0 by 0.
    if (rx <= 0 || ry <= 0) return 0;
    return rx * ry / std::sqrt((ry * ux) * (ry * ux) + (rx * uy) * (rx * uy));
}

bool ellipse_box(const world_shape& e, const rect& b) {
    // Clamping each axis gives the box point nearest the centre. Dividing by the radii then turns
    // the ellipse into a unit circle, so a squared length up to 1 is a hit.
    const double nx = std::clamp(e.cx, b.left, b.right);
    const double ny = std::clamp(e.cy, b.top, b.bottom);
    if (e.rx <= 0 || e.ry <= 0) return b.contains(e.cx, e.cy);
    const double dx = (nx - e.cx) / e.rx, dy = (ny - e.cy) / e.ry;
    return dx * dx + dy * dy <= 1.0;
}
}  // namespace

bool overlap(const world_shape& a, const world_shape& b) {
    if (!a.box.overlaps(b.box)) return false;
    const bool ea = a.kind == shape_kind::ellipse, eb = b.kind == shape_kind::ellipse;
    if (!ea && !eb) return true;
    if (ea && !eb) return ellipse_box(a, b.box);
    if (!ea && eb) return ellipse_box(b, a.box);
    const double dx = b.cx - a.cx, dy = b.cy - a.cy;
    const double d = std::hypot(dx, dy);
    // Shared centres overlap, and returning here avoids dividing by a zero distance.
    if (d == 0) return true;
    const double ux = dx / d, uy = dy / d;
    // Compares reach along the line between the centres only: exact for circles, approximate for
    // other ellipses.
    return d <= radius_along(a.rx, a.ry, ux, uy) + radius_along(b.rx, b.ry, ux, uy);
}

bool inside(const world_shape& s, double px, double py) {
    if (!s.box.contains(px, py)) return false;
    if (s.kind == shape_kind::box) return true;
    if (s.rx <= 0 || s.ry <= 0) return false;
    const double dx = (px - s.cx) / s.rx, dy = (py - s.cy) / s.ry;
    return dx * dx + dy * dy <= 1.0;
}

}  // namespace engine
