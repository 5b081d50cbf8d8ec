#include "game/run/pause.h"

#include "engine/input.h"
#include "engine/numbers.h"
#include "game/run/run_depth.h"

namespace borvash {

namespace {

// Below the view's middle: Return and End side by side, the two toggles under them.
constexpr double column = 120;
constexpr double first_row = 60, second_row = 140;

template <class T>
void place(game& g, double dx, double dy) {
    if (g.exists<T>()) return;
    const auto& v = g.view();
    g.create<T>(v.x + v.w / 2 + dx, v.y + v.h / 2 + dy);
}

// Takes the pause screen and its buttons away; removing the screen unfreezes the world.
void close_pause(game& g) {
    g.remove_all<pause>();
    g.remove_all<pause_button_back>();
    g.remove_all<pause_button_exit>();
    g.remove_all<pause_button_music>();
    g.remove_all<pause_button_sounds>();
}

void text_button(game& g, const button& b, const std::string& text) {
    auto& d = g.draw();
    d.sprite(b.sprite_index, b.image_index, b.x, b.y);
    d.set_font("font_button");
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_colour(platform::c_white);
    d.text(b.x, b.y + (engine::eq(b.image_index, 1) ? 2 : 0), text);
    d.reset_text_state();
}

void toggle_button(game& g, const button& b, const char* icon, double setting) {
    auto& d = g.draw();
    d.sprite(b.sprite_index, b.image_index, b.x, b.y);
    d.sprite(g.image(icon), engine::truthy(setting) ? 0 : 1, b.x, b.y);
}

}  // namespace

void pause::create() {
    game& gm = G();
    depth = run_depth::overlay;
    surf.capture(gm, *this);
    place<pause_button_back>(gm, -column, first_row);
    place<pause_button_exit>(gm, column, first_row);
    place<pause_button_music>(gm, -column, second_row);
    place<pause_button_sounds>(gm, column, second_row);
    gm.sounds().stop_all();
    takes_pointer = true;
}

void pause::step() {
    surf.keep(G(), *this);
    armed_ = true;
}

void pause::key_pressed(int key) {
    // The pause key again (a pad's Start) goes back to the run like "Return": a pad has no
    // pointer to reach the buttons with.
    if (!armed_ || key != engine::key::space) return;
    if (auto* back = G().first<pause_button_back>()) back->action();
}

void pause::draw() {
    game& gm = G();
    surf.draw(gm);
    const auto& v = gm.view();
    auto& d = gm.draw();
    const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::bottom);
    d.set_colour(platform::c_white);
    d.set_font("font_headline");
    d.text(cx, cy - 40, "Pause");
    d.set_font("font_button");
    d.text(cx, cy, "Score: " + engine::num_text(gv().score));
    d.reset_text_state();
}

void pause::destroyed() {
    surf.release(G());
}

void pause_button_back::create() {
    depth = run_depth::overlay_buttons;
    sprite_index = G().image("spr_button_wide");
}

void pause_button_back::draw() {
    text_button(G(), *this, text);
}

void pause_button_back::action() {
    game& gm = G();
    close_pause(gm);
}

void pause_button_exit::create() {
    depth = run_depth::overlay_buttons;
    sprite_index = G().image("spr_button_wide");
}

void pause_button_exit::draw() {
    text_button(G(), *this, text);
}

void pause_button_exit::action() {
    close_pause(G());
    gv().health = 0;
}

void pause_button_music::create() {
    depth = run_depth::overlay_buttons;
    sprite_index = G().image("spr_button_square");
}

void pause_button_music::draw() {
    toggle_button(G(), *this, "spr_icon_music", gv().music);
}

void pause_button_music::action() {
    gv().music = engine::truthy(gv().music) ? 0 : 1;
}

void pause_button_sounds::create() {
    depth = run_depth::overlay_buttons;
    sprite_index = G().image("spr_button_square");
}

void pause_button_sounds::draw() {
    toggle_button(G(), *this, "spr_icon_sound", gv().sounds);
}

void pause_button_sounds::action() {
    gv().sounds = engine::truthy(gv().sounds) ? 0 : 1;
}

}  // namespace borvash
