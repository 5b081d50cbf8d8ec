/*
 * Draws the shop's panel, rows, buttons, mystery box and prize pictures as SVG strings. Small
 * shape helpers take a position and a size, so the same crate, coin heap or prize appears both as
 * a picture of its own and inside larger ones such as the prize list. The table near the end gives
 * each picture its name, frame count, size and origin. add_shop_images registers the table, then
 * narrows the press area of the tall row, then adds the icons, so one call sets up the whole shop.
 */
#include "art/images/shop_images.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "art/images/ui_draw.h"
#include "art/palette.h"

namespace art {

namespace {

constexpr colour card = rgb(0xfffaf0);
constexpr colour card_edge = rgb(0xd9a860);
constexpr colour box_red = rgb(0xd8365a);
constexpr colour box_band = rgb(0xffc93c);
constexpr colour grey = rgb(0x9a9aa4);

std::string panel(int) {
    svg s(600, 400);
    ui::panel_body(s, 0, 0, 600, 400);
    ui::panel_header(s, 84, 18, 432, 40);
    return s.str();
}

// A row's card: cream with a warm rim; highlighted (equipped, switched on) it glows gold.
void row_card(svg& s, double w, double h, bool lit) {
    // The lit flag changes the rim, both gradient ends and the outline's width, but not the
    // geometry, so a row can switch state without its contents moving.
    const colour rim = lit ? gold : card_edge;
    // The soft shadow lies 4 units lower than the card drawn next, so a strip of it shows beneath.
    s.rect(4, 6, w - 8, h - 8, with_opacity(fill(ink), 0.25), 16);
    const std::string grad = s.linear(0, 2, 0, h - 4,
                                      {{0, (lit ? gold.shade(1.45) : card).shade(1.02)},
                                       {1, (lit ? gold.shade(1.15) : card).shade(0.92)}});
    s.rect(2, 2, w - 4, h - 8, {grad, rim.shade(0.75).hex(), lit ? 4.0 : 2.5, 1}, 16);
    s.rect(16, 6, w - 32, 7, with_opacity(fill(highlight), 0.55), 4);
}

std::string row(int frame) {
    svg s(500, 92);
    row_card(s, 500, 92, frame == 1);
    s.rect(14, 10, 72, 70, with_opacity(fill(card_edge), 0.25), 14);  // the icon's seat
    return s.str();
}

// A row without an article: fillers and the desktop's notice.
std::string row_plain(int) {
    svg s(500, 92);
    row_card(s, 500, 92, false);
    return s.str();
}

// Five frames: the level reached, as four pips beside the name.
std::string row_level(int frame) {
    svg s(500, 92);
    // The row glows only at frame 4, when all four pips are filled.
    row_card(s, 500, 92, frame == 4);
    s.rect(14, 10, 72, 70, with_opacity(fill(card_edge), 0.25), 14);
    for (int i = 0; i < 4; ++i) {
        // Frame is the number of levels reached: frame 2 fills pips 0 and 1 and leaves 2 and 3
        // pale, and frame 0 fills none.
        const bool got = i < frame;
        // Pips are 28 wide with a step of 34, so they start at x 100, 134, 168 and 202 with gaps
        // of 6.
        s.rect(100 + i * 34, 58, 28, 14, fill_ink(got ? ui_button : card.shade(0.85), 1.5), 6);
        if (got) s.rect(104 + i * 34, 60, 20, 4, with_opacity(fill(highlight), 0.6), 2);
    }
    return s.str();
}

std::string tall(int) {
    svg s(500, 288);
    row_card(s, 500, 288, false);
    return s.str();
}

std::string buy_button(int frame) {
    svg s(140, 56);
    // Both frames share colour and size; they differ only in the flag passed to button_body.
    ui::button_body(s, 0, 0, 140, 56, {ui_button, 14, 5}, frame == 1);
    return s.str();
}

// Frame 0 while the prize list is open, 1 while closed.
std::string info_button(int frame) {
    svg s(460, 84);
    const colour base = frame == 1 ? rgb(0x7ac8ff) : rgb(0x5aa8e8);
    ui::button_body(s, 0, 0, 460, 84, {base, 18, 6}, false);
    return s.str();
}

std::string video_button(int frame) {
    svg s(380, 64);
    // Frame 1 turns the button grey; any other frame is gold.
    ui::button_body(s, 0, 0, 380, 64, {frame == 1 ? grey : gold, 16, 6}, false);
    return s.str();
}

// The mystery box: a red crate with a gold band and a question mark.
void box_front_shape(svg& s, double x, double y, double w, double h) {
    const std::string grad = s.linear(
        x, y, x + w, y + h, {{0, box_red.shade(1.3)}, {0.6, box_red}, {1, box_red.shade(0.7)}});
    s.rect(x, y, w, h, fill_url(grad), 8);
    // The band takes 18% of the width, and starting at the middle minus 9% centres it for any box
    // size.
    s.rect(x + w / 2 - w * 0.09, y, w * 0.18, h, fill_ink(box_band, 1.5));
    s.rect(x + 6, y + 5, w * 0.3, 5, with_opacity(fill(highlight), 0.5), 3);
}

void box_lid_shape(svg& s, double x, double y, double w, double h) {
    const std::string grad =
        s.linear(x, y, x, y + h, {{0, box_red.shade(1.35)}, {1, box_red.shade(0.85)}});
    s.rect(x, y, w, h, fill_url(grad), 8);
    // The band follows the lid's own width, so on a lid wider than its box it also comes out
    // slightly wider than the band below.
    s.rect(x + w / 2 - w * 0.09, y, w * 0.18, h, fill_ink(box_band, 1.5));
    s.rect(x + 8, y + 4, w * 0.35, 4, with_opacity(fill(highlight), 0.55), 2);
}

// Builds the closed crate from its centre and width; every measure but the least glyph outline
// scales with w. For w 96 at (56, 50), the front runs from y 27.4 to 86 and the lid from y 14 to
// 37, so the lid overlaps the front by about 9.6. The lid must therefore be drawn second.
void whole_box(svg& s, double cx, double cy, double w) {
    const double h = w * 0.75;
    box_front_shape(s, cx - w / 2, cy - h / 2 + w * 0.14, w, h - w * 0.14);
    box_lid_shape(s, cx - w * 0.55, cy - h / 2, w * 1.1, w * 0.24);
    // The last argument scales with the box but never drops under 1.5: a width of 96 gives 2.88,
    // while 20 would give only 0.6 and gets 1.5.
    ui::glyph_text(s, "?", cx, cy + w * 0.18, w * 0.34, highlight, std::max(1.5, w * 0.03));
}

std::string box_big(int) {
    svg s(112, 96);
    whole_box(s, 56, 50, 96);
    return s.str();
}

std::string box_small(int) {
    svg s(24, 24);
    // The lid is 1.1 times the width, so 20 gives 22 and just fits the 24 wide picture.
    whole_box(s, 12, 13, 20);
    return s.str();
}

// The opening show's box in three parts: the dark inside, the front and the lid.
std::string mystery_back(int) {
    svg s(160, 120);
    s.rect(6, 4, 148, 110, fill_ink(box_red.shade(0.45)), 8);
    s.rect(16, 10, 128, 30, with_opacity(fill(ink), 0.5), 6);
    return s.str();
}

std::string mystery_front(int) {
    svg s(160, 120);
    // The front begins at y 36 and leaves the upper part of the back visible. Both pictures have
    // the same size and origin, so they line up when placed at one point.
    box_front_shape(s, 4, 36, 152, 80);
    ui::glyph_text(s, "?", 80, 78, 40, highlight, 3);
    return s.str();
}

std::string mystery_lid(int) {
    svg s(176, 48);
    // The lid's origin, y 64, lies below its own 48 high picture. Placed at the same point as the
    // front, it spans 58 to 20 units above that point, while the front starts 24 above, so the two
    // overlap by 4.
    box_lid_shape(s, 3, 6, 170, 38);
    s.rect(70, 0, 36, 10, fill_ink(box_band, 1.5), 4);  // the bow's knot
    return s.str();
}

// Offsets are in coin radii and by is the ground line under the first coin. A pile uses the first
// entries of the table: 3 make a row, 6 a pyramid, 10 a wider heap. The count must not exceed 10,
// since the index is not checked; zero draws nothing.
void coin_pile(svg& s, double cx, double by, int coins, double r) {
    static constexpr std::array<std::pair<double, double>, 10> at = {{{0, 0},
                                                                      {-1.6, 0.1},
                                                                      {1.6, 0.1},
                                                                      {-0.8, -1.1},
                                                                      {0.8, -1.1},
                                                                      {0, -2.2},
                                                                      {-2.5, 0.3},
                                                                      {2.5, 0.3},
                                                                      {-1.7, -1.2},
                                                                      {1.7, -1.2}}};
    // Runs backwards so that the first coin, front and centre, is painted last and lies on top.
    for (int i = coins - 1; i >= 0; --i)
        ui::coin(s, cx + at[static_cast<std::size_t>(i)].first * r,
                 by - r + at[static_cast<std::size_t>(i)].second * r, r, 1);
}

// Nothing, small coins, big coins, the jackpot.
void prize_picture(svg& s, int frame, double cx, double cy, double size) {
    // The figures below are laid out for a size of 128. The prize list passes 88, so k is 0.6875
    // and a coin radius of 17 becomes about 11.7.
    const double k = size / 128;
    switch (frame) {
        case 0:
            s.ellipse(cx, cy + 34 * k, 40 * k, 10 * k, with_opacity(fill(ink), 0.25));
            for (int i = 0; i < 3; ++i)
                s.circle(cx - 24 * k + i * 24 * k, cy + 10 * k - (i % 2) * 14 * k, 7 * k,
                         fill_ink(rgb(0xd8d0c4), 1.5));
            ui::glyph_text(s, "?", cx, cy - 26 * k, 40 * k, grey, 2);
            break;
        case 1:
            coin_pile(s, cx, cy + 40 * k, 6, 17 * k);
            break;
        case 2:
            coin_pile(s, cx, cy + 44 * k, 10, 17 * k);
            ui::star(s, cx + 40 * k, cy - 36 * k, 12 * k, gold);
            break;
        default:
            // The translucent burst goes first, so the coins and the star stand out against it.
            s.polygon(ui::star_points(cx, cy, 62 * k, 40 * k, 12), with_opacity(fill(gold), 0.45));
            coin_pile(s, cx, cy + 44 * k, 10, 18 * k);
            ui::star(s, cx, cy - 44 * k, 16 * k, gold);
            ui::glyph_text(s, "!", cx + 44 * k, cy - 30 * k, 30 * k, blood_red, 2);
            break;
    }
}

std::string prizes(int frame) {
    svg s(128, 128);
    prize_picture(s, frame, 64, 64, 128);
    return s.str();
}

// The prize list: the four pictures on a card that covers the box's row.
std::string prize_list(int) {
    svg s(480, 272);
    ui::panel_body(s, 0, 0, 480, 272, 18, 8);
    // Seats are centred on x 72, 184, 296 and 408. Seats 0 and 1 show prize frames 1 and 2, and
    // seat 3 shows frame 3; frame 0, the empty prize, is not listed.
    for (int i = 0; i < 4; ++i) {
        const double cx = 240 + (i - 1.5) * 112, cy = 100;
        s.rect(cx - 48, cy - 54, 96, 96, with_opacity(fill(card_edge), 0.25), 14);
        // The third seat shows worms; the shop draws their heads on it.
        if (i != 2) prize_picture(s, i == 3 ? 3 : i + 1, cx, cy - 6, 88);
    }
    return s.str();
}

// Today's three video prizes: coins, coins, a box; the taken ones are ticked.
std::string daily_prizes(int frame) {
    svg s(200, 56);
    for (int i = 0; i < 3; ++i) {
        const double cx = 34 + i * 66;
        // Frame counts the prizes already taken, 0 to 3, which is why the table lists four frames.
        // Prizes are ticked from left to right.
        const bool taken = i < frame;
        s.rect(cx - 28, 2, 56, 52, fill_ink(taken ? card.shade(0.8) : card, 1.5), 12);
        if (i < 2)
            coin_pile(s, cx, 44, 3, 9);
        else
            whole_box(s, cx, 28, 36);
        if (taken) {
            // The veil has to follow the prize to dim it and precede the tick to leave that
            // bright.
            s.rect(cx - 28, 2, 56, 52, with_opacity(fill(ink), 0.25), 12);
            s.path("M" + num(cx - 12) + " 28L" + num(cx - 2) + " 38L" + num(cx + 14) + " 16",
                   line(ink, 8));
            s.path("M" + num(cx - 12) + " 28L" + num(cx - 2) + " 38L" + num(cx + 14) + " 16",
                   line(ui_button.shade(1.2), 4.5));
        }
    }
    return s.str();
}

constexpr ui::image_def images[] = {
    {"spr_shop_panel", 1, 600, 400, 300, 200, panel},
    {"spr_shop_row", 2, 500, 92, 250, 46, row},
    {"spr_shop_row_level", 5, 500, 92, 250, 46, row_level},
    {"spr_shop_row_plain", 1, 500, 92, 250, 46, row_plain},
    {"spr_shop_tall", 1, 500, 288, 250, 144, tall},
    {"spr_shop_buy", 2, 140, 56, 70, 28, buy_button},
    {"spr_shop_infobutton", 2, 460, 84, 230, 42, info_button},
    {"spr_shop_video_button", 2, 380, 64, 190, 32, video_button},
    {"spr_shop_box", 1, 112, 96, 56, 48, box_big},
    {"spr_shop_box_small", 1, 24, 24, 12, 12, box_small},
    {"spr_shop_prizelist", 1, 480, 272, 240, 230, prize_list},
    {"spr_shop_daily_prizes", 4, 200, 56, 0, 28, daily_prizes},
    {"spr_mystery_back", 1, 160, 120, 80, 60, mystery_back},
    {"spr_mystery_front", 1, 160, 120, 80, 60, mystery_front},
    {"spr_mystery_lid", 1, 176, 48, 88, 64, mystery_lid},  // sits on the front
    {"spr_mystery_prizes", 4, 128, 128, 64, 64, prizes},
};

}  // namespace

void add_shop_images(engine::image_bank& bank) {
    // The table goes in first because the tall row is then looked up by name. Its new mask ends at
    // y 194 of 288, leaving the lowest 94 units to the button.
    ui::add_images(bank, images);
    // The tall rows take presses above the button that stands on their lower part.
    bank.at(bank.find("spr_shop_tall")).mask = {engine::shape_kind::box, 0, 0, 500, 194};
    add_shop_icons(bank);
}

}  // namespace art
