#include "platform/sdl/pixel_triangle.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace platform::sdl {

namespace {

constexpr int fp_bits = 1;          // SDL's fixed point for triangle points
constexpr int far_out = 1 << 13;    // beyond this SDL's products may overflow an int

std::int64_t cross(SDL_Point a, SDL_Point b, std::int64_t cx, std::int64_t cy) {
    return std::int64_t{b.x - a.x} * (cy - a.y) - std::int64_t{b.y - a.y} * (cx - a.x);
}

bool top_left(SDL_Point a, SDL_Point b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Smallest x >= 0 with w + x * d >= 0 (d > 0), largest with it (d < 0), as floor/ceil of
// exact integers.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

SDL_Point triangle_point(float x, float y) {
    return {static_cast<int>(x) << fp_bits, static_cast<int>(y) << fp_bits};
}

bool triangle_spans(SDL_Point d0, SDL_Point d1, SDL_Point d2, const SDL_Rect& clip,
                    const std::function<void(int y, int x0, int x1)>& span) {
    for (const SDL_Point& p : {d0, d1, d2})
        if (std::abs(p.x) > far_out || std::abs(p.y) > far_out) return false;
    std::int64_t area = cross(d0, d1, d2.x, d2.y);
    if (area == 0) return true;
    // The bounding box as SDL takes it, then cut by the clip.
    const int min_x = std::min({d0.x, d1.x, d2.x}), max_x = std::max({d0.x, d1.x, d2.x});
    const int min_y = std::min({d0.y, d1.y, d2.y}), max_y = std::max({d0.y, d1.y, d2.y});
    SDL_Rect box{min_x >> fp_bits, min_y >> fp_bits, (max_x - min_x) >> fp_bits,
                 (max_y - min_y) >> fp_bits};
    if (!SDL_IntersectRect(&box, &clip, &box)) return true;
    const bool clockwise = area > 0;
    const std::int64_t s = clockwise ? 1 : -1;
    // Steps of the three edge functions along x and y, and their values at the box's first
    // pixel centre.
    const std::int64_t step_x[3] = {s * ((d1.y - d2.y) << fp_bits), s * ((d2.y - d0.y) << fp_bits),
                                    s * ((d0.y - d1.y) << fp_bits)};
    const std::int64_t step_y[3] = {s * ((d2.x - d1.x) << fp_bits), s * ((d0.x - d2.x) << fp_bits),
                                    s * ((d1.x - d0.x) << fp_bits)};
    const std::int64_t px = (std::int64_t{box.x} << fp_bits) + (1 << fp_bits) / 2;
    const std::int64_t py = (std::int64_t{box.y} << fp_bits) + (1 << fp_bits) / 2;
    std::int64_t row[3] = {s * cross(d1, d2, px, py), s * cross(d2, d0, px, py),
                           s * cross(d0, d1, px, py)};
    const int bias[3] = {top_left(d1, d2, clockwise) ? 0 : -1, top_left(d2, d0, clockwise) ? 0 : -1,
                         top_left(d0, d1, clockwise) ? 0 : -1};
    for (int j = 0; j < box.h; ++j) {
        // Inside where every w + x * step + bias >= 0, for x in [0, box.w).
        std::int64_t lo = 0, hi = box.w;  // [lo, hi)
        for (int k = 0; k < 3 && lo < hi; ++k) {
            const std::int64_t w = row[k] + bias[k], d = step_x[k];
            if (d == 0) {
                if (w < 0) hi = lo;
            } else if (d > 0) {
                lo = std::max(lo, -floor_div(w, d));  // ceil(-w / d)
            } else {
                hi = std::min(hi, floor_div(w, -d) + 1);
            }
        }
        if (lo < hi)
            span(box.y + j, box.x + static_cast<int>(lo), box.x + static_cast<int>(hi));
        for (int k = 0; k < 3; ++k)
            row[k] += step_y[k];
    }
    return true;
}

}  // namespace platform::sdl
