// Blood drops, confetti pieces and flying wreck parts: single pieces that fall on their own.
#include "engine/numbers.h"
#include "game/world/effects.h"

namespace borvash {

namespace {

constexpr double piece_gravity = 0.2;
constexpr double lying_frames = 60;
constexpr double confetti_friction = 1.2;
constexpr double parts_sink = 256;  // flying parts go this far below the surface line

void random_still_frame(actor& a) {
    a.image_speed = 0;
    if (a.sprite_index >= 0) a.image_index = a.G().rng().floor_random(a.image_number());
}

bool outside_room(const actor& a) {
    const game& g = a.G();
    return a.x < 0 || a.y < 0 || a.x > g.room_width() || a.y > g.room_height();
}

}  // namespace

// --- blood -------------------------------------------------------------------------------

void blood::create() {
    sprite_index = engine::truthy(gv().saved.gadgets[gadget::blood].active)
                       ? G().image("spr_blood_extra")
                       : G().pictures["bloodsprite"];
    random_still_frame(*this);
    gravity = piece_gravity;
    gravity_direction = 270;
}

// Once landed, a piece passes the first test whatever its height and is put back on the line each
// step.
bool blood::land() {
    if (!engine::truthy(landed) && !engine::gt(y, gv().run.erdheight)) return false;
    y = gv().run.erdheight;
    // The timer is set at the first landing only; setting it on every step would keep postponing
    // the removal and the piece would lie there for good.
    if (!engine::truthy(landed)) {
        landed = 1;
        alarm[0] = lying_frames;
    }
    // Gravity has to go as well as speed, or the piece would pick up speed again and sink below
    // the line between steps.
    gravity = 0;
    friction = 0;
    set_speed(0);
    return true;
}

bool blood::left_sight() const {
    const engine::rect v = G().view_rect();
    return outside_room(*this) || x < v.left || y < v.top || x > v.right || y > v.bottom;
}

void blood::step() {
    if (left_sight()) {
        remove();
        return;
    }
    land();
}

void blood::timer(int n) {
    if (n == 0) remove();
}

// --- confetti ----------------------------------------------------------------------------

void confetti::create() {
    // Does not call blood::create(), which would choose a blood image; landing, the lying time and
    // the removal are still inherited from blood.
    sprite_index = G().image("spr_confetti");
    random_still_frame(*this);
    gravity = piece_gravity;
    gravity_direction = 270;
    friction = confetti_friction;
    maxspeed = 1 + G().rng().floor_random(3);
}

void confetti::step() {
    if (left_sight()) {
        remove();
        return;
    }
    if (land()) return;
    // Braking ends for good the first time the speed is below maxspeed. From then on gravity
    // speeds the piece up again, and the cap below holds it at maxspeed.
    if (engine::truthy(braking) && engine::lt(speed(), maxspeed)) {
        braking = 0;
        friction = 0;
    }
    if (!engine::truthy(braking) && engine::gt(speed(), maxspeed)) set_speed(maxspeed);
}

// --- flying parts ------------------------------------------------------------------------

void explosionparts::create() {
    image_speed = 0;
    gravity = gv().run.grav;
    gravity_direction = gv().run.dir;
    set_direction(G().rng().floor_random(180));
    set_speed(G().rng().floor_random(5) + 3);
    spin = -2 + G().rng().floor_random(4);
}

// Leaving the view does not end a part, unlike a blood drop, so it can fly out over the top and
// fall back into sight.
void explosionparts::step() {
    image_angle += spin;
    if (engine::gt(y, gv().run.erdheight + parts_sink) || outside_room(*this)) remove();
}

}  // namespace borvash
