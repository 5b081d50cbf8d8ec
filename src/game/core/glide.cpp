/*
 * Each call only sets the entity's direction and speed, so the glide slows and lands only when it
 * is called again as the entity moves.
 */
#include "game/core/glide.h"

#include <algorithm>

#include "engine/geometry.h"
#include "engine/numbers.h"

namespace borvash {

void cb_move(engine::entity& e, double tx, double ty, double divisor, double minimum) {
    const double d = engine::point_distance(e.x, e.y, tx, ty);
    if (engine::gt(d, minimum)) {
        // With divisor 10 and minimum 2, a distance of 100 gives max(2, 10) / 2 = 5 units per
        // frame.
        const double per_frame = std::max(minimum, d / divisor) / 2;
        e.motion_set(engine::point_direction(e.x, e.y, tx, ty), per_frame);
        return;
    }
    e.x = tx;
    e.y = ty;
    e.set_speed(0);
}

}  // namespace borvash
