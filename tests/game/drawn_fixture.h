/*
 * Builds a game on an offscreen backend, steps it frame by frame and hands back the drawn picture
 * through a PNG in a temporary folder. The brightness helper then reduces a region of that picture
 * to one number a test can compare.
 */
#pragma once
// A whole game drawn for real, in memory, by the software renderer of the offscreen mode, its
// pictures made: a test takes the frame it drew as RGBA pixels.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/core/assets.h"
#include "game/game_fixture.h"
#include "platform/backend.h"

using surface_ptr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The order of the members matters: they are destroyed in reverse, so the game goes before the
// backend whose parts it was given as raw pointers, and the save folder goes last.
struct drawn_game {
    temp_folder dir;
    std::unique_ptr<platform::backend> be;
    std::unique_ptr<borvash::game> g;
    int shots = 0;

    explicit drawn_game(platform::platform_class p = platform::platform_class::desktop,
                        int width = 720, int height = 480) {
        platform::backend_options bo;
        bo.headless = bo.headless_drawing = true;
        bo.width = width;
        bo.height = height;
        bo.platform = p;
        bo.simulated_phone = platform::is_mobile(p);
        bo.save_dir = dir.path.string();
        be = platform::make_backend(bo);
        // Without a backend g stays null, so a test must check g before it calls frames or shot.
        if (!be) return;
        engine::platform_parts parts;
        parts.gfx = be->gfx.get();
        parts.audio = be->audio.get();
        parts.window = be->win.get();
        parts.storage = be->files.get();
        parts.services = be->services->api;
        borvash::settings s;
        s.platform = p;
        s.headless = s.fixed_seed = true;
        g = std::make_unique<borvash::game>(parts, s, 1);
        borvash::load_assets(*g, true);
        g->boot();
        frames(1);
    }
    // The events reach only the first of the n frames; the others get none.
    void frames(int n, const std::vector<platform::input_event>& first = {}) {
        for (int i = 0; i < n; ++i)
            g->frame(i == 0 ? first : std::vector<platform::input_event>{});
    }
    template <class F>
    bool until(F&& done, int limit) {
        // The condition is tested before each frame and once more at the end, so it may run again
        // after it has held and should have no side effects.
        for (int i = 0; i < limit && !done(); ++i)
            frames(1);
        return done();
    }
    // The last frame drawn, as RGBA pixels.
    surface_ptr shot() {
        const std::string path = dir.file("shot" + std::to_string(shots++) + ".png").string();
        if (!g->gfx().screenshot_png(path)) return {nullptr, SDL_FreeSurface};
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (!raw) return {nullptr, SDL_FreeSurface};
        // The conversion gives four bytes a pixel in the order R, G, B, A, which mean_brightness
        // relies on. It makes a new surface, so the loaded one is freed here, and a failed
        // conversion yields a null pointer.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        return {s, SDL_FreeSurface};
    }
};

// The mean brightness (0..255) of the columns [x0, x1) and rows [y0, y1) of an RGBA picture.
inline double mean_brightness(const SDL_Surface& s, int x0, int x1, int y0, int y1) {
    const auto* p = static_cast<const Uint8*>(s.pixels);
    double sum = 0;
    long n = 0;
    for (int y = std::max(0, y0); y < std::min(s.h, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(s.w, x1); ++x, ++n) {
            // Rows are pitch bytes apart, which may be more than 4 * w.
            const Uint8* c = p + y * s.pitch + x * 4;
            sum += (c[0] + c[1] + c[2]) / 3.0;
        }
    // A region that is empty or wholly outside the picture gives 0, the same as a black one.
    return n ? sum / n : 0;
}
