#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_renderer_common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <SDL2/SDL_syswm.h>

#include "engine/utf8_path.h"
#include "platform/sdl/svg_atlas.h"

namespace platform::sdl {

namespace {

// What is kept only to draw faster goes when unused for a second and a half (looked at this
// often), and all of it after two seconds of a still screen.
constexpr long turned_unused_frames = 90;
constexpr long still_forget_frames = 120;
constexpr long trace_every = 300;  // pictures between two lines of the frame-rate trace

}  // namespace

// Takes an X server that offers neither DRI3 nor DRI2 as having no direct way to a GPU. Other
// window systems, and any step that cannot be carried out, answer false, so for_window stays with
// the accelerated renderer.
bool gl_draws_on_the_cpu(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && !defined(_WIN32) && !defined(__APPLE__)
    SDL_SysWMinfo info;
    // SDL reads the version out of the struct before filling it in, so this has to come before the
    // query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    // SDL loads Xlib itself; so do we, rather than link it for one question.
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib) return false;
    using query_fn = int (*)(Display*, const char*, int*, int*, int*);
    const auto query = reinterpret_cast<query_fn>(SDL_LoadFunction(xlib, "XQueryExtension"));
    int op = 0, event = 0, error = 0;
    // DRI2 is asked about only when DRI3 is absent. If the query function was not found, the
    // answer counts as direct.
    const bool direct = !query || query(info.info.x11.display, "DRI3", &op, &event, &error) ||
                        query(info.info.x11.display, "DRI2", &op, &event, &error);
    SDL_UnloadObject(xlib);
    return !direct;
#else
    (void)window;
    return false;
#endif
}

// Tries the software renderer first where GL would run on the CPU, then an accelerated one, then
// software as the last resort. Null comes back only when all of that failed. The null surface
// given to the constructor marks a window renderer.
std::unique_ptr<sdl_renderer> sdl_renderer::for_window(SDL_Window* window) {
    // Hints are read when the renderer is made, so this comes first. Batching means draws may wait
    // in a queue, which is why copy_turned flushes before it writes pixels itself.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // GL drawn on the CPU (llvmpipe) holds a hundred megabytes and a thread per core for
    // what SDL's own software renderer does on one core into the window's own pixels. A
    // renderer asked for by name (SDL_RENDER_DRIVER) is left to SDL.
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && gl_draws_on_the_cpu(window)) {
        // Keeps SDL from showing the window's surface through an accelerated texture, which would
        // bring GL back in behind the software renderer.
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

// Draws into a surface in memory, with sizes below 1 raised to 1. SDL's software renderer does not
// own that surface, so both are handed to the new object together and the surface has to outlive
// the drawing.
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
    // Asked of the renderer that was really made, because for_window may have ended on either
    // kind. The shortcuts that write or share pixels directly depend on this flag.
    software_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    output_transform_ = transform_;
    // On the CPU the page pixels are the source copy_turned builds from. Without them, turned
    // sprites would go through SDL's slower turn.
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

// A picture left as the target would otherwise take the clear and the frame's drawing. Clearing
// ignores the clip, so the whole output is wiped even outside the view's port.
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

// Game units to target pixels: take off the view's origin, scale, then add the port's corner. With
// origin 10, scale 2 and port 100, x = 15 lands on 110. A negative scale mirrors the axis, so
// callers sort the corners they get back.
SDL_FPoint sdl_renderer::to_pixels(double x, double y) const {
    const view_transform& t = transform_;
    return {static_cast<float>(t.port_x + (x - t.origin_x) * t.scale_x),
            static_cast<float>(t.port_y + (y - t.origin_y) * t.scale_y)};
}

// A port without width or height means no clipping. This is called again after target switches
// made outside set_transform, because the clip does not carry over from one target to another.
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

// Fills and triangles without a texture take the renderer's draw mode, set here. Textures carry a
// mode of their own, which prepare_texture sets from blend_ before each use.
void sdl_renderer::set_blend(blend_mode mode) {
    blend_ = mode;
    SDL_SetRenderDrawBlendMode(renderer_.get(), sdl_blend(mode));
}

// Copies the pixels into a new texture, so the surface may go afterwards. The result is empty on
// failure, and callers have to test it.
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

// Tint, alpha and mode belong to the texture, and all sprites on a page share one. They are set
// before each draw so that nothing carries over from the previous sprite.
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

// A handle out of range, one already freed or a page without a texture draws nothing. Passing the
// page's pixels lets copy_box use kept turned copies.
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

// Draws the part of a sprite between the fractions u0 to u1 and v0 to v1, stretched over the box
// at (x, y). It goes through triangles, not copy_box, so the part need not fall on whole source
// pixels.
void sdl_renderer::draw_texture_part(int texture, double u0, double v0, double u1, double v1,
                                     double x, double y, double w, double h, rgb blend,
                                     double alpha) {
    if (texture < 0 || static_cast<std::size_t>(texture) >= sprites_.size()) return;
    const sprite& s = sprites_[static_cast<std::size_t>(texture)];
    if (s.page < 0) return;
    const page& p = pages_[static_cast<std::size_t>(s.page)];
    if (!p.texture) return;
    const double pw = p.w, ph = p.h;
    // Fractions of the sprite become fractions of the page: a sprite at 64, 32 wide, on a page 256
    // wide puts 0.5 at (64 + 16) / 256 = 0.3125.
    const auto u = [&](double t) { return static_cast<float>((s.rect.x + t * s.rect.w) / pw); };
    const auto v = [&](double t) { return static_cast<float>((s.rect.y + t * s.rect.h) / ph); };
    const SDL_Color c = colour_of(blend, alpha);
    push_quad(x, y, x + w, y, x + w, y + h, x, y + h, c, true);
    // Holds because textured quads are pushed with exactly four vertices, in corner order,
    // whatever the renderer or blend mode.
    const std::size_t base = verts_.size() - 4;
    verts_[base + 0].tex_coord = {u(u0), v(v0)};
    verts_[base + 1].tex_coord = {u(u1), v(v0)};
    verts_[base + 2].tex_coord = {u(u1), v(v1)};
    verts_[base + 3].tex_coord = {u(u0), v(v1)};
    // Colour travels in the vertices here.
    prepare_texture(p.texture.get(), c_white, 1.0);
    flush_geometry(p.texture.get());
}

// The texture position is left at 0, and callers that draw with a texture fill it in afterwards.
void sdl_renderer::push_vertex(double x, double y, SDL_Color c) {
    verts_.push_back({to_pixels(x, y), c, {0, 0}});
}

// Corners go round the outline, a to d, because the triangles below depend on that order. Nothing
// is drawn until flush_geometry, so several quads can share one call.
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

// Sends the gathered triangles in one call and empties both lists, since indices count from the
// start of verts_. In a picture it first marks the box around all vertices as painted.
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

// Fills textures again after a lost device, from the page's own pixels if held, or else from the
// disk cache. Textures that cannot be had stay empty, and draw_texture then passes over their
// sprites.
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
        // The position the entry's page 0 has in pages_. If page 3 was its first and has been
        // freed, the loop arrives at page 4 with index 1 and still gets 3, so the right pictures
        // go to the right pages.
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
