#include "game/minigames/shell/shell_button.h"

#include "engine/numbers.h"

namespace borvash {

void shell_button::create() {
    depth = shell_depth::buttons;
}

void shell_button::released() {
    if (!usable()) {
        held_down = false;
        return;
    }
    button::released();
}

void shell_button::draw() {
    game& gm = G();
    auto& d = gm.draw();
    const double angle = image_angle;
    d.sprite_ext(sprite_index, image_index, x, y, 1, 1, angle, platform::c_white, 1);
    if (icon >= 0)
        d.sprite_ext(icon, icon_frame ? icon_frame() : 0, x, y, 1, 1, angle, platform::c_white, 1);
    if (label.empty()) return;
    d.set_font("font_button");
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_colour(platform::c_white);
    // The label sinks with the pressed face, in the player's frame.
    const double sink = engine::eq(image_index, 1) ? 2 : 0;
    d.text_transformed(x + sink * engine::dsin(angle), y + sink * engine::dcos(angle), label, 1, 1,
                       angle);
    d.reset_text_state();
}

void shell_button::action() {
    if (act) act();
}

shell_button& make_label_button(game& g, double x, double y, std::string label, double angle) {
    auto& b = g.create<shell_button>(x, y);
    b.sprite_index = g.image("spr_button_wide");
    b.label = std::move(label);
    b.image_angle = angle;
    return b;
}

shell_button& make_icon_button(game& g, double x, double y, const char* icon, double angle) {
    auto& b = g.create<shell_button>(x, y);
    b.sprite_index = g.image("spr_button_square");
    b.icon = g.image(icon);
    b.image_angle = angle;
    return b;
}

}  // namespace borvash
