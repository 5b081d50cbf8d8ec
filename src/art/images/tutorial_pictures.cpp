// The little scenes of the tutorial's first pages: one set for phones (touch keys, the stick)
// and one for the desktop (keyboard keys). Each is a card of sky and earth with the worm.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "art/images/tutorial_images.h"
#include "art/images/ui_draw.h"
#include "art/palette.h"

namespace art {

namespace {

constexpr double pic_w = 240, pic_h = 120;
// The earth, the grass, the people's feet and the landing burst are placed from this height. The
// worm's points, the jump curve and the turn marks are plain numbers, so moving the surface means
// moving those by hand.
constexpr double surface_y = 64;
constexpr colour worm_base = rgb(0xf0957e);
// Sets the up-pointing key at (208, 92) apart from the grey steering keys.
constexpr colour accelerate_orange = rgb(0xff9f1c);
constexpr colour arrow_grey = ui_button;

using points = std::vector<std::pair<double, double>>;

// Sky over earth, rounded like a phone's screen.
void card(svg& s) {
    const theme_palette& p = palettes[0];
    const std::string sky = s.linear(0, 2, 0, surface_y, {{0, p.sky_top}, {1, p.sky_bottom}});
    s.rect(2, 2, pic_w - 4, pic_h - 4, fill(p.sky_bottom), 14);
    s.rect(2, 2, pic_w - 4, surface_y, fill_url(sky, 0), 14);
    s.rect(2, 16, pic_w - 4, surface_y - 14, fill(p.sky_bottom));
    const std::string earth =
        s.linear(0, surface_y, 0, pic_h - 2, {{0, p.earth}, {1, p.earth_dark}});
    const double b = pic_h - 2, r = pic_w - 2;
    // The top edge is square where it meets the sky, and the two lower corners curve by 14 to
    // match the card's rounded outline.
    s.path("M2 " + num(surface_y) + "H" + num(r) + "V" + num(b - 14) + "Q" + num(r) + " " + num(b) +
               " " + num(r - 14) + " " + num(b) + "H16Q2 " + num(b) + " 2 " + num(b - 14) + "Z",
           fill_url(earth, 0));
    s.rect(2, surface_y - 3, pic_w - 4, 7, fill(p.grass));
    s.path("M2 " + num(surface_y + 4) + "H" + num(r), line(p.grass_dark, 2));
    // A few pebbles in the earth.
    for (auto [x, y] : points{{30, 100}, {128, 108}, {200, 84}, {84, 80}})
        s.ellipse(x, y, 4, 2.5, with_opacity(fill(p.earth_deep), 0.6));
    // The outline comes last so that the sky, earth and grass, which run right up to the card's
    // edge, don't paint over it.
    s.rect(2, 2, pic_w - 4, pic_h - 4, line(ink, 3), 14);
}

// The worm along the points, tail first; the head looks along the last step.
void worm(svg& s, const points& body, bool mouth_open = false) {
    const std::size_t n = body.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The radius grows from 4.5 at the tail to 9 at the head. A lone point counts as the head,
        // which also avoids dividing by zero.
        const double t = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 1;
        const double r = 4.5 + 4.5 * t;
        const auto [x, y] = body[i];
        s.circle(x, y, r, fill_ink(i + 1 == n ? worm_base.shade(1.08) : worm_base));
        s.circle(x - r * 0.3, y - r * 0.35, r * 0.35, with_opacity(fill(highlight), 0.35));
    }
    // With fewer than two points there is no last step to take a direction from, and n - 2 would
    // wrap round.
    if (n < 2) return;
    const auto [hx, hy] = body[n - 1];
    const auto [px, py] = body[n - 2];
    const double len = std::hypot(hx - px, hy - py);
    // If the last two points coincide, the head looks right instead of dividing by a zero length.
    const double ux = len > 0 ? (hx - px) / len : 1, uy = len > 0 ? (hy - py) / len : 0;
    // The eye sits 2 ahead of the head's centre and 3 to one side, then 3 higher. Heading right,
    // the sideways and upward shifts cancel and it lands at (hx + 2, hy); heading up, it lands at
    // (hx + 3, hy - 5).
    const double ex = hx + ux * 2 - uy * 3, ey = hy + uy * 2 + ux * 3 - 3;
    s.circle(ex, ey, 3.2, fill_ink(highlight, 1.2));
    s.circle(ex + ux * 1.2, ey + uy * 1.2, 1.4, fill(ink));
    if (mouth_open) {
        const double mx = hx + ux * 7, my = hy + uy * 7;
        // The base of the triangle lies 7 ahead of the centre, inside the head's radius of 9, and
        // its tip reaches 12, so the mouth pokes out in front.
        s.polygon(
            {{mx - uy * 6, my + ux * 6}, {mx + ux * 5, my + uy * 5}, {mx + uy * 6, my - ux * 6}},
            fill_ink(rgb(0x8a1f2a), 1.5));
    }
}

// Points along a quarter-ish arc for a curving worm.
points arc(double cx, double cy, double r, double from_deg, double to_deg, int count) {
    // Needs a count of at least 2, because the step divides by count - 1. Subtracting the sine
    // makes angles run anticlockwise on screen: 200 to 80 degrees in 7 points goes in steps of 20,
    // from the tail at the lower left over to the head near the top.
    points out;
    for (int i = 0; i < count; ++i) {
        const double a =
            (from_deg + (to_deg - from_deg) * i / (count - 1)) * 3.14159265358979 / 180;
        out.push_back({cx + r * std::cos(a), cy - r * std::sin(a)});
    }
    return out;
}

// A small round touch key with a white arrow turned by `turn` (0 points right).
void touch_key(svg& s, double cx, double cy, double r, colour base, double turn) {
    const double c = ui::round_key(s, cx, cy, r, base, false);
    // SVG turns clockwise for positive angles, so -90 points the arrow up here. The keycap helper
    // negates its angle, and there 90 points up.
    s.begin_group("rotate(" + num(turn) + " " + num(cx) + " " + num(c) + ")");
    ui::fat_arrow(s, cx + 1, c, r * 0.55, highlight, false);
    s.end_group();
}

// A cream keyboard key; `turn` points its triangle (0 right), NAN draws no triangle.
double keycap(svg& s, double x, double y, double w, double h, double turn) {
    const double top = ui::button_body(s, x, y, w, h, {ui_panel, 7, 4}, false);
    // Leaves before the angle gets into the transform text. The returned top lets the caller place
    // its own mark on the key's face.
    if (std::isnan(turn)) return top;
    const double cx = x + w / 2, cy = top + (h - 5) / 2;
    s.begin_group("rotate(" + num(-turn) + " " + num(cx) + " " + num(cy) + ")");
    s.polygon({{cx + 7, cy}, {cx - 5, cy - 8}, {cx - 5, cy + 8}}, fill(ink));
    s.end_group();
    return top;
}

// Curved arrows round a point: the worm turns.
void turn_marks(svg& s, double cx, double cy, double r) {
    // The two arcs mirror each other: both start beside the point, 4 below it, and climb to the
    // top, with opposite sweep flags making them bulge outwards.
    const std::string left = "M" + num(cx - r) + " " + num(cy + 4) + "A" + num(r) + " " + num(r) +
                             " 0 0 1 " + num(cx - 4) + " " + num(cy - r);
    const std::string right = "M" + num(cx + r) + " " + num(cy + 4) + "A" + num(r) + " " + num(r) +
                              " 0 0 0 " + num(cx + 4) + " " + num(cy - r);
    for (const auto& d : {left, right}) {
        s.path(d, line(ink, 5));
        s.path(d, line(highlight, 2.5));
    }
    s.polygon({{cx - 4, cy - r - 6}, {cx + 4, cy - r}, {cx - 4, cy - r + 6}},
              fill_ink(highlight, 1.5));
    s.polygon({{cx + 4, cy - r - 6}, {cx - 4, cy - r}, {cx + 4, cy - r + 6}},
              fill_ink(highlight, 1.5));
}

// The worm's jump out of the earth, a dashed arc that comes down hard.
void jump_path(svg& s) {
    s.path("M40 100Q60 30 110 18Q150 12 168 58", with_opacity(line(ink, 2), 0.55));
    s.path("M40 100Q60 30 110 18Q150 12 168 58", {"none", highlight.hex(), 1.5, 0.8});
    // The points follow the falling half of the curve, tail near its top, so the head at (160, 41)
    // dives towards the landing at (168, 58).
    worm(s, {{118, 15}, {128, 15}, {138, 18}, {147, 24}, {154, 32}, {160, 41}});
    // The landing's burst.
    for (int i = 0; i < 5; ++i) {
        // The angles run from 200 to 340 degrees, where the sine is negative, so the rays fan down
        // into the earth. The middle one, at 270, goes from (170, 74) to (170, 84).
        const double a = (200 + 35 * i) * 3.14159265358979 / 180;
        s.path("M" + num(170 + 10 * std::cos(a)) + " " + num(surface_y - 10 * std::sin(a)) + "L" +
                   num(170 + 20 * std::cos(a)) + " " + num(surface_y - 20 * std::sin(a)),
               line(ink, 3));
    }
}

// A fleeing person in two strokes of colour.
void person(svg& s, double x, double feet, colour shirt, bool left_facing) {
    // Mirrors the legs and the raised arm about x; the shirt and head are symmetric and need no
    // flip. Heights are measured up from the feet, so the figure stands on whatever line is passed
    // in.
    const double f = left_facing ? -1 : 1;
    s.path("M" + num(x) + " " + num(feet - 12) + "L" + num(x - 5 * f) + " " + num(feet) + "M" +
               num(x) + " " + num(feet - 12) + "L" + num(x + 6 * f) + " " + num(feet - 1),
           line(ink, 3));
    s.rect(x - 5, feet - 26, 10, 15, fill_ink(shirt, 1.5), 3);
    s.path("M" + num(x) + " " + num(feet - 22) + "L" + num(x - 9 * f) + " " + num(feet - 30),
           line(ink, 3));
    s.circle(x, feet - 31, 5.5, fill_ink(skin_light, 1.5));
}

void x_strokes(svg& s, double cx, double cy, double r) {
    const std::string d = "M" + num(cx - r) + " " + num(cy - r) + "L" + num(cx + r) + " " +
                          num(cy + r) + "M" + num(cx + r) + " " + num(cy - r) + "L" + num(cx - r) +
                          " " + num(cy + r);
    s.path(d, line(ink, 3.5));
}

std::string target_scene() {
    // Builds a complete picture on its own canvas, so both sets return it as it is for frame 2 and
    // can't drift apart.
    svg s(pic_w, pic_h);
    card(s);
    worm(s, {{88, 104}, {94, 96}, {100, 88}, {105, 79}, {109, 70}, {112, 60}, {114, 50}}, true);
    person(s, 150, surface_y, palettes[0].accent, false);
    person(s, 176, surface_y, palettes[0].accent2, false);
    ui::glyph_text(s, "!!", 163, 18, 16, highlight, 2);
    return s.str();
}

std::string mobile_picture(int frame) {
    // Must come before the switch, whose default would otherwise draw the stick for frame 2.
    if (frame == 2) return target_scene();
    svg s(pic_w, pic_h);
    card(s);
    switch (frame) {
        case 0:  // arrows
            worm(s, arc(118, 96, 22, 200, 80, 7));
            turn_marks(s, 122, 64, 14);
            touch_key(s, 28, 92, 14, arrow_grey, 180);
            touch_key(s, 62, 92, 14, arrow_grey, 0);
            touch_key(s, 208, 92, 15, accelerate_orange, -90);
            break;
        case 1:  // twice in the air: the powerdash
            jump_path(s);
            touch_key(s, 208, 92, 15, accelerate_orange, -90);
            ui::glyph_text(s, "x2", 210, 52, 16, highlight, 2);
            break;
        default: {  // the stick
            s.circle(36, 88, 22, {ink.hex(), ink.hex(), 2, 0.35});
            s.circle(36, 88, 22, line(ink, 2));
            const std::string g = s.radial(
                40, 78, 16, {{0, ui_button.shade(1.45)}, {0.5, ui_button}, {1, ui_button_dark}});
            // The knob sits 8 right of and 8 above the ring's centre at (36, 88), a push to the
            // upper right that matches the way the worm below is heading.
            s.circle(44, 80, 12, fill_url(g));
            worm(s, {{96, 110}, {104, 104}, {112, 98}, {121, 93}, {130, 88}, {139, 83}});
            touch_key(s, 208, 92, 15, accelerate_orange, -90);
            break;
        }
    }
    return s.str();
}

std::string desktop_picture(int frame) {
    // No page shows desktop picture 3 (the first page's is common to both sets); the frame
    // stands only so pictures 4 and 5 keep their numbers.
    if (frame == 2) return target_scene();
    svg s(pic_w, pic_h);
    card(s);
    switch (frame) {
        case 0:  // left, right, up
            // The same bend as in the phone picture, moved 48 to the left together with its turn
            // marks to make room for the keys.
            worm(s, arc(70, 96, 22, 200, 80, 7));
            turn_marks(s, 74, 64, 14);
            // The keys form the usual inverted T: they are 32 wide and 36 apart, which leaves gaps
            // of 4.
            keycap(s, 164, 40, 32, 32, 90);
            keycap(s, 128, 76, 32, 32, 180);
            keycap(s, 164, 76, 32, 32, NAN);  // down does nothing in the game
            keycap(s, 200, 76, 32, 32, 0);
            break;
        case 1:  // up twice
            jump_path(s);
            keycap(s, 192, 78, 32, 32, 90);
            ui::glyph_text(s, "x2", 210, 52, 16, highlight, 2);
            break;
        case 3: {  // space pauses
            // The key spans 40 to 200, so its middle is 120; the bar on its face and the pause
            // sign above are centred on the same x.
            const double top = keycap(s, 40, 76, 160, 30, NAN);
            s.rect(96, top + 9, 48, 6, with_opacity(fill(ink), 0.45), 3);
            s.circle(120, 34, 20, fill_ink(ui_panel_edge, 2.5));
            s.rect(111, 24, 6, 20, fill_ink(highlight, 1.5), 2);
            s.rect(123, 24, 6, 20, fill_ink(highlight, 1.5), 2);
            break;
        }
        default: {  // X shoots
            worm(s, {{40, 40}, {50, 38}, {60, 37}, {70, 37}, {80, 38}, {90, 40}});
            for (double bx : {118.0, 146.0, 174.0})
                ui::bullet(s, bx, 40, 0.7, 90);
            const double top = keycap(s, 184, 76, 36, 34, NAN);
            // The middle of the key is 184 + 36 / 2 = 202, and its face is measured from the
            // returned top so the cross stays on it.
            x_strokes(s, 202, top + 14, 7);
            break;
        }
    }
    return s.str();
}

// The frame counts must agree with the drawing functions' switches: a frame added here without a
// case of its own would repeat the default scene.
constexpr ui::image_def picture_table[] = {
    {"spr_tutorial_pictures", 4, pic_w, pic_h, pic_w / 2, pic_h / 2, mobile_picture},
    {"spr_tutorial_pictures_desktop", 5, pic_w, pic_h, pic_w / 2, pic_h / 2, desktop_picture},
};

}  // namespace

namespace tutorial_art {
void add_picture_images(engine::image_bank& bank) {
    ui::add_images(bank, picture_table);
}
}  // namespace tutorial_art

}  // namespace art
