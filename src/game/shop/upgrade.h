#pragma once
// The shop controller: the panel, the category and page shown, the four arrows, the counters'
// line, and the rows of the page (made from the catalogue, removing themselves when their page
// goes).
#include <string>

#include <optional>
#include <string>
#include <vector>

#include "engine/painter.h"
#include "game/shop/catalogue.h"
#include "game/ui/button.h"
#include "game/ui/screen.h"

namespace borvash::shop {

// Its arrows and rows are buttons of the page's screen (its host), beside the page's Back
// button, so the focus keys reach them all.
class upgrade : public actor {
  public:
    void create() override;
    // Puts the arrows on the host screen; the rows follow in the first step.
    void set_host(ui::screen& host);
    ui::screen* host() const;
    void step() override;
    void draw() override;

    double maxpage = 0;
    static constexpr double maxmain = category_count - 1;

    int pages() const;  // of the shown category, on this build
    // Whether a box is being opened or the prize list is shown: the arrows and rows wait.
    bool busy();

  private:
    void make_rows();
    void make_pictures();
    engine::handle host_ = 0;
    bool rows_made_ = false;
    bool pictures_made_ = false;
};

// Where the counters' line ends its coin and its box count, so the animations follow them.
// Notes stand side by side after their count, oldest first (two sales in a row never print one
// over the other); the box counter steps aside for those after the coin count, and a note
// that finds no room before the page counter waits for an older one to go.
struct counters_line {
    double coins_end = 0, boxes_at = 0, boxes_end = 0, y = 0;
    std::string coins, boxes;  // the counts as shown
    struct note_at {
        engine::handle note;
        double x;  // where its text begins
    };
    std::vector<note_at> notes;  // those shown now
    // Where that note's text begins, or nothing while it waits.
    std::optional<double> place_of(engine::handle note) const;
};
counters_line measure_counters(game& g, engine::painter& d, double cx, double cy);

enum class arrow_dir { main_left, main_right, page_left, page_right };

class shop_arrow : public ui::button {
  protected:
    void action() override;

  public:
    arrow_dir dir = arrow_dir::page_right;
};

// Opens the shop on the screen of the shop page: the controller at the screen's centre. Without
// a page (tests), on a screen of its own at (x, y).
upgrade& open_shop(game& g, ui::screen& page);
upgrade& open_shop(game& g, double x, double y);

}  // namespace borvash::shop
