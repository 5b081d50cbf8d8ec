/*
 * Hands title and text to SDL's own error box, with no parent window.
 */
#include "platform/sdl/message_box.h"

#include <SDL2/SDL.h>

namespace platform::sdl {

void show_error(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace platform::sdl
