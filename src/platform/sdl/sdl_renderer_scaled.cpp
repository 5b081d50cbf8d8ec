// Pictures drawn larger or smaller than their pages hold them (the sky and the landscape on a
// large window, a button's glow): SDL stretches the whole box into a new surface on every copy,
// then blends it pixel by pixel. Stretched once by SDL's own arithmetic and kept, a frame costs
// the blend, opaque runs copied.
#include <algorithm>

#include "platform/sdl/pixel_stretch.h"
#include "platform/sdl/sdl_renderer.h"

namespace platform::sdl {

namespace {

constexpr long scaled_unused_frames = 90;
constexpr std::size_t scaled_max_bytes = 96u << 20;

}  // namespace

std::size_t sdl_renderer::scaled_hash::operator()(const scaled_key& k) const {
    std::size_t h = std::hash<const void*>{}(k.texture);
    for (int v : {k.x, k.y, k.w, k.h, k.pw, k.ph, static_cast<int>(k.tint)})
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
    // SDL keeps whole pixels of the box, cut toward zero; a size a hair under a whole number is
    // that number, so a scrolling picture keeps one size.
    const int pw = static_cast<int>(dst.w), ph = static_cast<int>(dst.h);
    if (pw == sr.w && ph == sr.h) return false;  // unscaled: laid as it is
    if (pw <= 0 || ph <= 0) return true;
    Uint8 cr = 255, cg = 255, cb = 255, ca = 255;
    SDL_GetTextureColorMod(t, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(t, &ca);
    const Uint32 tint = Uint32{cr} << 16 | Uint32{cg} << 8 | cb;
    const scaled_key key{t, sr.x, sr.y, sr.w, sr.h, pw, ph, tint};
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        const std::size_t bytes = static_cast<std::size_t>(pw) * ph * 4;
        if (bytes > scaled_max_bytes / 4) return false;
        surface_ptr made(SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!made) return false;
        if (scaled_bytes_ + bytes > scaled_max_bytes) {
            scaled_.clear();
            scaled_bytes_ = 0;
        }
        const stretch_axis xs = stretch_steps(sr.w, pw), ys = stretch_steps(sr.h, ph);
        const auto row = [&](int j) {
            return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(page->pixels) +
                                                          (sr.y + j) * page->pitch) +
                   sr.x;
        };
        std::vector<row_span> spans(static_cast<std::size_t>(ph));
        for (int j = 0; j < ph; ++j) {
            auto* o = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(made->pixels) +
                                                       j * made->pitch);
            const int at = ys.index[static_cast<std::size_t>(j)];
            const int wy = ys.weight[static_cast<std::size_t>(j)];
            stretch_row(o, row(at), row(wy ? at + 1 : at), wy, xs, 0, pw);
            if (tint != 0xffffffu)
                for (int i = 0; i < pw; ++i) {
                    // SDL's colour modulation, cut to whole levels.
                    const std::uint32_t p = o[i];
                    o[i] = (p & 0xff000000u) | (((p >> 16) & 255) * cr / 255) << 16 |
                           (((p >> 8) & 255) * cg / 255) << 8 | (p & 255) * cb / 255;
                }
            spans[static_cast<std::size_t>(j)] = painted_span(o, pw);
        }
        scaled_bytes_ += bytes;
        it = scaled_.emplace(key, scaled_picture{std::move(made), std::move(spans), 0}).first;
    }
    scaled_picture& pic = it->second;
    pic.used = frames_drawn_;
    SDL_RenderFlush(renderer_.get());  // what is queued lands first
    // Placed as SDL places the box: its corner cut toward zero.
    blend_onto(out, pic.pixels.get(), {0, 0, pw, ph}, &pic.spans, static_cast<int>(dst.x),
               static_cast<int>(dst.y), ca);
    return true;
}

void sdl_renderer::forget_unused_scaled() {
    std::erase_if(scaled_, [this](const auto& e) {
        if (frames_drawn_ - e.second.used <= scaled_unused_frames) return false;
        scaled_bytes_ -= static_cast<std::size_t>(e.second.pixels->pitch) * e.second.pixels->h;
        return true;
    });
}

}  // namespace platform::sdl
