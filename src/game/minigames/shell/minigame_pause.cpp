#include "game/minigames/shell/minigame_pause.h"

#include "engine/input.h"
#include "game/minigames/shell/pause_pieces.h"
#include "game/minigames/shell/shell_button.h"
#include "game/minigames/shell/turned.h"

namespace borvash {

void minigame_pause::create() {
    depth = shell_depth::overlay;
}

void minigame_pause::open() {
    game& gm = G();
    surf.capture(gm, *this, def->look);
    gm.sounds().stop_all();
    const auto& v = gm.view();
    const double angle = def->layout_angle;
    const turned_frame f{v.x + v.w / 2, v.y + v.h / 2, angle};
    const engine::handle self = id();
    for (const pause_place& p : pause_places) {
        const place_point at = f.at(p.dx, p.dy);
        shell_button* b = nullptr;
        switch (p.slot) {
            case pause_slot::back:
                b = &make_label_button(gm, at.x, at.y, "Return", angle);
                b->act = [&gm, self] {
                    if (auto* s = gm.find_as<minigame_pause>(self)) s->close();
                };
                break;
            case pause_slot::exit:
                b = &make_label_button(gm, at.x, at.y, "End", angle);
                b->act = [&gm, self] {
                    if (auto* s = gm.find_as<minigame_pause>(self)) s->end();
                };
                break;
            case pause_slot::music:
                b = &make_icon_button(gm, at.x, at.y, "spr_icon_music", angle);
                b->act = [&gm] { toggle_setting(gm.g.music); };
                b->icon_frame = [&gm] { return toggle_frame(gm.g.music); };
                break;
            case pause_slot::sounds:
                b = &make_icon_button(gm, at.x, at.y, "spr_icon_sound", angle);
                b->act = [&gm] { toggle_setting(gm.g.sounds); };
                b->icon_frame = [&gm] { return toggle_frame(gm.g.sounds); };
                break;
        }
        buttons_.push_back(b->id());
    }
}

void minigame_pause::step() {
    surf.keep(G(), *this);
    armed_ = true;
}

void minigame_pause::key_pressed(int key) {
    // The pause key again (a pad's Start) goes back to the game like "Return".
    if (armed_ && (key == engine::key::space || key == engine::key::escape)) close();
}

void minigame_pause::draw() {
    game& gm = G();
    surf.draw(gm);
    const auto& v = gm.view();
    draw_pause_heading(gm, v.x + v.w / 2, v.y + v.h / 2, score, def ? def->layout_angle : 0);
}

void minigame_pause::close() {
    game& gm = G();
    for (engine::handle h : buttons_)
        if (auto* b = gm.find(h)) b->remove();
    buttons_.clear();
    remove();
}

void minigame_pause::end() {
    game& gm = G();
    const minigame_def* d = def;
    const double s = score;
    close();
    open_minigame_gameover(gm, *d, s);
}

void minigame_pause::destroyed() {
    surf.release(G());
}

}  // namespace borvash
