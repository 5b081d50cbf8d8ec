// The policeman, the farmer and the S.S.T man: they walk about like everyone, but stand and
// fire at the worm whenever it is out of the earth within their range.
#include "engine/numbers.h"
#include "game/run/player.h"
#include "game/world/people.h"
#include "game/world/projectiles.h"
#include "game/world/vehicles.h"

namespace borvash {

void shooter::create() {
    sprite_index = picture(kind().body);
    draw_interval();
    shottimer = G().rng().floor_random(interval);
    person::create();
}

void shooter::draw_interval() {
    const double base = base_interval();
    interval = base + G().rng().floor_random(base);
}

void shooter::step() {
    const player* h = G().first<player>();
    // 1. Firing mode; a shot due within 10 frames is still fired.
    if (h && !engine::truthy(h->erdetouched) && gap_to_head(G(), *this) < shootradius) {
        image_speed = 0;
        shoot = 1;
    } else if (shottimer > 10) {
        shoot = 0;
    }
    if (engine::truthy(shoot)) {
        // 2. Aim at the head (underground too), stand and count down to the shot.
        if (h) armdir = engine::point_direction(x, y, h->x, h->y);
        image_xscale = (armdir > 90 && armdir < 270) ? -1 : 1;
        set_hspeed(0);
        if (engine::le(shottimer, 0)) {
            fire();
            draw_interval();
            shottimer = interval;
        } else {
            shottimer -= 1;
        }
    } else {
        // 3. The arm follows the facing.
        armdir = image_xscale < 0 ? 180 : 0;
        face_motion();
    }
    bounce_at_edges();
}

void shooter::draw() {
    auto& d = G().draw();
    d.sprite_ext(sprite_index, image_index, x, y, image_xscale, 1, 0, image_blend, image_alpha);
    const int hand = picture(kind().arm);
    if (hand >= 0)
        d.sprite_ext(hand, 0, x, y - 24, 1, image_xscale < 0 ? -1 : 1, armdir, image_blend,
                     image_alpha);
}

// --- the three kinds --------------------------------------------------------------------

void person2::fire() {
    fire_bullet<bullet1>(G(), x, y - 20, armdir - 15 + G().rng().floor_random(30));
    G().snd_play(G().gun_sounds.pistol);
}

// Three pellets 10 degrees apart, no scatter.
void person3::fire() {
    for (double d : {-10.0, 0.0, 10.0})
        fire_bullet<bullet2>(G(), x, y - 20, armdir + d);
    G().snd_play(G().gun_sounds.shotgun);
}

void person4::fire() {
    fire_bullet<bullet3>(G(), x, y - 20, armdir - 15 + G().rng().floor_random(30));
    G().snd_play(G().gun_sounds.machinegun);
}

}  // namespace borvash
