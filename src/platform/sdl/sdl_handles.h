/*
 * Ties SDL resources to object lifetime: unique_ptr aliases free each kind of object through one
 * shared deleter, and two guard classes pair a library's start-up with its shut-down. Members are
 * destroyed in reverse order, so an owner declares the guard before the handles that depend on it.
 */
#pragma once
// Owning handles for SDL objects, and guards for the libraries' reference-counted start-up.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

#include <memory>

namespace platform::sdl {

// The pointer type picks the overload. unique_ptr doesn't call it for null.
struct sdl_deleter {
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
    void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    void operator()(SDL_GameController* p) const { SDL_GameControllerClose(p); }
    void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
    void operator()(Mix_Chunk* p) const { Mix_FreeChunk(p); }
};

using surface_ptr = std::unique_ptr<SDL_Surface, sdl_deleter>;
using texture_ptr = std::unique_ptr<SDL_Texture, sdl_deleter>;
using renderer_ptr = std::unique_ptr<SDL_Renderer, sdl_deleter>;
using window_ptr = std::unique_ptr<SDL_Window, sdl_deleter>;
using controller_ptr = std::unique_ptr<SDL_GameController, sdl_deleter>;
using font_ptr = std::unique_ptr<TTF_Font, sdl_deleter>;
using chunk_ptr = std::unique_ptr<Mix_Chunk, sdl_deleter>;

// SDL_InitSubSystem / SDL_QuitSubSystem are reference counted, so every owner holds its own.
class subsystem_guard {
  public:
    // A failed start stores 0, so the destructor doesn't give back a reference it never got.
    explicit subsystem_guard(Uint32 flags) : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
    ~subsystem_guard() {
        if (flags_) SDL_QuitSubSystem(flags_);
    }
    // A copy would quit twice for a single start.
    subsystem_guard(const subsystem_guard&) = delete;
    subsystem_guard& operator=(const subsystem_guard&) = delete;
    bool ok() const { return flags_ != 0; }

  private:
    Uint32 flags_;
};

// TTF_Init / TTF_Quit are reference counted as well.
class ttf_guard {
  public:
    // Fonts have to be closed before the matching TTF_Quit, so the guard must outlive them.
    ttf_guard() : ok_(TTF_Init() == 0) {}
    ~ttf_guard() {
        if (ok_) TTF_Quit();
    }
    ttf_guard(const ttf_guard&) = delete;
    ttf_guard& operator=(const ttf_guard&) = delete;
    bool ok() const { return ok_; }

  private:
    bool ok_;
};

}  // namespace platform::sdl
