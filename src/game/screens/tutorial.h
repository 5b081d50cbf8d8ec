#pragma once
// The tutorial panel: 27 pages on the goal, the controls, the abilities and every kind of
// thing in the world, paged by two arrows at its bottom corners. The menu shows it on its own
// page; the first run shows it over the still run.
#include <array>
#include <string_view>

#include "game/core/actor.h"
#include "game/ui/panel.h"
#include "game/ui/screen.h"

namespace borvash {

// One picture of a page: an image by name, or a world role in Basic's look (the pages do not
// follow the selected theme), with an arm or barrel on its pivot.
struct tutorial_figure {
    std::string_view image;  // empty: none
    double frame = 0;
    bool role = false;  // `image` names a theme role
    std::string_view arm = {};
    double arm_frame = 0, arm_dx = 0, arm_dy = 0, arm_angle = 0;
};

struct tutorial_page {
    std::string_view heading, heading_desktop;                // empty desktop: the same
    std::array<tutorial_figure, 2> picture, picture_desktop;  // empty desktop: the same
    std::string_view value;                                   // the value line of the world's pages
    std::string_view text, text_desktop;
};

inline constexpr int tutorial_page_count = 27;
// Pages up to this one centre their text; later ones are left-aligned world pages.
inline constexpr int tutorial_centred_pages = 7;
const std::array<tutorial_page, tutorial_page_count>& tutorial_pages();

// What a page shows on this platform.
std::string_view tutorial_heading(const tutorial_page& p, bool desktop);
std::string_view tutorial_text(const tutorial_page& p, bool desktop);
const std::array<tutorial_figure, 2>& tutorial_picture(const tutorial_page& p, bool desktop);

class tutorial : public ui::panel {
  public:
    double seite = 0;      // page shown, from 0
    double maxseite = 26;  // the last page

    static constexpr double half_w = 260, half_h = 176;

    void create() override;
    void draw() override;

    void page_left();
    void page_right();
    int page() const;  // seite as a safe index

  private:
    void draw_picture(double cx, double cy);
};

// The paging arrows at the panel's bottom corners.
class tutorial_arrow : public ui::button {
  public:
    engine::handle panel = 0;
};
class tutorial_left : public tutorial_arrow {};
class tutorial_right : public tutorial_arrow {};

// The panel with its arrows on a screen, which owns all three.
tutorial& open_tutorial(ui::screen& s, double x, double y);

}  // namespace borvash
