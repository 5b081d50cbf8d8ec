/*
 * Draws the touch keys, the stick, the pointer and the tutorial pictures as SVG text and registers
 * them in an image bank. The table near the end ties each picture's name, frame count, size and
 * origin to the function that draws one frame, and add_control_images passes that table on. The
 * functions share no changing state, so a frame depends only on its number. For the keys and the
 * pointer frame 1 is the pressed look, while for the tutorial it selects a different picture.
 */
#include "art/images/hud_controls.h"

#include <string>

#include "art/images/ui_draw.h"
#include "art/palette.h"

namespace art {

namespace {

constexpr colour accelerate_orange = rgb(0xff9f1c);
constexpr colour shoot_red = rgb(0xe8443a);

// The touch keys stand 137 units apart; a 53 radius leaves a gap between neighbours.
constexpr double key_size = 120;
// Two radii take 106 of the 137 units, which leaves 31 between neighbouring circles.
constexpr double key_r = 53;

std::string arrow_key(int frame, bool left) {
    svg s(key_size, key_size + 4);
    // The symbol must be placed with the height that round_key returns rather than with the 58
    // passed in, so that it stays with the key face in both frames.
    const double c = ui::round_key(s, 60, 58, key_r, ui_button, frame == 1);
    ui::fat_arrow(s, left ? 57 : 63, c, 30, highlight, left);
    return s.str();
}

std::string key_left(int frame) {
    return arrow_key(frame, true);
}
std::string key_right(int frame) {
    return arrow_key(frame, false);
}

std::string key_accelerate(int frame) {
    svg s(key_size, key_size + 4);
    const double c = ui::round_key(s, 60, 58, key_r, accelerate_orange, frame == 1);
    // The arrow is drawn pointing right and turned a quarter anticlockwise about the key's centre.
    // Its offset of 2 to the right, 62 against 60, therefore ends up as 2 units upwards.
    s.begin_group("rotate(-90 60 " + num(c) + ")");
    ui::fat_arrow(s, 62, c, 30, highlight, false);
    s.end_group();
    return s.str();
}

std::string key_shoot(int frame) {
    svg s(key_size, key_size + 4);
    const double c = ui::round_key(s, 60, 58, key_r, shoot_red, frame == 1);
    const std::string ticks = "M60 " + num(c - 32) + "V" + num(c - 12) + "M60 " + num(c + 12) +
                              "V" + num(c + 32) + "M28 " + num(c) + "H48M72 " + num(c) + "H92";
    // Both dark strokes go down before either light one. Finishing the ring first would let the
    // dark edges of the ticks cut across it; this way ring and ticks merge, with (9 - 5) / 2 = 2
    // units of outline.
    s.circle(60, c, 21, line(ink, 9));
    s.path(ticks, line(ink, 9));
    s.circle(60, c, 21, line(highlight, 5));
    s.path(ticks, line(highlight, 5));
    s.circle(60, c, 5, fill_ink(highlight));
    return s.str();
}

std::string analog_pad(int) {
    svg s(140, 140);
    s.circle(70, 70, 64, {ink.hex(), ink.hex(), 3, 0.35});
    // The disc above is see-through as a whole, its edge included, so the outline is drawn again
    // at full strength.
    s.circle(70, 70, 64, line(ink, 3));
    s.circle(70, 70, 50, with_opacity(line(highlight, 2), 0.4));
    s.circle(70, 70, 66.5, with_opacity(line(highlight, 1.5), 0.35));
    const std::string grad = s.radial(70, 70, 40, {{0, ink.shade(1.4)}, {1, ink}}, {0.45, 0});
    s.circle(70, 70, 40, {grad, "none", 0, 1});
    // Notches mark the four main directions.
    for (int i = 0; i < 4; ++i) {
        // The notch is drawn once at the top and turned about the pad's centre by 0, 90, 180 and
        // 270 degrees.
        s.begin_group("rotate(" + num(90 * i) + " 70 70)");
        s.polygon({{70, 10}, {62, 20}, {78, 20}}, with_opacity(fill_ink(highlight, 1.5), 0.8));
        s.end_group();
    }
    return s.str();
}

std::string analog_knob(int) {
    svg s(72, 72);
    s.circle(37, 40, 31, with_opacity(fill(ink), 0.35));
    const std::string grad =
        s.radial(26, 24, 46, {{0, ui_button.shade(1.45)}, {0.5, ui_button}, {1, ui_button_dark}});
    s.circle(36, 36, 31, fill_url(grad));
    s.circle(36, 36, 20, line(ui_button_dark, 2));
    s.circle(36, 36, 12, with_opacity(fill(ui_button_dark), 0.6));
    s.ellipse(28, 20, 11, 5, with_opacity(fill(highlight), 0.5));
    return s.str();
}

// The tip is the hot spot and stays put when pressed.
std::string cursor(int frame) {
    svg s(32, 40);
    const bool pressed = frame == 1;
    // Scaling happens about (3,3), which is both the arrow's tip and the origin in the table. The
    // tip maps to itself, while (3,30) moves to 3 + 0.86 * 27 = 26.22 in y. Move the tip and all
    // three places must follow.
    if (pressed) s.begin_group("translate(3 3) scale(0.86) translate(-3 -3)");
    const std::vector<std::pair<double, double>> arrow = {
        {3, 3}, {3, 30}, {10, 24}, {15.5, 35.5}, {21, 33}, {15.8, 21.6}, {25, 21.6}};
    s.polygon(arrow, fill_ink(pressed ? gold : highlight, 2.2));
    s.polygon({{6, 9}, {6, 22}, {15, 16}}, with_opacity(fill(pressed ? gold_dark : ink), 0.15));
    if (pressed) s.end_group();
    return s.str();
}

// A cream keycap with a dark triangle on it.
void keycap(svg& s, double x, double y, double size, double turn) {
    const double top = ui::button_body(s, x, y, size, size, {ui_panel, 7, 4}, false);
    const double cx = x + size / 2, cy = top + (size - 5) / 2;
    s.begin_group("rotate(" + num(turn) + " " + num(cx) + " " + num(cy) + ")");
    // Unturned, the triangle points right, so the callers pass -90 for up, 180 for left and 90 for
    // down.
    s.polygon({{cx + 7, cy}, {cx - 5, cy - 8}, {cx - 5, cy + 8}}, fill(ink));
    s.end_group();
}

// Frame 0 pictures the arrow keys, frame 1 the stick.
std::string tutorial(int frame) {
    svg s(132, 84);
    if (frame == 1) {
        s.circle(66, 44, 36, {ink.hex(), ink.hex(), 2.5, 0.35});
        s.circle(66, 44, 36, line(ink, 2.5));
        s.circle(74, 38, 18, fill_ink(ui_button));
        s.ellipse(69, 30, 7, 3, with_opacity(fill(highlight), 0.5));
        s.path("M62 50L52 60", line(ink, 2));
        s.polygon({{48, 64}, {50, 55}, {57, 62}}, fill(ink));
        return s.str();
    }
    // Caps 40 wide stand 42 apart in the lower row, at 2, 44 and 86, and the up key shares the
    // middle column.
    keycap(s, 44, 2, 40, -90);
    keycap(s, 2, 42, 40, 180);
    keycap(s, 44, 42, 40, 90);
    keycap(s, 86, 42, 40, 0);
    return s.str();
}

// The size in a row has to agree with the svg its function creates, and the frame count with the
// frames that function tells apart.
constexpr ui::image_def control_table[] = {
    {"spr_key_left", 2, key_size, key_size + 4, 60, 60, key_left},
    {"spr_key_right", 2, key_size, key_size + 4, 60, 60, key_right},
    {"spr_key_accelerate", 2, key_size, key_size + 4, 60, 60, key_accelerate},
    {"spr_key_shoot", 2, key_size, key_size + 4, 60, 60, key_shoot},
    {"spr_analog_pad", 1, 140, 140, 70, 70, analog_pad},
    {"spr_analog_knob", 1, 72, 72, 36, 36, analog_knob},
    {"spr_cursor", 2, 32, 40, 3, 3, cursor},
    {"spr_tutorial", 2, 132, 84, 66, 42, tutorial},
};

}  // namespace

void add_control_images(engine::image_bank& bank) {
    ui::add_images(bank, control_table);
}

}  // namespace art
