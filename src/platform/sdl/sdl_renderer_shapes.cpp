// Rectangles, triangles, circles and lines.
#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/pixel_triangle.h"
#include "platform/sdl/sdl_renderer_common.h"

namespace platform::sdl {

void sdl_renderer::draw_rect(double x1, double y1, double x2, double y2, rgb colour, double alpha,
                             bool outline) {
    const double l = std::min(x1, x2), r = std::max(x1, x2);
    const double t = std::min(y1, y2), b = std::max(y1, y2);
    const SDL_Color c = colour_of(colour, alpha);
    if (software_ && shortcuts_ && !outline && c.a == 255 && blend_ == blend_mode::normal) {
        // An opaque fill needs no blending, which SDL's software fill does pixel by pixel. SDL
        // fills two triangles that make a box as this very box.
        const SDL_FPoint p = to_pixels(l, t), q = to_pixels(r, b);
        const SDL_FRect box{std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x),
                            std::abs(q.y - p.y)};
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, 255);
        SDL_RenderFillRectF(renderer_.get(), &box);
        mark_painted(box.x, box.y, box.x + box.w, box.y + box.h);
        SDL_SetRenderDrawBlendMode(renderer_.get(), sdl_blend(blend_));
        return;
    }
    if (!outline || r - l <= 2 || b - t <= 2) {
        push_quad(l, t, r, t, r, b, l, b, c);
    } else {
        // One unit wide, inside the box, corners drawn once.
        push_quad(l, t, r, t, r, t + 1, l, t + 1, c);
        push_quad(l, b - 1, r, b - 1, r, b, l, b, c);
        push_quad(l, t + 1, l + 1, t + 1, l + 1, b - 1, l, b - 1, c);
        push_quad(r - 1, t + 1, r, t + 1, r, b - 1, r - 1, b - 1, c);
    }
    flush_geometry(nullptr);
}

void sdl_renderer::draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                                 rgb c1, rgb c2, rgb c3, double alpha) {
    if (software_ && shortcuts_ && c1 == c2 && c2 == c3 &&
        fill_triangle(to_pixels(x1, y1), to_pixels(x2, y2), to_pixels(x3, y3),
                      colour_of(c1, alpha)))
        return;
    const int base = static_cast<int>(verts_.size());
    push_vertex(x1, y1, colour_of(c1, alpha));
    push_vertex(x2, y2, colour_of(c2, alpha));
    push_vertex(x3, y3, colour_of(c3, alpha));
    for (int k = 0; k < 3; ++k)
        indices_.push_back(base + k);
    flush_geometry(nullptr);
}

bool sdl_renderer::fill_triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color colour) {
    // SDL fills a blended triangle into a new surface of its box (cleared, so a large one
    // costs a page fault per 4 KB), then blits that whole box: here its pixels are found as
    // spans by SDL's own rules and blended as its blit blends them.
    if (blend_ != blend_mode::normal) return false;
    SDL_Surface* out = output_pixels();
    if (!out) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_.get(), &sx, &sy);
    if (sx != 1 || sy != 1) return false;
    const SDL_Rect clip = port_clip(out);
    const std::uint32_t argb =
        Uint32{colour.a} << 24 | Uint32{colour.r} << 16 | Uint32{colour.g} << 8 | colour.b;
    const auto lay = [&](int y, int x0, int x1) {
        blend_colour_plain(
            reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(out->pixels) + y * out->pitch) +
                x0,
            argb, x1 - x0);
    };
    SDL_RenderFlush(renderer_.get());  // what is queued lands first
    return triangle_spans(triangle_point(a.x, a.y), triangle_point(b.x, b.y),
                          triangle_point(c.x, c.y), clip, lay);
}

void sdl_renderer::draw_circle(double x, double y, double r, rgb colour, double alpha,
                               bool outline) {
    if (r <= 0) return;
    const double r_px = r * std::max(density(transform_.scale_x), density(transform_.scale_y));
    // Edges of about 3 pixels look round at any size.
    const int n = std::clamp(static_cast<int>(std::ceil(2 * pi * r_px / 3.0)), 12, 256);
    const SDL_Color c = colour_of(colour, alpha);
    const int base = static_cast<int>(verts_.size());
    const auto dir = [&](int i, double& dx, double& dy) {
        const double a = 2 * pi * i / n;
        dx = std::cos(a);
        dy = std::sin(a);
    };
    if (!outline) {
        push_vertex(x, y, c);
        for (int i = 0; i < n; ++i) {
            double dx, dy;
            dir(i, dx, dy);
            push_vertex(x + dx * r, y + dy * r, c);
            indices_.insert(indices_.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
        }
    } else {
        const double inner = std::max(0.0, r - 1);
        for (int i = 0; i < n; ++i) {
            double dx, dy;
            dir(i, dx, dy);
            push_vertex(x + dx * r, y + dy * r, c);
            push_vertex(x + dx * inner, y + dy * inner, c);
            const int a = base + 2 * i, b = base + 2 * ((i + 1) % n);
            indices_.insert(indices_.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    flush_geometry(nullptr);
}

void sdl_renderer::draw_line(double x1, double y1, double x2, double y2, double width, rgb colour,
                             double alpha) {
    const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    if (len <= 0 || width <= 0) return;
    const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    push_quad(x1 + nx, y1 + ny, x2 + nx, y2 + ny, x2 - nx, y2 - ny, x1 - nx, y1 - ny,
              colour_of(colour, alpha));
    flush_geometry(nullptr);
}

}  // namespace platform::sdl
