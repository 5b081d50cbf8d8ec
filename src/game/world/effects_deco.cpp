// The egg splash, the shield flash and the still decoration of the surface and the earth.
#include <algorithm>

#include "engine/numbers.h"
#include "game/run/player.h"
#include "game/world/effects.h"

namespace borvash {

namespace {

constexpr double splash_opaque_frames = 2 * 60;
constexpr double splash_fade = 0.05;
constexpr double shield_depth = -1.5;  // over the head
constexpr double deco_depth = 0.5;     // behind the people and vehicles

void still_frame(actor& a, bool mirror) {
    a.image_speed = 0;
    if (a.sprite_index >= 0) a.image_index = a.G().rng().floor_random(a.image_number());
    if (mirror && engine::truthy(a.G().rng().floor_random(2))) a.image_xscale = -1;
}

}  // namespace

void eggs_splash::create() {
    sprite_index = G().pictures["eggssplash"];
    still_frame(*this, false);
    G().snd_play(G().gun_sounds.egg_splash);
    alarm[0] = splash_opaque_frames;
}

void eggs_splash::timer(int n) {
    if (n == 0) fading = 1;
}

void eggs_splash::step() {
    if (!engine::truthy(fading) || !engine::gt(image_alpha, 0)) return;
    image_alpha -= splash_fade;
    if (!engine::gt(image_alpha, 0)) image_alpha = 0;
}

void shield::create() {
    sprite_index = G().image("spr_shield");
    image_speed = 0;
    depth = shield_depth;
}

void shield::step() {
    life -= 1;
    if (engine::lt(life, shield_frames / 2)) image_alpha = std::max(0.0, image_alpha - 1.0 / 30);
    if (engine::le(life, 0)) remove();
}

void shield::end_step() {
    // After the motion, so it never trails the head by a frame.
    if (const player* head = G().first<player>()) {
        x = head->x;
        y = head->y;
    }
}

void deko::create() {
    sprite_index = G().pictures["dekosprite"];
    still_frame(*this, true);
    depth = deco_depth;
}

void skeleton::create() {
    sprite_index = G().pictures["skeletonsprite"];
    still_frame(*this, true);
    depth = deco_depth;
    // Draw again once when it would look like the first one of the room.
    if (const skeleton* first = G().first<skeleton>();
        first && sprite_index >= 0 && engine::eq(first->image_index, image_index))
        image_index = G().rng().floor_random(image_number());
    on_collision(&skeleton::hit_skeleton);
}

void skeleton::hit_skeleton(skeleton& other) {
    if (alive() && other.alive()) other.remove();
}

}  // namespace borvash
