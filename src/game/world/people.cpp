// What every person shares (walking about, being eaten or killed), and the normal person who
// flees from the worm.
#include "game/world/people.h"

#include "engine/numbers.h"
#include "game/run/control.h"
#include "game/run/player.h"
#include "game/world/effects_api.h"
#include "game/world/projectiles.h"
#include "game/world/shots.h"
#include "game/world/vehicles.h"

namespace borvash {

void person::create() {
    // Two people in three get depth -1 and the third gets 1, so a crowd is spread over two layers.
    depth = G().rng().choose({-1.0, -1.0, 1.0});
    image_speed = 0;
    alarm[walk_timer] = 1;
    on_collision(&person::hit_player);
    on_collision(&person::hit_stone);
    on_collision(&person::hit_bulletkill);
    on_collision(&person::hit_playerbullet);
}

// Deciding and restarting are separate questions: a firing shooter skips the decision but keeps
// its timer, while a fleeing person1 lets the timer run out. The next decision comes within 240
// frames.
void person::timer(int n) {
    if (n != walk_timer) return;
    if (!busy()) decide();
    if (keeps_deciding()) alarm[walk_timer] = G().rng().random(4 * 60);
}

void person::decide() {
    engine::random_source& r = G().rng();
    if (r.choose({0, 1}) == 1) {
        walkspeed = r.choose({0.5, 0.6, 0.7, 0.8, 0.9, 1.0});
        walkdir = r.choose({-1.0, 1.0});
        set_hspeed(walkspeed * walkdir);
        // The animation runs at half the walking speed, so the steps match the pace: 0.8 pixels a
        // frame gives 0.4 images.
        image_speed = walkspeed / 2;
    } else {
        set_hspeed(0);
        image_index = 0;
        image_speed = 0;
    }
}

void person::face_motion() {
    if (hspeed() > 0) image_xscale = 1;
    if (hspeed() < 0) image_xscale = -1;
}

// Turns back at half an image width from the room's side. The speed becomes 1 whatever pace was
// drawn, and stays so until something sets it again.
void person::bounce_at_edges() {
    const double hw = sprite_width() / 2;
    if (x < hw) set_hspeed(1);
    if (x > G().room_width() - hw) set_hspeed(-1);
}

void person::killed(bool counts) {
    remove();
    bloodcreate(G(), x, y);
    // A blast kills without counting it among the eaten.
    if (counts)
        score_kill(G(), kind());
    else
        scoreadd(G(), kind().points);
}

void person::hit_player(player& p) {
    // A worm lying still inside a person does not eat it.
    if (!engine::gt(p.speed(), 0)) return;
    gv().run.health += gv().run.helthperunit;
    killed(true);
    G().snd_play(G().sound("snd_eat"));
}

// A stone at speed 1 or less is harmless, so people can walk against a resting one. A crushed
// person counts as a kill like an eaten one but gives no health.
void person::hit_stone(stone& s) {
    if (!engine::gt(s.speed(), 1)) return;
    killed(true);
    G().snd_play(G().sound("snd_squish"));
}

void person::hit_bulletkill(bulletkill&) {
    killed(false);
}

// The shot is used up here and the person is unharmed; death by weapons goes through
// hit_bulletkill().
void person::hit_playerbullet(playerbullet& b) {
    b.remove();
}

// --- person1 ----------------------------------------------------------------------------

void person1::create() {
    // One in five is an animal. Image and running speed are settled first, then the shared set-up
    // starts the walking timer and registers the contacts.
    engine::random_source& r = G().rng();
    type = r.choose({0.0, 0.0, 0.0, 0.0, 1.0});
    sprite_index = engine::truthy(type) ? G().pictures["animal"] : picture(kind().body);
    runspeed = 2 + r.random(2);
    person::create();
}

void person1::step() {
    if (engine::truthy(run)) {
        // Flees the way it last walked, even toward the worm.
        set_hspeed(runspeed * walkdir);
        image_speed = 0.5;
    }
    const player* h = G().first<player>();
    // Fear is tested after the speed is set, so flight starts on the following step. Nothing here
    // sets run back to 0: once frightened, a person runs on until it is gone.
    if (h && !engine::truthy(h->erdetouched) && gap_to_head(G(), *this) < fear) run = 1;
    face_motion();
    const double hw = sprite_width() / 2;
    if (!engine::truthy(run)) {
        // A walker is kept inside the room, but a fleeing person may cross the side and is removed
        // without score or blood once its whole image is out.
        bounce_at_edges();
    } else if (x < -hw || x > G().room_width() + hw) {
        remove();
    }
}

void person1::draw() {
    G().draw().sprite_ext(sprite_index, image_index, x, y, image_xscale, 1, 0, image_blend,
                          image_alpha);
}

}  // namespace borvash
