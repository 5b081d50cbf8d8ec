// Pictures drawn larger or smaller than their pages hold them (the sky and the landscape on a
// large window, a button's glow): SDL stretches the whole box into a new surface on every copy,
// then blends it pixel by pixel. Stretched by SDL's own arithmetic in tiles, only where it shows,
// and kept while it shows, a frame costs the blend, opaque runs copied.
#include <algorithm>

#include "platform/sdl/pixel_stretch.h"
#include "platform/sdl/sdl_renderer.h"

namespace platform::sdl {

namespace {

constexpr long scaled_unused_frames = 90;
constexpr std::size_t scaled_max_bytes = 48u << 20;
constexpr int tile = 256;  // pixels of the stretched picture a side

}  // namespace

std::size_t sdl_renderer::scaled_hash::operator()(const scaled_key& k) const {
    std::size_t h = std::hash<const void*>{}(k.texture);
    for (int v : {k.x, k.y, k.w, k.h, k.pw, k.ph, static_cast<int>(k.tint), k.tile_x, k.tile_y})
        h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
}

bool sdl_renderer::copy_scaled(SDL_Texture* t, SDL_Surface* page, const SDL_Rect& sr,
                               const SDL_FRect& dst) {
    if (blend_ == blend_mode::opaque || page->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        SDL_MUSTLOCK(page))
        return false;
    SDL_Surface* out = output_pixels();
    if (!out) return false;
    // SDL keeps whole pixels of the box, cut toward zero: a box a hair under its picture's size
    // is a pixel smaller, and stretched.
    const int pw = static_cast<int>(dst.w), ph = static_cast<int>(dst.h);
    if (pw == sr.w && ph == sr.h) return false;  // unscaled: laid as it is
    if (pw <= 0 || ph <= 0) return true;
    Uint8 cr = 255, cg = 255, cb = 255, ca = 255;
    SDL_GetTextureColorMod(t, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(t, &ca);
    const Uint32 tint = Uint32{cr} << 16 | Uint32{cg} << 8 | cb;
    // Placed as SDL places the box: its corner cut toward zero.
    const SDL_Rect box{static_cast<int>(dst.x), static_cast<int>(dst.y), pw, ph};
    SDL_Rect clip{0, 0, out->w, out->h}, shown;
    if (transform_.port_w > 0 && transform_.port_h > 0) {
        const SDL_Rect port{transform_.port_x, transform_.port_y, transform_.port_w,
                            transform_.port_h};
        if (!SDL_IntersectRect(&clip, &port, &clip)) return true;
    }
    if (!SDL_IntersectRect(&box, &clip, &shown)) return true;
    SDL_RenderFlush(renderer_.get());  // what is queued lands first
    for (int ty = (shown.y - box.y) / tile; ty <= (shown.y + shown.h - 1 - box.y) / tile; ++ty)
        for (int tx = (shown.x - box.x) / tile; tx <= (shown.x + shown.w - 1 - box.x) / tile;
             ++tx) {
            const scaled_picture* pic =
                scaled_tile({t, sr.x, sr.y, sr.w, sr.h, pw, ph, tint, tx, ty}, page);
            if (!pic) return false;
            blend_onto(out, pic->pixels.get(), {0, 0, pic->pixels->w, pic->pixels->h}, &pic->spans,
                       box.x + tx * tile, box.y + ty * tile, ca);
        }
    return true;
}

const sdl_renderer::scaled_picture* sdl_renderer::scaled_tile(const scaled_key& key,
                                                              SDL_Surface* page) {
    auto it = scaled_.find(key);
    if (it != scaled_.end()) {
        it->second.used = frames_drawn_;
        return &it->second;
    }
    const int x0 = key.tile_x * tile, y0 = key.tile_y * tile;
    const int w = std::min(tile, key.pw - x0), h = std::min(tile, key.ph - y0);
    surface_ptr made(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!made) return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(made->pitch) * h;
    if (scaled_bytes_ + bytes > scaled_max_bytes) {
        // What did not show this frame goes first.
        std::erase_if(scaled_, [this](const auto& e) {
            if (e.second.used == frames_drawn_) return false;
            scaled_bytes_ -= static_cast<std::size_t>(e.second.pixels->pitch) * e.second.pixels->h;
            return true;
        });
    }
    const stretch_axis xs = stretch_steps(key.w, key.pw), ys = stretch_steps(key.h, key.ph);
    const auto row = [&](int j) {
        return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(page->pixels) +
                                                      (key.y + j) * page->pitch) +
               key.x;
    };
    const Uint32 r = key.tint >> 16, g = (key.tint >> 8) & 255, b = key.tint & 255;
    std::vector<row_span> spans(static_cast<std::size_t>(h));
    for (int j = 0; j < h; ++j) {
        auto* o = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(made->pixels) +
                                                   j * made->pitch);
        const int at = ys.index[static_cast<std::size_t>(y0 + j)];
        const int wy = ys.weight[static_cast<std::size_t>(y0 + j)];
        stretch_row(o, row(at), row(wy ? at + 1 : at), wy, xs, x0, w);
        if (key.tint != 0xffffffu)
            for (int i = 0; i < w; ++i) {
                // SDL's colour modulation, cut to whole levels.
                const std::uint32_t p = o[i];
                o[i] = (p & 0xff000000u) | (((p >> 16) & 255) * r / 255) << 16 |
                       (((p >> 8) & 255) * g / 255) << 8 | (p & 255) * b / 255;
            }
        spans[static_cast<std::size_t>(j)] = painted_span(o, w);
    }
    scaled_bytes_ += bytes;
    return &scaled_.emplace(key, scaled_picture{std::move(made), std::move(spans), frames_drawn_})
                .first->second;
}

void sdl_renderer::forget_unused_scaled() {
    std::erase_if(scaled_, [this](const auto& e) {
        if (frames_drawn_ - e.second.used <= scaled_unused_frames) return false;
        scaled_bytes_ -= static_cast<std::size_t>(e.second.pixels->pitch) * e.second.pixels->h;
        return true;
    });
}

}  // namespace platform::sdl
