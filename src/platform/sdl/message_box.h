#pragma once
// A message a desktop player sees even without a console (the game started from a launcher).
#include <string>

namespace platform::sdl {

// Blocks until the player closes it; nothing happens where no display is.
void show_error(const std::string& title, const std::string& text);

}  // namespace platform::sdl
