// What all ground vehicles share: standing on the surface, the spin and flight of a thrown
// vehicle, the wreck, and the gap to the worm that the walkers and people read.
#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "game/run/player.h"
#include "game/world/effects.h"
#include "game/world/effects_api.h"
#include "game/world/vehicles.h"
#include "game/world/vehicles_effects.h"

namespace borvash {

// Overlap on an axis makes both differences negative and counts as 0; boxes 30 apart sideways and
// 40 in height give 50. The 1e9 without a head or a box reads as out of range in the walkers'
// tests.
double gap_to_head(game& g, const engine::entity& e) {
    const player* h = g.first<player>();
    engine::rect a, b;
    if (!h || !e.bbox(a) || !h->bbox(b)) return 1e9;
    const double dx = std::max({0.0, b.left - a.right, a.left - b.right});
    const double dy = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
    return std::hypot(dx, dy);
}

// Depends on the picture worn now: with the surface at 300 and a height of 40 it gives 280. So
// sprite_index must be set before the call, and a new picture changes the result.
double ground_vehicle::standing_y() const {
    return gv().run.erdheight - sprite_height() / 2;
}

// A kind without a wreck picture keeps its sprite, and show_wreck() then changes only its frame.
int ground_vehicle::wreck_image() const {
    return kind().wreck.none() ? sprite_index : picture(kind().wreck);
}

void ground_vehicle::show_wreck() {
    const int img = wreck_image();
    if (img >= 0) sprite_index = img;
    if (kind().wreck_frame >= 0) image_index = kind().wreck_frame;
}

bool ground_vehicle::wreck() {
    // Keeps a repeated call, as from thrown_flight(), from restarting the removal timer.
    if (engine::truthy(destroyed)) return false;
    alarm[removal_timer] = wreck_frames;
    destroyed = 1;
    return true;
}

bool ground_vehicle::outside_room() const {
    engine::rect b;
    if (!bbox(b)) b = {x, y, x, y};
    return b.right < 0 || b.left > G().room_width() || b.bottom < 0 || b.top > G().room_height();
}

void ground_vehicle::roll_spin(bool allow_zero) {
    engine::random_source& r = G().rng();
    // Gives 4 down to -3, and a roll of 4 gives 0.
    angle = 4 - r.floor_random(8);
    if (!allow_zero && engine::eq(angle, 0)) angle = r.choose({-2.0, -1.0, 1.0, 2.0});
}

void ground_vehicle::thrown_flight(bool straight) {
    if (!engine::truthy(touched)) return;
    show_wreck();
    if (straight) set_hspeed(0);
    if (engine::gt(speed(), 0) && !engine::truthy(destroyed)) image_angle += angle;
    // Landing is judged by y itself passing the surface line, which is lower than standing_y().
    // The answer of wreck() is dropped, so the landing pays no points.
    if (y > gv().run.erdheight) {
        wreck();
        y = gv().run.erdheight;
        set_speed(0);
        gravity = 0;
    } else {
        gravity = 0.2;
        gravity_direction = 270;
    }
}

void ground_vehicle::draw_body() {
    G().draw().sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                          image_blend, image_alpha);
}

void vehicle_explosion(game& g, double x, double y) {
    g.create<explosion>(x, y);
}

void vehicle_blowup(game& g, double x, double y, std::string_view parts_image) {
    // The equipped theme decides, not the images: Random never bursts into parts.
    if (halloween_equipped(g))
        flying_parts(g, x, y, g.image(parts_image));
    else
        vehicle_explosion(g, x, y);
}

}  // namespace borvash
