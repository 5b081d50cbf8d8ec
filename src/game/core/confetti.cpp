/*
 * Flies one piece through its life: friction brakes the launch, gravity then pulls it down at a
 * capped speed, and once alarm 0 sets ende it fades until it is removed.
 */
#include "game/core/confetti.h"

#include <algorithm>

#include "engine/numbers.h"

namespace borvash {

void confetti_big_mystery::create() {
    auto& rng = G().rng();
    depth = -3000;  // over the pop-up that threw it
    sprite_index = G().image("spr_confetti_big");
    image_speed = 0.2;
    image_index = rng.floor_random(std::max(1, image_number()));
    image_angle = rng.floor_random(360);
    gravity = 0.2;
    gravity_direction = 270;
    friction = 1.2;
    maxspeed = rng.choose({1.0, 2.0, 3.0});
    auto channel = [&rng] { return static_cast<std::uint8_t>(20 + rng.floor_random(180)); };
    color.r = channel();
    color.g = channel();
    color.b = channel();
    alarm[0] = rng.choose({1.9, 2.0, 2.1, 2.2}) * 60;
    plus = rng.choose({0.02, 0.03, 0.04, 0.05, 0.06});
}

void confetti_big_mystery::step() {
    // Friction of 1.2 outweighs gravity's 0.2, so it has to go once the piece is slow; gravity
    // then speeds it up and the next line holds it at maxspeed.
    if (engine::gt(friction, 0) && engine::lt(speed(), maxspeed)) friction = 0;
    if (engine::eq(friction, 0) && engine::gt(speed(), maxspeed)) set_speed(maxspeed);
    if (engine::truthy(ende)) {
        // From alpha 1, a plus of 0.02 takes about 50 steps, 0.06 about 17.
        image_alpha -= plus;
        if (!engine::gt(image_alpha, 0)) remove();
    }
    if (x < 0 || y < 0 || x > G().room_width() || y > G().room_height()) remove();
}

void confetti_big_mystery::timer(int n) {
    if (n == 0) ende = 1;
}

void confetti_big_mystery::draw() {
    G().draw().sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                          color, image_alpha);
}

}  // namespace borvash
