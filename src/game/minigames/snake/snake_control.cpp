/*
 * Sets up and drives a round of the snake game around the snake itself. The control places the
 * first food, registers the touch areas, sets the head's speed from the score, and uses two alarms
 * to bring enemies and gold. Both alarms set themselves again when they fire, so they keep going
 * once started. Score and touch keys are drawn here too, the score in the world and the keys on
 * the GUI layer.
 */
#include "engine/input.h"
#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/core/rooms.h"
#include "game/core/text_outline.h"
#include "game/minigames/snake/snake.h"

namespace borvash {

namespace {

// In frames, the unit the alarms count in.
constexpr double second = 60;
constexpr double key_side = 480.0 / 3.5;
constexpr double pause_side = 64;

}  // namespace

const minigame_def snake_def = {
    .room = "snake",
    .title = "(Snake)",
    .coin_factor = 2,
};

// The head starts 120 left of the room's centre, halfway down.
void layout_snake(engine::runtime& rt) {
    rt.create<snake_floor>(0, 0);
    rt.create<snake_control>(0, 0);
    rt.create<snake_head>(rt.room_width() / 2 - 120, rt.room_height() / 2);
}

// Across, the place is relative to the view; down, it counts from the room's top. In a room 480
// high, a margin of 32 gives y from 16 to 463 and a margin of 128 gives 16 to 367.
void snake_place_item(game& g, double& x, double& y, double bottom_margin) {
    const auto& v = g.view();
    auto& rng = g.rng();
    x = v.x + 16 + rng.floor_random(v.w - 32);
    y = 16 + rng.floor_random(g.room_height() - bottom_margin);
}

void snake_control::create() {
    game& gm = G();
    depth = -100;
    minigame_start(gm, snake_def);
    ensure_images(gm, image_groups::touch_keys);  // its arrows
    double fx = 0, fy = 0;
    snake_place_item(gm, fx, fy, 32);
    gm.create<snake_food>(fx, fy);
    snakescore = 0;
    // From 5 to 14 whole seconds, or 300 to 840 frames.
    alarm[gold_timer] = (5 + gm.rng().floor_random(10)) * second;
    auto& in = gm.input();
    const double w = gm.gui_width();
    // The ids are kept because destroyed() has to take the areas out of the input again; they
    // would otherwise go on pressing keys after the game is left.
    key_left = in.add_key_area(0, 480 - key_side, key_side, key_side, engine::key::left);
    key_right =
        in.add_key_area(w - key_side, 480 - key_side, key_side, key_side, engine::key::right);
    key_pause = in.add_key_area(w - pause_side, 0, pause_side, pause_side, engine::key::space);
}

void snake_control::destroyed() {
    auto& in = G().input();
    for (auto k : {key_left, key_right, key_pause})
        in.remove_key_area(k);
}

// Speeds are set on an exact score, so between two marks the head keeps the last one: 2.5 from 3
// until 9 brings 3.
void snake_control::step() {
    snake_head* h = G().first<snake_head>();
    if (h)
        for (const snake_speed_step& s : snake_speed_steps)
            if (engine::eq(snakescore, s.score)) h->movespeed = s.speed;
    // Held back while the score stands at 9: the first enemy comes as it moves on.
    if (engine::eq(snakescore, snake_enemy_score)) alarm[enemy_timer] = 2;
}

// A draw of 3.4 rounds to 3 and waits 180 frames; 0.3 rounds to 0 and waits 1.
double snake_control::next_enemy_wait() {
    const double s = engine::round_even(G().rng().random(10));
    return engine::gt(s, 0) ? s * second : 1;
}

void snake_control::timer(int n) {
    game& gm = G();
    if (n == enemy_timer) {
        spawn_enemy();
        alarm[enemy_timer] = next_enemy_wait();
    } else if (n == gold_timer) {
        // One piece of gold at a time, and none below a score of 9. The alarm is set again even
        // when nothing is placed, so the test is repeated later.
        if (!gm.exists<snake_gold>() && engine::ge(snakescore, snake_enemy_score)) {
            double gx = 0, gy = 0;
            snake_place_item(gm, gx, gy, 128);
            gm.create<snake_gold>(gx, gy);
        }
        alarm[gold_timer] = (5 + gm.rng().floor_random(10)) * second;
    }
}

// Picks one of the four sides, starts the enemy 16 outside it and sends it inwards in a straight
// line.
void snake_control::spawn_enemy() {
    game& gm = G();
    auto& rng = gm.rng();
    const auto& v = gm.view();
    const double rh = gm.room_height();
    double ex = 0, ey = 0;
    switch (static_cast<int>(rng.floor_random(4))) {
        case 0:
            ex = v.x - 16, ey = -16 + rng.floor_random(rh - 32);
            break;
        case 1:
            ex = v.x - 16 + rng.floor_random(v.w - 32), ey = rh + 16;
            break;
        case 2:
            ex = v.x + v.w + 16, ey = -16 + rng.floor_random(rh - 32);
            break;
        default:
            ex = v.x - 16 + rng.floor_random(v.w - 32), ey = -16;
            break;
    }
    auto& e = gm.create<snake_enemy>(ex, ey);
    const double tx = v.x + v.w / 4 + rng.floor_random(v.x + v.w / 4);
    // In a room 480 high this aims at a height between 120 and 239, whatever side the enemy comes
    // from.
    const double ty = rh / 4 + rng.floor_random(rh / 4);
    // The speed is 2 or 3.
    e.motion_set(engine::point_direction(ex, ey, tx, ty), 2 + rng.floor_random(2));
}

void snake_control::draw() {
    game& gm = G();
    // The screens over the game show the score themselves; their still picture keeps it out.
    if (minigame_overlay_open(gm)) return;
    const auto& v = gm.view();
    auto& d = gm.draw();
    d.set_font("font_ingame");
    d.set_halign(platform::halign::left);
    d.set_valign(platform::valign::top);
    draw_text_outline(d, v.x + 12, v.y + 8, 2, "Score: " + engine::num_text(snakescore), 1, 1,
                      platform::c_black, platform::c_white);
    d.reset_text_state();
}

// Draws the pictures over the areas registered in create(), using the same sizes, so a change to
// key_side or pause_side moves both together.
void snake_control::draw_gui() {
    game& gm = G();
    if (!gm.mobile()) return;
    auto& d = gm.draw();
    const auto& in = gm.input();
    const double w = gm.gui_width();
    // Scales a key picture 120 wide to fill its touch area, here about 1.14.
    const double k = key_side / 120;
    d.sprite_ext(gm.image("spr_key_left"), in.held(engine::key::left) ? 1 : 0, key_side / 2,
                 480 - key_side / 2, k, k, 0, platform::c_white, 0.85);
    d.sprite_ext(gm.image("spr_key_right"), in.held(engine::key::right) ? 1 : 0, w - key_side / 2,
                 480 - key_side / 2, k, k, 0, platform::c_white, 0.85);
    d.sprite(gm.image("spr_hud_pause"), 0, w - pause_side / 2, pause_side / 2);
}

}  // namespace borvash
