#pragma once
// The pages of the main menu and their buttons.
#include "game/core/game.h"

namespace borvash {

class info;
class ownad;

// Builds every page of the menu room: the main page, the Back buttons, the options, profile,
// tutorial and credits panels, and the empty shop page.
void build_menu_pages(game& g);

// The shop hooks in here: fills the shop page left of the main page (nothing yet).
void open_shop_page(game& g);

// Where the promotion panel stands on the main page.
double promotion_y(const game& g);

// Buttons of the pop-ups.
void open_info_buttons(info& panel);
void close_info_buttons(info& panel);
void open_promotion_button(ownad& panel);
void close_promotion_button(ownad& panel);

}  // namespace borvash
