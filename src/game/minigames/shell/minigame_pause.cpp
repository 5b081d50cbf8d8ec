/*
 * Freezes a running minigame under a still picture and offers the pause buttons. open() captures
 * the field, silences it and builds the buttons from the shared pause_places list, so def and
 * score must be set first. From there the player either closes the screen and plays on, or goes
 * through end() to the game-over screen with the same score.
 */
#include "game/minigames/shell/minigame_pause.h"

#include "engine/input.h"
#include "game/core/pause_pieces.h"
#include "game/core/turned.h"
#include "game/minigames/shell/shell_button.h"

namespace borvash {

void minigame_pause::create() {
    depth = shell_depth::overlay;
    modal = true;
}

void minigame_pause::open() {
    game& gm = G();
    surf.capture(gm, *this);
    gm.sounds().stop_all();
    const auto& v = gm.view();
    const double angle = def->layout_angle;
    // Places are offsets from the view's centre, turned with the layout, so one list serves
    // upright and turned games.
    const turned_frame f{v.x + v.w / 2, v.y + v.h / 2, angle};
    const engine::handle self = id();
    for (const pause_place& p : pause_places) {
        const place_point at = f.at(p.dx, p.dy);
        auto& b = add<shell_button>(at.x, at.y);
        switch (p.slot) {
            case pause_slot::back:
                dress_label_button(b, "Return", angle);
                // The click finds the screen by its handle, so it does nothing if the screen is
                // already gone.
                b.on_click = [&gm, self] {
                    if (auto* s = gm.find_as<minigame_pause>(self)) s->close();
                };
                set_main(b);
                set_back(b);
                break;
            case pause_slot::exit:
                dress_label_button(b, "End", angle);
                b.on_click = [&gm, self] {
                    if (auto* s = gm.find_as<minigame_pause>(self)) s->end();
                };
                break;
            case pause_slot::music:
                dress_icon_button(b, "spr_icon_music", angle);
                b.on_click = [&gm] { switch_setting(gm, gm.g.saved.music); };
                // The icon reads the saved setting itself, so it shows the right state however the
                // setting was changed.
                b.icon_follow = [&gm] { return toggle_frame(gm.g.saved.music); };
                break;
            case pause_slot::sounds:
                dress_icon_button(b, "spr_icon_sound", angle);
                b.on_click = [&gm] { switch_setting(gm, gm.g.saved.sounds); };
                b.icon_follow = [&gm] { return toggle_frame(gm.g.saved.sounds); };
                break;
        }
        // Sets the first picture now instead of waiting for the button's first step.
        if (b.icon_follow) b.icon_frame = b.icon_follow();
    }
}

bool minigame_pause::own_keys() {
    // The keys that open a minigame's pause close it too (a pad's Start, a phone's Back);
    // the kit reads them in the key phase, so the game frozen under it cannot hear them.
    const auto& in = G().input();
    if (!in.pressed(engine::key::space) && !in.pressed(engine::key::escape)) return false;
    close();
    return true;
}

void minigame_pause::step() {
    surf.keep(G(), *this);
}

void minigame_pause::draw() {
    game& gm = G();
    surf.draw(gm);
    const auto& v = gm.view();
    draw_dim(gm);
    draw_pause_heading(gm, v.x + v.w / 2, v.y + v.h / 2, score, def ? def->layout_angle : 0);
}

void minigame_pause::end() {
    game& gm = G();
    // Both values are copied before close(), so nothing after it depends on this screen's members.
    const minigame_def* d = def;
    const double s = score;
    close();
    open_minigame_gameover(gm, *d, s);
}

void minigame_pause::closing() {
    surf.release(G());
}

}  // namespace borvash
