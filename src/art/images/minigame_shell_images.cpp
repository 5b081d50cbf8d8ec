/*
 * Draws the panel and the two button icons of the minigames' result screen as SVG text, and
 * registers them from a table through ui::add_images. The icons get their dark outline by painting
 * the same shapes twice, wide in ink and then narrower in white.
 */
#include "art/images/minigame_shell_images.h"

#include <array>
#include <string>

#include "art/images/ui_draw.h"
#include "art/palette.h"

namespace art {

namespace {

constexpr colour night = rgb(0x2b3a7a);
constexpr colour night_deep = rgb(0x18204a);

// A dark face so the white result lines read over any field; the gold rim matches the coins.
std::string minigame_panel(int) {
    constexpr double w = 340, h = 290, rim = 9, o = 1.5, shadow = 6;
    svg s(w, h);
    s.rect(6, h - 50, w - 12, 50, with_opacity(fill(ink), 0.3), 22);
    // The outline is 3 wide, so an inset of 1.5 keeps it inside the picture; 6 more stay free
    // below for the shadow. That makes 290 - 3 - 6 = 281.
    const double rh = h - 2 * o - shadow;
    const std::string rim_grad =
        s.linear(0, 0, 0, rh, {{0, gold.shade(1.3)}, {0.5, gold}, {1, gold_dark}});
    s.rect(o, o, w - 2 * o, rh, fill_url(rim_grad, 3), 22);
    const double fx = o + rim, fy = o + rim, fw = w - 2 * (o + rim), fh = rh - 2 * rim;
    const std::string face =
        s.linear(fx, fy, fx + fw * 0.4, fy + fh, {{0, night.shade(1.25)}, {1, night_deep}});
    s.rect(fx, fy, fw, fh, {face, gold_dark.shade(0.6).hex(), 2, 1}, 15);
    // The heading band under "Game Over!" and a soft glow behind the coins line.
    s.rect(fx + 12, fy + 10, fw - 24, 58, with_opacity(fill(highlight), 0.08), 16);
    s.ellipse(w / 2, 210, 110, 22, with_opacity(fill(gold), 0.12));
    s.rect(o + 14, o + 2, w - 2 * (o + 14), rim * 0.4, with_opacity(fill(highlight), 0.35), 2);
    for (auto [rx, ry] : std::array<std::pair<double, double>, 4>{
             {{o + 10, o + 10}, {w - o - 10, o + 10}, {o + 10, rh - 8}, {w - o - 10, rh - 8}}})
        s.circle(rx, ry, 2.6, {gold.shade(1.5).hex(), ink.hex(), 1.2, 1});
    return s.str();
}

// Calls shapes twice: the inked pass reaches 2.25 past the edges, and the plain pass covers the
// inside. Shapes drawn in one call share a single outline, with no ink where they overlap.
template <class Shapes>
void silhouette(Shapes shapes) {
    shapes({ink.hex(), ink.hex(), 4.5, 1});
    shapes(fill(highlight));
}

// A round arrow turning clockwise: play again.
std::string icon_restart(int) {
    svg s(44, 44);
    // The path itself runs anticlockwise from the upper right, so the arrowhead sits at its start
    // to make the arrow turn clockwise.
    const char* arc = "M33 15.5A12 12 0 1 0 34 27";
    s.path(arc, line(ink, 9));
    s.path(arc, line(highlight, 4.5));
    silhouette([&s](const style& st) { s.polygon({{27, 8}, {38, 8.5}, {35.5, 19.5}}, st); });
    return s.str();
}

// A little house: back to the menu.
std::string icon_home(int) {
    svg s(44, 44);
    silhouette([&s](const style& st) {
        s.polygon({{22, 6}, {38, 21}, {33, 21}, {33, 37}, {11, 37}, {11, 21}, {6, 21}}, st);
    });
    // The door ends at y 37, level with the walls.
    s.rect(18.5, 26, 7, 11, fill_ink(ui_button_dark, 1.5), 1.5);
    s.rect(29, 9, 4, 7, fill_ink(highlight, 1.5));
    return s.str();
}

constexpr ui::image_def shell_table[] = {
    {"spr_minigame_panel", 1, 340, 290, 170, 145, minigame_panel},
    {"spr_icon_restart", 1, 44, 44, 22, 22, icon_restart},
    {"spr_icon_home", 1, 44, 44, 22, 22, icon_home},
};

}  // namespace

void add_minigame_shell_images(engine::image_bank& bank) {
    ui::add_images(bank, shell_table);
}

}  // namespace art
