/*
 * Draws the symbols that appear on the slot machine's reels. slot_symbol opens one 96 x 96 canvas,
 * picks a helper by frame number and returns the text; the helpers add their shapes to that canvas
 * and keep no state of their own. Shapes added later cover earlier ones, so the order of calls
 * inside a helper is part of the picture.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "art/images/minigame_slot_images.h"
#include "art/images/ui_draw.h"
#include "art/images/world_draw.h"
#include "art/palette.h"

namespace art {

namespace {

using namespace world;

constexpr double size = 96;
constexpr colour cherry_red = rgb(0xe8263a), leaf_green = rgb(0x4cb33a);

// The leaf is drawn with its stalk end at 0, 0. SVG applies the rightmost transform first, so it
// turns about the stalk and is then moved to x, y; a negative turn lifts the tip.
void leaf(svg& s, double x, double y, double turn) {
    s.begin_group("translate(" + num(x) + " " + num(y) + ") rotate(" + num(turn) + ")");
    s.path("M0 0Q10 -11 22 -2Q10 8 0 0Z", fill_ink(leaf_green, bold));
    seam(s, "M2 0Q11 -3 19 -2", 1.2);
    s.end_group();
}

void cherries(svg& s) {
    s.path("M34 62Q38 36 56 18M64 62Q60 40 56 18", line(ink, 6));
    // The same path again, thinner: 3.2 over 6 leaves a dark rim of 1.4 on each side. The stems
    // come before the fruit so that their ends at y 62 vanish under the cherries, whose tops are
    // at 54.
    s.path("M34 62Q38 36 56 18M64 62Q60 40 56 18", line(rgb(0x6e8a2a), 3.2));
    leaf(s, 56, 18, -10);
    for (auto [cx, cy] : {std::pair{32.0, 68.0}, std::pair{64.0, 68.0}}) {
        shaded_ellipse(s, cx, cy, 15, 14, cherry_red, 2.4);
        gloss(s, cx - 6, cy - 6, 4.5, 2.8);
    }
}

void lemon(svg& s) {
    s.path("M14 50Q16 26 48 22Q80 26 82 50Q80 74 48 78Q16 74 14 50Z",
           fill_url(body_gradient(s, 14, 22, 82, 78, rgb(0xffe04a)), 2.4));
    // The tips go 2 units into the body, whose sides are at 14 and 82, so no gap shows between
    // them.
    s.path("M10 50L16 46L16 54Z", fill_ink(rgb(0xffd23a), 2));
    s.path("M86 50L80 46L80 54Z", fill_ink(rgb(0xffd23a), 2));
    for (auto [dx, dy] : {std::pair{30.0, 56.0}, std::pair{58.0, 62.0}, std::pair{64.0, 40.0}})
        s.circle(dx, dy, 1.4, with_opacity(fill(rgb(0xc99a14)), 0.7));
    gloss(s, 34, 36, 12, 5);
    leaf(s, 50, 23, -30);
}

void bell(svg& s) {
    // The knob spans y 12 to 24 and is drawn first, so the dome, starting at 22, covers its foot.
    s.circle(48, 18, 6, fill_ink(gold_dark, 2.4));
    s.path("M20 72Q22 60 26 44Q30 22 48 22Q66 22 70 44Q74 60 76 72Z",
           fill_url(body_gradient(s, 20, 22, 76, 72, gold), 2.4));
    s.rect(14, 70, 68, 10, fill_url(body_gradient(s, 14, 70, 82, 80, gold_dark), 2.4), 5);
    shaded_ellipse(s, 48, 84, 8, 6, gold_dark, 2.4);
    seam(s, "M28 60Q48 66 68 60", 1.6);
    gloss(s, 36, 38, 5, 12, 0.55, 15);
}

void clover(svg& s) {
    // The stem starts near the middle of the plant and has to come first, so the leaves and the
    // centre hide its upper end.
    s.path("M48 52Q52 72 62 86", line(ink, 7));
    s.path("M48 52Q52 72 62 86", line(rgb(0x2e8a2e), 3.5));
    for (int k = 0; k < 4; ++k) {
        const double a = (45 + 90 * k) * std::numbers::pi / 180;
        // The sine is subtracted because y grows downward. For k = 0 the angle is 45 degrees and
        // the leaf lands at about 58.6, 35.4, up and to the right.
        const double cx = 48 + 15 * std::cos(a), cy = 46 - 15 * std::sin(a);
        shaded_ellipse(s, cx, cy, 14, 14, rgb(0x46c43a), 2.4);
    }
    // Leaves of radius 14 stand 15 from the middle and leave a small hole there, which this disc
    // fills.
    s.circle(48, 46, 5, fill_ink(rgb(0x3aa02e), 1.6));
    gloss(s, 30, 28, 5, 3);
}

void diamond(svg& s) {
    const colour blue = rgb(0x4fc3ff);
    s.polygon({{24, 36}, {36, 18}, {60, 18}, {72, 36}, {48, 82}},
              fill_url(body_gradient(s, 24, 18, 72, 82, blue), 2.4));
    // Darkens the part below the widest line, y 36, before the seams and the highlight go on top.
    s.polygon({{24, 36}, {72, 36}, {48, 82}}, with_opacity(fill(blue.shade(0.8)), 0.6));
    seam(s, "M24 36H72M36 18L42 36L48 82L54 36L60 18", 1.4, 0.6);
    s.polygon({{38, 21}, {45, 21}, {40, 33}, {30, 33}}, with_opacity(fill(highlight), 0.7));
    // A sparkle off the top-right facet.
    s.path("M74 14V26M68 20H80", line(highlight, 2.5));
}

void seven(svg& s) {
    const char* d = "M20 18H76V30Q56 52 50 82H32Q38 54 56 32H20Z";
    // Both passes use one path. Half of a stroke falls outside its path, so the wide pass reaches
    // 4 units out and the 2.4 one 1.2, leaving 2.8 units of heavy ink round the digit.
    s.path(d, {rgb(0xe8263a).hex(), ink.hex(), 8, 1});
    s.path(d, fill_url(body_gradient(s, 20, 18, 76, 82, rgb(0xff4a4a)), 2.4));
    s.path("M24 22H70", with_opacity(line(highlight, 3), 0.6));
    ui::star(s, 78, 66, 7, gold, 1.6);
    ui::star(s, 18, 70, 5, gold, 1.4);
}

// The blank: an empty slot with a faint bar, so a stopped reel never looks unfinished.
void blank(svg& s) {
    s.rect(22, 44, 52, 10, with_opacity(fill(ink), 0.18), 5);
}

}  // namespace

std::string slot_symbol(int frame) {
    svg s(size, size);
    switch (frame) {
        case 0:
            cherries(s);
            break;
        case 1:
            lemon(s);
            break;
        case 2:
            bell(s);
            break;
        case 3:
            clover(s);
            break;
        case 4:
            diamond(s);
            break;
        case 5:
            seven(s);
            break;
        // Frame 6 lands here, and so does any number outside 0 to 5.
        default:
            blank(s);
            break;
    }
    return s.str();
}

}  // namespace art
