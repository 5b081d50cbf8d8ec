/*
 * Attaches a virtual joystick to SDL, opens it and sends button and axis states through the open
 * handle. plug() has to succeed first: before that, and again after unplug(), input calls do
 * nothing. The handle doubles as the plugged-in flag, while the instance id finds the device again
 * for removal.
 */
#include "platform/sdl/virtual_pad.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

virtual_pad::virtual_pad() : joysticks_(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) {}

virtual_pad::~virtual_pad() {
    unplug();
}

bool virtual_pad::plug() {
    if (plugged()) return true;
    if (!joysticks_.ok()) return false;
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = "Borvash virtual pad";
    const int index = SDL_JoystickAttachVirtualEx(&d);
    if (index < 0) return false;
    joystick_ = SDL_JoystickOpen(index);
    if (!joystick_) {
        // Without this detach, a device that failed to open would stay attached with no handle
        // kept for it.
        SDL_JoystickDetachVirtual(index);
        return false;
    }
    id_ = SDL_JoystickInstanceID(joystick_);
    return true;
}

void virtual_pad::unplug() {
    if (!joystick_) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    // Device indexes move as pads come and go: find ours by its instance.
    for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id_) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    id_ = -1;
}

void virtual_pad::button(SDL_GameControllerButton b, bool down) {
    if (joystick_) SDL_JoystickSetVirtualButton(joystick_, b, down ? SDL_PRESSED : SDL_RELEASED);
}

void virtual_pad::axis(SDL_GameControllerAxis a, double value) {
    if (!joystick_) return;
    const double v = std::clamp(value, -1.0, 1.0);
    // Sint16 reaches one step further below zero, so each sign has its own factor: -1 gives
    // -32768, 1 gives 32767.
    SDL_JoystickSetVirtualAxis(joystick_, a,
                               static_cast<Sint16>(std::lround(v < 0 ? v * 32768 : v * 32767)));
}

}  // namespace platform::sdl
