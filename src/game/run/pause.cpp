#include "game/run/pause.h"

#include "engine/input.h"
#include "engine/numbers.h"
#include "game/core/text_outline.h"
#include "game/run/run_depth.h"

namespace borvash {

namespace {
// Below the view's middle: Return and End side by side, the two toggles under them.
constexpr double column = 120;
constexpr double first_row = 60, second_row = 140;
constexpr platform::rgb outline_ink{42, 29, 26};
}  // namespace

void pause::create() {
    game& gm = G();
    depth = run_depth::overlay;
    surf.capture(gm, *this);
    const auto& v = gm.view();
    const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;

    auto& back = add<pause_button_back>(cx - column, cy + first_row);
    back.look("spr_button_wide");
    back.label = "Return";
    back.on_click = [this] { go_back(); };

    auto& exit = add<pause_button_exit>(cx + column, cy + first_row);
    exit.look("spr_button_wide");
    exit.label = "End";
    exit.on_click = [this] {
        close();
        gv().health = 0;
    };

    auto& music = add<pause_button_music>(cx - column, cy + second_row);
    music.look("spr_button_square");
    music.icon = gm.image("spr_icon_music");
    music.on_click = [this] {
        gv().music = engine::truthy(gv().music) ? 0 : 1;
        G().save_variablen();
    };

    auto& sounds = add<pause_button_sounds>(cx + column, cy + second_row);
    sounds.look("spr_button_square");
    sounds.icon = gm.image("spr_icon_sound");
    sounds.on_click = [this] {
        gv().sounds = engine::truthy(gv().sounds) ? 0 : 1;
        G().save_variablen();
    };

    set_main(back);
    set_back(back);
    refresh_toggles();
    gm.sounds().stop_all();
    takes_pointer = true;
}

void pause::refresh_toggles() {
    // The icon shows the setting: frame 1 while it is off.
    for (engine::handle h : buttons()) {
        if (auto* m = G().find_as<pause_button_music>(h))
            m->icon_frame = engine::truthy(gv().music) ? 0 : 1;
        if (auto* s = G().find_as<pause_button_sounds>(h))
            s->icon_frame = engine::truthy(gv().sounds) ? 0 : 1;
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
    if (auto* back = back_button()) back->activate();
    return true;
}

void pause::go_back() {
    close();
}

void pause::draw() {
    game& gm = G();
    surf.draw(gm);
    const auto& v = gm.view();
    auto& d = gm.draw();
    const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::bottom);
    // Outlined: the lines stand over whatever the still run shows behind them.
    d.set_font("font_headline");
    draw_text_outline(d, cx, cy - 40, 2, "Pause", 1, 1, outline_ink, platform::c_white);
    d.set_font("font_button");
    draw_text_outline(d, cx, cy, 2, "Score: " + engine::num_text(gv().score), 1, 1, outline_ink,
                      platform::c_white);
    d.reset_text_state();
}

void pause::closing() {
    surf.release(G());
}

}  // namespace borvash
