#include "platform/sdl/sdl_tilt.h"

namespace platform::sdl {

tilt_reading tilt_from_accelerometer(double ax, double ay, SDL_DisplayOrientation orientation) {
    // The reading points away from the ground, so a lowered edge reads negative toward it.
    double right = ax, up = ay;  // along the screen as the player sees it
    switch (orientation) {
        case SDL_ORIENTATION_LANDSCAPE:  // the device's right side is up
            right = -ay;
            up = ax;
            break;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
            right = ay;
            up = -ax;
            break;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED:
            right = -ax;
            up = -ay;
            break;
        default:
            break;
    }
    return {up / SDL_STANDARD_GRAVITY, -right / SDL_STANDARD_GRAVITY};
}

tilt_source::tilt_source() : subsystem_(SDL_INIT_SENSOR) {
    if (!subsystem_.ok()) return;
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            sensor_.reset(SDL_SensorOpen(i));
            if (sensor_) return;
        }
}

void tilt_source::poll(std::vector<input_event>& out, int display_index) {
    if (!sensor_) return;
    float data[3] = {0, 0, 0};
    if (SDL_SensorGetData(sensor_.get(), data, 3) != 0) return;
    const tilt_reading t = tilt_from_accelerometer(
        data[0], data[1], SDL_GetDisplayOrientation(display_index < 0 ? 0 : display_index));
    if (t.x == last_.x && t.y == last_.y) return;
    last_ = t;
    input_event e;
    e.kind = event_kind::tilt;
    e.x = t.x;
    e.y = t.y;
    out.push_back(e);
}

}  // namespace platform::sdl
