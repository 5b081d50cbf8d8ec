#include "game/screens/menu_pages.h"
#include "game/shop/upgrade.h"

namespace borvash {

// The shop's controller stands at the page's centre; its arrows and rows join the page's
// screen beside its Back button.
void open_shop_page(game& g, ui::screen& page) {
    shop::open_shop(g, page);
}

}  // namespace borvash
