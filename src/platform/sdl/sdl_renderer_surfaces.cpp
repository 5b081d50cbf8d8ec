// Off-screen pictures, and reading pixels back from them and from the output.
#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_renderer_common.h"

namespace platform::sdl {

// Keeps off-screen pictures as target textures in pictures_, points drawing at one of them or back
// at the output, and reads pixels back from either. While a picture is the target, target_ holds
// its id and transform_ its density; the output's own transform waits in output_transform_ until
// the reset. clear notes in painted how much of a picture can show, and draw_surface uses that to
// copy less. Reading goes through read_target, which puts the previous render target back.
int sdl_renderer::surface_create(double w, double h) {
    // Written as a negated test so that NaN is refused along with zero and negative sizes.
    if (!(w > 0) || !(h > 0)) return -1;
    picture pic;
    pic.w = w;
    pic.h = h;
    pic.density_x = density(transform_.scale_x);
    pic.density_y = density(transform_.scale_y);
    // The sliver taken off before rounding up keeps a floating-point excess from adding a pixel:
    // 100 units at density 1.1 come to 110.00000000000001, which must give 110 and not 111.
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
    // SDL resets the clip when a texture becomes the target, so going back to a picture would
    // otherwise lose it.
    apply_clip();
    const int id = next_picture_++;
    pictures_.emplace(id, std::move(pic));
    return id;
}

void sdl_renderer::surface_free(int s) {
    // Left first, or target_ would go on naming a picture that is gone.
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
    // Saved only when leaving the output: going from one picture straight to another must not
    // overwrite it with a picture's transform.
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
    // Without a picture set, output_transform_ may be out of date and must not replace the current
    // transform.
    if (target_ == 0) return;
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    target_ = 0;
    set_transform(output_transform_);
}

void sdl_renderer::clear(rgb colour, double alpha) {
    SDL_SetRenderDrawColor(renderer_.get(), colour.r, colour.g, colour.b, alpha8(alpha));
    SDL_RenderClear(renderer_.get());
    if (auto it = pictures_.find(target_); it != pictures_.end()) {
        // SDL clears the whole target whatever the clip, so the notes cover the whole picture. An
        // alpha that comes to 0 leaves nothing painted, yet every pixel still counts as changed.
        it->second.painted =
            alpha8(alpha) == 0 ? SDL_Rect{} : SDL_Rect{0, 0, it->second.pw, it->second.ph};
        it->second.changed = {0, 0, it->second.pw, it->second.ph};
    }
}

void sdl_renderer::draw_surface(int s, double x, double y, double xscale, double yscale,
                                double alpha) {
    auto it = pictures_.find(s);
    // A texture cannot be drawn from while it is the render target.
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
        // Opaque copying writes clear pixels too, so it needs the whole picture; mirrored and zero
        // scales also come this way.
        copy_box(t, nullptr, x, y, p.w, p.h, 0, 0, xscale, yscale, 0, nullptr);
        return;
    }
    if (SDL_RectEmpty(&part)) return;
    // Taken from the real pixel size, as rounding up can make it differ from the density. With 100
    // units on 200 pixels ux is 0.5, so a part starting at pixel 40 and drawn at xscale 2 begins
    // 40 units right of x.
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
        // Put back even when the read failed, so that later drawing lands where it did before.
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
        // Only the path is kept, so true here means put off, not written; another request before
        // then replaces it.
        pending_screenshot_ = path;
        return true;
    }
    surface_ptr shot = read_output();
    return shot && IMG_SavePNG(shot.get(), path.c_str()) == 0;
}

}  // namespace platform::sdl
