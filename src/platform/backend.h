#pragma once
// Builds the whole platform for one run: the desktop (window, sound, files) or a headless one
// for tests and tools (no screen; drawing into memory or not at all).
#include <memory>
#include <string>
#include <vector>

#include "platform/api/audio.h"
#include "platform/api/render.h"
#include "platform/api/services.h"
#include "platform/api/storage.h"
#include "platform/api/window.h"
#include "platform/services/service_bundle.h"

namespace platform {

namespace sdl {
class sdl_renderer;
}
namespace headless {
class headless_window;
}

struct backend_options {
    bool headless = false;
    // Headless: rasterise and draw into memory (screenshots, galleries) rather than nothing.
    bool headless_drawing = false;
    // Headless: the output in pixels. A window: its shape, opened at the largest whole
    // multiple of it that fits the display. 0 means 720 x 480.
    int width = 0, height = 0;
    bool fullscreen = false;
    std::string save_dir;   // empty: the user's data folder (headless: kept in memory)
    std::string cache_dir;  // atlas cache; empty: "atlas-cache" in the save folder
    platform_class platform = platform_class::desktop;
    bool simulated_phone = false;
    std::vector<std::string> web_addresses;  // what the desktop may open in the browser
};

struct backend {
    // Declared in this order so the renderer goes before the window it draws into.
    std::unique_ptr<window> win;
    std::unique_ptr<renderer> screen;  // a window's own renderer, behind `gfx`
    std::unique_ptr<renderer> gfx;     // what the game draws through
    std::unique_ptr<audio_device> audio;
    std::unique_ptr<storage> files;
    std::unique_ptr<services_impl::service_bundle> services;
    // The same objects with their extras, where they are of that kind (else null).
    sdl::sdl_renderer* sdl_gfx = nullptr;
    headless::headless_window* headless_win = nullptr;
};

// nullptr when a window or renderer cannot be made (no display, for one).
std::unique_ptr<backend> make_backend(const backend_options& options);
// Start-up is over; the next frame drawn is the game's own (BORVASH_TRACE=1 tells when).
void note_game_start(backend& b);

}  // namespace platform
