#pragma once
// The device's tilt from its accelerometer (phones and tablets), as tilt events: about the
// screen's x axis (top edge down: negative) and about its y axis (right edge down: positive),
// in parts of gravity, whichever way up the screen is held.
#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "platform/api/window.h"
#include "platform/sdl/sdl_handles.h"

namespace platform::sdl {

struct tilt_reading {
    double x = 0, y = 0;
};
// Turns an accelerometer reading (m/s² in the device's own axes: +x right, +y up in its natural
// portrait form) into the tilt about the axes of the screen as it is turned.
tilt_reading tilt_from_accelerometer(double ax, double ay, SDL_DisplayOrientation orientation);

class tilt_source {
  public:
    tilt_source();
    tilt_source(const tilt_source&) = delete;
    tilt_source& operator=(const tilt_source&) = delete;

    // A tilt event when the reading changed since the last one.
    void poll(std::vector<input_event>& out, int display_index);
    bool present() const { return sensor_ != nullptr; }

  private:
    struct sensor_closer {
        void operator()(SDL_Sensor* s) const { SDL_SensorClose(s); }
    };
    subsystem_guard subsystem_;
    std::unique_ptr<SDL_Sensor, sensor_closer> sensor_;
    tilt_reading last_{};
};

}  // namespace platform::sdl
