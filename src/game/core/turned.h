#pragma once
// Placing things in the player's frame on a screen that may be held turned. At angle 0 the
// frame is the screen's; at 90 the device is held with the screen's left edge up, so the
// player's right is the screen's up and the player's down is the screen's right.
#include "engine/geometry.h"

namespace borvash {

struct place_point {
    double x = 0, y = 0;
};

struct turned_frame {
    double cx = 0, cy = 0;  // the frame's origin in room units
    double angle = 0;       // degrees counterclockwise

    // The room point at (px, py) from the origin in the player's frame.
    place_point at(double px, double py) const {
        const double c = engine::dcos(angle), s = engine::dsin(angle);
        // Counterclockwise on a screen whose y grows downward.
        return {cx + px * c + py * s, cy - px * s + py * c};
    }
};

}  // namespace borvash
