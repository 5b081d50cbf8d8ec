/*
 * Sets up the floor, food, gold and enemy objects of the snake game and turns a design number into
 * skins for head, body and tail. The gold lives by its alarms alone, while the enemy takes its
 * angle and animation speed from its motion in every step and removes itself more than 64 outside
 * the room.
 */
#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "game/core/rooms.h"
#include "game/minigames/snake/snake.h"

namespace borvash {

namespace {
constexpr double second = 60;
}

void snake_floor::create() {
    sprite_index = G().image("spr_snake_floor");
    depth = 1000;
    image_speed = 0;
}

void snake_food::create() {
    sprite_index = G().image("spr_snake_food");
    image_speed = 0;
    // The floor of 1 keeps the range valid when the image reports no frames.
    image_index = G().rng().floor_random(std::max(1, image_number()));
    image_angle = G().rng().floor_random(360);
    depth = 10;
}

void snake_gold::create() {
    sprite_index = G().image("spr_snake_gold");
    image_speed = 0.25;
    depth = 10;
    alarm[blink_timer] = 5 * second;
}

// Steady for five seconds, then blinking (a quarter second away, half a second back) until
// two seconds after the blinking began.
void snake_gold::timer(int n) {
    if (n == blink_timer) {
        visible = false;
        alarm[flip_timer] = second / 4;
        // Set once, while the flips re-arm only flip_timer, so the gold goes at 120 frames whether
        // it is showing or not.
        alarm[gone_timer] = 2 * second;
    } else if (n == flip_timer) {
        visible = !visible;
        alarm[flip_timer] = visible ? second / 2 : second / 4;
    } else if (n == gone_timer) {
        remove();
    }
}

void snake_enemy::create() {
    sprite_index = G().image("spr_snake_enemy");
    depth = 0;
}

void snake_enemy::step() {
    image_angle = direction();
    image_speed = speed() / 4;
    const double w = G().room_width(), h = G().room_height();
    if (x < -64 || x > w + 64 || y < -64 || y > h + 64) remove();
}

snake_skins snake_skin_choice(double design, engine::random_source& rng) {
    constexpr int random_skin = 13;
    // Rounds halves up, so 12.5 becomes 13, the random choice; a non-finite design gives skin 0.
    int d = engine::finite(design) ? static_cast<int>(std::floor(design + 0.5)) : 0;
    if (d < 0 || d >= skin_count) d = 0;
    if (d != random_skin) return {d, d, d};
    auto pick = [&rng] {
        // A draw of 13 would name the random choice itself, so it turns into skin 0.
        const int s = static_cast<int>(rng.floor_random(25));
        return s == random_skin ? 0 : s;
    };
    snake_skins s;
    s.head = pick();
    s.body = pick();
    s.tail = s.body;
    return s;
}

}  // namespace borvash
