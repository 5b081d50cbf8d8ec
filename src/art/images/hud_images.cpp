/*
 * Draws the pictures of the in-game display, such as the health bar's rim, star rating, icons and
 * combo badge, as SVG text and registers them in an image bank. Each function turns a frame number
 * into one complete picture, and single-frame pictures ignore the number. The table at the end
 * joins name, frame count, size and origin to each function, and add_hud_images hands it over. The
 * combo bar and its caps are separate pictures that must match at their seams, so they take their
 * gradient from one helper.
 */
#include "art/images/hud_images.h"

#include <algorithm>
#include <array>
#include <string>

#include "art/images/ui_draw.h"
#include "art/palette.h"

namespace art {

namespace {

constexpr colour bone = rgb(0xf4eddc);

std::string healthbar(int) {
    svg s(200, 32);
    const hud_box b = healthbar_fill;
    // Only the rim is painted: the run's fill shows through the window.
    s.rect(b.x, b.y, b.w, b.h, line(ink, 7), b.h / 2);
    // This lighter stroke follows the same edge as the 7-wide dark one, leaving 1.75 units of dark
    // on each side. Strokes are centred on the edge, so the rim covers 3.5 units of the window all
    // round.
    s.rect(b.x, b.y, b.w, b.h, line(ui_panel_edge, 3.5), b.h / 2);
    s.rect(b.x + 6, b.y + 3, b.w - 12, 3, with_opacity(fill(highlight), 0.3), 1.5);
    ui::heart(s, 17, 16, 14, blood_red.shade(1.2));
    return s.str();
}

std::string hud_pause(int) {
    svg s(48, 48);
    const double top = ui::button_body(s, 2, 2, 44, 44, {ui_button, 12, 4}, false);
    // The bars cover 16 to 21 and 27 to 32, which centres the pair on 24. Their height follows the
    // top that button_body returns.
    for (double x : {16.0, 27.0})
        s.rect(x, top + 9, 5, 20, fill_ink(highlight), 2);
    return s.str();
}

// Six slots, the first `frame` of them lit.
std::string stars(int frame) {
    svg s(156, 28);
    for (int i = 0; i < 6; ++i) {
        // The centres run from 14 to 14 + 5 * 25.6 = 142, so a lit star of radius 12.5 ends at
        // 154.5, inside the width of 156.
        const double cx = 14 + 25.6 * i;
        // Frame 0 lights nothing and frame 6 lights all six, which is why the table lists seven
        // frames.
        if (i < frame) {
            ui::star(s, cx, 15, 12.5, gold);
        } else {
            s.polygon(ui::star_points(cx, 15, 11.5, 5.5, 5),
                      {ink.hex(), highlight.hex(), 1.5, 0.35});
        }
    }
    return s.str();
}

std::string skull(int) {
    svg s(28, 28);
    s.rect(8, 14, 12, 11, fill_ink(bone.shade(0.85)), 3);
    // The head goes over the top of the jaw, and the unlined jaw patch then joins the two into one
    // shape.
    s.circle(14, 12, 10.5, fill_ink(bone));
    s.rect(9, 17, 10, 7, fill(bone.shade(0.85)), 2);  // hides the skull's lower outline
    for (double x : {12.0, 16.0})
        s.path("M" + num(x) + " 21L" + num(x) + " 25", line(ink, 1.2));
    s.ellipse(9.8, 13, 3.1, 3.4, fill(ink));
    s.ellipse(18.2, 13, 3.1, 3.4, fill(ink));
    s.polygon({{14, 16.5}, {12.4, 19.3}, {15.6, 19.3}}, fill(ink));
    s.ellipse(10, 6.5, 3, 1.6, with_opacity(fill(highlight), 0.8));
    return s.str();
}

std::string icon_earthquake(int) {
    const theme_palette& p = palette_of(theme_id::basic);
    svg s(32, 32);
    s.rect(4, 11, 24, 18, fill_ink(p.earth), 4);
    s.rect(5, 12, 22, 4.5, fill(p.grass), 2.5);
    s.path("M4 16.5L28 16.5", line(ink, 1.2));
    // The crack splits the chunk; strokes either side shake it and a clod flies off.
    s.polygon({{15, 11}, {18.8, 17}, {14, 21.5}, {17.8, 29}, {12.6, 22}, {16, 17.5}, {12.2, 11}},
              fill(ink));
    // The marks on the right mirror those on the left about x = 16: 1.2 pairs with 30.8 and 2.2
    // with 29.8.
    for (double y : {13.0, 21.0}) {
        s.path("M1.2 " + num(y) + "L2.2 " + num(y + 4), line(ink, 1.6));
        s.path("M30.8 " + num(y) + "L29.8 " + num(y + 4), line(ink, 1.6));
    }
    s.circle(8.5, 5.5, 2.6, fill_ink(p.earth, 1.5));
    s.circle(23, 4.5, 2, fill_ink(p.earth_dark, 1.5));
    return s.str();
}

std::string icon_bullet(int) {
    svg s(32, 32);
    ui::bullet(s, 16, 16, 1, 45);
    return s.str();
}

std::string icon_shield(int) {
    svg s(32, 32);
    ui::shield(s, 16, 16, 1);
    return s.str();
}

// The badge warms from gold at x2 to hot red at x8.
std::string combo(int frame) {
    // Clamping keeps n within 2 to 8, so a frame out of range shows x2 or x8 instead of a colour
    // beyond the blend.
    const int n = std::clamp(frame, 0, 6) + 2;
    // Dividing by 6.0 keeps the fraction that integer division would lose: x5 gives 0.5, halfway
    // between the two colours.
    const double t = (n - 2) / 6.0;
    const colour c = gold.mix(blood_red.shade(1.1), t);
    svg s(72, 60);
    s.polygon(ui::star_points(36, 30, 29, 23, 14, -90), fill_ink(c.shade(0.8)));
    const std::string grad = s.radial(30, 22, 30, {{0, c.shade(1.45)}, {1, c}});
    s.circle(36, 30, 20, fill_url(grad, 1.5));
    s.ellipse(29, 18, 8, 3.5, with_opacity(fill(highlight), 0.5));
    ui::glyph_text(s, "x" + std::to_string(n), 36, 31, 22, highlight, 2);
    return s.str();
}

// Bar and caps share one vertical gradient so their seams vanish.
std::string bar_fill(svg& s) {
    // A gradient belongs to the svg it is made in, so each picture calls this for itself. It runs
    // from y 1 to 13, the painted height of both bar and caps.
    return s.linear(0, 1, 0, 13,
                    {{0, gold.shade(1.5)}, {0.45, gold}, {1, rgb(0xff7a1a).shade(0.85)}});
}

std::string combo_bar(int) {
    svg s(64, 14);
    const std::string grad = bar_fill(s);
    s.rect(0, 1, 64, 12, {grad, "none", 0, 1});
    s.rect(0, 3, 64, 3, with_opacity(fill(highlight), 0.45));
    // Only the top and bottom edges are stroked; lines at the sides would show as seams where the
    // bar meets its caps.
    s.path("M0 1H64M0 13H64", line(ink, 2));
    return s.str();
}

// Frame 0 closes the bar's left end, frame 1 its right; the origin sits on the bar's end.
std::string combo_cap(int frame) {
    svg s(16, 14);
    // Mirroring maps x to 16 - x, so the round end moves from x = 2 to x = 14. The gradient is
    // vertical and looks the same either way.
    if (frame == 1) s.begin_group("translate(16 0) scale(-1 1)");
    const std::string grad = bar_fill(s);
    s.path("M16 1H8A6 6 0 0 0 8 13H16Z", {grad, "none", 0, 1});
    s.path("M8 3H16V6H7A3 3 0 0 1 8 3Z", with_opacity(fill(highlight), 0.45));
    // Unlike the filled path, this one is left open, so no line is drawn at x = 16 where the cap
    // meets the bar.
    s.path("M16 1H8A6 6 0 0 0 8 13H16", line(ink, 2));
    if (frame == 1) s.end_group();
    return s.str();
}

// The bar and the caps both have their origin at y 7, half their height of 14, so drawing them at
// the same y lines them up.
constexpr ui::image_def hud_table[] = {
    {"spr_healthbar", 1, 200, 32, 0, 0, healthbar},
    {"spr_hud_pause", 1, 48, 48, 24, 24, hud_pause},
    {"spr_stars", 7, 156, 28, 0, 0, stars},
    {"spr_skull", 1, 28, 28, 14, 14, skull},
    {"spr_icon_earthquake", 1, 32, 32, 16, 16, icon_earthquake},
    {"spr_icon_bullet", 1, 32, 32, 16, 16, icon_bullet},
    {"spr_icon_shield", 1, 32, 32, 16, 16, icon_shield},
    {"spr_combo", 7, 72, 60, 36, 30, combo},
    {"spr_combo_bar", 1, 64, 14, 0, 7, combo_bar},
    {"spr_combo_cap", 2, 16, 14, 8, 7, combo_cap},
};

}  // namespace

void add_hud_images(engine::image_bank& bank) {
    ui::add_images(bank, hud_table);
}

}  // namespace art
