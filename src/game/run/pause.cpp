/*
 * Shows a still picture of the run with a heading, the score and four buttons placed around the
 * centre of the view. create() takes the picture and builds the buttons, step() keeps the picture
 * up and the icons current, and closing() gives the picture back. The two toggles write straight
 * to the saved settings, and their icons are read back from there.
 */
#include "game/run/pause.h"

#include "engine/input.h"
#include "game/core/pause_pieces.h"
#include "game/run/run_depth.h"

namespace borvash {

void pause::create() {
    game& gm = G();
    depth = run_depth::overlay;
    surf.capture(gm, *this);
    const auto& v = gm.view();
    const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
    // The click handler holds a reference to the setting, not a copy, so pass only a field that
    // outlives the button, such as one of the saved globals.
    auto toggle = [&gm](ui::button& b, const char* icon, double& setting) {
        b.look("spr_button_square");
        b.icon = gm.image(icon);
        b.on_click = [&gm, &setting] { switch_setting(gm, setting); };
    };
    for (const pause_place& p : pause_places) {
        const double px = cx + p.dx, py = cy + p.dy;
        switch (p.slot) {
            case pause_slot::back: {
                auto& back = add<pause_button_back>(px, py);
                back.look("spr_button_wide");
                back.label = "Return";
                back.on_click = [this] { close(); };
                set_main(back);
                set_back(back);
                break;
            }
            case pause_slot::exit: {
                auto& exit = add<pause_button_exit>(px, py);
                exit.look("spr_button_wide");
                exit.label = "End";
                exit.on_click = [this] {
                    close();
                    gv().run.health = 0;
                    gv().run.ended = true;
                };
                break;
            }
            case pause_slot::music:
                toggle(add<pause_button_music>(px, py), "spr_icon_music", gv().saved.music);
                break;
            case pause_slot::sounds:
                toggle(add<pause_button_sounds>(px, py), "spr_icon_sound", gv().saved.sounds);
                break;
        }
    }
    // The toggles were built without an icon frame; this gives them one before the first step.
    refresh_toggles();
    gm.sounds().stop_all();
}

void pause::refresh_toggles() {
    // Each handle is tried as both toggle kinds; the other buttons match neither and are left
    // alone.
    for (engine::handle h : buttons()) {
        if (auto* m = G().find_as<pause_button_music>(h))
            m->icon_frame = toggle_frame(gv().saved.music);
        if (auto* s = G().find_as<pause_button_sounds>(h))
            s->icon_frame = toggle_frame(gv().saved.sounds);
    }
}

void pause::step() {
    surf.keep(G(), *this);
    refresh_toggles();
}

bool pause::own_keys() {
    // The pause key again (a pad's Start) goes back to the run like "Return", wherever the
    // focus stands.
    if (!G().input().pressed(engine::key::space)) return false;
    // Going through the button keeps a single way back. The key counts as used even if there is no
    // such button.
    if (auto* back = back_button()) back->activate();
    return true;
}

void pause::draw() {
    game& gm = G();
    surf.draw(gm);
    const auto& v = gm.view();
    draw_pause_heading(gm, v.x + v.w / 2, v.y + v.h / 2, gv().run.score, 0);
}

void pause::closing() {
    surf.release(G());
}

}  // namespace borvash
