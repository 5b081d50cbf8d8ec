#include "game/screens/menu_pages.h"

#include "game/screens/menu.h"
#include "game/screens/popups.h"

namespace borvash {

void build_menu_pages(game& g) {
    open_shop_page(g);
}

void open_shop_page(game&) {}

double promotion_y(const game& g) {
    return const_cast<game&>(g).room_height() - 720 + 20;
}

void open_info_buttons(info&) {}
void close_info_buttons(info&) {}
void open_promotion_button(ownad&) {}
void close_promotion_button(ownad&) {}

}  // namespace borvash
