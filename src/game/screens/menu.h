#pragma once
// The main menu: one landscape of pages (the title on top; shop, main page and profile in the
// middle row; tutorial, options and credits below) and the controller the camera follows as it
// glides from page to page.
#include <array>

#include "game/core/actor.h"

namespace borvash {

// Where the controller goes for each value of `page`; W and H are the room's size, w the view's
// width. Only one coordinate is tested for the arrival.
struct menu_page_row {
    double views_right;    // target x = W/2 + views_right * w
    double y_from_bottom;  // target y = H - y_from_bottom; below 0: the current y
    bool arrive_on_x;
};
inline constexpr std::array<menu_page_row, 7> menu_page_table = {{
    {-1, -1, true},   // 0: the left page of the current row (shop or tutorial)
    {0, -1, true},    // 1: the centre of the current row (title, or the main page)
    {1, -1, true},    // 2: the profile
    {0, 720, false},  // 3: the main page
    {0, 240, false},  // 4: the options
    {1, -1, true},    // 5: the credits
    {0, -1, true},    // 6: back to the options from the tutorial or the credits
}};
namespace menu_page {
inline constexpr int left = 0, centre = 1, profile = 2, main = 3, options = 4, credits = 5,
                     back_to_options = 6;
// Not a glide target: the tutorial page's screen (page 0 seen from the bottom row).
inline constexpr int tutorial = 7;
}  // namespace menu_page

struct menu_point {
    double x = 0, y = 0;
};

// The row centres of the landscape.
inline constexpr double menu_title_y = 360;
inline constexpr double menu_ground_y = 580;  // the surface the walkers and decoration stand on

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
    int theme_ = 0;
    int music_ = -1;
    bool leaving_ = false;  // Start was taken: the music stays off
};

// Entities of the menu room that live with the controller, never frozen with a page.
class menu_resident : public actor {};

// Keeps this frame's releases from reaching the title's first touch.
void menu_hold_first_touch(game& g);

// The theme dressing the menu on this visit (0 outside the menu).
int menu_theme(game& g);

// Sets the nine menu pictures of `globals` for theme 0..5.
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

// A hill layer standing on the main row's ground, moved by the parallax of `divisor`.
void draw_hills(game& g, int image, double divisor);

// The game's logo and the start prompt at the title's centre, at opacity `alpha`.
void draw_game_logo(game& g, double cx, double cy, double alpha, bool prompt);

}  // namespace borvash
