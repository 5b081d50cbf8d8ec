/*
 * Paces a block-dodging game: four alarms, one per side of the screen, create blocks and re-arm
 * themselves. At the start just the top's alarm is set; a side's timer starts the next side once
 * the score is high enough, and the last side's timer raises speed, rate and block size instead.
 * The blocks read spd from the control and add to its score when they leave, which in turn drives
 * the next timers. The score, the floor and the phone's pause button are drawn here as well.
 */
#include "engine/input.h"
#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/core/text_outline.h"
#include "game/minigames/zozodoziri/zozodoziri.h"

namespace borvash {

namespace {

constexpr double second = 60;
constexpr double pause_side = 64;
constexpr double tile = 160;

void draw_score(game& g, double score, double cx, double top) {
    auto& d = g.draw();
    d.set_font("font_button");
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::top);
    draw_text_outline(d, cx, top, 2, engine::num_text(score), 1, 1, platform::c_black,
                      platform::c_white);
    // Puts the font and alignment back so that later drawing does not inherit them.
    d.reset_text_state();
}

}  // namespace

const minigame_def zozodoziri_def = {
    .room = "zozodoziri",
    .title = "(Zozodoziri)",
    .coin_factor = 1.5,
    .intro = {{
        {.text = "Get ready", .font = "font_big", .outline = 3, .fy = 0, .dy = 110},
        {.text = "Hold your device parallel to the ground.#Tilt to move and avoid the "
                 "incoming blocks.##Touch to start!",
         .font = "font_button",
         .fy = 0.5,
         .dy = 70},
    }},
};

void paint_zozodoziri_floor(game& g) {
    const int img = g.image("spr_zozodoziri_floor");
    for (double ty = 0; ty < g.room_height(); ty += tile)
        for (double tx = 0; tx < g.room_width(); tx += tile)
            g.draw().sprite(img, 0, tx, ty);
}

void zozodoziri_control::create() {
    game& gm = G();
    depth = -100;  // the score stands over the blocks
    minigame_start(gm, zozodoziri_def);
    alarmtimer = 2;
    // The other three alarms wait for timer() to start them.
    alarm[0] = second;
    zozodoziriscore = 0;
    left = bot = right = 0;
    spd = 2;
    minimage = 0;
    // The corner square acts as the space key on phones. key_pause stays 0 elsewhere, which tells
    // destroyed() that there is no area to take back.
    if (gm.mobile())
        key_pause = gm.input().add_key_area(gm.gui_width() - pause_side, 0, pause_side, pause_side,
                                            engine::key::space);
}

void zozodoziri_control::destroyed() {
    if (key_pause) G().input().remove_key_area(key_pause);
}

// Returns a reference so that timer() can both test and set the flag. The top has no flag, as it
// runs from the start and is not asked for here.
double& zozodoziri_control::started(zozodoziri_side side) {
    switch (side) {
        case zozodoziri_side::left:
            return left;
        case zozodoziri_side::bot:
            return bot;
        default:
            return right;
    }
}

void zozodoziri_control::restart_timer(int n) {
    // With alarmtimer at 2 the wait is between 60 and 180 frames; at 0.7 it is between 60 and 102.
    alarm[static_cast<std::size_t>(n)] = (1 + G().rng().random(alarmtimer)) * second;
}

void zozodoziri_control::timer(int n) {
    if (n < 0 || n >= static_cast<int>(zozodoziri_spawners.size())) return;
    const zozodoziri_spawner& s = zozodoziri_spawners[static_cast<std::size_t>(n)];
    // The block and its next wait come before the changes below, so both still use the old pace
    // and smallest frame.
    spawn(s.side);
    restart_timer(n);
    if (s.side == zozodoziri_side::right) {
        // Only this spawner raises the pace, so it trails the score by up to one interval.
        for (const zozodoziri_step& d : zozodoziri_difficulty) {
            // Later steps overwrite earlier ones. A score of 120 passes 60 and 100 but not 150,
            // which leaves spd 3, alarmtimer 1 and minimage 4.
            if (engine::lt(zozodoziriscore, d.score)) continue;
            spd = d.spd;
            alarmtimer = d.alarmtimer;
            if (d.minimage >= 0) minimage = d.minimage;
        }
        // The right side is last in the table, so a next index would run past its end.
        return;
    }
    const int next = n + 1;
    const zozodoziri_side next_side = zozodoziri_spawners[static_cast<std::size_t>(next)].side;
    // Without the flag, this side's timer would set the next side's alarm anew with every block
    // and keep putting it off.
    if (engine::ge(zozodoziriscore, s.next_at) && !engine::truthy(started(next_side))) {
        started(next_side) = 1;
        alarm[static_cast<std::size_t>(next)] = (1 + G().rng().random(2)) * second;
        if (s.minimage >= 0) minimage = s.minimage;
    }
}

void zozodoziri_control::spawn(zozodoziri_side side) {
    game& gm = G();
    auto& rng = gm.rng();
    const auto& v = gm.view();
    const double rh = gm.room_height();
    // The random part shrinks as the minimum grows, so the sum stays below the number of frames: a
    // minimage of 4 gives 4 or 5.
    const double f = minimage + rng.floor_random(zozodoziri_block_frames - minimage);
    zozodoziri_block* b = nullptr;
    switch (side) {
        case zozodoziri_side::top:
            b = &gm.create<block_top>(v.x + rng.floor_random(v.w - 128), -16);
            break;
        case zozodoziri_side::left:
            b = &gm.create<block_left>(v.x - 16, rng.floor_random(rh - 128));
            break;
        case zozodoziri_side::bot:
            b = &gm.create<block_bot>(v.x + rng.floor_random(v.w - 128), rh + 16);
            break;
        case zozodoziri_side::right:
            b = &gm.create<block_right>(v.x + v.w + 16, rng.floor_random(rh - 128));
            break;
    }
    // Image, direction and speed are set here, after creation, because the frame is chosen by the
    // spawner.
    b->wear(f);
}

// In the world layer, so the still pictures of the pause and the game over keep it.
void zozodoziri_control::draw() {
    const auto& v = G().view();
    draw_score(G(), zozodoziriscore, v.x + v.w / 2, v.y + 10);
}

void zozodoziri_floor::create() {
    depth = 1000;
}

void zozodoziri_floor::draw() {
    paint_zozodoziri_floor(G());
}

void zozodoziri_control::draw_gui() {
    game& gm = G();
    if (!gm.mobile()) return;
    gm.draw().sprite(gm.image("spr_hud_pause"), 0, gm.gui_width() - pause_side / 2, pause_side / 2);
}

}  // namespace borvash
