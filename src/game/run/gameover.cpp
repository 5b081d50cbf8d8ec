/*
 * Ends a run in stages driven by step: lay is set once the head is slower than 1, alarm 0 sets
 * start 60 frames later, and from then on the fade darkens until it is full and the room changes.
 */
#include "game/run/gameover.h"

#include "engine/numbers.h"
#include "game/run/control.h"
#include "game/run/player.h"
#include "game/run/run_depth.h"

namespace borvash {

void gameover::create() {
    depth = run_depth::fade;
    gv().run.death = true;
    gv().run.health = 0;
    lay = 0;
    start = 0;
    alpha = 0;
}

void gameover::step() {
    game& gm = G();
    const player* head = gm.first<player>();
    // Without a head there is nothing left to come to rest.
    if (!engine::truthy(lay) && (!head || engine::lt(head->speed(), 1))) {
        alarm[0] = 60;
        lay = 1;
        const int dig = gm.sound("snd_dig");
        if (gm.sounds().playing(dig)) gm.sounds().stop(dig);
    }
    const control* c = gm.first<control>();
    if (engine::truthy(start) && (!c || engine::eq(c->multiplier, 0))) {
        // A full fade takes about 100 frames; a combo that starts meanwhile holds it where it is.
        if (engine::lt(alpha, 1))
            alpha += 0.01;
        else
            gm.goto_room(gm.rooms.gameover);
    }
    if (engine::lt(gv().run.health, 0)) gv().run.health = 0;
}

void gameover::timer(int n) {
    if (n == 0) start = 1;
}

void gameover::draw_gui() {
    auto& gm = G();
    gm.draw().rectangle_colour(0, 0, gm.gui_width(), gm.gui_height(), platform::c_black, alpha,
                               false);
}

}  // namespace borvash
