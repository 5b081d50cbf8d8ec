/*
 * Draws the prize list, a button that hangs from the view's upper right corner and slides in when
 * pressed. A press flips open, target() turns that flag into a position, and step() glides there.
 * The amounts are read from the control's win table while drawing, so they follow the bet without
 * any copy kept here.
 */
#include <string>

#include "engine/numbers.h"
#include "game/core/glide.h"
#include "game/core/text_outline.h"
#include "game/minigames/slotmachine/slotmachine.h"

namespace borvash {

namespace {

// The closed label is centred in this strip, so it sits 24 above the sprite's lower edge.
constexpr double peek = 48;  // how much of the closed list hangs into the view
constexpr double column_dx = 70, row_top = -62, row_gap = 36;
constexpr double note_dy = 50, closer_dy = 88;  // (the button's own label_dy is its label's)
constexpr double small_symbol = 0.3;            // the list's symbols beside the reels' own

}  // namespace

void slotmachine_price::create() {
    ui::button::create();
    look("spr_slotmachine_price");
}

// Gives the sprite's centre for the current state. For a 300 by 280 sprite and a view 800 wide at
// 0, 0, open gives 650, 140 and closed gives 800, -92: the left half sticks in sideways and the
// lowest 48 from above.
void slotmachine_price::target(double& tx, double& ty) const {
    const auto& v = G().view();
    const double w = sprite_width(), h = sprite_height();
    if (open) {
        tx = v.x + v.w - w / 2;
        ty = v.y + h / 2;
    } else {
        tx = v.x + v.w;
        ty = v.y - h / 2 + peek;
    }
}

void slotmachine_price::action() {
    open = !open;
}

void slotmachine_price::step() {
    ui::button::step();
    double tx = 0, ty = 0;
    target(tx, ty);
    // The glide goes on while both axes are off target. As soon as either one matches, the speed
    // is cleared so the list does not drift on.
    if (engine::ne(x, tx) && engine::ne(y, ty))
        cb_move(*this, tx, ty, 4, 1);
    else
        set_speed(0);
}

void slotmachine_price::draw_face() {
    game& gm = G();
    auto& d = gm.draw();
    d.sprite(sprite_index, 0, x, y);
    const auto* c = gm.first<slotmachine_control>();
    d.set_valign(platform::valign::middle);
    d.set_colour(platform::c_white);
    // Without a control the panel and its texts are still drawn, just without prizes.
    if (c) {
        const int symbols = gm.image("spr_slotmachine_symbols");
        for (int s = 0; s < slot_symbols; ++s) {
            // Symbols 0 to 2 fill the left column and the rest the right. Symbol 4 lands at x + 70
            // and y - 26, the second row.
            const double col = x + (s < 3 ? -column_dx : column_dx);
            const double ry = y + row_top + (s % 3) * row_gap;
            const slot_prize& p = c->win[static_cast<std::size_t>(s)];
            d.set_font("font_ingame_small");
            d.set_halign(platform::halign::left);
            d.text(col - 60, ry, "3x");
            d.sprite_ext(symbols, s, col - 28, ry, small_symbol, small_symbol, 0, platform::c_white,
                         1);
            const std::string amount = "= " + engine::num_text(p.amount);
            d.text(col - 10, ry, amount);
            // The icon follows the amount's measured width, so longer numbers push it right.
            const double after = col - 10 + d.string_width(amount) + 13;
            if (p.boxes)
                d.sprite_ext(gm.image("spr_mysterybox_small"), 0, after + 1, ry, 0.75, 0.75, 0,
                             platform::c_white, 1);
            else
                d.sprite_ext(gm.image("spr_coin"), 0, after, ry, 0.75, 0.75, 0, platform::c_white,
                             1);
        }
    }
    d.set_halign(platform::halign::center);
    d.set_font("font_very_small");
    d.set_alpha(0.8);
    d.text(x, y + note_dy, "Prizes change with bet");
    // Put back before the label below, which would otherwise be drawn faint too.
    d.set_alpha(1);
    d.set_font("font_ingame_small");
    // Closed, only the list's lower left corner shows: the label sits in it.
    if (open)
        draw_text_outline(d, x, y + closer_dy, 1, "Close list of prizes", 1, 1,
                          platform::rgb{60, 20, 10}, platform::c_white);
    else
        draw_text_outline(d, x - sprite_width() / 4, y + sprite_height() / 2 - peek / 2, 1,
                          "List of prizes", 1, 1, platform::rgb{60, 20, 10}, platform::c_white);
    d.reset_text_state();
}

}  // namespace borvash
