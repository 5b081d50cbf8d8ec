#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <SDL2/SDL_syswm.h>

#include "engine/utf8_path.h"
#include "platform/sdl/pixel_triangle.h"
#include "platform/sdl/svg_atlas.h"

namespace platform::sdl {

namespace {

constexpr double pi = 3.14159265358979323846;
// Turned copies are kept for boxes up to this many pixels, turned in steps that move the
// corners under half a pixel (fewer steps for small boxes, so particles share copies), and
// dropped when a second and a half goes unused. Turns are counted in 4096ths.
constexpr int turned_max_px = 256;
constexpr int turn_steps = 4096;
constexpr long turned_unused_frames = 90;
// A frame of the heaviest run shows about a megabyte of them; a turning thing leaves a copy a
// frame behind it, so over the budget what went unseen for a few frames goes first.
constexpr std::size_t turned_max_bytes = 40u << 20;
constexpr long turned_recent_frames = 8;
constexpr long still_forget_frames = 120;
constexpr int additive_size_steps = 16;
constexpr long trace_every = 300;  // pictures between two lines of the frame-rate trace

Uint8 alpha8(double a) {
    return static_cast<Uint8>(std::clamp(std::lround(a * 255.0), 0L, 255L));
}

SDL_Color colour_of(rgb c, double alpha) {
    return {c.r, c.g, c.b, alpha8(alpha)};
}

SDL_BlendMode sdl_blend(blend_mode m) {
    switch (m) {
        case blend_mode::additive:
            return SDL_BLENDMODE_ADD;
        case blend_mode::opaque:
            return SDL_BLENDMODE_NONE;
        case blend_mode::normal:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

double density(double scale) {
    return scale == 0 ? 1.0 : std::abs(scale);
}

}  // namespace

bool gl_draws_on_the_cpu(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && !defined(_WIN32) && !defined(__APPLE__)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    // SDL loads Xlib itself; so do we, rather than link it for one question.
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib) return false;
    using query_fn = int (*)(Display*, const char*, int*, int*, int*);
    const auto query = reinterpret_cast<query_fn>(SDL_LoadFunction(xlib, "XQueryExtension"));
    int op = 0, event = 0, error = 0;
    const bool direct = !query || query(info.info.x11.display, "DRI3", &op, &event, &error) ||
                        query(info.info.x11.display, "DRI2", &op, &event, &error);
    SDL_UnloadObject(xlib);
    return !direct;
#else
    (void)window;
    return false;
#endif
}

std::unique_ptr<sdl_renderer> sdl_renderer::for_window(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // GL drawn on the CPU (llvmpipe) holds a hundred megabytes and a thread per core for
    // what SDL's own software renderer does on one core into the window's own pixels. A
    // renderer asked for by name (SDL_RENDER_DRIVER) is left to SDL.
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && gl_draws_on_the_cpu(window)) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (renderer_ptr r{SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)})
            return std::unique_ptr<sdl_renderer>(new sdl_renderer(nullptr, std::move(r)));
    }
    renderer_ptr r(SDL_CreateRenderer(
        window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    if (!r) r.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!r) {
        SDL_Log("no renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<sdl_renderer>(new sdl_renderer(nullptr, std::move(r)));
}

std::unique_ptr<sdl_renderer> sdl_renderer::offscreen(int width, int height) {
    surface_ptr s(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                 SDL_PIXELFORMAT_ARGB8888));
    if (!s) return nullptr;
    renderer_ptr r(SDL_CreateSoftwareRenderer(s.get()));
    if (!r) return nullptr;
    return std::unique_ptr<sdl_renderer>(new sdl_renderer(std::move(s), std::move(r)));
}

sdl_renderer::sdl_renderer(surface_ptr target, renderer_ptr r)
    : target_surface_(std::move(target)), renderer_(std::move(r)) {
    // Once, here: SDL_image's PNG start-up is not safe to race from the atlas threads.
    IMG_Init(IMG_INIT_PNG);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    output_transform_ = transform_;
    keep_page_pixels_ = software_;
    const char* trace = std::getenv("BORVASH_TRACE");
    trace_ = trace && *trace == '1';
}

sdl_renderer::~sdl_renderer() = default;

int sdl_renderer::output_width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return w;
}

int sdl_renderer::output_height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return h;
}

void sdl_renderer::begin_frame(rgb clear_colour) {
    surface_reset_target();
    in_frame_ = true;
    SDL_SetRenderDrawColor(renderer_.get(), clear_colour.r, clear_colour.g, clear_colour.b, 255);
    SDL_RenderClear(renderer_.get());
}

void sdl_renderer::end_frame() {
    surface_reset_target();
    if (!pending_screenshot_.empty()) {
        surface_ptr shot = read_output();
        if (!shot || IMG_SavePNG(shot.get(), pending_screenshot_.c_str()) != 0)
            SDL_Log("screenshot %s failed: %s", pending_screenshot_.c_str(), SDL_GetError());
        pending_screenshot_.clear();
    }
    SDL_RenderPresent(renderer_.get());
    in_frame_ = false;
    idle_frames_ = 0;
    // The window probe script times start-up by this line.
    if (frames_drawn_ == 0 && trace_) std::fprintf(stderr, "borvash: first picture\n");
    if (frames_drawn_ == first_game_frame_ && trace_) std::fprintf(stderr, "borvash: game on\n");
    if (trace_) {
        // The longest wait between two pictures shows a stall the average hides.
        const Uint64 now = SDL_GetPerformanceCounter();
        const double ms = 1000.0 * static_cast<double>(now - trace_last_) /
                          static_cast<double>(SDL_GetPerformanceFrequency());
        if (frames_drawn_ > 0) trace_longest_ms_ = std::max(trace_longest_ms_, ms);
        trace_last_ = now;
        if (frames_drawn_ % trace_every == 0) {
            if (frames_drawn_ > 0)
                std::fprintf(stderr, "borvash: %ld pictures in %.2f s (longest wait %.1f ms)\n",
                             trace_every,
                             static_cast<double>(now - trace_since_) /
                                 static_cast<double>(SDL_GetPerformanceFrequency()),
                             trace_longest_ms_);
            trace_since_ = now;
            trace_longest_ms_ = 0;
        }
    }
    if (++frames_drawn_ % turned_unused_frames == 0) {
        forget_unused_outlines();
        forget_unused_scaled();
    }
    if (frames_drawn_ % turned_unused_frames == 0) forget_turned(turned_unused_frames);
}

void sdl_renderer::forget_turned(long unused_for) {
    std::erase_if(turned_, [this, unused_for](const auto& e) {
        if (frames_drawn_ - e.second.used <= unused_for) return false;
        turned_bytes_ -= static_cast<std::size_t>(e.second.pixels->pitch) * e.second.pixels->h;
        return true;
    });
}

void sdl_renderer::idle() {
    // A still screen (a pause, the results waiting) draws nothing: after two seconds of it the
    // copies kept to draw faster go, made again by the first frame that needs them.
    if (++idle_frames_ != still_forget_frames) return;
    turned_.clear();
    turned_bytes_ = 0;
    scaled_.clear();
    scaled_bytes_ = 0;
    seen_.clear();
    outlines_.clear();
    outline_bytes_ = 0;
    outlines_seen_.clear();
}

SDL_FPoint sdl_renderer::to_pixels(double x, double y) const {
    const view_transform& t = transform_;
    return {static_cast<float>(t.port_x + (x - t.origin_x) * t.scale_x),
            static_cast<float>(t.port_y + (y - t.origin_y) * t.scale_y)};
}

void sdl_renderer::apply_clip() {
    const view_transform& t = transform_;
    if (t.port_w > 0 && t.port_h > 0) {
        const SDL_Rect r{t.port_x, t.port_y, t.port_w, t.port_h};
        SDL_RenderSetClipRect(renderer_.get(), &r);
    } else {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
    }
}

void sdl_renderer::set_transform(const view_transform& t) {
    transform_ = t;
    apply_clip();
}

void sdl_renderer::set_blend(blend_mode mode) {
    blend_ = mode;
    SDL_SetRenderDrawBlendMode(renderer_.get(), sdl_blend(mode));
}

texture_ptr sdl_renderer::upload(SDL_Surface* pixels) const {
    texture_ptr t(SDL_CreateTextureFromSurface(renderer_.get(), pixels));
    if (!t) {
        SDL_Log("texture upload failed: %s", SDL_GetError());
        return t;
    }
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    return t;
}

surface_ptr sdl_renderer::view_of(SDL_Texture* t, int w, int h) {
    void* at = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &at, &pitch) != 0) return nullptr;
    SDL_UnlockTexture(t);  // the software renderer hands out the texture's own pixels
    return surface_ptr(SDL_CreateRGBSurfaceWithFormatFrom(at, w, h, 32, pitch, atlas_pixel_format));
}

texture_ptr sdl_renderer::upload_shared(SDL_Surface* pixels, surface_ptr& view) const {
    texture_ptr t(SDL_CreateTexture(renderer_.get(), atlas_pixel_format,
                                    SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h));
    if (!t || pixels->format->format != atlas_pixel_format ||
        SDL_UpdateTexture(t.get(), nullptr, pixels->pixels, pixels->pitch) != 0)
        return nullptr;
    view = view_of(t.get(), pixels->w, pixels->h);
    if (!view) return nullptr;
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    return t;
}

std::vector<int> sdl_renderer::load_vector_images(const std::vector<vector_image>& images) {
    if (images.empty()) return {};
    const Uint64 started = SDL_GetPerformanceCounter();
    const int threads = raster_threads_ > 0 ? raster_threads_ : default_thread_count();
    // On the CPU a texture is pixels in memory already: pages are made, read or drawn right
    // there, never held twice.
    std::vector<std::pair<SDL_Surface*, texture_ptr>> in_place;
    page_maker make;
    if (software_ && keep_page_pixels_)
        make = [this, &in_place](int w, int h) {
            texture_ptr t(SDL_CreateTexture(renderer_.get(), atlas_pixel_format,
                                            SDL_TEXTUREACCESS_STREAMING, w, h));
            surface_ptr view;
            if (t) view = view_of(t.get(), w, h);
            if (view) in_place.emplace_back(view.get(), std::move(t));
            return view;
        };
    std::optional<atlas> a;
    const std::uint64_t key = cache_folder_.empty() ? 0 : atlas_key(images);
    if (!cache_folder_.empty()) {
        a = load_atlas_cache(engine::utf8_path(cache_folder_), key, images.size(), threads, make);
        if (a) ++cache_hits_;
    }
    bool cached = a.has_value();
    const bool drawn = !a;
    if (!a) {
        in_place.clear();
        a = rasterise_atlas(images, threads, make);
        ++rasterised_batches_;
        if (!cache_folder_.empty() && !a->pages.empty()) {
            cached = save_atlas_cache(engine::utf8_path(cache_folder_), key, *a, threads);
            if (!cached) SDL_Log("atlas cache not written to %s", cache_folder_.c_str());
        }
    }
    const int first_page = static_cast<int>(pages_.size());
    for (std::size_t i = 0; i < a->pages.size(); ++i) {
        surface_ptr& p = a->pages[i];
        page pg;
        pg.w = p->w;
        pg.h = p->h;
        const auto own = std::find_if(in_place.begin(), in_place.end(),
                                      [&p](const auto& e) { return e.first == p.get(); });
        if (own != in_place.end()) {
            pg.texture = std::move(own->second);
            SDL_SetTextureBlendMode(pg.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(pg.texture.get(), SDL_ScaleModeLinear);
            pg.pixels = std::move(p);
            pages_.push_back(std::move(pg));
            continue;
        }
        if (software_ && keep_page_pixels_) {
            pg.texture = upload_shared(p.get(), pg.pixels);
            if (pg.texture) {
                pages_.push_back(std::move(pg));
                continue;
            }
        }
        pg.texture = upload(p.get());
        if (cached) {
            pg.cache_key = key;
            pg.index = i;
            pg.pictures = images.size();
        }
        // A GPU holds its own copy; ours would only wait for a lost device.
        if (keep_page_pixels_ || !cached || !pg.texture) pg.pixels = std::move(p);
        pages_.push_back(std::move(pg));
    }
    if (trace_)
        std::fprintf(stderr, "borvash: %zu pictures %s in %.1f ms\n", images.size(),
                     drawn ? "drawn" : "read from the cache",
                     1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - started) /
                         static_cast<double>(SDL_GetPerformanceFrequency()));
    std::vector<int> handles;
    handles.reserve(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        handles.push_back(static_cast<int>(sprites_.size()));
        if (i < a->rects.size())
            sprites_.push_back({first_page + a->rects[i].page, a->rects[i].rect});
        else
            sprites_.push_back({-1, {}});  // the atlas failed: draws nothing
    }
    return handles;
}

void sdl_renderer::free_images() {
    turned_.clear();  // copies of pages about to go
    turned_bytes_ = 0;
    scaled_.clear();
    scaled_bytes_ = 0;
    seen_.clear();
    sprites_.clear();
    pages_.clear();
}

void sdl_renderer::free_images(const std::vector<int>& handles) {
    std::vector<char> going(pages_.size(), 0);
    for (int h : handles)
        if (h >= 0 && static_cast<std::size_t>(h) < sprites_.size()) {
            sprite& s = sprites_[static_cast<std::size_t>(h)];
            if (s.page >= 0) going[static_cast<std::size_t>(s.page)] = 1;
            s.page = -1;
        }
    // A page still holding a picture not let go stays.
    for (const sprite& s : sprites_)
        if (s.page >= 0) going[static_cast<std::size_t>(s.page)] = 0;
    bool any = false;
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (going[i]) {
            pages_[i].texture.reset();
            pages_[i].pixels.reset();
            pages_[i].cache_key = 0;
            any = true;
        }
    if (any) {
        turned_.clear();  // copies of pages that went
        turned_bytes_ = 0;
        scaled_.clear();
        scaled_bytes_ = 0;
    }
}

void sdl_renderer::prepare_texture(SDL_Texture* t, rgb colour, double alpha) const {
    SDL_SetTextureColorMod(t, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(t, alpha8(alpha));
    SDL_SetTextureBlendMode(t, sdl_blend(blend_));
}

void sdl_renderer::copy_box(SDL_Texture* t, const SDL_Rect* src, double x, double y, double w,
                            double h, double ox, double oy, double xscale, double yscale,
                            double angle, SDL_Surface* fixed) {
    const SDL_FPoint a = to_pixels(x - ox * xscale, y - oy * yscale);
    const SDL_FPoint b = to_pixels(x + (w - ox) * xscale, y + (h - oy) * yscale);
    const SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                        std::abs(b.y - a.y)};
    if (dst.w <= 0 || dst.h <= 0) return;
    if (target_ != 0) {
        if (angle == 0) {
            mark_painted(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
        } else {
            // Whatever the turn, the box stays within its farthest corner's reach.
            const SDL_FPoint o = to_pixels(x, y);
            const float reach =
                std::hypot(std::max(std::abs(dst.x - o.x), std::abs(dst.x + dst.w - o.x)),
                           std::max(std::abs(dst.y - o.y), std::abs(dst.y + dst.h - o.y)));
            mark_painted(o.x - reach, o.y - reach, o.x + reach, o.y + reach);
        }
    }
    // A negative scale mirrors about the origin: SDL flips inside the box, which is the same.
    const int flip = (b.x < a.x ? SDL_FLIP_HORIZONTAL : 0) | (b.y < a.y ? SDL_FLIP_VERTICAL : 0);
    if (software_ && shortcuts_) {
        int tw = 0, th = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
        const SDL_Rect sr = src ? *src : SDL_Rect{0, 0, tw, th};
        // SDL's software turn copies, scales and turns into new surfaces on every call. Images
        // too big to keep turned, and pictures, are left to it: they are few.
        if (angle != 0 || flip != 0) {
            if (fixed && copy_turned(t, fixed, sr, dst, to_pixels(x, y), angle, flip)) return;
        } else if (fixed && (copy_unscaled(t, fixed, sr, dst) || copy_scaled(t, fixed, sr, dst))) {
            return;
        } else if (copy_cut(t, sr, dst)) {
            return;
        }
    }
    if (angle == 0 && flip == 0) {
        SDL_RenderCopyF(renderer_.get(), t, src, &dst);
        return;
    }
    // SDL turns clockwise on screen; a view that mirrors one axis turns the other way.
    const bool mirrored_view = (transform_.scale_x < 0) != (transform_.scale_y < 0);
    const SDL_FPoint o = to_pixels(x, y);
    const SDL_FPoint centre{o.x - dst.x, o.y - dst.y};
    SDL_RenderCopyExF(renderer_.get(), t, src, &dst, mirrored_view ? angle : -angle, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

bool sdl_renderer::copy_unscaled(SDL_Texture* t, SDL_Surface* page, const SDL_Rect& sr,
                                 const SDL_FRect& dst) {
    // The backdrops cover the screen at their own size; SDL blends them pixel by pixel, where
    // their opaque and clear runs need no blending at all. Placed as SDL places them.
    if (blend_ != blend_mode::normal || page->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        SDL_MUSTLOCK(page))
        return false;
    if (static_cast<int>(dst.w) != sr.w || static_cast<int>(dst.h) != sr.h) return false;
    Uint8 cr = 0, cg = 0, cb = 0, ca = 0;
    SDL_GetTextureColorMod(t, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(t, &ca);
    if ((cr & cg & cb) != 255) return false;
    SDL_Surface* out = output_pixels();
    if (!out) return false;
    SDL_RenderFlush(renderer_.get());  // what is queued lands first
    blend_onto(out, page, sr, nullptr, static_cast<int>(dst.x), static_cast<int>(dst.y), ca);
    return true;
}

bool sdl_renderer::copy_cut(SDL_Texture* t, const SDL_Rect& sr, const SDL_FRect& dst) {
    // SDL scales the whole box into a temporary surface before it clips; a box that reaches
    // past the target is cut to it first, in whole source pixels.
    int vw = 0, vh = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_.get()))
        SDL_QueryTexture(target, nullptr, nullptr, &vw, &vh);
    else
        SDL_GetRendererOutputSize(renderer_.get(), &vw, &vh);
    if (dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= static_cast<float>(vw) &&
        dst.y + dst.h <= static_cast<float>(vh))
        return false;
    SDL_Rect cut;
    SDL_FRect d;
    if (!cut_to_target(sr, dst, vw, vh, cut, d)) return true;  // wholly outside
    SDL_RenderCopyF(renderer_.get(), t, &cut, &d);
    return true;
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

void sdl_renderer::draw_texture(int texture, double x, double y, double w, double h, double ox,
                                double oy, double xscale, double yscale, double angle, rgb blend,
                                double alpha) {
    if (texture < 0 || static_cast<std::size_t>(texture) >= sprites_.size()) return;
    const sprite& s = sprites_[static_cast<std::size_t>(texture)];
    if (s.page < 0) return;
    SDL_Texture* t = pages_[static_cast<std::size_t>(s.page)].texture.get();
    if (!t) return;
    prepare_texture(t, blend, alpha);
    copy_box(t, &s.rect, x, y, w, h, ox, oy, xscale, yscale, angle,
             pages_[static_cast<std::size_t>(s.page)].pixels.get());
}

void sdl_renderer::draw_texture_part(int texture, double u0, double v0, double u1, double v1,
                                     double x, double y, double w, double h, rgb blend,
                                     double alpha) {
    if (texture < 0 || static_cast<std::size_t>(texture) >= sprites_.size()) return;
    const sprite& s = sprites_[static_cast<std::size_t>(texture)];
    if (s.page < 0) return;
    const page& p = pages_[static_cast<std::size_t>(s.page)];
    if (!p.texture) return;
    const double pw = p.w, ph = p.h;
    const auto u = [&](double t) { return static_cast<float>((s.rect.x + t * s.rect.w) / pw); };
    const auto v = [&](double t) { return static_cast<float>((s.rect.y + t * s.rect.h) / ph); };
    const SDL_Color c = colour_of(blend, alpha);
    push_quad(x, y, x + w, y, x + w, y + h, x, y + h, c, true);
    const std::size_t base = verts_.size() - 4;
    verts_[base + 0].tex_coord = {u(u0), v(v0)};
    verts_[base + 1].tex_coord = {u(u1), v(v0)};
    verts_[base + 2].tex_coord = {u(u1), v(v1)};
    verts_[base + 3].tex_coord = {u(u0), v(v1)};
    // Colour travels in the vertices here.
    prepare_texture(p.texture.get(), c_white, 1.0);
    flush_geometry(p.texture.get());
}

void sdl_renderer::push_vertex(double x, double y, SDL_Color c) {
    verts_.push_back({to_pixels(x, y), c, {0, 0}});
}

void sdl_renderer::push_quad(double ax, double ay, double bx, double by, double cx, double cy,
                             double dx, double dy, SDL_Color c, bool textured) {
    const int base = static_cast<int>(verts_.size());
    if (!textured && software_ && blend_ != blend_mode::normal) {
        // SDL's software renderer turns two triangles that make a rectangle into a fill that
        // ignores the blend mode; four about the centre are drawn as triangles.
        push_vertex(ax, ay, c);
        push_vertex(bx, by, c);
        push_vertex(cx, cy, c);
        push_vertex(dx, dy, c);
        push_vertex((ax + cx) / 2, (ay + cy) / 2, c);
        for (int k : {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4})
            indices_.push_back(base + k);
        return;
    }
    push_vertex(ax, ay, c);
    push_vertex(bx, by, c);
    push_vertex(cx, cy, c);
    push_vertex(dx, dy, c);
    for (int k : {0, 1, 2, 0, 2, 3})
        indices_.push_back(base + k);
}

void sdl_renderer::mark_painted(float x0, float y0, float x1, float y1) {
    if (target_ == 0) return;
    auto it = pictures_.find(target_);
    if (it == pictures_.end()) return;
    picture& p = it->second;
    // Two pixels more on each side, so filtering at the cut reads clear pixels as before.
    const auto lo = [](float v) { return static_cast<int>(std::floor(v)) - 2; };
    const auto hi = [](float v) { return static_cast<int>(std::ceil(v)) + 2; };
    SDL_Rect r{lo(std::min(x0, x1)), lo(std::min(y0, y1)), 0, 0};
    r.w = hi(std::max(x0, x1)) - r.x;
    r.h = hi(std::max(y0, y1)) - r.y;
    const SDL_Rect whole{0, 0, p.pw, p.ph};
    if (!SDL_IntersectRect(&r, &whole, &r)) return;
    if (SDL_RectEmpty(&p.painted))
        p.painted = r;
    else
        SDL_UnionRect(&p.painted, &r, &p.painted);
    if (SDL_RectEmpty(&p.changed))
        p.changed = r;
    else
        SDL_UnionRect(&p.changed, &r, &p.changed);
}

void sdl_renderer::flush_geometry(SDL_Texture* texture) {
    if (target_ != 0 && !verts_.empty()) {
        float x0 = verts_[0].position.x, x1 = x0, y0 = verts_[0].position.y, y1 = y0;
        for (const SDL_Vertex& v : verts_) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y);
            y1 = std::max(y1, v.position.y);
        }
        mark_painted(x0, y0, x1, y1);
    }
    if (!verts_.empty())
        SDL_RenderGeometry(renderer_.get(), texture, verts_.data(), static_cast<int>(verts_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    verts_.clear();
    indices_.clear();
}

glyph_cache* sdl_renderer::font(int f) const {
    if (f < 0 || static_cast<std::size_t>(f) >= fonts_.size()) return nullptr;
    return fonts_[static_cast<std::size_t>(f)].glyphs.get();
}

int sdl_renderer::load_font(const std::string& file, double size) {
    const int px = std::max(1, static_cast<int>(std::lround(size * font_density)));
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i].file == file && fonts_[i].pixel_size == px) return static_cast<int>(i);
    std::unique_ptr<glyph_cache> g = glyph_cache::open(file, px, renderer_.get(), software_);
    if (!g) {
        SDL_Log("font %s did not open: %s", file.c_str(), SDL_GetError());
        return -1;
    }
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

void sdl_renderer::queue_glyphs(glyph_cache* g, std::string_view line, double x, double y,
                                halign h, valign v, SDL_Color c, double xscale, double yscale,
                                double angle, int page) {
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
        snap_x = (std::round(a.x) - a.x) / sx;
        snap_y = (std::round(a.y) - a.y) / sy;
    }
    // Offsets from the anchor, scaled, then turned counterclockwise on screen.
    const auto at = [&](double lx, double ly, double& px, double& py) {
        const double sx = lx * xscale, sy = ly * yscale;
        px = x + snap_x + sx * cs + sy * sn;
        py = y + snap_y - sx * sn + sy * cs;
    };
    const SDL_Point ps = g->page_size(page);
    int pen = 0;
    char32_t prev = 0;
    for (std::size_t i = 0; i < line.size();) {
        const char32_t cp = next_code_point(line, i);
        if (prev) pen += g->kerning(prev, cp);
        prev = cp;
        const glyph_cache::glyph& gl = g->drawn(cp);
        const int left = pen - gl.pen_x;
        pen += gl.advance;
        if (gl.page != page) continue;
        const double x0 = left * k - ax, y0 = -ay;
        const double x1 = x0 + gl.rect.w * k, y1 = y0 + gl.rect.h * k;
        double p[8];
        at(x0, y0, p[0], p[1]);
        at(x1, y0, p[2], p[3]);
        at(x1, y1, p[4], p[5]);
        at(x0, y1, p[6], p[7]);
        push_quad(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], c, true);
        const float u0 = static_cast<float>(gl.rect.x) / ps.x;
        const float v0 = static_cast<float>(gl.rect.y) / ps.y;
        const float u1 = static_cast<float>(gl.rect.x + gl.rect.w) / ps.x;
        const float v1 = static_cast<float>(gl.rect.y + gl.rect.h) / ps.y;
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
        if (verts_.empty()) continue;
        SDL_Texture* t = g->texture(page);
        if (!t) {
            flush_geometry(nullptr);
            continue;
        }
        prepare_texture(t, c_white, 1.0);
        flush_geometry(t);
    }
}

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
    const std::uint32_t argb = Uint32{colour.a} << 24 | Uint32{colour.r} << 16 |
                               Uint32{colour.g} << 8 | colour.b;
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

int sdl_renderer::surface_create(double w, double h) {
    if (!(w > 0) || !(h > 0)) return -1;
    picture pic;
    pic.w = w;
    pic.h = h;
    pic.density_x = density(transform_.scale_x);
    pic.density_y = density(transform_.scale_y);
    pic.pw = std::max(1, static_cast<int>(std::ceil(w * pic.density_x - 1e-6)));
    pic.ph = std::max(1, static_cast<int>(std::ceil(h * pic.density_y - 1e-6)));
    pic.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, pic.pw, pic.ph));
    if (!pic.texture) {
        SDL_Log("picture %dx%d not made: %s", pic.pw, pic.ph, SDL_GetError());
        return -1;
    }
    SDL_SetTextureBlendMode(pic.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(pic.texture.get(), SDL_ScaleModeLinear);
    // New target textures hold whatever the driver had there.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_.get());
    SDL_SetRenderTarget(renderer_.get(), pic.texture.get());
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_RenderClear(renderer_.get());
    SDL_SetRenderTarget(renderer_.get(), previous);
    apply_clip();
    const int id = next_picture_++;
    pictures_.emplace(id, std::move(pic));
    return id;
}

void sdl_renderer::surface_free(int s) {
    if (s == target_) surface_reset_target();
    if (auto it = pictures_.find(s); it != pictures_.end()) {
        // Its stretched tiles go with it: a later picture may get the same texture.
        forget_scaled_of(it->second.texture.get());
    }
    pictures_.erase(s);
}

void sdl_renderer::surface_set_target(int s) {
    auto it = pictures_.find(s);
    if (it == pictures_.end()) return;
    if (target_ == 0) output_transform_ = transform_;
    SDL_SetRenderTarget(renderer_.get(), it->second.texture.get());
    target_ = s;
    view_transform t;
    t.scale_x = it->second.density_x;
    t.scale_y = it->second.density_y;
    t.port_w = it->second.pw;
    t.port_h = it->second.ph;
    set_transform(t);
}

void sdl_renderer::surface_reset_target() {
    if (target_ == 0) return;
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    target_ = 0;
    set_transform(output_transform_);
}

void sdl_renderer::clear(rgb colour, double alpha) {
    SDL_SetRenderDrawColor(renderer_.get(), colour.r, colour.g, colour.b, alpha8(alpha));
    SDL_RenderClear(renderer_.get());
    if (auto it = pictures_.find(target_); it != pictures_.end()) {
        it->second.painted =
            alpha8(alpha) == 0 ? SDL_Rect{} : SDL_Rect{0, 0, it->second.pw, it->second.ph};
        it->second.changed = {0, 0, it->second.pw, it->second.ph};
    }
}

void sdl_renderer::draw_surface(int s, double x, double y, double xscale, double yscale,
                                double alpha) {
    auto it = pictures_.find(s);
    if (it == pictures_.end() || s == target_) return;
    picture& p = it->second;
    SDL_Texture* t = p.texture.get();
    if (software_ && shortcuts_ && copy_picture_twice(p, x, y, xscale, yscale, alpha8(alpha)))
        return;
    prepare_texture(t, c_white, alpha);
    const SDL_Rect& part = p.painted;
    const bool whole = part.x == 0 && part.y == 0 && part.w == p.pw && part.h == p.ph;
    // Clear pixels change nothing when blended or added: only the painted part is copied.
    if (whole || !shortcuts_ || blend_ == blend_mode::opaque || xscale <= 0 || yscale <= 0) {
        copy_box(t, nullptr, x, y, p.w, p.h, 0, 0, xscale, yscale, 0, nullptr);
        return;
    }
    if (SDL_RectEmpty(&part)) return;
    const double ux = p.w / p.pw, uy = p.h / p.ph;  // units a pixel
    copy_box(t, &part, x + part.x * ux * xscale, y + part.y * uy * yscale, part.w * ux, part.h * uy,
             0, 0, xscale, yscale, 0, nullptr);
}

surface_ptr sdl_renderer::read_target(SDL_Texture* target, int w, int h) {
    surface_ptr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_.get());
    if (previous != target) SDL_SetRenderTarget(renderer_.get(), target);
    const int rc = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                        out->pixels, out->pitch);
    if (previous != target) {
        SDL_SetRenderTarget(renderer_.get(), previous);
        apply_clip();
    }
    return rc == 0 ? std::move(out) : nullptr;
}

surface_ptr sdl_renderer::read_output() {
    return read_target(nullptr, output_width(), output_height());
}

bool sdl_renderer::surface_save_png(int s, const std::string& path) {
    auto it = pictures_.find(s);
    if (it == pictures_.end()) return false;
    surface_ptr pixels = read_target(it->second.texture.get(), it->second.pw, it->second.ph);
    return pixels && IMG_SavePNG(pixels.get(), path.c_str()) == 0;
}

bool sdl_renderer::screenshot_png(const std::string& path) {
    if (path.empty()) return false;
    // A window's buffer is undefined once presented, so it is read at the end of the next
    // frame; memory keeps the last frame and is read now unless a frame is half drawn.
    if (in_frame_ || !target_surface_) {
        pending_screenshot_ = path;
        return true;
    }
    surface_ptr shot = read_output();
    return shot && IMG_SavePNG(shot.get(), path.c_str()) == 0;
}

void sdl_renderer::reload_pages() {
    const int threads = raster_threads_ > 0 ? raster_threads_ : default_thread_count();
    for (std::size_t i = 0; i < pages_.size();) {
        page& p = pages_[i];
        if ((p.pixels && software_) || (!p.pixels && p.cache_key == 0)) {
            ++i;  // memory the CPU draws from is not lost with a device; a freed page is gone
            continue;
        }
        if (p.pixels) {
            p.texture = upload(p.pixels.get());
            ++i;
            continue;
        }
        // Every page of the cache entry at once: the entry is read whole.
        const std::uint64_t key = p.cache_key;
        const std::size_t first = i - p.index;
        const auto a = load_atlas_cache(engine::utf8_path(cache_folder_), key, p.pictures, threads);
        if (!a)
            SDL_Log("atlas %016llx not in the cache any more",
                    static_cast<unsigned long long>(key));
        for (; i < pages_.size() && pages_[i].cache_key == key && !pages_[i].pixels; ++i) {
            const std::size_t k = i - first;
            pages_[i].texture =
                a && k < a->pages.size() ? upload(a->pages[k].get()) : texture_ptr{};
        }
    }
}

void sdl_renderer::device_lost() {
    if (target_ != 0) {
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        target_ = 0;
        transform_ = output_transform_;
    }
    pictures_.clear();  // their owners paint them again
    turned_.clear();
    turned_bytes_ = 0;
    scaled_.clear();
    scaled_bytes_ = 0;
    seen_.clear();
    reload_pages();
    for (font_entry& f : fonts_)
        f.glyphs->upload();
    apply_clip();
}

}  // namespace platform::sdl
