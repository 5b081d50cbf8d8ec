/*
 * Runs the flappy minigame's room: the layout creates the backdrop, this controller and the UFO,
 * and the controller then feeds in pipes and decoration. create arms a timer that re-arms itself
 * on each firing, so the stream goes on without any other trigger. The controller also draws the
 * ground and the score, and owns the pause key area from create until destroyed.
 */
#include "engine/input.h"
#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/core/rooms.h"
#include "game/core/text_outline.h"
#include "game/minigames/flappy/flappy.h"

namespace borvash {

namespace {

constexpr double second = 60;

void paint_ground(game& g) {
    const auto& v = g.view();
    g.draw().sprite(g.image("spr_flappy_ground"), 0, v.x + v.w, g.room_height() / 2);
}

}  // namespace

const minigame_def flappy_def = {
    .room = "flappy",
    .title = "(Vuvazo roz)",
    .coin_factor = 4,
    .layout_angle = 90,
    .gameover_text_angle = 91,
    .buttons = gameover_buttons::at_once,
    .wait_lines = false,
    .save_at_game_over = true,
    .intro = {{
        {.text = "Tab screen to fly up#release to fly down##Touch to start!"},
        {.text = "Get ready", .font = "font_big", .outline = 3, .fx = 0, .dx = 160},
    }},
};

void layout_flappy(engine::runtime& rt) {
    rt.create<flappy_back>(0, 0);
    rt.create<flappy_control>(0, 0);
    // A fifth of the way along the player's width, clear of the introduction's lines, in the
    // middle of the player's height.
    rt.create<flappy_player>(rt.room_width() / 2, rt.room_height() * 0.8);
}

void flappy_control::create() {
    game& gm = G();
    depth = -50;
    minigame_start(gm, flappy_def);
    // The first pipe comes after a count of 60, the later ones after 120.
    alarm[pipe_timer] = second;
    flappyscore = 0;
    // The handle is kept so that destroyed can take the area away again.
    key_pause =
        gm.input().add_key_area(0, 0, flappy_pause_side, flappy_pause_side, engine::key::space);
    open_minigame_intro(gm, flappy_def);
}

void flappy_control::destroyed() {
    G().input().remove_key_area(key_pause);
}

void flappy_control::timer(int n) {
    if (n != pipe_timer) return;
    game& gm = G();
    auto& rng = gm.rng();
    const auto& v = gm.view();
    // In an 800 wide view at x 0, the pipe's x falls between 240 and about 560. It starts above
    // the top edge and drifts down into sight.
    auto& p = gm.create<flappy_pipe>((v.x + v.w) / 2 - 160 + rng.floor_random(320), -64);
    p.set_vspeed(flappy_fall);
    // The random extra height keeps the decoration from entering in step with the pipe.
    auto& d = gm.create<flappy_deko>(v.x + v.w - flappy_ground, -96 - rng.floor_random(160));
    d.set_vspeed(flappy_fall);
    // At 3 units per frame, 120 frames put successive pipes 360 units apart.
    alarm[pipe_timer] = 2 * second;
}

void flappy_control::draw() {
    game& gm = G();
    // Painted before the overlay check, so the ground stays visible when the score is left out.
    paint_ground(gm);
    // The screens over the game show the score themselves; their still picture keeps it out.
    if (minigame_overlay_open(gm)) return;
    const auto& v = gm.view();
    auto& d = gm.draw();
    d.set_font("font_big");
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    draw_text_outline_angle(d, v.x + 96, gm.room_height() / 2, 3, engine::num_text(flappyscore), 1,
                            1, platform::c_black, platform::c_white, 90);
    d.reset_text_state();
}

void flappy_control::draw_gui() {
    game& gm = G();
    // Only the icon is limited to mobile; the key area from create is added on every platform.
    if (!gm.mobile()) return;
    gm.draw().sprite_ext(gm.image("spr_hud_pause"), 0, flappy_pause_side / 2, flappy_pause_side / 2,
                         1, 1, 90, platform::c_white, 1);
}

}  // namespace borvash
