/*
 * Gives the pickups their images, values and lifetimes, and detectable items a marker at the
 * bottom of the view while the detector gadget is active. Gems and materials draw their worth from
 * one shared table. The balloon books its reward when it bursts and throws its confetti on
 * destruction, while the power-jump pad leaves a fading copy of itself.
 */
#include "game/world/pickups.h"

#include <cmath>

#include "engine/numbers.h"
#include "game/world/effects.h"
#include "game/world/pickup_notes.h"
#include "game/world/shots.h"

namespace borvash {

namespace {

constexpr double view_nominal_w = 800;
constexpr double marker_lift = 28;  // the copy sits this far above the view's bottom edge

// A random still frame, mirrored half of the time.
void still_random_frame(actor& a, bool mirror) {
    a.image_speed = 0;
    if (a.sprite_index >= 0) a.image_index = a.G().rng().floor_random(a.image_number());
    if (mirror && a.G().rng().floor_random(2) > 0.5) a.image_xscale = -1;
}

}  // namespace

// --- detector ----------------------------------------------------------------------------

bool detectable::marker_shows(double px, double py, double w, double h, double vx, double vy,
                              double vh) {
    // The item must be wholly below the view, yet within its width. With the view at 0, 100, a
    // height of 480 and a 32 by 32 image, that means y above 596 and x between -16 and 816.
    const bool below = engine::gt(py, vy + vh + h / 2);
    const bool across = engine::gt(px, vx - w / 2) && engine::lt(px, vx + view_nominal_w + w / 2);
    return below && across;
}

// The marker is drawn by the draw() of an item that is itself out of view, so with the detector
// active such items must go on being drawn.
bool detectable::never_culled() const {
    return engine::truthy(gv().saved.gadgets[gadget::detector].active);
}

void detectable::draw() {
    if (sprite_index < 0) return;
    auto& d = G().draw();
    d.sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                 image_blend, image_alpha);
    if (!engine::truthy(gv().saved.gadgets[gadget::detector].active)) return;
    const auto& v = G().view();
    // A mirrored image has a negative scale, which can make its width negative; marker_shows()
    // needs plain sizes.
    const double w = std::abs(sprite_width()), h = std::abs(sprite_height());
    if (!marker_shows(x, y, w, h, v.x, v.y, v.h)) return;
    const double my = v.y + v.h - marker_lift;
    d.sprite_ext(sprite_index, image_index, x, my, image_xscale, image_yscale, image_angle,
                 image_blend, image_alpha);
    if (const int mark = G().image("spr_detector"); mark >= 0) d.sprite(mark, 0, x, my);
}

// --- the pickups -------------------------------------------------------------------------

void eggs::create() {
    sprite_index = G().pictures["eggs"];
    still_random_frame(*this, true);
}

void mysterybox::create() {
    sprite_index = G().image("spr_mysterybox_small");
    image_speed = 0;
    life = engine::truthy(gv().saved.gadgets[gadget::mystery].active) ? mysterybox_life_gadget
                                                                      : mysterybox_life;
}

void mysterybox::step() {
    if (engine::gt(life, 0)) {
        life -= 1;
        return;
    }
    // A box that timed out waits until it is out of sight on both axes.
    const auto& v = G().view();
    const bool in_x = engine::ge(x, v.x) && engine::lt(x, v.x + view_nominal_w);
    const bool in_y = engine::ge(y, v.y) && engine::lt(y, v.y + 480);
    // A box straight below the view or level with it stays. With the view at 1000, 0, an expired
    // box at 1200, 600 waits, while one at 1900, 600 goes.
    if (!in_x && !in_y) remove();
}

// Takes the first row whose limit lies above the draw, so the rows must stand in rising order of
// below. A draw beyond all limits gets the last row.
const pickup_value& pickup_value_for(int draw) {
    for (const pickup_value& r : pickup_values)
        if (draw < r.below) return r;
    return pickup_values[std::size(pickup_values) - 1];
}

void gem::create() {
    sprite_index = G().image("spr_gem");
    image_speed = 0;
    // The draw is 0 to 99, so the limits act as running percentages: a limit of 60 after one of 40
    // gives that row 20 percent.
    const pickup_value& r = pickup_value_for(static_cast<int>(G().rng().floor_random(100)));
    image_index = r.frame;
    worth = r.gem_worth;
}

void material::create() {
    sprite_index = G().image("spr_material");
    image_speed = 0;
    const pickup_value& r = pickup_value_for(static_cast<int>(G().rng().floor_random(100)));
    image_index = r.frame;
    worth = r.material_worth;
}

// --- balloon -----------------------------------------------------------------------------

void ballon::create() {
    sprite_index = G().image("spr_ballon");
    image_speed = 0;
    // Hangs 81 to 128 pixels above the surface line, replacing the height given at creation.
    y = gv().run.erdheight - 128 + G().rng().floor_random(48);
    on_collision(&ballon::hit_playerbullet);
    on_collision(&ballon::hit_bulletkill);
}

// Bobs by adding a sine to the height: s runs through a full circle in about 63 steps, moving the
// balloon up to 0.7 pixels a step and about 14 pixels from top to bottom.
void ballon::step() {
    s += 0.1;
    if (engine::gt(s, 6.28)) s -= 6.28;
    y += std::sin(s) * 0.7;
}

void ballon::hit_playerbullet(playerbullet& b) {
    b.remove();
    burst();
}

void ballon::hit_bulletkill(bulletkill&) {
    burst();
}

void ballon::burst() {
    // Several shots can touch the balloon in the same step; only the first contact pays the coins
    // and counts the burst.
    if (!alive()) return;
    remove();
    gv().saved.allcoins += ballon_coins;
    gv().saved.ballonsbursted += 1;
    G().snd_play(G().sound("snd_balloon_pop"));
}

// Only the confetti depends on the effects setting; burst() has booked coins and count regardless.
// The 10 to 19 pieces fly in every direction, not mainly upward as in bloodcreate().
void ballon::destroyed() {
    if (!engine::truthy(gv().saved.effects)) return;
    game& g = G();
    const double n = 10 + g.rng().floor_random(10);
    for (int i = 0; i < static_cast<int>(n); ++i) {
        confetti& c = g.create<confetti>(x, y);
        c.set_direction(g.rng().floor_random(360));
        c.set_speed(2 + g.rng().random(20));
    }
}

// --- power-jump pad ----------------------------------------------------------------------

void powerjump::create() {
    sprite_index = G().image("spr_powerjump");
    image_speed = 0;
}

void powerjump::destroyed() {
    objectsaten& o = G().create<objectsaten>(x, y);
    // The image is handed over after creation because the copy's own create() sets none, and its
    // draw() shows nothing without one.
    o.sprite_index = sprite_index;
    o.image_index = image_index;
}

}  // namespace borvash
