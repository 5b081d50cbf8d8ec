/*
 * Two scenery actors leave their work to shared helpers: each takes its depth on creation, rides
 * on the head every step and draws its own layers.
 */
#include "game/run/parallax.h"

#include "game/core/backdrop.h"
#include "game/run/control.h"
#include "game/run/run_depth.h"

namespace borvash {

void parallax_back::create() {
    depth = run_depth::landscape;
}

void parallax_back::step() {
    ride_on_head(G(), *this);
}

void parallax_back::draw() {
    draw_landscape_layers(G());
}

void parallax_front::create() {
    depth = run_depth::stone_strip;
}

void parallax_front::step() {
    ride_on_head(G(), *this);
}

void parallax_front::draw() {
    draw_stone_strip(G());
}

}  // namespace borvash
