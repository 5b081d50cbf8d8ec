#pragma once
// A game controller SDL makes itself (a virtual joystick of the controller kind): it comes and
// goes with the same device events and reaches the game through the same controller mapping
// and events as a pad plugged in. Tests and scripted play drive it.
#include "platform/sdl/sdl_handles.h"

namespace platform::sdl {

class virtual_pad {
  public:
    virtual_pad();
    ~virtual_pad();
    virtual_pad(const virtual_pad&) = delete;
    virtual_pad& operator=(const virtual_pad&) = delete;

    // Plugs it in (the next poll of the window sees it arrive); false when SDL cannot.
    bool plug();
    void unplug();
    bool plugged() const { return joystick_ != nullptr; }
    void button(SDL_GameControllerButton b, bool down);
    // A stick or trigger, from -1 to 1.
    void axis(SDL_GameControllerAxis a, double value);

  private:
    subsystem_guard joysticks_;
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
};

}  // namespace platform::sdl
