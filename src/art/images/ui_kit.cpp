/*
 * Draws the small reusable menu pieces as SVG text and registers them with an image bank. Every
 * drawing function starts a new svg with the size its row in kit_table repeats, so the two must
 * change together. The frame argument picks a state (pressed, muted, ticked) or, for the spinning
 * coin, an angle. White icons go through ui::silhouette, which runs their shapes twice to get one
 * shared outline.
 */
#include "art/images/ui_kit.h"

#include <cmath>
#include <numbers>
#include <string>

#include "art/images/ui_draw.h"
#include "art/palette.h"

namespace art {

namespace {

std::string button_wide(int frame) {
    svg s(220, 60);
    ui::button_body(s, 0, 0, 220, 60, {ui_button, 16, 6}, frame == 1);
    return s.str();
}

std::string button_square(int frame) {
    svg s(72, 72);
    ui::button_body(s, 0, 0, 72, 72, {ui_button, 16, 6}, frame == 1);
    return s.str();
}

std::string button_small(int frame) {
    svg s(120, 44);
    ui::button_body(s, 0, 0, 120, 44, {ui_button, 12, 5}, frame == 1);
    return s.str();
}

// Both arrows share this body. The glyph moves 1 off the centre line at 28 towards its tip, and
// hangs from the returned top so that it sinks with a pressed button.
std::string arrow_button(int frame, bool left) {
    svg s(56, 56);
    const double top = ui::button_body(s, 0, 0, 56, 56, {ui_button, 24, 5}, frame == 1);
    ui::fat_arrow(s, left ? 27 : 29, top + 24.5, 16, highlight, left);
    return s.str();
}

std::string arrow_left(int frame) {
    return arrow_button(frame, true);
}
std::string arrow_right(int frame) {
    return arrow_button(frame, false);
}

std::string coin_still(int) {
    svg s(24, 24);
    ui::coin(s, 12, 12, 10.5, 1);
    return s.str();
}

// Half a turn is enough: a coin looks the same from both faces.
std::string coin_spin(int frame) {
    svg s(24, 24);
    // Each frame turns the coin by 30 degrees, so the squash runs 1, 0.87, 0.5, 0, -0.5, -0.87.
    // Negative values do reach ui::coin, and six frames end one step before the half turn is
    // complete.
    ui::coin(s, 12, 12, 10.5, std::cos(frame * std::numbers::pi / 6));
    return s.str();
}

std::string icon_music(int frame) {
    svg s(44, 44);
    // Muted: the note steps up and aside for the cross, so both still read.
    const bool off = frame == 1;
    // The group wraps both passes of the silhouette, so the outline shrinks with the note. It has
    // to close before the cross, which keeps its full size.
    if (off) s.begin_group("translate(-1 -1) scale(0.8)");
    ui::silhouette([&s](const style& st) {
        s.rect(16.5, 9, 3.6, 24, st);
        s.rect(32, 6, 3.6, 24, st);
        s.polygon({{16.5, 9}, {35.6, 5}, {35.6, 11.5}, {16.5, 15.5}}, st);
        s.begin_group("rotate(-20 13 33)");
        s.ellipse(13, 33, 6.5, 4.8, st);
        s.end_group();
        s.begin_group("rotate(-20 28.5 30)");
        s.ellipse(28.5, 30, 6.5, 4.8, st);
        s.end_group();
    });
    if (off) {
        s.end_group();
        ui::off_cross(s, 34, 33, 6.5);
    }
    return s.str();
}

std::string icon_sound(int frame) {
    svg s(44, 44);
    const bool on = frame == 0;
    ui::silhouette([&s, on](const style& st) {
        s.polygon({{6, 16}, {13, 16}, {23, 7}, {23, 37}, {13, 28}, {6, 28}}, st);
        if (!on) return;
        // The waves are open strokes and cannot use the given style as it is. A positive stroke
        // width marks the dark pass, so ink is laid 7.5 wide and then white 3.2 wide, leaving a
        // rim of 2.15 on each side.
        const double w = st.stroke_width > 0 ? 7.5 : 3.2;
        const colour c = st.stroke_width > 0 ? ink : highlight;
        s.path("M28 15.5Q32 22 28 28.5", line(c, w));
        s.path("M32.5 10.5Q40 22 32.5 33.5", line(c, w));
    });
    // Muted: the cross takes the place of the waves so the speaker still reads.
    if (!on) ui::off_cross(s, 33, 22, 7);
    return s.str();
}

std::string check(int frame) {
    svg s(32, 32);
    const std::string grad = s.linear(0, 3, 0, 29, {{0, ui_panel.shade(0.9)}, {1, ui_panel}});
    s.rect(3, 3, 26, 26, fill_url(grad), 7);
    s.rect(6, 5.5, 20, 3, with_opacity(fill(ink), 0.12), 1.5);
    if (frame == 1) {
        // The same path is stroked wide in ink and then narrower in colour: 8.5 against 4.5 leaves
        // 2 of outline on each side.
        s.path("M8 16.5L14 23L26.5 6.5", line(ink, 8.5));
        s.path("M8 16.5L14 23L26.5 6.5", line(ui_button, 4.5));
        s.path("M9.5 16L13.8 20.6", with_opacity(line(highlight, 1.5), 0.6));
    }
    return s.str();
}

std::string lock(int) {
    const theme_palette& p = palette_of(theme_id::basic);
    svg s(32, 40);
    // The shackle's legs run down to 20 and the body starts at 18; drawing the body afterwards
    // hides their ends.
    s.path("M9.5 20V12.5A6.5 6.5 0 0 1 22.5 12.5V20", line(ink, 7.5));
    s.path("M9.5 20V12.5A6.5 6.5 0 0 1 22.5 12.5V20", line(p.metal, 3.5));
    const std::string grad = s.linear(0, 18, 0, 38, {{0, gold.shade(1.3)}, {1, gold_dark}});
    s.rect(4, 18, 24, 20, fill_url(grad), 5);
    s.rect(7, 20.5, 18, 3, with_opacity(fill(highlight), 0.5), 1.5);
    s.circle(16, 27, 3.2, fill(ink));
    s.polygon({{14.4, 28}, {17.6, 28}, {18.4, 34}, {13.6, 34}}, fill(ink));
    return s.str();
}

constexpr ui::image_def kit_table[] = {
    {"spr_button_wide", 2, 220, 60, 110, 30, button_wide},
    {"spr_button_square", 2, 72, 72, 36, 36, button_square},
    {"spr_button_small", 2, 120, 44, 60, 22, button_small},
    {"spr_arrow_left", 2, 56, 56, 28, 28, arrow_left},
    {"spr_arrow_right", 2, 56, 56, 28, 28, arrow_right},
    {"spr_coin", 1, 24, 24, 12, 12, coin_still},
    {"spr_coin_spin", 6, 24, 24, 12, 12, coin_spin},
    {"spr_icon_music", 2, 44, 44, 22, 22, icon_music},
    {"spr_icon_sound", 2, 44, 44, 22, 22, icon_sound},
    {"spr_check", 2, 32, 32, 16, 16, check},
    {"spr_lock", 1, 32, 40, 16, 20, lock},
};

}  // namespace

void add_kit_images(engine::image_bank& bank) {
    ui::add_images(bank, kit_table);
}

}  // namespace art
