// The satellite: drifts and turns high over the field; the prize of a jump.
#include "game/world/satellite.h"

#include "engine/numbers.h"
#include "game/run/control.h"
#include "game/run/player.h"
#include "game/world/effects.h"
#include "game/world/shots.h"

namespace borvash {

void satellite::create() {
    engine::random_source& r = G().rng();
    sprite_index = picture(kind().body);
    image_speed = 0;
    set_hspeed(r.choose({1.0, 0.9, 0.8, 0.7, 0.6, 0.5}) * r.choose({-1.0, 1.0}));
    image_angle = r.floor_random(360);
    turn = r.choose({1.0, 1.2, 1.4, 1.6, 1.8, 2.0}) / 2 * r.choose({-1.0, 1.0});
    on_collision(&satellite::hit_player);
    on_collision(&satellite::hit_bulletkill);
    on_collision(&satellite::hit_playerbullet);
}

void satellite::step() {
    image_angle += turn;
    const double w = sprite_width();
    if (x < -w || x > G().room_width() + w) {
        remove();
        return;
    }
    // A fresh set comes with every jump; the old one goes as soon as the worm dives.
    const player* h = G().first<player>();
    if (h && engine::truthy(h->erdetouched)) remove();
}

void satellite::eaten() {
    if (!alive()) return;
    score_kill(G(), kind());
    G().create<explosion_in>(x, y);
    remove();
}

void satellite::hit_player(player&) {
    eaten();
}
void satellite::hit_bulletkill(bulletkill&) {
    eaten();
}

// High above the view a shot passes through: nobody sees it stop there.
void satellite::hit_playerbullet(playerbullet& b) {
    if (engine::gt(y, G().view().y)) b.remove();
}

}  // namespace borvash
