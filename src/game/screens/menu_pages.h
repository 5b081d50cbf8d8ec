#pragma once
// The pages of the main menu and their buttons. Each page is a screen standing at its page's
// centre, so only the page in view takes keys (the others are frozen with their page).
#include <functional>
#include <string_view>

#include "game/core/game.h"
#include "game/ui/button.h"
#include "game/ui/screen.h"

namespace borvash {

class info;
class ownad;
class menu;

class menu_page_screen : public ui::screen {
  public:
    int page_id = -1;  // the page's number in the table of pages (menu.h)
    void draw() override {}
};

// A button of the menu with the game's name for it; `each_frame` places or relabels it.
class menu_button : public ui::button {
  public:
    std::string_view kind;
    std::function<void(menu_button&)> each_frame;
    void step() override;
};

// The centre of each page of the landscape.
struct page_centre {
    double x = 0, y = 0;
};
page_centre centre_of(const game& g, int page);

// Page screens by the page they stand on (null when that page has none yet).
menu_page_screen* page_screen(game& g, int page);
// Finds a menu button by its kind, frozen or not.
menu_button* find_menu_button(game& g, std::string_view kind);

// Builds every page of the menu room: title, main page, the Back buttons, the options,
// profile, tutorial and credits panels, and the empty shop page.
void build_menu_pages(game& g);

// The shop hooks in here: fills the shop page left of the main page (its Back button stands
// already).
void open_shop_page(game& g, ui::screen& page);

// Pages of their own files.
void build_options_page(game& g, ui::screen& page);
void build_profile_page(game& g, ui::screen& page);
void build_credits_page(game& g, ui::screen& page);

// Where the promotion panel stands on the main page.
double promotion_y(const game& g);

// Whether a glide runs or the info pop-up stands (page buttons wait for both).
bool menu_busy(game& g);
bool menu_gliding(game& g);
// The game service's leaderboards or achievements on a phone (a login first when logged
// out); the "mobile only" note on the desktop.
void open_service_screen(game& g, void (platform::game_service::*show)());

// Page change of a page button: only without a glide.
void menu_go(game& g, int page);

}  // namespace borvash
