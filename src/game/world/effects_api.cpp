/*
 * Turns a request for an effect at a point into the entities that show it. A blood burst first
 * settles count, top speed and kind of piece from the active gadgets, then throws that many
 * pieces; the bomb routines pick one of two explosion kinds by the equipped theme. Nothing is kept
 * between calls.
 */
#include "game/world/effects_api.h"

#include "engine/numbers.h"
#include "game/world/effects.h"

namespace borvash {

namespace {

// One blood burst's settings as the gadgets leave them.
struct burst_plan {
    double count;
    double top_speed;
    bool confetti_pieces;
};

constexpr double angle_margin = 15;
constexpr double parts_frames = 5;

template <class Piece>
void throw_pieces(game& g, double x, double y, const burst_plan& p) {
    for (int i = 0; i < static_cast<int>(p.count); ++i) {
        Piece& b = g.create<Piece>(x, y);
        // Whole degrees from -15 (0 - 15 + 0) to 148 (149 - 15 + 14), so most pieces start upward
        // and a few slightly below the right-hand horizontal.
        b.set_direction(g.rng().floor_random(150) - angle_margin +
                        g.rng().floor_random(angle_margin));
        b.set_speed(2 + g.rng().random(p.top_speed));
    }
}

}  // namespace

void bloodcreate(game& g, double x, double y) {
    const globals& v = g.g;
    burst_plan p{10 + g.rng().floor_random(10), 4, false};
    if (engine::truthy(v.saved.gadgets[gadget::confetti].active)) {
        p.confetti_pieces = true;
        p.top_speed = 20;
    }
    // More blood only adds pieces and speed; with Confetti too the pieces stay confetti.
    if (engine::truthy(v.saved.gadgets[gadget::blood].active)) {
        // Replaces both values, so with both gadgets active the confetti speed of 20 drops to 5
        // while the count rises to 17..29.
        p.count = 17 + g.rng().floor_random(13);
        p.top_speed = 5;
    }
    // The count is drawn before this test, so even with effects off a call uses up random numbers;
    // returning earlier would shift later draws.
    if (!engine::truthy(v.saved.effects)) return;
    if (p.confetti_pieces)
        throw_pieces<confetti>(g, x, y, p);
    else
        throw_pieces<blood>(g, x, y, p);
}

bool halloween_equipped(const game& g) {
    return engine::eq(g.g.saved.theme, halloween_theme);
}

void flying_parts(game& g, double x, double y, int parts_image) {
    const double n = 5 + g.rng().floor_random(10);
    for (int i = 0; i < static_cast<int>(n); ++i) {
        explosionparts& e = g.create<explosionparts>(x, y);
        e.sprite_index = parts_image;
        e.image_index = g.rng().floor_random(parts_frames);
    }
    g.snd_distance_play(g.sound("snd_parts"), x, y);
}

void bomb_explosion(game& g, double x, double y) {
    if (halloween_equipped(g))
        g.create<explosion_hal>(x, y);
    else
        g.create<explosion>(x, y);
}

void bomb_explosion_in(game& g, double x, double y) {
    if (halloween_equipped(g))
        g.create<explosion_in_hal>(x, y);
    else
        g.create<explosion_in>(x, y);
}

}  // namespace borvash
