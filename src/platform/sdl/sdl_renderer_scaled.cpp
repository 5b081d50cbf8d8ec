// Pictures drawn larger or smaller than their pages hold them (the sky and the landscape on a
// large window, a button's glow, the worm's track): SDL stretches the whole box into a new
// surface on every copy, then blends it pixel by pixel. Here the stretch is SDL's own
// arithmetic, made in tiles only where the picture shows and kept while it shows, and the blend
// is SDL's own too, so a frame costs the blend and the pixels are SDL's.
//
// A box reaching past the target was always cut there first (copy_cut), which stretches the cut
// part in a phase of its own: where such a cut box stands still it is made and kept as cut, and
// a small one on the move is stretched anew as cut, both the same to the bit; a large one on the
// move (a backdrop scrolling on a large window) is the kept stretch of the whole, what SDL itself
// draws uncut, as a cut anew every frame would cost what SDL costs.
#include <algorithm>
#include <cmath>

#include "platform/sdl/pixel_stretch.h"
#include "platform/sdl/sdl_renderer.h"

namespace platform::sdl {

namespace {

constexpr long scaled_unused_frames = 90;
// The heaviest frame at 1440 x 960 lays about 21 megabytes of them (the sky's layers).
constexpr std::size_t scaled_max_bytes = 32u << 20;
constexpr int tile = 256;                        // pixels of a stretched atlas picture a side
constexpr int picture_tile_size = 128;           // small: a tile painted into is made again
constexpr long cut_anew_max_pixels = 64 * 1024;  // a moving cut box this small is stretched anew

void tint_row(std::uint32_t* p, int n, Uint32 tint) {
    if (tint == 0xffffffu) return;
    // SDL's colour modulation, cut to whole levels.
    const Uint32 r = tint >> 16, g = (tint >> 8) & 255, b = tint & 255;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t v = p[i];
        p[i] = (v & 0xff000000u) | (((v >> 16) & 255) * r / 255) << 16 |
               (((v >> 8) & 255) * g / 255) << 8 | (v & 255) * b / 255;
    }
}

bool within(const SDL_Rect& box, const SDL_Rect& area) {
    SDL_Rect inside;
    return SDL_IntersectRect(&box, &area, &inside) && SDL_RectEquals(&inside, &box);
}

}  // namespace

SDL_Rect sdl_renderer::port_clip(const SDL_Surface* out) const {
    SDL_Rect clip{0, 0, out->w, out->h};
    const view_transform& t = transform_;
    if (t.port_w > 0 && t.port_h > 0) {
        const SDL_Rect port{t.port_x, t.port_y, t.port_w, t.port_h};
        if (!SDL_IntersectRect(&clip, &port, &clip)) return {};
    }
    return clip;
}

std::size_t sdl_renderer::scaled_hash::operator()(const scaled_key& k) const {
    std::size_t h = std::hash<const void*>{}(k.texture);
    for (int v : {k.x, k.y, k.w, k.h, k.pw, k.ph, static_cast<int>(k.tint), k.tile_x, k.tile_y})
        h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
}

bool sdl_renderer::cut_to_target(const SDL_Rect& sr, const SDL_FRect& dst, int vw, int vh,
                                 SDL_Rect& cut, SDL_FRect& d) {
    // Cut in whole source pixels; what is left lands where the cut pixels would have.
    const double kx = sr.w / static_cast<double>(dst.w), ky = sr.h / static_cast<double>(dst.h);
    const double l = std::max(0.0, -static_cast<double>(dst.x)) * kx;
    const double tp = std::max(0.0, -static_cast<double>(dst.y)) * ky;
    const double r = std::min<double>(sr.w, (vw - static_cast<double>(dst.x)) * kx);
    const double bt = std::min<double>(sr.h, (vh - static_cast<double>(dst.y)) * ky);
    cut = {sr.x + static_cast<int>(std::floor(l)), sr.y + static_cast<int>(std::floor(tp)), 0, 0};
    cut.w = sr.x + static_cast<int>(std::ceil(r)) - cut.x;
    cut.h = sr.y + static_cast<int>(std::ceil(bt)) - cut.y;
    if (cut.w <= 0 || cut.h <= 0) return false;
    d = {static_cast<float>(dst.x + (cut.x - sr.x) / kx),
         static_cast<float>(dst.y + (cut.y - sr.y) / ky), static_cast<float>(cut.w / kx),
         static_cast<float>(cut.h / ky)};
    return true;
}

void sdl_renderer::lay_row(std::uint32_t* d, const std::uint32_t* s, int n, lay how, Uint8 alpha) {
    switch (how) {
        case lay::plain:
            blend_row_plain(d, s, n);
            break;
        case lay::modulated:
            blend_row_modulated(d, s, n, alpha);
            break;
        case lay::added:
            add_row_modulated(d, s, n, alpha);
            break;
    }
}

void sdl_renderer::lay_tile(SDL_Surface* out, const scaled_picture& pic, SDL_Rect at,
                            const SDL_Rect& shown, lay how, Uint8 alpha) {
    at.w = pic.pixels->w;
    at.h = pic.pixels->h;
    SDL_Rect part;
    if (!SDL_IntersectRect(&at, &shown, &part)) return;
    for (int j = part.y; j < part.y + part.h; ++j) {
        const row_span span = pic.spans[static_cast<std::size_t>(j - at.y)];
        const int lo = std::max(part.x, at.x + span.first);
        const int hi = std::min(part.x + part.w, at.x + span.end);
        if (lo >= hi) continue;
        auto* d =
            reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(out->pixels) + j * out->pitch) +
            lo;
        const auto* s =
            reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(pic.pixels->pixels) +
                                                   (j - at.y) * pic.pixels->pitch) +
            (lo - at.x);
        lay_row(d, s, hi - lo, how, alpha);
    }
}

void sdl_renderer::lay_stretched(SDL_Surface* out, const source_rows& row, int cw, int ch,
                                 const SDL_Rect& box, const SDL_Rect& region, lay how, Uint8 alpha,
                                 Uint32 tint) {
    const stretch_axis xs = stretch_steps(cw, box.w), ys = stretch_steps(ch, box.h);
    std::vector<std::uint32_t> line(static_cast<std::size_t>(region.w));
    for (int j = region.y - box.y; j < region.y - box.y + region.h; ++j) {
        const int at = ys.index[static_cast<std::size_t>(j)];
        const int wy = ys.weight[static_cast<std::size_t>(j)];
        stretch_row(line.data(), row(at), row(wy ? at + 1 : at), wy, xs, region.x - box.x,
                    region.w);
        tint_row(line.data(), region.w, tint);
        lay_row(reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(out->pixels) +
                                                 (box.y + j) * out->pitch) +
                    region.x,
                line.data(), region.w, how, alpha);
    }
}

const sdl_renderer::scaled_picture* sdl_renderer::make_tile(const scaled_key& key, int size,
                                                            const source_rows& row) {
    const int x0 = key.tile_x * size, y0 = key.tile_y * size;
    const int w = std::min(size, key.pw - x0), h = std::min(size, key.ph - y0);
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
    std::vector<row_span> spans(static_cast<std::size_t>(h));
    for (int j = 0; j < h; ++j) {
        auto* o =
            reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(made->pixels) + j * made->pitch);
        const int at = ys.index[static_cast<std::size_t>(y0 + j)];
        const int wy = ys.weight[static_cast<std::size_t>(y0 + j)];
        stretch_row(o, row(at), row(wy ? at + 1 : at), wy, xs, x0, w);
        tint_row(o, w, key.tint);
        spans[static_cast<std::size_t>(j)] = painted_span(o, w);
    }
    scaled_bytes_ += bytes;
    return &scaled_.emplace(key, scaled_picture{std::move(made), std::move(spans), frames_drawn_})
                .first->second;
}

sdl_renderer::tile_maker sdl_renderer::from_rows(int size, const source_rows& row) {
    return [this, size, &row](const scaled_key& key) { return make_tile(key, size, row); };
}

void sdl_renderer::lay_tiles(SDL_Surface* out, const scaled_key& whole, int size, SDL_Point corner,
                             const SDL_Rect& shown, lay how, Uint8 alpha, const tile_maker& make) {
    for (int ty = (shown.y - corner.y) / size; ty <= (shown.y + shown.h - 1 - corner.y) / size;
         ++ty)
        for (int tx = (shown.x - corner.x) / size; tx <= (shown.x + shown.w - 1 - corner.x) / size;
             ++tx) {
            scaled_key key = whole;
            key.tile_x = tx;
            key.tile_y = ty;
            auto it = scaled_.find(key);
            const scaled_picture* pic = nullptr;
            if (it != scaled_.end()) {
                it->second.used = frames_drawn_;
                pic = &it->second;
            } else {
                pic = make(key);
            }
            if (pic)
                lay_tile(out, *pic, {corner.x + tx * size, corner.y + ty * size, 0, 0}, shown, how,
                         alpha);
        }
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
    // SDL's own rows where nothing is modulated, its general ones elsewhere.
    const lay how = blend_ == blend_mode::additive   ? lay::added
                    : tint == 0xffffffu && ca == 255 ? lay::plain
                                                     : lay::modulated;
    const SDL_Rect clip = port_clip(out);
    const SDL_Rect surface{0, 0, out->w, out->h};
    const source_rows page_rows = [&](int j) {
        return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(page->pixels) +
                                                      (sr.y + j) * page->pitch) +
               sr.x;
    };
    const scaled_key whole{t, sr.x, sr.y, sr.w, sr.h, pw, ph, tint, 0, 0};
    const bool past = dst.x < 0 || dst.y < 0 || dst.x + dst.w > static_cast<float>(out->w) ||
                      dst.y + dst.h > static_cast<float>(out->h);
    if (!past) {
        const SDL_Rect box{static_cast<int>(dst.x), static_cast<int>(dst.y), pw, ph};
        // Cut by the port, SDL would stretch the box in another phase.
        if (!within(box, clip)) return false;
        SDL_RenderFlush(renderer_.get());  // what is queued lands first
        // A small box whose size changes every frame (a breathing glow) is stretched anew, not
        // kept; once its size holds for a frame it is kept.
        if (!seen_last_frame(whole) && static_cast<long>(box.w) * box.h <= cut_anew_max_pixels)
            lay_stretched(out, page_rows, sr.w, sr.h, box, box, how, ca, tint);
        else
            lay_tiles(out, whole, tile, {box.x, box.y}, box, how, ca, from_rows(tile, page_rows));
        return true;
    }
    SDL_Rect cut;
    SDL_FRect d;
    if (!cut_to_target(sr, dst, out->w, out->h, cut, d)) return true;
    const SDL_Rect box{static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w),
                       static_cast<int>(d.h)};
    SDL_Rect shown;
    if (within(box, surface) && !within(box, clip)) return false;
    if (box.w <= 0 || box.h <= 0 || !SDL_IntersectRect(&box, &clip, &shown)) return true;
    SDL_RenderFlush(renderer_.get());
    const source_rows cut_rows = [&](int j) {
        return page_rows(cut.y - sr.y + j) + (cut.x - sr.x);
    };
    if (box.w == cut.w && box.h == cut.h) {
        // Not stretched after all: blitted as it is.
        for (int j = shown.y; j < shown.y + shown.h; ++j) {
            std::vector<std::uint32_t> line(cut_rows(j - box.y) + (shown.x - box.x),
                                            cut_rows(j - box.y) + (shown.x - box.x) + shown.w);
            tint_row(line.data(), shown.w, tint);
            lay_row(reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(out->pixels) +
                                                     j * out->pitch) +
                        shown.x,
                    line.data(), shown.w, how, ca);
        }
        return true;
    }
    const scaled_key as_cut{t, cut.x, cut.y, cut.w, cut.h, box.w, box.h, tint, 0, 0};
    // A cut box seen at the last frame too stands still: made as cut and kept.
    if (seen_last_frame(as_cut)) {
        lay_tiles(out, as_cut, tile, {box.x, box.y}, shown, how, ca, from_rows(tile, cut_rows));
    } else if (static_cast<long>(shown.w) * shown.h <= cut_anew_max_pixels) {
        lay_stretched(out, cut_rows, cut.w, cut.h, box, shown, how, ca, tint);
    } else if (std::abs(pw - sr.w) <= 1 && std::abs(ph - sr.h) <= 1) {
        // A pixel off its size by a float's hair: laid by SDL as it always was, the same.
        return false;
    } else {
        // A large box on the move (a backdrop scrolling): the whole as SDL draws it uncut.
        lay_tiles(out, whole, tile, {static_cast<int>(dst.x), static_cast<int>(dst.y)}, shown, how,
                  ca, from_rows(tile, page_rows));
    }
    return true;
}

bool sdl_renderer::seen_last_frame(const scaled_key& key) {
    long& last = seen_[key];
    const bool still = last > 0 && last >= frames_drawn_;
    last = frames_drawn_ + 1;  // 0 stays "never"
    return still;
}

void sdl_renderer::forget_unused_scaled() {
    std::erase_if(scaled_, [this](const auto& e) {
        if (frames_drawn_ - e.second.used <= scaled_unused_frames) return false;
        scaled_bytes_ -= static_cast<std::size_t>(e.second.pixels->pitch) * e.second.pixels->h;
        return true;
    });
    std::erase_if(seen_, [this](const auto& e) { return frames_drawn_ + 1 - e.second > 2; });
}

void sdl_renderer::forget_scaled_of(const SDL_Texture* t) {
    std::erase_if(scaled_, [&](const auto& e) {
        if (e.first.texture != t) return false;
        scaled_bytes_ -= static_cast<std::size_t>(e.second.pixels->pitch) * e.second.pixels->h;
        return true;
    });
}

std::vector<std::uint32_t> sdl_renderer::read_picture(picture& p, const SDL_Rect& from) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(from.w) * from.h);
    SDL_SetRenderTarget(renderer_.get(), p.texture.get());
    const bool read = SDL_RenderReadPixels(renderer_.get(), &from, SDL_PIXELFORMAT_ARGB8888,
                                           px.data(), from.w * 4) == 0;
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    apply_clip();
    if (!read) px.clear();
    return px;
}

bool sdl_renderer::copy_picture_twice(picture& p, double x, double y, double xscale, double yscale,
                                      Uint8 alpha) {
    // The track's pictures are drawn twice their size, faintly. SDL's stretch of any whole-pixel
    // part of a picture twice its size gives inside the part what the stretch of the whole
    // gives, so the whole is kept, made again only where painted; the part's rim, where SDL holds
    // the part's last pixel instead of reading past it, is stretched as the part. Opaque copies
    // blend another way.
    if (target_ != 0 || blend_ != blend_mode::normal || alpha == 255 || !(xscale > 0) ||
        !(yscale > 0))
        return false;
    SDL_Surface* out = output_pixels();
    if (!out) return false;
    {
        const SDL_FPoint a = to_pixels(x, y), b = to_pixels(x + p.w * xscale, y + p.h * yscale);
        if (std::lround(b.x - a.x) != 2L * p.pw || std::lround(b.y - a.y) != 2L * p.ph)
            return false;
    }
    if (alpha == 0 || SDL_RectEmpty(&p.painted)) return true;
    SDL_Texture* t = p.texture.get();
    if (!SDL_RectEmpty(&p.changed)) {
        // A tile reads a pixel more on each side of its half.
        std::erase_if(scaled_, [&](const auto& e) {
            const scaled_key& k = e.first;
            if (k.texture != t) return false;
            const int half = picture_tile_size / 2;
            const SDL_Rect reads{k.tile_x * half - 1, k.tile_y * half - 1, half + 2, half + 2};
            if (!SDL_HasIntersection(&reads, &p.changed)) return false;
            scaled_bytes_ -= static_cast<std::size_t>(e.second.pixels->pitch) * e.second.pixels->h;
            return true;
        });
        p.changed = {};
    }
    // The painted part goes where draw_surface and copy_cut always sent it: the same arithmetic,
    // to the float.
    const SDL_Rect& part = p.painted;
    const bool whole = part.x == 0 && part.y == 0 && part.w == p.pw && part.h == p.ph;
    const double ux = p.w / p.pw, uy = p.h / p.ph;
    const double px = whole ? x : x + part.x * ux * xscale,
                 py = whole ? y : y + part.y * uy * yscale;
    const SDL_FPoint pa = to_pixels(px, py);
    const SDL_FPoint pb = to_pixels(px + part.w * ux * xscale, py + part.h * uy * yscale);
    const SDL_FRect dst{std::min(pa.x, pb.x), std::min(pa.y, pb.y), std::abs(pb.x - pa.x),
                        std::abs(pb.y - pa.y)};
    SDL_Rect cut = part;
    SDL_FRect d = dst;
    if ((dst.x < 0 || dst.y < 0 || dst.x + dst.w > static_cast<float>(out->w) ||
         dst.y + dst.h > static_cast<float>(out->h)) &&
        !cut_to_target(part, dst, out->w, out->h, cut, d))
        return true;
    const SDL_Rect box{static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w),
                       static_cast<int>(d.h)};
    const SDL_Rect clip = port_clip(out);
    const SDL_Rect surface{0, 0, out->w, out->h};
    SDL_Rect shown;
    if (within(box, surface) && !within(box, clip)) return false;
    if (box.w <= 0 || box.h <= 0 || !SDL_IntersectRect(&box, &clip, &shown)) return true;
    SDL_RenderFlush(renderer_.get());  // what is queued lands first
    // The part's rows, read from the picture when first needed.
    std::vector<std::uint32_t> rows;
    const source_rows cut_rows = [&](int j) {
        if (rows.empty()) rows = read_picture(p, cut);
        return rows.data() + static_cast<std::size_t>(j) * cut.w;
    };
    if (box.w != 2 * cut.w || box.h != 2 * cut.h) {
        // Cut short by a float a hair under a whole pixel: stretched as it lands.
        lay_stretched(out, cut_rows, cut.w, cut.h, box, shown, lay::modulated, alpha, 0xffffffu);
        return true;
    }
    const SDL_Rect inner_box{box.x + 1, box.y + 1, box.w - 2, box.h - 2};
    SDL_Rect inner;
    if (SDL_IntersectRect(&inner_box, &shown, &inner)) {
        const scaled_key full{t, 0, 0, p.pw, p.ph, 2 * p.pw, 2 * p.ph, 0xffffffu, 0, 0};
        lay_tiles(out, full, picture_tile_size, {box.x - 2 * cut.x, box.y - 2 * cut.y}, inner,
                  lay::modulated, alpha,
                  [this, &p](const scaled_key& key) { return make_picture_tile(key, p); });
    }
    const SDL_Rect rims[4] = {{box.x, box.y, box.w, 1},
                              {box.x, box.y + box.h - 1, box.w, 1},
                              {box.x, box.y + 1, 1, box.h - 2},
                              {box.x + box.w - 1, box.y + 1, 1, box.h - 2}};
    for (const SDL_Rect& rim : rims) {
        SDL_Rect on;
        if (SDL_IntersectRect(&rim, &shown, &on))
            lay_stretched(out, cut_rows, cut.w, cut.h, box, on, lay::modulated, alpha, 0xffffffu);
    }
    return true;
}

const sdl_renderer::scaled_picture* sdl_renderer::make_picture_tile(const scaled_key& key,
                                                                    picture& p) {
    const int n = picture_tile_size;
    const int y0 = key.tile_y * n, h = std::min(n, key.ph - y0);
    const stretch_axis ys = stretch_steps(key.h, key.ph);
    // The picture's rows this tile reads, whole, from its texture.
    const int first = ys.index[static_cast<std::size_t>(y0)];
    const int last = std::min(key.h - 1, ys.index[static_cast<std::size_t>(y0 + h - 1)] + 1);
    const std::vector<std::uint32_t> rows = read_picture(p, {0, first, key.w, last - first + 1});
    if (rows.empty()) return nullptr;
    return make_tile(
        key, n, [&](int j) { return rows.data() + static_cast<std::size_t>(j - first) * key.w; });
}

}  // namespace platform::sdl
