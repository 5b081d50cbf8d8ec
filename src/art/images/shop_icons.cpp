/*
 * Draws the shop's icons for upgrades, themes, gadgets, minigames and missions, each as an SVG
 * string built for one frame number. Most of them lay a coloured tile first and then stack simple
 * shapes on it, so the order of calls decides what covers what. Theme icons instead paint a small
 * landscape from the theme palettes. The table at the end ties each drawing function to a name, a
 * frame count, a size and an origin, and add_shop_icons hands that table to the bank. The order of
 * the frames is the contract with whoever picks an icon by number.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "art/images/shop_images.h"
#include "art/images/ui_draw.h"
#include "art/palette.h"

namespace art {

namespace {

constexpr colour tile_blue = rgb(0xc8e4ff);
constexpr colour tile_red = rgb(0xffc8c8);
constexpr colour tile_yellow = rgb(0xfff0a8);
constexpr colour tile_green = rgb(0xd4f4c0);
constexpr colour tile_violet = rgb(0xe4d0ff);
constexpr colour tile_orange = rgb(0xffd8b0);
constexpr colour sky_blue = rgb(0x3a8ee8);

// Paints the opaque 60 by 60 background with a margin of 2 in a 64 by 64 icon. It must be the
// first call of an icon, since it would cover whatever was drawn earlier.
void tile(svg& s, colour c) {
    const std::string grad = s.linear(0, 2, 0, 62, {{0, c.shade(1.35)}, {1, c.shade(0.9)}});
    s.rect(2, 2, 60, 60, fill_url(grad), 14);
    s.rect(10, 5, 44, 6, with_opacity(fill(highlight), 0.5), 3);
}

// Joins points into SVG path data: the first point gets M and the later ones L, so (8, 20), (18,
// 20) becomes a move to 8 20 and a line to 18 20. The path is left open, with no closing Z, which
// suits the stroked cracks and springs it is used for. An empty list gives an empty string.
std::string p(std::initializer_list<std::pair<double, double>> pts) {
    std::string d;
    char op = 'M';
    for (auto [x, y] : pts) {
        d += op + num(x) + " " + num(y);
        op = 'L';
    }
    return d;
}

// --- upgrades: health, jump, speed, eggs, combo time, power dash, earthquake, shooting

std::string upgrade_icon(int frame) {
    svg s(64, 64);
    // The case numbers follow the order in the heading above. The eighth upgrade, frame 7, has no
    // case of its own and is drawn by default, as would be a frame out of range.
    switch (frame) {
        case 0:
            tile(s, tile_red);
            ui::heart(s, 32, 34, 20, blood_red.shade(1.2));
            break;
        case 1:
            tile(s, tile_blue);
            // The arrow is symmetric about x 32: the head spans 14 to 50 and the shaft 25 to 39.
            // Moving one point means moving its partner as well.
            s.polygon({{32, 8}, {50, 30}, {39, 30}, {39, 54}, {25, 54}, {25, 30}, {14, 30}},
                      fill_ink(ui_button));
            s.rect(28, 32, 5, 18, with_opacity(fill(highlight), 0.5), 2);
            break;
        case 2:
            tile(s, tile_yellow);
            ui::fat_arrow(s, 38, 32, 16, rgb(0xff8a3a), false);
            // Three speed lines at y 20, 32 and 44, so the middle one is level with the arrow.
            for (int i = 0; i < 3; ++i)
                s.path(p({{8, 20.0 + i * 12}, {18, 20.0 + i * 12}}), line(ink, 3.5));
            break;
        // The braces are required: g is initialised inside the switch, and C++ does not let the
        // jump to a later case pass over an initialisation in the same scope.
        case 3: {
            tile(s, tile_green);
            const std::string g = s.radial(26, 24, 28, {{0, highlight}, {1, rgb(0xf0e0c0)}});
            // The egg is mirrored about x 32, running from y 8 to 56, and is widest at y 38, from
            // x 14 to 50. The high, narrow upper curves give it the pointed top.
            s.path("M32 8C44 8 50 30 50 38C50 50 42 56 32 56C22 56 14 50 14 38C14 30 20 8 32 8Z",
                   fill_url(g));
            s.circle(26, 30, 3, fill(rgb(0xc8a878)));
            s.circle(38, 42, 2.5, fill(rgb(0xc8a878)));
            break;
        }
        case 4:
            tile(s, tile_violet);
            s.circle(32, 34, 20, fill_ink(highlight));
            // Both hands start at the clock's centre (32, 34). They are two subpaths of one
            // string, so a single stroke draws them both.
            s.path("M32 34L32 20M32 34L42 38", line(ink, 3.5));
            ui::glyph_text(s, "x", 50, 14, 16, gold, 1.5);
            break;
        case 5:
            tile(s, tile_orange);
            s.polygon(ui::star_points(32, 34, 24, 11, 8), fill_ink(gold));
            s.circle(32, 34, 8, fill(highlight));
            break;
        case 6:
            tile(s, tile_orange);
            s.rect(6, 38, 52, 18, fill_ink(rgb(0x9b6a3c)), 4);
            // The crack begins on the ground's upper edge at y 38 and goes no deeper than 52,
            // which keeps it inside the block that ends at 56.
            s.path(p({{12, 38}, {20, 46}, {26, 40}, {34, 52}, {40, 42}, {50, 50}}), line(ink, 3));
            s.path("M14 30Q20 22 26 30M30 24Q36 14 42 24M44 30Q48 24 52 30", line(ink, 2.5));
            break;
        default:
            tile(s, tile_blue);
            ui::bullet(s, 32, 33, 1.3, 45);
            break;
    }
    return s.str();
}

// --- themes: a small landscape in each theme's colours; the last is a random mix

void landscape(svg& s, const theme_palette& t, double x0, double w) {
    // The strip is described by x0 and w alone, while its heights are fixed, so neighbouring
    // strips always line up. The gradient runs over the same 4 to 44 span as the sky rectangle
    // that uses it.
    const std::string sky = s.linear(0, 4, 0, 44, {{0, t.sky_top}, {1, t.sky_bottom}});
    s.rect(x0, 4, w, 56, fill(t.sky_top));
    // The paint is written out with a stroke of "none" so that strips set side by side show no
    // outline between them.
    s.rect(x0, 4, w, 40, {sky, "none", 0, 1});
    // T continues the curve with the control point mirrored through the joint, which turns the
    // rise into a dip. For x0 4 and w 72 the first control is (25.6, 22), the joint (47.2, 40) and
    // the mirrored control (68.8, 58). The shape closes at y 48, below the top of the grass.
    s.path("M" + num(x0) + " 44Q" + num(x0 + w * 0.3) + " 22 " + num(x0 + w * 0.6) + " 40T" +
               num(x0 + w) + " 34L" + num(x0 + w) + " 48L" + num(x0) + " 48Z",
           fill(t.hill_far));
    // Grass starts at y 44 and goes on after the hill, hiding the hill's straight base at 48.
    // Grass and earth then fill the strip down to y 60.
    s.rect(x0, 44, w, 6, fill(t.grass));
    s.rect(x0, 50, w, 10, fill(t.earth));
}

std::string theme_icon(int frame) {
    svg s(80, 64);
    s.rect(2, 2, 76, 60, fill_ink(ink), 12);
    // Frames below theme_count index the palettes directly, so the icon order must equal the
    // palette order. The first frame past them shows the mix.
    if (frame < theme_count) {
        landscape(s, palettes[static_cast<std::size_t>(frame)], 4, 72);
        // The sun is gold except on frame 2, which gets a paler disc.
        s.circle(62, 16, 6, fill(frame == 2 ? rgb(0xfff0c8) : gold));
    } else {
        // Takes palettes 1, 3 and 5, so at least six must exist. The strips start at x 4, 28 and
        // 52, each 24 wide, and together fill the same 4 to 76 span as a single landscape.
        for (int i = 0; i < 3; ++i)
            landscape(s, palettes[static_cast<std::size_t>(i * 2 + 1)], 4 + i * 24, 24);
        ui::glyph_text(s, "?", 40, 30, 30, highlight, 2.5);
    }
    // The frame line goes on last. It is 3 wide and centred on x 3 and 77, so it overlaps the
    // landscape's side edges at 4 and 76.
    s.rect(3, 3, 74, 58, line(ink, 3), 11);
    s.rect(10, 7, 40, 4, with_opacity(fill(highlight), 0.45), 2);
    return s.str();
}

// --- gadgets, in the order of their icon frames

void confetti_bits(svg& s) {
    const std::array<colour, 4> cs = {rgb(0xff5fd2), rgb(0x3fe0b0), gold, sky_blue};
    for (int i = 0; i < 9; ++i) {
        // Scatters the pieces by remainders instead of random numbers, so the picture is the same
        // on every call. For i 3, 51 % 38 is 13 and 69 % 38 is 31, which puts the piece at (27,
        // 45). Remainders stay below 38, so centres stay below 52 on both axes.
        const double x = 14 + (i * 17) % 38, y = 14 + (i * 23) % 38;
        // Each piece turns about its own centre, 40 degrees more than the one before. The group
        // has to be closed within the pass, or the next piece would inherit this rotation.
        s.begin_group("rotate(" + num(i * 40) + " " + num(x) + " " + num(y) + ")");
        s.rect(x - 5, y - 3, 10, 6, fill_ink(cs[static_cast<std::size_t>(i % 4)], 1.2), 1);
        s.end_group();
    }
}

std::string gadget_icon(int frame) {
    svg s(64, 64);
    // Case numbers are the gadgets' icon frames, so inserting a gadget in the middle shifts the
    // pictures of those after it. Frame 13 is drawn by default.
    switch (frame) {
        case 0:  // more blood
            tile(s, tile_red);
            s.path(
                "M24 10C30 22 38 28 38 38C38 46 32 50 26 50C20 50 14 46 14 38C14 28 20 22 24 10Z",
                fill_ink(blood_red));
            s.path(
                "M44 24C47 30 51 33 51 38C51 42 48 44 45 44C42 44 39 42 39 38C39 33 42 30 44 24Z",
                fill_ink(blood_red));
            s.ellipse(21, 36, 3, 5, with_opacity(fill(highlight), 0.5));
            break;
        case 1:  // confetti
            tile(s, tile_violet);
            confetti_bits(s);
            break;
        case 2:  // balloon
            tile(s, tile_blue);
            // The string starts at y 44, exactly where the balloon's ellipse ends (26 + 18), and
            // the knot is then drawn over the joint.
            s.path("M32 44Q30 52 34 58", line(ink, 2));
            s.ellipse(32, 26, 15, 18, fill_ink(rgb(0xe8443a)));
            s.polygon({{28, 44}, {36, 44}, {32, 40}}, fill_ink(rgb(0xe8443a), 1.5));
            s.ellipse(26, 19, 4, 6, with_opacity(fill(highlight), 0.6));
            break;
        case 3:  // gems
            tile(s, tile_green);
            s.polygon({{20, 22}, {44, 22}, {52, 32}, {32, 54}, {12, 32}}, fill_ink(rgb(0x3fd0e0)));
            s.path(p({{12, 32}, {52, 32}}), line(ink, 1.5));
            s.polygon({{22, 24}, {30, 24}, {26, 31}}, with_opacity(fill(highlight), 0.7));
            break;
        case 4:  // wings
            tile(s, tile_blue);
            // One wing per side, mirrored by the sign: the roots are at x 28 and 36 and the tips
            // at x 4 and 60, both within the tile.
            for (int side : {-1, 1}) {
                const double x = 32 + side * 4;
                s.path("M" + num(x) + " 40Q" + num(x + side * 26) + " 36 " + num(x + side * 24) +
                           " 12Q" + num(x + side * 14) + " 26 " + num(x) + " 30Z",
                       fill_ink(highlight));
            }
            break;
        case 5:  // shield
            tile(s, tile_blue);
            ui::shield(s, 32, 33, 1.45);
            break;
        case 6: {  // quorble balls
            // The block gives g its own scope, as for the egg above.
            tile(s, tile_yellow);
            const std::string g = s.radial(26, 26, 24, {{0, rgb(0xffb0e8)}, {1, rgb(0xc03a98)}});
            s.circle(30, 34, 18, fill_url(g));
            s.circle(24, 28, 5, with_opacity(fill(highlight), 0.6));
            s.circle(48, 18, 7, fill_ink(rgb(0x7cff4f)));
            break;
        }
        case 7:  // detector
            tile(s, tile_green);
            s.circle(32, 32, 22, fill_ink(rgb(0x1f4030)));
            s.circle(32, 32, 14, line(rgb(0x7cff4f), 2));
            // The sweep line runs 18 across and 12 up from the centre, about 21.6 long, so it ends
            // just inside the dial's radius of 22.
            s.path("M32 32L50 20", line(rgb(0x7cff4f), 3));
            s.circle(40, 40, 3.5, fill(gold));
            break;
        case 8:  // raw materials
            tile(s, tile_orange);
            s.polygon({{10, 50}, {18, 30}, {34, 24}, {46, 34}, {54, 50}}, fill_ink(rgb(0x8a8078)));
            s.polygon({{22, 38}, {28, 30}, {32, 40}}, fill_ink(gold, 1.5));
            s.polygon({{36, 44}, {42, 36}, {46, 46}}, fill_ink(rgb(0x3fd0e0), 1.5));
            break;
        case 9:  // more mystery boxes
            tile(s, tile_violet);
            s.rect(14, 26, 36, 28, fill_ink(rgb(0xd8365a)), 5);
            s.rect(12, 20, 40, 10, fill_ink(rgb(0xe84a6e)), 4);
            // The band comes after both box and lid because it crosses the two, from the lid's top
            // at y 20 to the box's bottom at 54.
            s.rect(29, 20, 6, 34, fill_ink(gold, 1.5));
            ui::glyph_text(s, "+", 50, 14, 16, ui_button, 1.5);
            break;
        case 10:  // rockets
            tile(s, tile_orange);
            // The rocket is laid out level, pointing right, and the group tilts it nose up by 40
            // degrees about the tile's centre. The tile was drawn before the group opened and
            // stays upright.
            s.begin_group("rotate(-40 32 32)");
            s.rect(16, 26, 30, 12, fill_ink(rgb(0xd0d8e0)), 5);
            s.polygon({{46, 26}, {56, 32}, {46, 38}}, fill_ink(blood_red));
            s.polygon({{16, 26}, {10, 20}, {20, 26}}, fill_ink(blood_red, 1.5));
            s.polygon({{16, 38}, {10, 44}, {20, 38}}, fill_ink(blood_red, 1.5));
            s.polygon({{10, 29}, {2, 32}, {10, 35}}, fill(gold));
            s.end_group();
            break;
        case 11:  // power jumps
            tile(s, tile_green);
            s.rect(10, 46, 44, 10, fill_ink(rgb(0x505860)), 3);
            // The same path is stroked twice: ink at 4.5, then metal at 2.5, which leaves a rim of
            // 1 on each side. Both point lists must stay identical.
            s.path(p({{18, 46}, {46, 40}, {18, 34}, {46, 28}}), line(ink, 4.5));
            s.path(p({{18, 46}, {46, 40}, {18, 34}, {46, 28}}), line(rgb(0xb8c4cc), 2.5));
            s.rect(12, 22, 40, 6, fill_ink(ui_button, 1.5), 3);
            s.polygon({{32, 4}, {40, 14}, {24, 14}}, fill_ink(gold, 1.5));
            break;
        case 12:  // extra bullets
            tile(s, tile_blue);
            // A fan of three: i -1, 0 and 1 give x 18, 32 and 46, y 32, 34 and 32, and a last
            // argument of -17, 0 and 17.
            for (int i = -1; i <= 1; ++i)
                ui::bullet(s, 32 + i * 14, 34 - std::abs(i) * 2, 0.8, 17 * i);
            break;
        default:  // destruction
            tile(s, tile_orange);
            s.polygon({{12, 54}, {12, 30}, {24, 18}, {36, 30}, {36, 54}}, fill_ink(rgb(0xc8bca8)));
            s.path(p({{20, 54}, {26, 40}, {22, 32}, {28, 24}}), line(ink, 2));
            s.polygon({{40, 54}, {44, 40}, {52, 42}, {54, 54}}, fill_ink(rgb(0x8a8078)));
            s.circle(46, 18, 7, with_opacity(fill(rgb(0x6a6260)), 0.7));
            s.circle(40, 12, 5, with_opacity(fill(rgb(0x6a6260)), 0.5));
            break;
    }
    return s.str();
}

// --- minigames: the turning snake, the flappy bird, falling blocks, the slot machine

std::string minigame_icon(int frame) {
    svg s(64, 64);
    switch (frame) {
        case 0:
            tile(s, tile_green);
            // An outlined tube made of two strokes of one path: 11 wide in ink, then 7 in green,
            // leaving a rim of 2 on each side. The head is placed near the path's end at (36, 46).
            s.path("M14 48Q14 20 32 18Q50 16 50 34Q50 48 36 46", line(ink, 11));
            s.path("M14 48Q14 20 32 18Q50 16 50 34Q50 48 36 46", line(ui_button, 7));
            s.circle(34, 46, 6, fill_ink(ui_button));
            s.circle(32, 44, 1.8, fill(ink));
            break;
        case 1:
            tile(s, tile_blue);
            s.rect(46, 2, 14, 20, fill_ink(ui_button), 2);
            s.rect(46, 42, 14, 20, fill_ink(ui_button), 2);
            s.ellipse(28, 32, 13, 11, fill_ink(gold));
            s.ellipse(22, 35, 7, 4, fill_ink(highlight, 1.5));
            s.circle(33, 28, 3.5, fill_ink(highlight, 1.2));
            s.polygon({{40, 32}, {48, 34}, {40, 37}}, fill_ink(rgb(0xff8a3a), 1.5));
            break;
        case 2:
            tile(s, tile_violet);
            s.rect(10, 10, 16, 16, fill_ink(rgb(0xff5fd2)), 3);
            s.rect(38, 20, 16, 16, fill_ink(sky_blue), 3);
            s.rect(16, 40, 16, 16, fill_ink(gold), 3);
            s.circle(46, 50, 6, fill_ink(highlight));
            break;
        default:
            tile(s, tile_yellow);
            s.rect(8, 14, 48, 40, fill_ink(rgb(0xd8365a)), 6);
            // Reels start at x 12, 26.5 and 41. The digit's x is the reel's start plus 6, half its
            // width of 12, so a change to the step of 14.5 must be made in both lines.
            for (int i = 0; i < 3; ++i) {
                s.rect(12 + i * 14.5, 22, 12, 24, fill_ink(highlight, 1.5), 2);
                ui::glyph_text(s, "7", 18 + i * 14.5, 34, 14, blood_red, 1);
            }
            s.rect(56, 18, 5, 22, fill_ink(rgb(0x505860), 1.5), 2);
            s.circle(58.5, 16, 4, fill_ink(blood_red, 1.5));
            break;
    }
    return s.str();
}

// --- missions: people eaten, cars destroyed

std::string mission_icon(int frame) {
    svg s(64, 64);
    // Only frame 0 is the person; any other value gives the car, here and in the branch below.
    tile(s, frame == 0 ? tile_red : tile_orange);
    if (frame == 0) {
        s.circle(32, 20, 9, fill_ink(skin_mid));
        s.path("M18 54Q18 32 32 32Q46 32 46 54Z", fill_ink(rgb(0x3a8ee8)));
    } else {
        s.rect(8, 30, 48, 16, fill_ink(rgb(0xe8443a)), 5);
        s.polygon({{16, 30}, {22, 20}, {40, 20}, {48, 30}}, fill_ink(rgb(0xe8443a)));
        s.rect(24, 22, 14, 7, fill(rgb(0xc9f0ff)), 2);
        // The wheels come last so that they overlap the body's lower edge at y 46.
        s.circle(18, 48, 6, fill_ink(rgb(0x3a3440)));
        s.circle(46, 48, 6, fill_ink(rgb(0x3a3440)));
    }
    return s.str();
}

// Each row gives name, frame count, width, height, origin and drawing function; the origins are
// the centres. The count has to match the function's cases: a larger one would silently repeat the
// default picture, a smaller one would leave the last pictures unused.
constexpr ui::image_def icons[] = {
    {"spr_shop_icon_upgrade", 8, 64, 64, 32, 32, upgrade_icon},
    {"spr_shop_icon_theme", 7, 80, 64, 40, 32, theme_icon},
    {"spr_shop_icon_gadget", 14, 64, 64, 32, 32, gadget_icon},
    {"spr_shop_icon_minigame", 4, 64, 64, 32, 32, minigame_icon},
    {"spr_shop_icon_mission", 2, 64, 64, 32, 32, mission_icon},
};

}  // namespace

void add_shop_icons(engine::image_bank& bank) {
    ui::add_images(bank, icons);
}

}  // namespace art
