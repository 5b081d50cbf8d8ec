// Turned pictures on the CPU: turned once per box, size and step, kept, and laid onto the frame.
#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_renderer_common.h"

namespace platform::sdl {

namespace {

// Turned copies are kept for boxes up to this many pixels, turned in steps that move the
// corners under half a pixel (fewer steps for small boxes, so particles share copies).
// Turns are counted in 4096ths.
constexpr int turned_max_px = 256;
constexpr int turn_steps = 4096;
// A frame of the heaviest run shows about a megabyte of them; a turning thing leaves a copy a
// frame behind it, so over the budget what went unseen for a few frames goes first.
constexpr std::size_t turned_max_bytes = 40u << 20;
constexpr long turned_recent_frames = 8;
constexpr int additive_size_steps = 16;

}  // namespace

void sdl_renderer::forget_turned(long unused_for) {
    std::erase_if(turned_, [this, unused_for](const auto& e) {
        if (frames_drawn_ - e.second.used <= unused_for) return false;
        turned_bytes_ -= static_cast<std::size_t>(e.second.pixels->pitch) * e.second.pixels->h;
        return true;
    });
}

std::size_t sdl_renderer::turned_hash::operator()(const turned_key& k) const {
    std::size_t h = std::hash<const void*>{}(k.texture);
    for (int v : {k.x, k.y, k.w, k.h, k.pw, k.ph, k.turn, k.flip, static_cast<int>(k.tint)})
        h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
}

surface_ptr sdl_renderer::turn_pixels(SDL_Surface* page, const SDL_Rect& sr, int pw, int ph,
                                      int turn, int flip, SDL_Color tint) {
    const double qr = turn * 2 * pi / turn_steps;
    const double cs = std::cos(qr), sn = std::sin(qr);
    // Just the turned box: every pixel copied costs, clear or not.
    const int bw = static_cast<int>(std::ceil(pw * std::abs(cs) + ph * std::abs(sn) - 1e-6)) + 2;
    const int bh = static_cast<int>(std::ceil(pw * std::abs(sn) + ph * std::abs(cs) - 1e-6)) + 2;
    surface_ptr out(SDL_CreateRGBSurfaceWithFormat(0, bw, bh, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    const double hx = bw / 2.0, hy = bh / 2.0;
    const auto* from = static_cast<const Uint8*>(page->pixels);
    // A texel of the source, clear outside it so the rim is smoothed too.
    const auto texel = [&](int tx, int ty) -> Uint32 {
        if (tx < 0 || ty < 0 || tx >= sr.w || ty >= sr.h) return 0;
        return reinterpret_cast<const Uint32*>(from + (sr.y + ty) * page->pitch)[sr.x + tx];
    };
    // Texel position as an affine map of the pixel: the turn undone, the box scaled to the
    // source, mirrored as asked; steps are added along a row.
    const double kx = static_cast<double>(sr.w) / pw, ky = static_cast<double>(sr.h) / ph;
    const double mx = (flip & SDL_FLIP_HORIZONTAL) ? -1 : 1,
                 my = (flip & SDL_FLIP_VERTICAL) ? -1 : 1;
    const float step_x = static_cast<float>(cs * kx * mx),
                step_y = static_cast<float>(sn * ky * my);
    for (int j = 0; j < bh; ++j) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + j * out->pitch);
        const double px = 0.5 - hx, py = j + 0.5 - hy;
        float fx = static_cast<float>((px * cs - py * sn) * kx * mx + sr.w / 2.0 - 0.5);
        float fy = static_cast<float>((px * sn + py * cs) * ky * my + sr.h / 2.0 - 0.5);
        for (int i = 0; i < bw; ++i, fx += step_x, fy += step_y) {
            row[i] = 0;
            if (fx <= -1 || fy <= -1 || fx >= sr.w || fy >= sr.h) continue;
            // The four nearest texels weighed by their cover, as SDL's smooth turn did.
            const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
            const float wx = fx - static_cast<float>(x0), wy = fy - static_cast<float>(y0);
            const Uint32 t[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1),
                                 texel(x0 + 1, y0 + 1)};
            if ((t[0] | t[1] | t[2] | t[3]) >> 24 == 0) continue;
            const float w[4] = {(1 - wx) * (1 - wy), wx * (1 - wy), (1 - wx) * wy, wx * wy};
            float a = 0, r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                const float ta = static_cast<float>(t[k] >> 24) * w[k];
                a += ta;
                r += static_cast<float>((t[k] >> 16) & 255) * ta;
                g += static_cast<float>((t[k] >> 8) & 255) * ta;
                b += static_cast<float>(t[k] & 255) * ta;
            }
            if (a < 0.5f) continue;
            // The tint is made in, as SDL's colour modulation would apply it.
            const float inv = 1 / a;
            r = std::floor(std::min(255.0f, r * inv + 0.5f)) * tint.r / 255;
            g = std::floor(std::min(255.0f, g * inv + 0.5f)) * tint.g / 255;
            b = std::floor(std::min(255.0f, b * inv + 0.5f)) * tint.b / 255;
            const auto ch = [](float c) { return static_cast<Uint32>(std::min(255.0f, c + 0.5f)); };
            row[i] = ch(a) << 24 | static_cast<Uint32>(r) << 16 | static_cast<Uint32>(g) << 8 |
                     static_cast<Uint32>(b);
        }
    }
    return out;
}

SDL_Surface* sdl_renderer::output_pixels() const {
    if (target_ != 0) return nullptr;
    SDL_Surface* s = target_surface_.get();
    if (!s)
        if (SDL_Window* w = SDL_RenderGetWindow(renderer_.get())) s = SDL_GetWindowSurface(w);
    if (!s || SDL_MUSTLOCK(s)) return nullptr;
    const Uint32 f = s->format->format;
    return f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888 ? s : nullptr;
}

void sdl_renderer::blend_onto(SDL_Surface* dst, SDL_Surface* src, const SDL_Rect& from,
                              const std::vector<row_span>* spans, int x, int y, Uint8 alpha) const {
    SDL_Rect clip{0, 0, dst->w, dst->h};
    const view_transform& t = transform_;
    if (t.port_w > 0 && t.port_h > 0) {
        const SDL_Rect port{t.port_x, t.port_y, t.port_w, t.port_h};
        if (!SDL_IntersectRect(&clip, &port, &clip)) return;
    }
    const SDL_Rect box{x, y, from.w, from.h};
    SDL_Rect r;
    if (!SDL_IntersectRect(&box, &clip, &r)) return;
    const bool add = blend_ == blend_mode::additive;
    // Only each row's painted part is worked on: a turned copy is clear at its corners.
    for (int j = r.y; j < r.y + r.h; ++j) {
        const row_span span =
            spans ? (*spans)[static_cast<std::size_t>(j - y)] : row_span{0, from.w};
        const int lo = std::max(r.x, x + span.first), hi = std::min(r.x + r.w, x + span.end);
        if (lo >= hi) continue;
        const auto* s =
            reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(src->pixels) +
                                                   (from.y + j - y) * src->pitch) +
            from.x - x;
        auto* d =
            reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(dst->pixels) + j * dst->pitch);
        if (add)
            blend_row_add(d + lo, s + lo, hi - lo, alpha);
        else
            blend_row_over(d + lo, s + lo, hi - lo, alpha);
    }
}

bool sdl_renderer::copy_turned(SDL_Texture* t, SDL_Surface* page, const SDL_Rect& sr,
                               const SDL_FRect& dst, SDL_FPoint o, double angle, int flip) {
    int pw = static_cast<int>(std::lround(dst.w)), ph = static_cast<int>(std::lround(dst.h));
    if (!page || page->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(page))
        return false;
    if (blend_ == blend_mode::additive) {
        // Glows (fire) grow or shrink a little every frame: made in steps of about 6 % of
        // their size they are kept for a few frames instead of turned anew on every one, and
        // a step does not show on a soft glow.
        const auto stepped = [](int v) {
            const int step = std::max(1, v / additive_size_steps);
            return std::max(1, (v + step / 2) / step * step);
        };
        pw = stepped(pw);
        ph = stepped(ph);
    }
    if (pw <= 0 || ph <= 0 || pw > turned_max_px || ph > turned_max_px) return false;
    if (blend_ == blend_mode::opaque) return false;
    const bool mirrored_view = (transform_.scale_x < 0) != (transform_.scale_y < 0);
    const double a = mirrored_view ? -angle : angle;
    // Glows are soft round blobs: a turn of a few degrees either way does not show, and their
    // copies are shared far more often in 64 steps.
    int steps = 64;
    while (blend_ != blend_mode::additive && steps < turn_steps && steps < pi * std::hypot(pw, ph))
        steps *= 2;
    const int turn = static_cast<int>(((std::lround(a / 360.0 * steps) % steps) + steps) % steps) *
                     (turn_steps / steps);
    Uint8 cr = 255, cg = 255, cb = 255, ca = 255;
    SDL_GetTextureColorMod(t, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(t, &ca);
    // A particle keeps its tint, so copies are kept tinted; only the alpha varies.
    const Uint32 tint = Uint32{cr} << 16 | Uint32{cg} << 8 | cb;
    const turned_key key{t, sr.x, sr.y, sr.w, sr.h, pw, ph, turn, flip, tint};
    auto it = turned_.find(key);
    if (it == turned_.end()) {
        surface_ptr made = turn_pixels(page, sr, pw, ph, turn, flip, {cr, cg, cb, 255});
        if (!made) return false;
        const std::size_t bytes = static_cast<std::size_t>(made->pitch) * made->h;
        if (turned_bytes_ + bytes > turned_max_bytes) forget_turned(turned_recent_frames);
        if (turned_bytes_ + bytes > turned_max_bytes) forget_turned(0);
        turned_bytes_ += bytes;
        std::vector<row_span> spans(static_cast<std::size_t>(made->h));
        for (int j = 0; j < made->h; ++j)
            spans[static_cast<std::size_t>(j)] =
                painted_span(reinterpret_cast<const std::uint32_t*>(
                                 static_cast<const Uint8*>(made->pixels) + j * made->pitch),
                             made->w);
        it = turned_.emplace(key, turned_picture{std::move(made), nullptr, 0, std::move(spans)})
                 .first;
    }
    turned_picture& pic = it->second;
    pic.used = frames_drawn_;
    // The box's centre turns about the origin; the copy is centred there.
    const double rad = a * pi / 180, cs = std::cos(rad), sn = std::sin(rad);
    const double dx = dst.x + dst.w / 2.0 - o.x, dy = dst.y + dst.h / 2.0 - o.y;
    const double cx = o.x + dx * cs + dy * sn, cy = o.y - dx * sn + dy * cs;
    const int left = static_cast<int>(std::lround(cx - pic.pixels->w / 2.0));
    const int top = static_cast<int>(std::lround(cy - pic.pixels->h / 2.0));
    if (SDL_Surface* out = output_pixels()) {
        SDL_RenderFlush(renderer_.get());  // what is queued lands first
        blend_onto(out, pic.pixels.get(), {0, 0, pic.pixels->w, pic.pixels->h}, &pic.spans, left,
                   top, ca);
        return true;
    }
    if (!pic.texture) {
        pic.texture = upload(pic.pixels.get());
        if (!pic.texture) return false;
    }
    SDL_SetTextureAlphaMod(pic.texture.get(), ca);
    SDL_SetTextureBlendMode(pic.texture.get(), sdl_blend(blend_));
    const SDL_Rect out{left, top, pic.pixels->w, pic.pixels->h};
    SDL_RenderCopy(renderer_.get(), pic.texture.get(), nullptr, &out);
    return true;
}

}  // namespace platform::sdl
