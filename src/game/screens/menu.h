#pragma once
// The main menu: one landscape of pages (the title on top; shop, main page and profile in the
// middle row; tutorial, options and credits below) and the controller the camera follows as it
// glides from page to page.
#include <array>

#include "game/core/actor.h"

namespace borvash {

struct menu_point {
    double x = 0, y = 0;
};

// The landscape's three rows of pages. The title's centre lies 360 from the top; the middle
// and bottom rows' centres 720 and 240 above the room's bottom edge (H, its height).
enum class menu_row { title, middle, bottom };
inline constexpr double menu_title_y = 360;
inline constexpr double menu_ground_y = 580;  // the surface the walkers and decoration stand on
constexpr double menu_row_y(double room_height, menu_row r) {
    return r == menu_row::title ? menu_title_y : room_height - (r == menu_row::middle ? 720 : 240);
}

// The menu's pages, one table for the pages' screens and the controller's glides (`page`): a
// page's centre is x = W/2 + column * w (W the room's width, w the view's) on its row. A glide
// along the row keeps the controller's row and arrives once x is reached; any other glide goes
// to the page's row and arrives once y is.
struct menu_page_row {
    int column;  // -1 left, 0 centre, 1 right
    menu_row row;
    bool along_row;
};
inline constexpr std::array<menu_page_row, 8> menu_page_table = {{
    {-1, menu_row::middle, true},  // 0: the shop; from the bottom row, the tutorial
    {0, menu_row::title, true},    // 1: the title; along the middle row, the main page
    {1, menu_row::middle, true},   // 2: the profile
    {0, menu_row::middle, false},  // 3: the main page
    {0, menu_row::bottom, false},  // 4: the options
    {1, menu_row::bottom, true},   // 5: the credits
    {0, menu_row::bottom, true},   // 6: back to the options from the tutorial or the credits
    {-1, menu_row::bottom, true},  // 7: the tutorial's screen (page 0 from the bottom row)
}};
namespace menu_page {
inline constexpr int left = 0, centre = 1, profile = 2, main = 3, options = 4, credits = 5,
                     back_to_options = 6;
inline constexpr int glide_targets = 7;  // the tutorial is reached by `left`, not by itself
inline constexpr int tutorial = 7;
}  // namespace menu_page

// A page's centre in a room of W x H seen w wide.
constexpr menu_point menu_page_centre(double W, double H, double w, int page) {
    const menu_page_row& r = menu_page_table[static_cast<std::size_t>(page)];
    return {W / 2 + r.column * w, menu_row_y(H, r.row)};
}

class menu : public actor {
  public:
    double page = 0;
    double change = 0;  // 1 while gliding to `page`
    double start = 0;   // 1 while the title waits for the first touch

    void create() override;
    void begin_step() override;
    void step() override;
    void end_step() override;
    void draw() override;
    void released_anywhere() override;
    void room_end() override;

    // Page change: only when no glide runs. Returns whether it happened.
    bool go_to(int target);
    menu_point target_of(int target) const;
    // The first touch on the title: down to the main page, or the daily bonus when it is due.
    void first_touch();
    // Start of the main page: the music stops; unless the info pop-up is shown, the run.
    void start_run();
    // The theme whose pictures dress the menu on this visit (Random picks one).
    int shown_theme() const { return theme_; }

    // The release that closes a pop-up over the title must not count as the first touch too.
    long touch_held_frame = -1;

  private:
    void start_music();
    // The column and row of the page whose centre lies nearest (px, py).
    void place_of(double px, double py, int& column, menu_row& row) const;
    // The pictures of the page a glide goes to, made before it shows; the others' let go.
    void make_page_pictures(int target);
    void let_go_of_other_pages();
    bool popup_up();
    bool was_popup_ = false;  // a pop-up stood over the page last frame
    // Dresses the landscape in the worn theme (Random draws one); again whenever the shop
    // changes the theme or the "Destruction" gadget, so the menu always wears what is worn.
    void dress();
    int theme_ = 0;
    bool dressed_ = false;
    double dressed_theme_ = -1;  // the `theme` setting the landscape wears
    bool dressed_ruined_ = false;
    int music_ = -1;
    bool leaving_ = false;  // Start was taken: the music stays off
};

// Entities of the menu room that live with the controller, never frozen with a page.
class menu_resident : public actor {};

// Keeps this frame's releases from reaching the title's first touch.
void menu_hold_first_touch(game& g);

// The theme dressing the menu on this visit (0 outside the menu).
int menu_theme(game& g);

// Dresses the menu's pictures (`game::pictures`) for theme 0..5.
void design_menu(game& g, int theme);

// Draws the front of the landscape: the hills in front, the ground and the earth below, and on
// the title the game's logo and the start prompt. Stays with the controller.
class menu_scenery : public menu_resident {
  public:
    void create() override;
    void draw() override;
};

// The maker's logo, then the game's logo fading in; first visit of a process only.
class logo : public actor {
  public:
    double alpha = 0;   // the maker's logo
    double alpha2 = 0;  // the game's logo and prompt
    int stage = 0;      // 0 fade in, 1 hold, 2 fade out, 3 the game's logo
    void create() override;
    void step() override;
    void timer(int n) override;
    void draw() override;
};

// Where a hill layer stands seen from a view centred on x = `view_centre`: it travels 1 -
// 1/divisor of the camera's way from the room's centre, that way taken to a whole unit (halves
// to even).
double hill_x(double room_w, double view_centre, double divisor);
// A hill layer standing on the main row's ground, moved by the parallax of `divisor`.
void draw_hills(game& g, int image, double divisor);

// The game's logo and the start prompt at the title's centre, at opacity `alpha`.
void draw_game_logo(game& g, double cx, double cy, double alpha, bool prompt);

}  // namespace borvash
