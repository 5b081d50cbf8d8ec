/*
 * Moves the steered piece and the blocks it must dodge. The piece adds up tilt and keys into one
 * step, then ends the game through the control if its middle has left the screen; touching a block
 * ends it too. A block gets its image and direction from wear(), takes its speed from the control
 * as it moves, and scores a point once it is far enough past the opposite side. The edge squash
 * affects drawing alone.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/input.h"
#include "engine/numbers.h"
#include "engine/ui_actions.h"
#include "game/minigames/zozodoziri/zozodoziri.h"

namespace borvash {

namespace {

// Image names by side; the frame picks the size, so each size is an image of its own.
constexpr std::array<const char*, 4> side_names = {"top", "left", "bot", "right"};
// Each block moves across the screen from the side it enters.
constexpr std::array<double, 4> side_direction = {270, 0, 90, 180};

double tilt_move(double tilt) {
    // The dead zone is a threshold and is not subtracted: a tilt of 0.01 gives 0, while 0.03 gives
    // 0.48 and 0.5 gives 8.
    if (engine::lt(tilt, -zozodoziri_dead_zone) || engine::gt(tilt, zozodoziri_dead_zone))
        return zozodoziri_tilt_speed * tilt;
    return 0;
}

double key_move(bool minus, bool plus) {
    if (minus && !plus) return -zozodoziri_key_speed;
    if (plus && !minus) return zozodoziri_key_speed;
    return 0;
}

}  // namespace

zozodoziri_move zozodoziri_motion(double tilt_x, double tilt_y, bool use_tilt,
                                  zozodoziri_keys keys) {
    zozodoziri_move m;
    if (use_tilt) {
        m.dx = tilt_move(tilt_y);
        m.dy = tilt_move(tilt_x);
    }
    // Keys add to the tilt, so a tilt of 0.5 with the right key held moves 16. The axes are
    // independent, and a diagonal by keys covers 8 on both.
    m.dx += key_move(keys.left, keys.right);
    m.dy += key_move(keys.up, keys.down);
    return m;
}

zozodoziri_squash zozodoziri_pressed(double at, double half, double lo, double hi) {
    // Cuts the piece's extent to the screen and fits the picture into what remains. With at 10,
    // half 32 and lo 0, the extent -22 to 42 becomes 0 to 42, so the middle is 21 and the scale 42
    // / 64, about 0.66.
    const double from = std::max(at - half, lo), to = std::min(at + half, hi);
    // Covers a piece wholly off the screen and also keeps a zero half size out of the division
    // below.
    if (to <= from || half <= 0) return {at, 0};
    if (from == at - half && to == at + half) return {at, 1};
    return {(from + to) / 2, (to - from) / (2 * half)};
}

void zozodoziri_player::draw() {
    // The edges of the view press it flat: never half a piece showing.
    const auto& v = G().view();
    // x and y themselves stay as they are, so step() goes on testing the real middle.
    const zozodoziri_squash h = zozodoziri_pressed(x, sprite_width() / 2, v.x, v.x + v.w);
    const zozodoziri_squash u = zozodoziri_pressed(y, sprite_height() / 2, v.y, v.y + v.h);
    G().draw().sprite_ext(sprite_index, image_index, h.at, u.at, h.scale, u.scale, image_angle,
                          image_blend, image_alpha);
}

void zozodoziri_player::create() {
    sprite_index = G().image("spr_zozodoziri_player");
    image_speed = 0;
    depth = -10;
    on_collision(&zozodoziri_player::hit_block);
}

void zozodoziri_player::step() {
    game& gm = G();
    const auto& in = gm.input();
    // The pad's A also holds the up key for the run; here it must not steer.
    const bool pad_a = in.held(engine::pad_key::a);
    zozodoziri_keys keys;
    keys.left = in.held(engine::key::left);
    keys.right = in.held(engine::key::right);
    keys.up = (in.held(engine::key::up) && !pad_a) || in.held(engine::pad_key::up);
    keys.down = in.held(engine::key::down) || in.held(engine::pad_key::down);
    // Phones tilt; their keyboards and pads steer as well.
    const zozodoziri_move m = zozodoziri_motion(in.tilt_x(), in.tilt_y(), gm.mobile(), keys);
    x += m.dx;
    y += m.dy;
    // Tested after the move, so the game ends in the same step that crosses the edge.
    if (outside_view())
        if (auto* c = gm.first<zozodoziri_control>()) c->end_game();
}

bool zozodoziri_player::outside_view() const {
    const auto& v = G().view();
    return x < v.x || x > v.x + v.w || y < 0 || y > G().room_height();
}

void zozodoziri_player::hit_block(zozodoziri_block&) {
    if (auto* c = G().first<zozodoziri_control>()) c->end_game();
}

void zozodoziri_block::wear(double f) {
    frame = f;
    // The side's number indexes both tables above, so their order must match the enum. The bottom
    // side with frame 3 gives "spr_zozodoziri_block_bot_3".
    const auto s = static_cast<std::size_t>(side());
    const std::string name =
        std::string("spr_zozodoziri_block_") + side_names[s] + "_" + engine::whole_text(f);
    sprite_index = G().image(name);
    image_speed = 0;
    const auto* c = G().first<zozodoziri_control>();
    // The fallback of 2 equals the control's starting speed.
    motion_set(side_direction[s], c ? c->spd : 2);
}

void zozodoziri_block::step() {
    game& gm = G();
    auto* c = gm.first<zozodoziri_control>();
    // Set again in every step so that blocks already on the screen speed up along with new ones;
    // the direction from wear() is kept.
    if (c) set_speed(c->spd);
    if (!gone()) return;
    remove();
    if (c) c->zozodoziriscore += 1;
}

bool zozodoziri_block::gone() const {
    const game& gm = G();
    const auto& v = gm.view();
    const double w = sprite_width(), h = sprite_height();
    // Up and down are measured against the room, left and right against the view, matching where
    // the control places new blocks.
    switch (side()) {
        case zozodoziri_side::top:
            return y > gm.room_height() + h;
        case zozodoziri_side::bot:
            return y < -h;
        case zozodoziri_side::left:
            return x > v.x + v.w + w;
        case zozodoziri_side::right:
            return x < v.x - w;
    }
    return false;
}

}  // namespace borvash
