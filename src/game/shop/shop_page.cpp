#include "game/screens/menu_pages.h"
#include "game/shop/upgrade.h"

namespace borvash {

// The shop's controller stands at the page's centre; Escape, B and a phone's Back key press
// the page's Back button, as on every page.
void open_shop_page(game& g, ui::screen& page) {
    shop::upgrade& shop = shop::open_shop(g, page.x, page.y);
    if (ui::button* back = page.back_button()) shop.set_back(*back);
}

}  // namespace borvash
