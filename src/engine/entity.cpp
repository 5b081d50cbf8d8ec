/*
 * Keeps an entity's velocity in two forms, components and speed with direction: a setter writes
 * one form and the matching sync rebuilds the other. Removal only marks the entity and tells the
 * runtime. The collision queries build fresh shapes on each call, so they follow the current
 * position, scale and turn, and answer false when a shape is lacking.
 */
#include "engine/entity.h"

#include <cmath>

#include "engine/runtime.h"

namespace engine {

void entity::draw() {
    if (sprite_index < 0) return;
    rt().draw().sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                           image_blend, image_alpha);
}

void entity::remove() {
    if (removed_) return;
    // Set before the calls below, so a destroyed handler that calls remove again returns at once.
    removed_ = true;
    if (rt_) rt_->note_removed(*this);
    destroyed();
}

void entity::sync_from_components() {
    speed_ = std::hypot(hspeed_, vspeed_);
    // At rest the old direction is kept, so a later set_speed moves off along the same heading.
    if (hspeed_ != 0 || vspeed_ != 0) direction_ = point_direction(0, 0, hspeed_, vspeed_);
}

// A negative speed is kept and moves the entity backward: speed -3 at direction 0 gives hspeed -3.
// A later component setter would turn that into speed 3 at direction 180.
void entity::sync_from_polar() {
    double c = 1, s = 0;
    heading_turn_.get(direction_, c, s);
    hspeed_ = speed_ * c;  // lengthdir_x and _y
    vspeed_ = -speed_ * s;
    // Keep exact zeros so that axis-aligned motion stays axis-aligned.
    if (std::fabs(hspeed_) < 1e-12) hspeed_ = 0;
    if (std::fabs(vspeed_) < 1e-12) vspeed_ = 0;
}

void entity::set_hspeed(double v) {
    hspeed_ = v;
    sync_from_components();
}
void entity::set_vspeed(double v) {
    vspeed_ = v;
    sync_from_components();
}
void entity::set_speed(double v) {
    speed_ = v;
    sync_from_polar();
}
void entity::set_direction(double d) {
    direction_ = wrap_angle(d);
    sync_from_polar();
}
void entity::motion_set(double dir, double spd) {
    direction_ = wrap_angle(dir);
    speed_ = spd;
    sync_from_polar();
}
// Adds a push as a vector: moving right at 3 and pushed by 4 at 90 degrees gives hspeed 3, vspeed
// -4 and speed 5. The push has its own memo, so it does not displace the remembered heading.
void entity::motion_add(double dir, double spd) {
    double c = 1, s = 0;
    push_turn_.get(dir, c, s);
    hspeed_ += spd * c;  // lengthdir_x and _y
    vspeed_ += -spd * s;
    sync_from_components();
}

int entity::image_number() const {
    if (sprite_index < 0 || !rt_ || sprite_index >= static_cast<int>(rt_->images().size()))
        return 0;
    return rt_->images()[sprite_index].frames;
}

double entity::sprite_width() const {
    if (sprite_index < 0 || !rt_ || sprite_index >= static_cast<int>(rt_->images().size()))
        return 0;
    // A mirrored image has a negative scale but still a positive width.
    return rt_->images()[sprite_index].width * std::fabs(image_xscale);
}

double entity::sprite_height() const {
    if (sprite_index < 0 || !rt_ || sprite_index >= static_cast<int>(rt_->images().size()))
        return 0;
    return rt_->images()[sprite_index].height * std::fabs(image_yscale);
}

}  // namespace engine

#include "engine/collision.h"

namespace engine {

bool entity::bbox(rect& out) const {
    world_shape s;
    if (!shape_of(*this, s)) return false;
    out = s.box;
    return true;
}

bool entity::collides_with(const entity& other) const {
    world_shape a, b;
    return shape_of(*this, a) && shape_of(other, b) && overlap(a, b);
}

bool entity::point_inside(double px, double py) const {
    world_shape s;
    return shape_of(*this, s) && inside(s, px, py);
}

}  // namespace engine
