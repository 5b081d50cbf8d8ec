#pragma once
// The size an X11 window really has. Without a window manager a full-screen request changes
// only SDL's idea of the size (the window stays as it was), and SDL never learns otherwise.
#include <functional>
#include <optional>

#include "platform/api/window.h"
#include "platform/sdl/sdl_handles.h"

namespace platform::sdl {

using size_query = std::function<std::optional<display_size>()>;

// Asks the X server for the window's size; empty when SDL does not run the window on X11 or
// the X library cannot be loaded (it is loaded at run time, so nothing links against it).
size_query x11_window_size(SDL_Window* window);

}  // namespace platform::sdl
