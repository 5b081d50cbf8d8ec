/*
 * Storage is chosen first because its folder decides the default atlas cache; window, renderer and
 * audio follow as a headless or a desktop set, then the services. The resulting backend owns these
 * objects, and its raw pointers only reach the extras of some. A window or renderer that fails
 * ends the build early, and the smart pointers free what was made so far.
 */
#include "platform/backend.h"

#include <SDL2/SDL.h>

#include "engine/utf8_path.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/memory_storage.h"
#include "platform/headless/null_audio.h"
#include "platform/headless/null_renderer.h"
#include "platform/sdl/file_storage.h"
#include "platform/sdl/os_memory.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/still_frames.h"

namespace platform {

namespace {

// `folder` is set only for storage on disk; left empty, it tells the caller that files live in
// memory. An explicit save_dir wins even in a headless run.
std::unique_ptr<storage> make_storage(const backend_options& o, std::string& folder) {
    if (!o.save_dir.empty()) {
        folder = o.save_dir;
        return std::make_unique<sdl::file_storage>(engine::utf8_path(o.save_dir));
    }
    if (o.headless) return std::make_unique<headless::memory_storage>();
    folder = engine::path_utf8(sdl::file_storage::default_folder());
    if (folder.empty()) return std::make_unique<headless::memory_storage>();
    return std::make_unique<sdl::file_storage>(engine::utf8_path(folder));
}

}  // namespace

std::unique_ptr<backend> make_backend(const backend_options& o) {
    auto b = std::make_unique<backend>();
    std::string save_folder;
    b->files = make_storage(o, save_folder);
    std::string cache = o.cache_dir;
    // Only a run that draws and saves to disk gets a default cache: headless drawing with save_dir
    // "out" uses "out/atlas-cache", but without save_dir the cache path stays empty.
    if (cache.empty() && !save_folder.empty() && (!o.headless || o.headless_drawing))
        cache = engine::path_utf8(engine::utf8_path(save_folder) / "atlas-cache");

    if (o.headless) {
        // Each side falls back on its own here, while a window takes its shape only when both are
        // given.
        const display_size size{o.width > 0 ? o.width : sdl::base_width,
                                o.height > 0 ? o.height : sdl::base_height};
        auto w = std::make_unique<headless::headless_window>(size, size);
        b->headless_win = w.get();
        b->win = std::move(w);
        if (o.headless_drawing) {
            auto r = sdl::sdl_renderer::offscreen(size.width, size.height);
            if (!r) return nullptr;
            b->sdl_gfx = r.get();
            b->gfx = std::move(r);
        } else {
            b->gfx = std::make_unique<headless::null_renderer>(size.width, size.height);
        }
        b->audio = std::make_unique<headless::null_audio>();
    } else {
        sdl::os::give_big_blocks_back();
        sdl::window_options wo;
        if (o.width > 0 && o.height > 0) wo.base = {o.width, o.height};
        wo.fullscreen = o.fullscreen;
        auto w = sdl::sdl_window::create(wo);
        if (!w) return nullptr;
        auto r = sdl::sdl_renderer::for_window(w->handle());
        if (!r) return nullptr;
        b->sdl_gfx = r.get();
        // A frame like the one on screen is neither drawn nor presented.
        auto still = std::make_unique<sdl::still_frames>(*r);
        // The raw pointer outlives the move into `gfx` below, since moving a unique_ptr leaves the
        // object where it is.
        w->on_exposed = [s = still.get()] { s->invalidate(); };
        b->win = std::move(w);
        b->screen = std::move(r);
        b->gfx = std::move(still);
        b->audio = std::make_unique<sdl::sdl_audio>();
    }
    // Null when the null renderer is in use, which has no atlas to cache.
    if (b->sdl_gfx) b->sdl_gfx->set_cache_folder(cache);
    // The system's browser, never a shell.
    auto open = [](const std::string& a) {
        if (SDL_OpenURL(a.c_str()) == 0) return true;
        SDL_Log("could not open %s: %s", a.c_str(), SDL_GetError());
        return false;
    };
    b->services =
        services_impl::make_services(o.platform, o.simulated_phone, o.web_addresses, open);
    return b;
}

void note_game_start(backend& b) {
    if (b.sdl_gfx) b.sdl_gfx->mark_game_start();
}

}  // namespace platform
