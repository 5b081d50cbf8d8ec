// Fonts and lines of text: glyphs from their pages, queued as quads.
#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_renderer_common.h"

namespace platform::sdl {

// Opens fonts and draws lines of text from pages of glyphs. A font's handle is its index in
// fonts_; for one out of range font() gives null, which measures as zero and draws nothing. Glyph
// caches measure in pixels, and dividing by font_density turns that into units. draw_text_line has
// the line's glyphs made, then for each page lets queue_glyphs fill verts_ and flushes them with
// that page's texture.
glyph_cache* sdl_renderer::font(int f) const {
    if (f < 0 || static_cast<std::size_t>(f) >= fonts_.size()) return nullptr;
    return fonts_[static_cast<std::size_t>(f)].glyphs.get();
}

int sdl_renderer::load_font(const std::string& file, double size) {
    // Sizes that round to the same pixel height share one entry and one handle.
    const int px = std::max(1, static_cast<int>(std::lround(size * font_density)));
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i].file == file && fonts_[i].pixel_size == px) return static_cast<int>(i);
    std::unique_ptr<glyph_cache> g = glyph_cache::open(file, px, renderer_.get(), software_);
    if (!g) {
        SDL_Log("font %s did not open: %s", file.c_str(), SDL_GetError());
        // Nothing was added to fonts_, so a later call for the same font tries again.
        return -1;
    }
    // Handles are indexes, so entries have to keep their places: removing one would make later
    // handles name other fonts.
    fonts_.push_back({file, px, std::move(g)});
    return static_cast<int>(fonts_.size() - 1);
}

double sdl_renderer::text_width(int f, std::string_view line) {
    glyph_cache* g = font(f);
    return g ? g->line_width(line) / font_density : 0.0;
}

double sdl_renderer::line_height(int f) {
    glyph_cache* g = font(f);
    return g ? g->line_skip() / font_density : 0.0;
}

void sdl_renderer::queue_glyphs(glyph_cache* g, std::string_view line, double x, double y, halign h,
                                valign v, SDL_Color c, double xscale, double yscale, double angle,
                                int page) {
    const double k = 1.0 / font_density;
    const double w = g->line_width(line) * k, height = g->height() * k;
    const double ax = h == halign::left ? 0 : h == halign::center ? w / 2 : w;
    const double ay = v == valign::top ? 0 : v == valign::middle ? height / 2 : height;
    const double rad = angle * pi / 180.0, cs = std::cos(rad), sn = std::sin(rad);
    // Unturned text lands on whole pixels so it stays sharp.
    double snap_x = 0, snap_y = 0;
    if (angle == 0) {
        const SDL_FPoint a = to_pixels(x - ax * xscale, y - ay * yscale);
        const double sx = transform_.scale_x == 0 ? 1 : transform_.scale_x;
        const double sy = transform_.scale_y == 0 ? 1 : transform_.scale_y;
        // One shift for the whole line, turned back into units: a corner at pixel 10.3 with scale
        // 2 moves by (10 - 10.3) / 2 = -0.15. A scale of 0 was replaced by 1 above to avoid
        // dividing by it.
        snap_x = (std::round(a.x) - a.x) / sx;
        snap_y = (std::round(a.y) - a.y) / sy;
    }
    // Offsets from the anchor, scaled, then turned counterclockwise on screen.
    const auto at = [&](double lx, double ly, double& px, double& py) {
        const double sx = lx * xscale, sy = ly * yscale;
        // As y grows downward, a quarter turn (cs 0, sn 1) takes the offset (10, 0) to (0, -10),
        // straight up.
        px = x + snap_x + sx * cs + sy * sn;
        py = y + snap_y - sx * sn + sy * cs;
    };
    const SDL_Point ps = g->page_size(page);
    int pen = 0;
    char32_t prev = 0;
    for (std::size_t i = 0; i < line.size();) {
        // This call moves i on; the loop has no step of its own.
        const char32_t cp = next_code_point(line, i);
        if (prev) pen += g->kerning(prev, cp);
        prev = cp;
        const glyph_cache::glyph& gl = g->drawn(cp);
        const int left = pen - gl.pen_x;
        pen += gl.advance;
        // Skipped only after pen and prev have moved on, so that glyphs on other pages still take
        // up their room.
        if (gl.page != page) continue;
        const double x0 = left * k - ax, y0 = -ay;
        const double x1 = x0 + gl.rect.w * k, y1 = y0 + gl.rect.h * k;
        double p[8];
        at(x0, y0, p[0], p[1]);
        at(x1, y0, p[2], p[3]);
        at(x1, y1, p[4], p[5]);
        at(x0, y1, p[6], p[7]);
        push_quad(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], c, true);
        // Texture coordinates are fractions of the page: a glyph at pixel 64 of a page 256 wide
        // starts at 0.25.
        const float u0 = static_cast<float>(gl.rect.x) / ps.x;
        const float v0 = static_cast<float>(gl.rect.y) / ps.y;
        const float u1 = static_cast<float>(gl.rect.x + gl.rect.w) / ps.x;
        const float v1 = static_cast<float>(gl.rect.y + gl.rect.h) / ps.y;
        // Relies on push_quad having just added four vertices, in the order the corners were
        // passed.
        const std::size_t base = verts_.size() - 4;
        verts_[base + 0].tex_coord = {u0, v0};
        verts_[base + 1].tex_coord = {u1, v0};
        verts_[base + 2].tex_coord = {u1, v1};
        verts_[base + 3].tex_coord = {u0, v1};
    }
}

void sdl_renderer::draw_text_line(int f, std::string_view line, double x, double y, halign h,
                                  valign v, rgb colour, double alpha, double xscale, double yscale,
                                  double angle) {
    glyph_cache* g = font(f);
    if (!g || line.empty()) return;
    g->line_width(line);  // makes the line's glyphs, so the pages they are on exist
    const SDL_Color c = colour_of(colour, alpha);
    for (int page = 0; page < g->page_count(); ++page) {
        queue_glyphs(g, line, x, y, h, v, c, xscale, yscale, angle, page);
        // None of the line's glyphs are on this page, so there is nothing to draw.
        if (verts_.empty()) continue;
        SDL_Texture* t = g->texture(page);
        if (!t) {
            flush_geometry(nullptr);
            continue;
        }
        // The vertices already carry colour and alpha; a tint on the texture would apply them
        // twice.
        prepare_texture(t, c_white, 1.0);
        flush_geometry(t);
    }
}

}  // namespace platform::sdl
