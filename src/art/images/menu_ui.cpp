/*
 * Draws the pictures of the menu's pages and pop-ups as vector markup and registers them with the
 * image bank. Two tables tie a picture's name, frame count, size and origin to a drawing function,
 * which takes a frame number and returns the finished markup; the two functions at the end pass
 * one table each to the bank. Larger scenes, such as the worm, the hopping hero and the phone,
 * draw into an svg owned by the caller, so several pictures can reuse them at their own size.
 * Nothing is remembered between calls. Shapes cover those drawn before them, so the order of calls
 * inside a drawing matters.
 */
#include "art/images/menu_ui.h"

#include <cmath>
#include <numbers>
#include <string>

#include "art/images/ui_draw.h"
#include "art/palette.h"

namespace art {

namespace {

constexpr colour worm_pink = rgb(0xe98a8a);
constexpr colour worm_dark = rgb(0xb85a62);
constexpr colour night = rgb(0x2b3a67);
constexpr colour service_blue = rgb(0x3a8ee8);
constexpr colour lamp_off = rgb(0x6a5a52);
constexpr colour lamp_on = rgb(0x7cff4f);

// A worm's head and neck rising in an arch out of a mound; the face looks right.
void worm_arch(svg& s, double x0, double ground, double k) {
    // Maps the worm's own units, with y pointing up from the ground, to the picture, where y
    // points down. With the logo's 110, 170 and 0.9, P(170, 70) becomes 263, 107.
    const auto P = [&](double x, double y) { return num(x0 + x * k) + " " + num(ground - y * k); };
    const std::string body =
        "M" + P(0, 0) + "C" + P(10, 120) + " " + P(150, 150) + " " + P(170, 70);
    // One curve is stroked three times, each time narrower, so the wider strokes remain as
    // borders: 3 units of ink and 4 of dark pink on either side. The widest has to come first.
    s.path(body, line(ink, 44 * k));
    s.path(body, line(worm_dark, 38 * k));
    s.path(body, line(worm_pink, 30 * k));
    s.path("M" + P(8, 30) + "C" + P(22, 110) + " " + P(120, 136) + " " + P(150, 106),
           with_opacity(line(highlight, 6 * k), 0.55));
    // Rings along the neck.
    for (double t : {0.25, 0.42, 0.58, 0.74}) {
        // These repeat the control points of the body path, because the rings are placed by
        // working out the same cubic curve by hand. Change both together or the rings leave the
        // neck.
        const double bx = 0, by = 0, c1x = 10, c1y = 120, c2x = 150, c2y = 150, ex = 170, ey = 70;
        const double u = 1 - t;
        // The standard cubic Bezier weights. At t = 0.25 the ring lands at about 28, 73 in the
        // worm's units, before scaling.
        const double px =
            u * u * u * bx + 3 * u * u * t * c1x + 3 * u * t * t * c2x + t * t * t * ex;
        const double py =
            u * u * u * by + 3 * u * u * t * c1y + 3 * u * t * t * c2y + t * t * t * ey;
        s.circle(x0 + px * k, ground - py * k, 3 * k, with_opacity(fill(ink), 0.35));
    }
    // Head.
    const double hx = x0 + 176 * k, hy = ground - 62 * k;
    // The head sits 6 units right of the neck's end and 8 below it, so its ellipse hides where the
    // stroke stops.
    s.ellipse(hx, hy, 34 * k, 28 * k, fill_ink(worm_pink, 3 * k));
    s.ellipse(hx - 10 * k, hy - 12 * k, 12 * k, 6 * k, with_opacity(fill(highlight), 0.6));
    s.circle(hx + 6 * k, hy - 8 * k, 8 * k, fill_ink(highlight, 2 * k));
    s.circle(hx + 9 * k, hy - 8 * k, 3.6 * k, fill(ink));
    s.path("M" + num(hx + 8 * k) + " " + num(hy + 8 * k) + "Q" + num(hx + 24 * k) + " " +
               num(hy + 22 * k) + " " + num(hx + 32 * k) + " " + num(hy + 6 * k),
           fill_ink(rgb(0x7a2030), 2.5 * k));
    // Drawn after the mouth so the teeth lie on top of it. Each is a triangle 4 wide and 6 long,
    // hanging from 9 units below the head's centre.
    for (double tx : {14.0, 21.0, 27.0})
        s.polygon({{hx + tx * k, hy + 9 * k},
                   {hx + (tx + 4) * k, hy + 9 * k},
                   {hx + (tx + 2) * k, hy + 15 * k}},
                  fill_ink(highlight, 1 * k));
    // The mound it burst from.
    s.path("M" + num(x0 - 40 * k) + " " + num(ground + 6 * k) + "Q" + num(x0) + " " +
               num(ground - 24 * k) + " " + num(x0 + 40 * k) + " " + num(ground + 6 * k) + "Z",
           fill_ink(rgb(0x9b6a3c), 3 * k));
    // The mound and these crumbs come after the neck and so cover its lower end. The mound peaks
    // about 9 units above the ground line and ends 6 below it.
    for (double cx : {-18.0, 4.0, 22.0})
        s.circle(x0 + cx * k, ground - 2 * k, 4 * k, fill_ink(rgb(0x6e4526), 1.5 * k));
}

// Drawings with a single frame leave the number unnamed; the parameter is there because the table
// holds one kind of function.
std::string logo_game(int) {
    svg s(380, 180);
    // The mound reaches 6 * 0.9 = 5.4 below the ground at 170, so it still fits the height of 180.
    worm_arch(s, 110, 170, 0.9);
    return s.str();
}

// The team's badge: a spade crossed with a little worm on a round plate.
std::string logo_maker(int) {
    svg s(200, 200);
    const std::string plate = s.linear(30, 30, 170, 170, {{0, gold.shade(1.3)}, {1, gold_dark}});
    s.circle(100, 100, 90, fill_url(plate, 4));
    s.circle(100, 100, 74, fill_ink(ui_panel, 3));
    // An open stroke gets its outline by being drawn twice: ink 13 wide, then wood 8 wide, which
    // leaves 2.5 on each side. The worm below does the same with 17 and 11, and crosses over the
    // handle because it comes later.
    s.path("M70 150L128 62", line(ink, 13));
    s.path("M70 150L128 62", line(rgb(0x9b6a3c), 8));
    s.path("M118 56L146 36L152 64L132 78Z", fill_ink(rgb(0xb8c4cc), 3));
    s.path("M52 124C70 100 98 146 124 120C140 104 150 118 150 132", line(ink, 17));
    s.path("M52 124C70 100 98 146 124 120C140 104 150 118 150 132", line(worm_pink, 11));
    s.circle(148, 130, 2.5, fill(ink));
    s.ellipse(72, 60, 22, 10, with_opacity(fill(highlight), 0.5));
    return s.str();
}

std::string icon_leaderboard(int) {
    svg s(44, 44);
    // The lambda gives only the geometry and takes its look from the style it is handed. The three
    // bars all end at y = 38; the middle one is the tallest and carries the star and the 1.
    ui::silhouette([&s](const style& st) {
        s.rect(4, 22, 12, 16, st, 1.5);
        s.rect(16, 12, 12, 26, st, 1.5);
        s.rect(28, 27, 12, 11, st, 1.5);
    });
    ui::star(s, 22, 6.5, 5.5, gold, 1.5);
    ui::glyph_text(s, "1", 22, 24, 9, gold, 1.5);
    return s.str();
}

std::string icon_options(int) {
    svg s(44, 44);
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 32; ++i) {
        const double a = i * std::numbers::pi / 16;
        // Integer division pairs the points, so two neighbours share a radius: 0 and 1 lie at 18,
        // 2 and 3 at 13.5, and so on. The 32 points, 11.25 degrees apart, give eight flat teeth.
        const double r = (i / 2) % 2 == 0 ? 18 : 13.5;
        pts.emplace_back(22 + r * std::cos(a), 22 + r * std::sin(a));
    }
    ui::silhouette([&](const style& st) { s.polygon(pts, st); });
    // Filled in the button's colour so the hub looks like a hole through the wheel.
    s.circle(22, 22, 6, fill_ink(ui_button, 3));
    return s.str();
}

std::string icon_more(int) {
    svg s(44, 44);
    ui::silhouette([&s](const style& st) {
        for (double x : {6.0, 24.0})
            for (double y : {6.0, 24.0})
                s.rect(x, y, 14, 14, st, 3);
    });
    // The game's own badge in the corner.
    s.circle(34, 34, 8, fill_ink(worm_pink, 1.5));
    s.circle(36, 32, 2, fill(ink));
    return s.str();
}

// A bare arrow for the square Back button (an arrow button inside a button reads as two).
std::string icon_back(int) {
    svg s(44, 44);
    ui::fat_arrow(s, 22, 22, 17, highlight, true);
    return s.str();
}

std::string icon_tutorial(int) {
    svg s(44, 44);
    ui::silhouette([&s](const style& st) {
        s.path("M4 10Q13 6 22 11Q31 6 40 10L40 36Q31 32 22 37Q13 32 4 36Z", st);
    });
    // The fold joins the points where both page edges meet at x = 22, and must follow the
    // silhouette to be seen. The two signs stand at 13 and 31, the middles of the pages.
    s.path("M22 11L22 37", line(ink, 2));
    ui::glyph_text(s, "?", 13, 22, 12, ui_button, 1.5);
    ui::glyph_text(s, "!", 31, 22, 12, ui_button, 1.5);
    return s.str();
}

std::string icon_credits(int) {
    svg s(44, 44);
    ui::silhouette([&s](const style& st) { s.polygon(ui::star_points(22, 23, 19, 8, 5), st); });
    ui::heart(s, 22, 24, 6, blood_red.shade(1.2), 1.5);
    return s.str();
}

std::string icon_fullscreen(int) {
    svg s(44, 44);
    ui::silhouette([&s](const style& st) {
        // The four arrows are one shape mirrored about 22: a corner at 18, 5 here appears at 26, 5
        // in the next. A change to one has to be mirrored in the others.
        s.polygon({{5, 5}, {18, 5}, {13, 10}, {19, 16}, {16, 19}, {10, 13}, {5, 18}}, st);
        s.polygon({{39, 5}, {39, 18}, {34, 13}, {28, 19}, {25, 16}, {31, 10}, {26, 5}}, st);
        s.polygon({{5, 39}, {5, 26}, {10, 31}, {16, 25}, {19, 28}, {13, 34}, {18, 39}}, st);
        s.polygon({{39, 39}, {26, 39}, {31, 34}, {25, 28}, {28, 25}, {34, 31}, {39, 26}}, st);
    });
    return s.str();
}

// Frame 0: the arrow keys scheme; frame 1: the analog stick.
std::string icon_gameplay(int frame) {
    svg s(44, 44);
    if (frame == 0) {
        ui::silhouette([&s](const style& st) {
            s.polygon({{3, 22}, {15, 12}, {15, 32}}, st);
            s.polygon({{41, 22}, {29, 12}, {29, 32}}, st);
        });
        s.circle(22, 22, 5, fill_ink(ui_button_dark, 2));
    } else {
        // Reached for any frame other than 0. The ring comes first and the knob on top of it.
        ui::silhouette([&s](const style& st) { s.circle(22, 22, 17, st); });
        s.circle(22, 22, 9, fill_ink(ui_button_dark, 2));
        s.ellipse(19.5, 19, 3.5, 2.2, with_opacity(fill(highlight), 0.7));
    }
    return s.str();
}

// The game service's badge with its status light: off (frame 0) or on (frame 1).
std::string icon_login(int frame) {
    svg s(44, 44);
    const std::string grad =
        s.linear(4, 6, 40, 38, {{0, service_blue.shade(1.3)}, {1, service_blue.shade(0.75)}});
    s.path("M6 16Q6 8 14 8L30 8Q38 8 38 16L40 30Q41 37 34 36L28 30L16 30L10 36Q3 37 4 30Z",
           fill_url(grad, 2.5));
    s.path("M12 19L20 19M16 15L16 23", line(highlight, 3));
    s.circle(28, 17, 2.4, fill(highlight));
    s.circle(32, 21, 2.4, fill(highlight));
    // Only frame 1 lights the lamp; any other number shows it off. The glint below follows the
    // same test.
    s.circle(37, 38, 5, fill_ink(frame == 1 ? lamp_on : lamp_off, 2));
    if (frame == 1) s.circle(35.5, 36.5, 1.6, with_opacity(fill(highlight), 0.8));
    return s.str();
}

std::string icon_achievements(int) {
    svg s(44, 44);
    const std::string cup = s.linear(8, 4, 36, 32, {{0, gold.shade(1.4)}, {1, gold_dark}});
    // Both handles are stroked before the cup, whose body then covers their inner ends. The ink at
    // 5 under the gold at 2.5 leaves an outline of 1.25 per side.
    s.path("M10 9Q2 9 4 17Q6 24 13 24", line(ink, 5));
    s.path("M34 9Q42 9 40 17Q38 24 31 24", line(ink, 5));
    s.path("M10 9Q2 9 4 17Q6 24 13 24", line(gold, 2.5));
    s.path("M34 9Q42 9 40 17Q38 24 31 24", line(gold, 2.5));
    s.path("M10 5L34 5L33 18Q31 30 22 30Q13 30 11 18Z", fill_url(cup, 2.5));
    s.rect(18, 29, 8, 6, fill_ink(gold_dark, 2));
    s.rect(12, 34, 20, 6, fill_ink(rgb(0x8a5a3a), 2), 2);
    s.ellipse(16, 12, 3, 5, with_opacity(fill(highlight), 0.6));
    return s.str();
}

std::string icon_share(int) {
    svg s(44, 44);
    ui::silhouette([&s](const style& st) {
        // A line has no area to fill, so the style's fill colour is used as its stroke. The width
        // depends on whether the style has a stroke of its own: 9 with one, 4 without, so an
        // outlined link is 2.5 wider on each side.
        s.path("M30 10L12 22L30 34", {"none", st.fill, st.stroke_width > 0 ? 9.0 : 4.0, 1});
        s.circle(31, 10, 7, st);
        s.circle(11, 22, 7, st);
        s.circle(31, 34, 7, st);
    });
    return s.str();
}

// A speech bubble for the floating note, its tail pointing down at the pointer.
std::string bubble(int) {
    svg s(300, 56);
    // The body ends at y = 44 and the tail's tip is at 150, 54. The middle of the body is
    // therefore y = 24, not the 28 the table gives as origin.
    s.path(
        "M16 4L284 4Q296 4 296 16L296 32Q296 44 284 44L160 44L150 54L140 44L16 44Q4 44 4 "
        "32L4 16Q4 4 16 4Z",
        fill_ink(ui_panel, 2.5));
    s.rect(16, 8, 150, 4, with_opacity(fill(highlight), 0.7), 2);
    return s.str();
}

std::string changelog_folded(int frame) {
    svg s(220, 80);
    // Frame 1 moves the panel down by 3 and drops the darker slab beneath it, so it looks pushed
    // in. In frame 0 the slab ends at 78 and the panel at 74, which leaves an edge of 4.
    const double sink = frame == 1 ? 3 : 0;
    if (frame == 0) s.rect(2, 8, 216, 70, fill(ui_panel_edge.shade(0.6)), 16);
    ui::panel_body(s, 2, 2 + sink, 216, 72, 16, 6);
    return s.str();
}

std::string changelog_open(int) {
    svg s(220, 300);
    // Shares its top edge at 2, its width and the origin 110, 40 with the folded panel, so
    // swapping the two at one position keeps the top in place and the panel grows downwards.
    ui::panel_body(s, 2, 2, 216, 296, 16, 6);
    ui::panel_header(s, 12, 12, 196, 42);
    for (double y : {96.0, 156.0, 216.0})
        s.path("M20 " + num(y) + "L200 " + num(y), with_opacity(line(ink, 1), 0.25));
    return s.str();
}

std::string ownad_back(int) {
    svg s(204, 204);
    ui::panel_body(s, 2, 2, 200, 200, 18, 7);
    return s.str();
}

// Plindor: a round little hero hopping over hills under a starry night.
void plindor_scene(svg& s, double w, double h, int variant) {
    const std::string sky = s.linear(0, 0, 0, h, {{0, night}, {1, rgb(0x6a5ac8)}});
    s.rect(0, 0, w, h, fill_url(sky, 0), 10);

    for (int i = 0; i < 14; ++i) {
        // Fixed steps wrapped by fmod scatter the stars the same way each time: at w = 180 and
        // variant 0, star 5 gets 185 mod 170 + 5 = 20. The width must be above 10. The variant
        // shifts the pattern so the frames differ.
        const double x = std::fmod(i * 37.0 + variant * 11, w - 10) + 5;
        const double y = std::fmod(i * 23.0 + variant * 7, h * 0.5) + 6;
        s.polygon(ui::star_points(x, y, 3, 1.2, 4, 0), fill(rgb(0xfff6c0)));
    }
    // T mirrors the control point about 0.6 w, 0.8 h, so the hill turns into a dip on the right.
    // The straight lines then close the shape along the bottom edge.
    s.path("M0 " + num(h * 0.78) + "Q" + num(w * 0.3) + " " + num(h * 0.55) + " " + num(w * 0.6) +
               " " + num(h * 0.8) + "T" + num(w) + " " + num(h * 0.7) + "L" + num(w) + " " +
               num(h) + "L0 " + num(h) + "Z",
           fill_ink(rgb(0x3fa860), 2.5));
    // A higher variant moves the hero right and up: at 180 by 92 he goes from 54, 46 for variant 0
    // to about 126, 35 for variant 2. His parts are all sized by h, so he keeps his shape in wider
    // pictures.
    const double hx = w * (0.3 + 0.2 * variant), hy = h * (0.5 - 0.06 * variant);
    s.circle(hx, hy, h * 0.16, fill_ink(rgb(0xffa23c), 2.5));
    s.ellipse(hx - h * 0.05, hy - h * 0.06, h * 0.05, h * 0.03, with_opacity(fill(highlight), 0.6));
    s.circle(hx + h * 0.05, hy - h * 0.02, h * 0.035, fill(ink));
    s.path("M" + num(hx - h * 0.06) + " " + num(hy - h * 0.15) + "L" + num(hx) + " " +
               num(hy - h * 0.3) + "L" + num(hx + h * 0.04) + " " + num(hy - h * 0.15),
           fill_ink(rgb(0xffd84a), 2));
}

// A phone showing the worm, for the desktop's "also on phones" pictures.
void phone_scene(svg& s, double w, double h, bool apple_style) {
    const std::string sky = s.linear(0, 0, 0, h, {{0, rgb(0x5ec8ff)}, {1, rgb(0xc9f0ff)}});
    s.rect(0, 0, w, h, fill_url(sky, 0), 10);
    s.rect(0, h * 0.72, w, h * 0.28, fill(rgb(0x9b6a3c)), 0);
    s.rect(0, h * 0.72, w, h * 0.06, fill(rgb(0x6bc43a)), 0);
    // The phone is sized from the height alone and centred across the width. At 180 by 92 it is
    // about 42 by 79 with its left edge near 69.
    const double pw = h * 0.46, ph = h * 0.86, px = w / 2 - pw / 2, py = h * 0.07;
    s.rect(px, py, pw, ph, fill_ink(apple_style ? rgb(0xd8dce0) : rgb(0x3a3f46), 3), 10);
    s.rect(px + 5, py + 10, pw - 10, ph - 22, fill_ink(rgb(0x5ec8ff), 1.5), 3);
    s.rect(px + 5, py + ph * 0.62, pw - 10, ph * 0.24, fill(rgb(0x9b6a3c)), 0);
    s.path("M" + num(px + pw * 0.2) + " " + num(py + ph * 0.66) + "Q" + num(px + pw * 0.45) + " " +
               num(py + ph * 0.2) + " " + num(px + pw * 0.78) + " " + num(py + ph * 0.42),
           line(worm_pink, 8));
    // The head sits just past the end of the neck's stroke and covers it; the eye follows.
    s.circle(px + pw * 0.8, py + ph * 0.4, 7, fill_ink(worm_pink, 1.5));
    s.circle(px + pw * 0.83, py + ph * 0.38, 1.8, fill(ink));
    // A download arrow beside it.
    const double ax = w * 0.82, ay = h * 0.42;
    // The arrow's place scales with the picture but its size is fixed: 36 wide and 44 tall.
    s.polygon({{ax - 8, ay - 24},
               {ax + 8, ay - 24},
               {ax + 8, ay},
               {ax + 18, ay},
               {ax, ay + 20},
               {ax - 18, ay},
               {ax - 8, ay}},
              fill_ink(ui_button, 2.5));
}

// Promotion pictures 0..7: three of Plindor, share, rating, share, and the two phone stores.
std::string ownad_pictures(int frame) {
    // Must agree with the size in popup_table.
    constexpr double w = 180, h = 92;
    svg s(w, h);
    switch (frame) {
        // The frame doubles as the scene's variant, so these three show successive hops.
        case 0:
        case 1:
        case 2:
            plindor_scene(s, w, h, frame);
            break;
        case 4: {
            const std::string bg = s.linear(0, 0, 0, h, {{0, rgb(0xfff0a8)}, {1, gold}});
            s.rect(0, 0, w, h, fill_url(bg, 0), 10);
            for (int i = 0; i < 5; ++i)
                ui::star(s, 26 + i * 32, 46, 14, gold.shade(1.1), 2);
            break;
        }
        case 6:
        case 7:
            phone_scene(s, w, h, frame == 7);
            break;
        // Also catches any frame outside 0..7. The two share frames are identical.
        default: {  // 3 and 5: share the score
            const std::string bg = s.linear(0, 0, 0, h, {{0, rgb(0x8fd0ff)}, {1, service_blue}});
            s.rect(0, 0, w, h, fill_url(bg, 0), 10);
            ui::star(s, 52, 46, 30, gold, 2.5);
            s.path("M100 62L136 34", line(ink, 10));
            s.path("M100 62L136 34", line(highlight, 5));
            s.polygon({{128, 24}, {152, 22}, {148, 46}}, fill_ink(highlight, 2.5));
            break;
        }
    }
    // Drawn last so the border lies over whatever the scene put at the edge; its corner radius of
    // 10 matches the backgrounds.
    s.rect(1, 1, w - 2, h - 2, line(ink, 2.5), 10);
    return s.str();
}

// The info pop-up's picture: Plindor (frame 0) or the game on phones (frame 1).
std::string info_layers(int frame) {
    constexpr double w = 300, h = 150;
    svg s(w, h);
    // Variant 1 is the middle hop. Any frame other than 0 shows the phone, here with the dark
    // casing.
    if (frame == 0)
        plindor_scene(s, w, h, 1);
    else
        phone_scene(s, w, h, false);
    s.rect(1, 1, w - 2, h - 2, line(ink, 3), 10);
    return s.str();
}

// The share picture: a sky with the worm over a plateau that carries the score.
std::string share_back(int) {
    svg s(480, 360);
    const std::string sky = s.linear(0, 0, 0, 360, {{0, rgb(0x5ec8ff)}, {1, rgb(0xc9f0ff)}});
    s.rect(0, 0, 480, 360, fill_url(sky, 0));
    // Each entry is one cloud: a middle disc with two smaller ones a radius to either side. The
    // first, at 70, 60 with radius 22, gets side discs of 17.6 and 15.4.
    for (auto [x, y, r] : {std::array<double, 3>{70, 60, 22}, {380, 44, 28}, {250, 90, 18}}) {
        s.circle(x, y, r, fill(highlight));
        s.circle(x + r, y + 6, r * 0.8, fill(highlight));
        s.circle(x - r, y + 8, r * 0.7, fill(highlight));
    }
    // Below the mound there is only sky here; the earth comes from share_plateau, a separate
    // picture of the same width.
    worm_arch(s, 120, 190, 0.8);
    return s.str();
}

std::string share_plateau(int) {
    svg s(480, 180);
    const std::string earth = s.linear(0, 0, 0, 180, {{0, rgb(0x9b6a3c)}, {1, rgb(0x4a2d18)}});
    s.path("M0 30Q120 10 240 24T480 20L480 180L0 180Z", fill_url(earth, 3));
    // The upper edge repeats the earth's curve exactly and the lower edge runs back beneath it,
    // making a band 16 to 18 thick. Reshape both paths together or a gap opens.
    s.path("M0 30Q120 10 240 24T480 20L480 38Q360 44 240 40T0 48Z", fill_ink(rgb(0x6bc43a), 3));
    for (auto [x, y, r] : {std::array<double, 3>{60, 90, 9},
                           {180, 130, 6},
                           {330, 100, 11},
                           {420, 150, 7},
                           {250, 160, 5}})
        s.ellipse(x, y, r, r * 0.7, fill_ink(rgb(0x9a958e), 1.5));
    return s.str();
}

// Columns are name, frame count, width, height, origin x and y, and drawing function. Width and
// height have to equal the svg the function opens, and the count has to cover the frames it tells
// apart.
constexpr ui::image_def menu_table[] = {
    {"spr_logo_game", 1, 380, 180, 190, 90, logo_game},
    {"spr_logo_maker", 1, 200, 200, 100, 100, logo_maker},
    {"spr_icon_leaderboard", 1, 44, 44, 22, 22, icon_leaderboard},
    {"spr_icon_options", 1, 44, 44, 22, 22, icon_options},
    {"spr_icon_more", 1, 44, 44, 22, 22, icon_more},
    {"spr_icon_tutorial", 1, 44, 44, 22, 22, icon_tutorial},
    {"spr_icon_back", 1, 44, 44, 22, 22, icon_back},
    {"spr_icon_credits", 1, 44, 44, 22, 22, icon_credits},
    {"spr_icon_fullscreen", 1, 44, 44, 22, 22, icon_fullscreen},
    {"spr_icon_gameplay", 2, 44, 44, 22, 22, icon_gameplay},
    {"spr_icon_login", 2, 44, 44, 22, 22, icon_login},
    {"spr_icon_achievements", 1, 44, 44, 22, 22, icon_achievements},
    {"spr_icon_share", 1, 44, 44, 22, 22, icon_share},
    {"spr_bubble", 1, 300, 56, 150, 28, bubble},
    {"spr_changelog_folded", 2, 220, 80, 110, 40, changelog_folded},
    {"spr_changelog_open", 1, 220, 300, 110, 40, changelog_open},
};

// The share pictures have their origin at 0, 0, so they are placed by the top-left corner; the
// others here use their centre.
constexpr ui::image_def popup_table[] = {
    {"spr_ownad_back", 1, 204, 204, 102, 102, ownad_back},
    {"spr_ownad_pictures", 8, 180, 92, 90, 46, ownad_pictures},
    {"spr_info_layers", 2, 300, 150, 150, 75, info_layers},
    {"spr_share_back", 1, 480, 360, 0, 0, share_back},
    {"spr_share_plateau", 1, 480, 180, 0, 0, share_plateau},
};

}  // namespace

void add_menu_ui_images(engine::image_bank& bank) {
    ui::add_images(bank, menu_table);
}

// A separate call, so the pop-up pictures can be registered apart from those of the menu pages.
void add_menu_popup_images(engine::image_bank& bank) {
    ui::add_images(bank, popup_table);
}

}  // namespace art
