#pragma once
// World-space collision shapes and their overlap tests.
#include "engine/geometry.h"
#include "engine/images.h"

namespace engine {

class entity;

struct world_shape {
    shape_kind kind = shape_kind::box;
    rect box;                               // bounding box in the room
    double cx = 0, cy = 0, rx = 0, ry = 0;  // ellipse centre and radii
};

// False when the entity has no shape (no image and no mask).
bool shape_of(const entity& e, world_shape& out);
bool overlap(const world_shape& a, const world_shape& b);
bool inside(const world_shape& s, double px, double py);

}  // namespace engine
