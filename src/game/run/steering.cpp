#include "game/run/steering.h"

#include "engine/numbers.h"

namespace borvash {

double turn_towards_direction(double current, double target, double step) {
    // engine::mod keeps the dividend's sign, so the +540 brings any difference into -180..180
    // with an exact opposite at -180: clockwise.
    const double d = engine::mod(engine::mod(target - current, 360) + 540, 360) - 180;
    return current + engine::clamp(d, -step, step);
}

}  // namespace borvash
