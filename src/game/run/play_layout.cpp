#include <algorithm>

#include "game/core/rooms.h"
#include "game/run/camera.h"
#include "game/run/control.h"
#include "game/run/wormtrack.h"

namespace borvash {

// The run's controller, camera and first track stand where the worm starts, 250 below the
// surface; the controller creates the worm itself.
void layout_play(engine::runtime& rt) {
    const double sx = rt.room_width() / 2, sy = rt.room_height() - 250;
    auto& v = rt.view();
    v.follow = &engine::is_kind<camera>;
    // Start on the worm so the first frame is not culled against the room's corner.
    v.x = std::clamp(sx - v.w / 2, 0.0, std::max(0.0, rt.room_width() - v.w));
    v.y = std::clamp(sy - v.h / 2, 0.0, std::max(0.0, rt.room_height() - v.h));
    rt.create<control>(sx, sy);
    rt.create<camera>(sx, sy);
    rt.create<wormtrack>(sx, sy);
}

}  // namespace borvash
