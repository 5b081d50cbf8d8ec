/*
 * Extends the kit's button with a condition, an icon that follows a value and a face that can be
 * drawn turned. step() refreshes the first two every frame, and draw_face() leaves upright buttons
 * to the kit.
 */
#include "game/minigames/shell/shell_button.h"

#include <cmath>

#include "engine/numbers.h"
#include "game/ui/screen.h"

namespace borvash {

namespace {
constexpr platform::rgb dim_blend{120, 120, 120};
}  // namespace

void shell_button::step() {
    // Runs before the kit's step, so that step already sees this frame's state.
    if (ready) enabled = ready();
    if (icon_follow) icon_frame = icon_follow();
    ui::button::step();
}

void shell_button::draw_face() {
    if (engine::eq(image_angle, 0)) {
        ui::button::draw_face();
        return;
    }
    game& gm = G();
    auto& d = gm.draw();
    const bool down = looks_pressed();
    const platform::rgb blend = enabled ? platform::c_white : dim_blend;
    const double a = image_angle;
    // The pressed face sinks toward the player's bottom.
    const double drop = down ? 2 : 0;
    // At 90 degrees the sine is 1 and the cosine 0, so a pressed face moves 2 units along x
    // instead of down.
    const double dx = drop * engine::dsin(a), dy = drop * engine::dcos(a);
    if (sprite_index >= 0)
        d.sprite_ext(sprite_index, down ? 1 : 0, x, y, 1, 1, a, blend, image_alpha);
    if (icon >= 0) d.sprite_ext(icon, icon_frame, x + dx, y + dy, 1, 1, a, blend, image_alpha);
    if (label.empty()) return;
    d.set_font(font);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_colour(label_colour);
    // The label fades when disabled, while the sprites are darkened by their blend colour.
    d.set_alpha(enabled ? image_alpha : image_alpha * 0.55);
    d.text_transformed(x + dx, y + dy, label, 1, 1, a);
    d.reset_text_state();
    d.set_alpha(1);
}

void dress_label_button(shell_button& b, std::string label, double angle) {
    b.look("spr_button_wide");
    b.label = std::move(label);
    b.image_angle = angle;
}

void dress_icon_button(shell_button& b, const char* icon, double angle) {
    b.look("spr_button_square");
    b.icon = b.G().image(icon);
    b.image_angle = angle;
}

}  // namespace borvash
