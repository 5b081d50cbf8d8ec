/*
 * Builds a function that asks the X server for a window's current size, using XGetGeometry looked
 * up at run time. The set-up is done once, and a failed step gives an empty function, which
 * callers must test for before calling. The result holds the raw display and window, so it must
 * not be called after the window is gone.
 */
#include "platform/sdl/x11_geometry.h"

#include <SDL2/SDL_syswm.h>

#include <memory>

namespace platform::sdl {

size_query x11_window_size([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to know which struct layout the caller has, so it must be set before
    // the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return {};
    std::shared_ptr<void> lib(SDL_LoadObject("libX11.so.6"), [](void* l) {
        if (l) SDL_UnloadObject(l);
    });
    if (!lib) return {};
    using get_geometry = int (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*,
                                 unsigned*, unsigned*);
    const auto query = reinterpret_cast<get_geometry>(SDL_LoadFunction(lib.get(), "XGetGeometry"));
    if (!query) return {};
    Display* display = info.info.x11.display;
    const Window xwindow = info.info.x11.window;
    // Capturing lib keeps the library loaded, and query valid, while a copy of this function
    // lives.
    return [lib, query, display, xwindow]() -> std::optional<display_size> {
        Window root = 0;
        int x = 0, y = 0;
        unsigned w = 0, h = 0, border = 0, depth = 0;
        if (!query(display, xwindow, &root, &x, &y, &w, &h, &border, &depth) || !w || !h)
            return std::nullopt;
        return display_size{static_cast<int>(w), static_cast<int>(h)};
    };
#else
    return {};
#endif
}

}  // namespace platform::sdl
