#include "art/images/screens_images.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "art/images/ui_draw.h"
#include "art/palette.h"

namespace art {

namespace {

constexpr double page_w = 620, page_h = 440;

// How one theme's newspaper is printed.
struct paper_look {
    colour paper, paper_edge;
    colour masthead, masthead_letters;
    colour filler;       // the grey lines that stand for small print
    colour picture_sky;  // the photo of the worm
    colour ground;
    colour worm;
    bool glyph_headline;  // the page prints its own headline in its own letters
};

constexpr paper_look basic_look = {rgb(0xf6f1e3), rgb(0xd9cfb4), rgb(0x2a1d1a),
                                   rgb(0xf6f1e3), rgb(0x9c948a), rgb(0x9fdcff),
                                   rgb(0x6bc43a), rgb(0xe07a8a), false};
constexpr paper_look alien_look = {rgb(0x2e1a4e), rgb(0x1c0f33), rgb(0x7cff4f),
                                   rgb(0x2e1a4e), rgb(0x6a52a0), rgb(0x8a4fd0),
                                   rgb(0x3fe0b0), rgb(0xff5fd2), true};
constexpr paper_look halloween_look = {rgb(0x2a1c16), rgb(0x140c08), rgb(0xff7a1a),
                                       rgb(0x2a1c16), rgb(0x6a5040), rgb(0xf08a3c),
                                       rgb(0x5a7a2a), rgb(0x9be04a), true};
constexpr paper_look desert_look = {rgb(0xf3dfb0), rgb(0xd8b878), rgb(0xd0542e),
                                    rgb(0xfff0c8), rgb(0xb08a5a), rgb(0xbfe4f8),
                                    rgb(0xf2cf7c), rgb(0xc86a4a), false};

// Small print: rows of rounded bars with ragged ends.
void filler_lines(svg& s, double x, double y, double w, int rows, colour c) {
    for (int i = 0; i < rows; ++i) {
        const double len = (i % 4 == 3) ? w * 0.55 : w * (0.86 + 0.14 * ((i * 7) % 3) / 2.0);
        s.rect(x, y + i * 11, len, 5, with_opacity(fill(c), 0.8), 2.5);
    }
}

// Letters of an unknown alphabet: loops and hooks in a row, used for the alien and spooky
// headlines the game itself does not write.
void glyph_row(svg& s, double x, double y, double w, double h, colour c, int seed) {
    const int n = static_cast<int>(w / (h * 0.8));
    std::string d;
    for (int i = 0; i < n; ++i) {
        if ((i * 5 + seed) % 7 == 3) continue;  // word gaps
        const double gx = x + i * h * 0.8, k = ((i * 3 + seed) % 4);
        const double top = y, mid = y + h / 2, bot = y + h;
        const std::array<std::string, 4> shapes = {
            "M" + std::to_string(gx) + " " + std::to_string(bot) + "L" +
                std::to_string(gx + h * 0.3) + " " + std::to_string(top) + "L" +
                std::to_string(gx + h * 0.6) + " " + std::to_string(bot),
            "M" + std::to_string(gx + h * 0.55) + " " + std::to_string(top) + "Q" +
                std::to_string(gx - h * 0.2) + " " + std::to_string(mid) + " " +
                std::to_string(gx + h * 0.55) + " " + std::to_string(bot),
            "M" + std::to_string(gx) + " " + std::to_string(top) + "L" +
                std::to_string(gx + h * 0.6) + " " + std::to_string(top) + "M" +
                std::to_string(gx + h * 0.3) + " " + std::to_string(top) + "L" +
                std::to_string(gx + h * 0.3) + " " + std::to_string(bot),
            "M" + std::to_string(gx) + " " + std::to_string(mid) + "Q" +
                std::to_string(gx + h * 0.3) + " " + std::to_string(top - h * 0.3) + " " +
                std::to_string(gx + h * 0.6) + " " + std::to_string(mid) + "L" +
                std::to_string(gx + h * 0.3) + " " + std::to_string(bot),
        };
        d += shapes[static_cast<std::size_t>(k)];
    }
    s.path(d, line(ink, h * 0.32));
    s.path(d, line(c, h * 0.16));
}

// The photo: the worm bursting out of the ground with a car flying off.
void worm_photo(svg& s, double x, double y, double w, double h, const paper_look& p) {
    const std::string sky =
        s.linear(0, y, 0, y + h, {{0, p.picture_sky.shade(0.85)}, {1, p.picture_sky.shade(1.3)}});
    s.rect(x, y, w, h, fill_url(sky, 3));
    const double gy = y + h * 0.72;
    const std::string soil = s.linear(0, gy, 0, y + h, {{0, p.ground}, {1, p.ground.shade(0.55)}});
    s.rect(x + 1.5, gy, w - 3, y + h - gy - 1.5, fill(p.ground.shade(0.6)));
    s.path("M" + std::to_string(x + 1.5) + " " + std::to_string(gy) + "Q" +
               std::to_string(x + w * 0.25) + " " + std::to_string(gy - 8) + " " +
               std::to_string(x + w * 0.5) + " " + std::to_string(gy) + "T" +
               std::to_string(x + w - 1.5) + " " + std::to_string(gy) + "L" +
               std::to_string(x + w - 1.5) + " " + std::to_string(y + h - 1.5) + "L" +
               std::to_string(x + 1.5) + " " + std::to_string(y + h - 1.5) + "Z",
           fill_url(soil, 3));
    // The body: a fat arc of segments out of the ground, head up and open.
    const double bx = x + w * 0.42, by = gy + 6;
    for (int i = 7; i >= 0; --i) {
        const double t = i / 7.0;
        const double a = std::numbers::pi * (1 - t * 0.62);
        const double cx = bx + std::cos(a) * w * 0.22 + w * 0.1;
        const double cy = by - std::sin(a) * h * 0.5;
        const double r = 20 - i * 0.8;
        s.circle(cx, cy, r, fill_ink(i % 2 ? p.worm : p.worm.shade(0.86), 3));
        s.ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.18,
                  with_opacity(fill(highlight), 0.5));
    }
    const double hx = bx + std::cos(std::numbers::pi * 0.38) * w * 0.22 + w * 0.1;
    const double hy = by - std::sin(std::numbers::pi * 0.38) * h * 0.5;
    s.path("M" + std::to_string(hx - 4) + " " + std::to_string(hy - 14) + "L" +
               std::to_string(hx + 34) + " " + std::to_string(hy - 30) + "L" +
               std::to_string(hx + 14) + " " + std::to_string(hy + 2) + "Z",
           fill_ink(rgb(0x7a1020), 3));
    for (int i = 0; i < 3; ++i)
        s.polygon({{hx + 6 + i * 9, hy - 18 - i * 3.5},
                   {hx + 10 + i * 9, hy - 12 - i * 3.5},
                   {hx + 13 + i * 9, hy - 21 - i * 3.5}},
                  fill(highlight));
    s.circle(hx - 6, hy - 4, 5, fill_ink(highlight, 1.5));
    s.circle(hx - 5, hy - 4, 2.2, fill(ink));
    // Dirt thrown up and a little car in flight.
    for (int i = 0; i < 6; ++i)
        s.circle(bx - 20 + i * 16, gy - 8 - (i % 3) * 12, 4 + i % 2 * 2,
                 fill_ink(p.ground.shade(0.7), 1.5));
    const double carx = x + w * 0.18, cary = y + h * 0.22;
    s.begin_group("translate(" + std::to_string(carx) + " " + std::to_string(cary) +
                  ") rotate(-28)");
    s.rect(-22, -8, 44, 14, fill_ink(rgb(0xe8443a)), 4);
    s.rect(-12, -16, 22, 10, fill_ink(rgb(0xbfe8ff)), 3);
    s.circle(-12, 7, 5, fill_ink(rgb(0x3a3a3a)));
    s.circle(12, 7, 5, fill_ink(rgb(0x3a3a3a)));
    s.end_group();
}

// The badge of the second frame: the page is read, on to the next screen.
void continue_badge(svg& s, double cx, double cy) {
    s.circle(cx, cy, 24, fill_ink(blood_red.shade(1.1), 3));
    s.circle(cx, cy, 19, line(highlight, 2));
    ui::fat_arrow(s, cx + 1, cy, 12, highlight, false);
}

// The paper's crest between two ruled bands: a worm coiled in a ring, no words to misread.
void masthead_crest(svg& s, double cx, double cy, const paper_look& p) {
    for (double side : {-1.0, 1.0})
        for (int k = 0; k < 3; ++k) {
            const double x0 = cx + side * 34, x1 = cx + side * (196 - k * 36);
            s.rect(std::min(x0, x1), cy - 9 + k * 7, std::fabs(x1 - x0), 3,
                   fill(p.masthead_letters), 1.5);
        }
    s.circle(cx, cy, 17, fill_ink(p.masthead_letters, 2));
    s.circle(cx, cy, 12, fill(p.masthead));
    s.path("M" + std::to_string(cx - 7) + " " + std::to_string(cy + 5) + "Q" +
               std::to_string(cx - 8) + " " + std::to_string(cy - 8) + " " + std::to_string(cx) +
               " " + std::to_string(cy - 6) + "Q" + std::to_string(cx + 8) + " " +
               std::to_string(cy - 4) + " " + std::to_string(cx + 6) + " " + std::to_string(cy + 4),
           line(p.masthead_letters, 4));
    s.circle(cx + 6, cy + 4, 3, fill(p.masthead_letters));
}

std::string newspaper(int frame, const paper_look& p) {
    svg s(page_w, page_h);
    // Shadow, then the sheet with a slightly darker edge.
    s.rect(8, 10, page_w - 10, page_h - 12, with_opacity(fill(ink), 0.3), 6);
    const std::string sheet = s.linear(
        0, 0, page_w, page_h, {{0, p.paper.shade(1.08)}, {0.7, p.paper}, {1, p.paper_edge}});
    s.rect(1.5, 1.5, page_w - 10, page_h - 12, fill_url(sheet, 3), 6);
    // Masthead.
    s.rect(18, 14, page_w - 46, 40, fill_ink(p.masthead, 2), 4);
    if (p.glyph_headline)
        glyph_row(s, 180, 22, 240, 24, p.masthead_letters, 1);
    else
        masthead_crest(s, page_w / 2 - 5, 34, p);
    s.rect(18, 60, page_w - 46, 3, fill(p.masthead));
    s.rect(18, 66, page_w - 46, 1.5, fill(p.masthead));
    // Headline band: empty where the game writes, printed where the page speaks for itself.
    if (p.glyph_headline) {
        glyph_row(s, 40, 80, 530, 30, p.masthead, 2);
        glyph_row(s, 90, 124, 420, 16, p.filler.shade(1.4), 3);
    }
    s.rect(18, 150, page_w - 46, 1.5, fill(p.filler));
    // Left column: the photo and its caption.
    worm_photo(s, 28, 162, 262, 210, p);
    filler_lines(s, 28, 384, 262, 3, p.filler);
    // Right column: small print around the score and the coins.
    s.rect(304, 162, 1.5, 252, fill(p.filler));
    filler_lines(s, 318, 166, 262, 3, p.filler);
    s.rect(318, 196, 262, 78, with_opacity(fill(p.masthead), 0.08), 6);
    filler_lines(s, 318, 284, 262, 2, p.filler);
    s.rect(318, 318, 262, 54, with_opacity(fill(p.masthead), 0.08), 6);
    filler_lines(s, 318, 384, frame == 1 ? 200 : 262, 3, p.filler);
    if (frame == 1) continue_badge(s, 568, 396);
    return s.str();
}

std::string newspaper_basic(int f) {
    return newspaper(f, basic_look);
}
std::string newspaper_alien(int f) {
    return newspaper(f, alien_look);
}
std::string newspaper_halloween(int f) {
    return newspaper(f, halloween_look);
}
std::string newspaper_desert(int f) {
    return newspaper(f, desert_look);
}

// The level screen's panel: a heading band and the trough the experience bar fills.
std::string level_panel(int) {
    svg s(440, 340);
    ui::panel_body(s, 0, 0, 440, 340);
    ui::panel_header(s, 26, 20, 388, 46);
    s.rect(56, 214, 328, 32, fill_ink(rgb(0x6e4526).shade(0.8), 3), 10);
    s.rect(62, 219, 316, 6, with_opacity(fill(ink), 0.35), 3);
    return s.str();
}

// Drawn from its left edge, so a part of it is a shorter bar.
std::string level_bar(int) {
    svg s(320, 24);
    const std::string g =
        s.linear(0, 0, 0, 24, {{0, rgb(0x9be86a)}, {0.55, rgb(0x58c83c)}, {1, rgb(0x2f8a22)}});
    s.rect(0, 0, 320, 24, fill_url(g, 0), 8);
    s.rect(6, 4, 308, 5, with_opacity(fill(highlight), 0.45), 2.5);
    return s.str();
}

// A paper strip turning over: white so the game's colour shows through.
std::string confetti(int frame) {
    svg s(16, 12);
    const double squash = std::fabs(std::cos(frame * std::numbers::pi / 4));
    const double h = 2 + 8 * squash;
    s.rect(2, 6 - h / 2, 12, h, fill_ink(highlight.shade(0.95), 1), 1.5);
    if (squash > 0.4) s.rect(3.5, 6 - h / 2 + 1, 5, 1.5, fill(highlight), 0.75);
    return s.str();
}

constexpr ui::image_def screens_table[] = {
    {"spr_newspaper_basic_page", 2, page_w, page_h, page_w / 2, page_h / 2, newspaper_basic},
    {"spr_newspaper_alien_page", 2, page_w, page_h, page_w / 2, page_h / 2, newspaper_alien},
    {"spr_newspaper_halloween_page", 2, page_w, page_h, page_w / 2, page_h / 2,
     newspaper_halloween},
    {"spr_newspaper_desert_page", 2, page_w, page_h, page_w / 2, page_h / 2, newspaper_desert},
    {"spr_level_panel", 1, 440, 340, 220, 170, level_panel},
    {"spr_level_bar", 1, 320, 24, 0, 0, level_bar},
    {"spr_confetti_big", 4, 16, 12, 8, 6, confetti},
};

}  // namespace

void add_screens_images(engine::image_bank& bank) {
    ui::add_images(bank, screens_table);
}

}  // namespace art
