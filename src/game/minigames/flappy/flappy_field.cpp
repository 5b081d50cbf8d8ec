/*
 * Moves the UFO and the pipes and settles kicks, crashes and points. The field is turned, so
 * falling is motion toward larger x while the pipes travel down in y. The UFO's step takes input
 * first, then limits and tilts it, then tests the ground and the pipes; a crash ends the game
 * through the control. Each pipe counts itself once it has passed the UFO.
 */
#include "engine/input.h"
#include "engine/numbers.h"
#include "game/minigames/flappy/flappy.h"

namespace borvash {

namespace {

// Null when the room has no control, so callers check before using it.
flappy_control* control_of(game& g) {
    return g.first<flappy_control>();
}

// A press on the pause key pauses; it does not kick.
bool on_pause_key(const engine::touch_state& t) {
    return t.gui_x < flappy_pause_side && t.gui_y < flappy_pause_side;
}

}  // namespace

void flappy_back::create() {
    sprite_index = G().image("spr_flappy_back");
    depth = 1000;
    image_speed = 0;
}

void flappy_player::create() {
    sprite_index = G().image("spr_flappy_ufo");
    depth = -60;
    image_speed = 0.2;
    gravity = flappy_gravity;
    // Direction 0 points to the screen's right, the player's down, so gravity adds 0.5 to hspeed
    // each frame.
    gravity_direction = 0;
    image_angle = 90;
}

double flappy_player::ground_line() const {
    const auto& v = G().view();
    return v.x + v.w - flappy_ground - sprite_width() / 2;
}

// Sets the speed instead of adding to it, so each kick rises alike however fast the UFO was
// falling: 10 / 0.5 = 20 frames, about 100 units.
void flappy_player::kick() {
    set_hspeed(flappy_kick);
    G().snd_play(G().sound("snd_flap"));
}

void flappy_player::key_pressed(int key) {
    // Keyboards and pads kick with the keys that jump elsewhere (a pad's A is the up key).
    if (key == engine::key::up || key == 'W') kick();
}

void flappy_player::step() {
    game& gm = G();
    const auto& in = gm.input();
    for (int i = 0; i < engine::max_touches; ++i) {
        const auto& t = in.touch(i);
        if (t.pressed && !on_pause_key(t)) {
            kick();
            // One kick per frame is enough; a second finger would only repeat the sound.
            break;
        }
    }
    const auto& v = gm.view();
    const double half = sprite_width() / 2;
    // Only the position is held at the player's top edge; the speed stays, so the UFO rests there
    // until gravity turns it round.
    if (x < v.x + half) x = v.x + half;
    // Tilts with the speed: 110 degrees right after a kick at -10, 90 at rest, 70 when falling at
    // 10.
    image_angle = 90 - hspeed() * 2;
    if (engine::gt(x, ground_line())) {
        if (auto* c = control_of(gm)) c->end_game();
        // Leaving here keeps a pipe hit in the same step from ending the game a second time.
        return;
    }
    bool hit = false;
    gm.each<flappy_pipe>([&](flappy_pipe& p) { hit = hit || p.hits(*this); });
    if (hit)
        if (auto* c = control_of(gm)) c->end_game();
}

void flappy_pipe::create() {
    sprite_index = G().image("spr_flappy_pipe");
    depth = 0;
    image_speed = 0;
}

// x is the middle of the opening. For a pipe at (400, 300) only boxes reaching into y 264 to 336
// matter, and they must stay within x 316 to 484. A UFO without a box hits nothing.
bool flappy_pipe::hits(const engine::entity& ufo) const {
    engine::rect b;
    if (!ufo.bbox(b)) return false;
    if (b.bottom < y - flappy_pipe_half || b.top > y + flappy_pipe_half) return false;
    return b.left < x - flappy_gap / 2 || b.right > x + flappy_gap / 2;
}

void flappy_pipe::step() {
    game& gm = G();
    if (y > gm.room_height() + flappy_pipe_half) {
        remove();
        return;
    }
    if (engine::truthy(durch)) return;
    const auto* ufo = gm.first<flappy_player>();
    engine::rect b;
    // The same edge hits() tests: the point comes once the pipe's upper edge is below the UFO,
    // when it can no longer be touched. With the UFO's bottom at 410, that is y above 446.
    if (ufo && ufo->bbox(b) && y - flappy_pipe_half > b.bottom) {
        durch = 1;
        if (auto* c = control_of(gm)) c->flappyscore += 1;
    }
}

// Two pipe pieces reaching out from the opening to past the screen's edges.
void flappy_pipe::draw() {
    auto& d = G().draw();
    d.sprite_ext(sprite_index, 0, x + flappy_gap / 2, y, 1, 1, 0, platform::c_white, 1);
    // The x scale of -1 mirrors the picture, so one sprite serves both sides of the opening.
    d.sprite_ext(sprite_index, 0, x - flappy_gap / 2, y, -1, 1, 0, platform::c_white, 1);
}

void flappy_deko::create() {
    game& gm = G();
    sprite_index = gm.image("spr_flappy_deko");
    depth = 5;
    image_speed = 0;
    // The max keeps the range at 1 or more even if the sprite reports no frames.
    image_index = gm.rng().floor_random(std::max(1, image_number()));
    // Flipping along the screen's y mirrors the piece left to right for the player.
    image_yscale = gm.rng().choose({-1.0, 1.0});
}

void flappy_deko::step() {
    if (y > G().room_height() + 64) remove();
}

}  // namespace borvash
