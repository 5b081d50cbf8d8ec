/*
 * Draws the menu panels and the pictures of the power-up offers as SVG text and registers them
 * with an image bank. The frame of powerup_symbols selects both the tile colour and the icon, so
 * the colour array and the switch must keep the same order. The marker is a separate image, meant
 * to lie around one symbol.
 */
#include "art/images/ui_panels.h"

#include <algorithm>
#include <array>
#include <string>

#include "art/images/ui_draw.h"
#include "art/palette.h"

namespace art {

namespace {

std::string panel(int) {
    svg s(560, 360);
    ui::panel_body(s, 0, 0, 560, 360);
    return s.str();
}

std::string powerup_panel(int) {
    svg s(600, 400);
    ui::panel_body(s, 0, 0, 600, 400);
    ui::panel_header(s, 26, 24, 548, 62);
    return s.str();
}

// Tile colours in the order of the offers: health, score, bullets, bombs.
constexpr std::array<colour, 4> offer_tiles = {rgb(0xffc8c8), rgb(0xfff0a8), rgb(0xc8e4ff),
                                               rgb(0xffd8b0)};

std::string powerup_symbols(int frame) {
    // An out-of-range frame falls back to the nearest offer (7 becomes 3), which keeps the index
    // inside offer_tiles.
    const int f = std::clamp(frame, 0, 3);
    const colour tile = offer_tiles[static_cast<std::size_t>(f)];
    svg s(64, 64);
    const std::string grad = s.linear(0, 2, 0, 62, {{0, tile.shade(1.4)}, {1, tile.shade(0.9)}});
    s.rect(2, 2, 60, 60, fill_url(grad), 14);
    s.rect(10, 5, 44, 6, with_opacity(fill(highlight), 0.5), 3);
    switch (f) {
        case 0:
            ui::heart(s, 30, 35, 19, blood_red.shade(1.2));
            ui::glyph_text(s, "+", 49, 16, 18, highlight, 2);
            break;
        case 1:
            ui::star(s, 30, 36, 22, gold);
            ui::glyph_text(s, "+", 49, 16, 18, highlight, 2);
            break;
        case 2:
            ui::shield(s, 28, 36, 1.3);
            s.path("M51 7L57 13M46 5L50 9M55 15L59 19", line(ink, 2));
            ui::bullet(s, 43, 22, 0.8, -135);
            break;
        // After the clamp only 3, the bombs, gets here. The shield is drawn first so that the bomb
        // overlaps it.
        default:
            ui::shield(s, 28, 36, 1.3);
            ui::bomb(s, 45, 22, 0.62);
            break;
    }
    return s.str();
}

// Framed around the selected offer's symbol.
std::string powerup_marker(int) {
    svg s(80, 80);
    // With both images centred on one point, the symbol's tile spans 10 to 70 here. This stroke's
    // inner edge lies at 5 + 4.25 = 9.25, so the frame just clears the tile.
    s.rect(5, 5, 70, 70, line(ink, 8.5), 17);
    s.rect(5, 5, 70, 70, line(gold, 4.5), 17);
    s.rect(14, 3.5, 30, 2, with_opacity(fill(highlight), 0.8), 1);
    for (auto [x, y] : std::array<std::pair<double, double>, 2>{{{70, 9}, {10, 71}}})
        s.polygon(ui::star_points(x, y, 8, 2.5, 4, 0), fill_ink(highlight, 1.2));
    return s.str();
}

constexpr ui::image_def panel_table[] = {
    {"spr_panel", 1, 560, 360, 280, 180, panel},
    {"spr_powerup_panel", 1, 600, 400, 300, 200, powerup_panel},
    {"spr_powerup_symbols", 4, 64, 64, 32, 32, powerup_symbols},
    {"spr_powerup_marker", 1, 80, 80, 40, 40, powerup_marker},
};

}  // namespace

void add_panel_images(engine::image_bank& bank) {
    ui::add_images(bank, panel_table);
}

}  // namespace art
