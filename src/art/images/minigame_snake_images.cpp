/*
 * Draws the field of the snake minigame as SVG text: a lawn, the snacks, a gold nugget and a
 * flying enemy. Each function builds one frame on its own canvas, painting from back to front, and
 * add_snake_images registers them with frame counts, sizes, origins and masks. The lawn's scatter
 * comes from one seeded dice shared by three loops, so the order and number of its draws decide
 * where everything lies. The animated pictures derive their motion from the frame number alone and
 * hold no state between calls.
 */
#include "art/images/minigame_snake_images.h"

#include <array>
#include <cmath>
#include <string>

#include "art/images/world_draw.h"
#include "art/palette.h"

namespace art {

namespace {

using namespace world;

constexpr colour meadow = rgb(0x6bc43a), meadow_dark = rgb(0x3f8f24);

// A mown lawn seen from above: broad stripes, a soft vignette toward the edges, and tufts,
// flowers and pebbles scattered the same way every time.
std::string snake_floor(int) {
    constexpr double w = 800, h = 480;
    svg s(w, h);
    s.rect(0, 0, w, h, fill(meadow));
    // Light stripes start at 0, 160, 320, 480 and 640; the 80 units between them stay plain
    // meadow.
    for (int i = 0; i < 10; i += 2)
        s.rect(i * 80.0, 0, 80, h, with_opacity(fill(meadow.shade(1.18)), 0.55));
    // The second list gives the opacity at each stop: clear in the middle, so the stripes show
    // through, and 0.55 at radius 520. The corners are about 466 from the centre, so they come
    // close to the full shade without reaching it.
    const std::string vignette =
        s.radial(w / 2, h / 2, 520, {{0, meadow}, {1, meadow_dark}}, {0, 0.55});
    s.rect(0, 0, w, h, paint(vignette));
    // Tufts, flowers and pebbles draw from this one sequence in turn. One more tuft, or one more
    // draw per tuft, would move all the flowers and pebbles after it.
    dice d(36);
    for (int i = 0; i < 70; ++i) {
        // Separate initialisers run from left to right, so x is drawn before y. As arguments of a
        // single call the two draws would have no fixed order.
        const double x = d.range(10, w - 10), y = d.range(10, h - 10);
        const double k = d.range(0.8, 1.3);
        const std::string blades =
            "M" + num(x - 5 * k) + " " + num(y + 3) + "Q" + num(x - 4 * k) + " " + num(y - 4 * k) +
            " " + num(x - 6 * k) + " " + num(y - 8 * k) + "M" + num(x) + " " + num(y + 3) + "L" +
            num(x + 1) + " " + num(y - 9 * k) + "M" + num(x + 5 * k) + " " + num(y + 3) + "Q" +
            num(x + 5 * k) + " " + num(y - 4 * k) + " " + num(x + 7 * k) + " " + num(y - 7 * k);
        s.path(blades, line(meadow_dark, 1.6));
    }
    const std::array<colour, 3> petals = {rgb(0xffffff), rgb(0xffe04a), rgb(0xff8ac0)};
    for (int i = 0; i < 26; ++i) {
        const double x = d.range(20, w - 20), y = d.range(20, h - 20);
        // Colours go round by index and not by dice: of 26 flowers, nine are white, nine yellow
        // and eight pink.
        const colour p = petals[static_cast<std::size_t>(i % 3)];
        for (int k = 0; k < 5; ++k) {
            // Five petals 72 degrees apart close the full circle. They reach to within 1 unit of
            // the middle (3.6 - 2.6), and the gold heart drawn after them covers that gap.
            const double a = k * 72 * 3.14159265 / 180;
            s.circle(x + 3.6 * std::cos(a), y + 3.6 * std::sin(a), 2.6, fill_ink(p, 1));
        }
        s.circle(x, y, 2.2, fill_ink(gold, 1));
    }
    for (int i = 0; i < 14; ++i) {
        const double x = d.range(20, w - 20), y = d.range(20, h - 20), r = d.range(3, 6);
        s.ellipse(x, y, r * 1.3, r, fill_ink(rgb(0xb5aea4), 1.2));
        s.ellipse(x - r * 0.4, y - r * 0.35, r * 0.5, r * 0.3, with_opacity(fill(highlight), 0.5));
    }
    return s.str();
}

// Three snacks: a red apple, a fat green grub, a spotted mushroom.
std::string snake_food(int frame) {
    svg s(28, 28);
    switch (frame % 3) {
        case 0:
            s.path("M14 8Q15 3 19 2", line(rgb(0x6e4526), 2));
            s.path("M15 6Q20 3 23 6Q19 9 15 6Z", fill_ink(meadow, 1.2));
            shaded_ellipse(s, 14, 16, 10, 9.5, rgb(0xe8443a), 1.8);
            gloss(s, 10, 12, 3, 2);
            break;
        case 1:
            // Segments stand at x 6, 11.5, 17 and 22.5, alternately 1.5 below and above y 14,
            // which gives the crawling bend. Each one covers part of the one before and is 5%
            // darker; the last is the head and carries the eye.
            for (int k = 0; k < 4; ++k)
                shaded_ellipse(s, 6 + k * 5.5, 14 + (k % 2 ? -1.5 : 1.5), 5, 5.5,
                               rgb(0x9be04a).shade(1 - k * 0.05), 1.5);
            s.circle(23, 11.5, 1.6, fill(ink));
            gloss(s, 7, 11, 1.8, 1.2);
            break;
        default:
            // The stalk goes first and starts at 14, so the cap, which reaches down to 16,
            // overlaps its top.
            s.rect(11, 14, 6, 10, fill_ink(rgb(0xfff4d6), 1.5), 2);
            s.path("M3 16Q4 4 14 4Q24 4 25 16Z", fill_ink(rgb(0xd0342e), 1.8));
            s.circle(9, 10, 2, fill(highlight));
            s.circle(17, 8, 2.4, fill(highlight));
            s.circle(20, 13, 1.6, fill(highlight));
            break;
    }
    return s.str();
}

// A gold nugget with a sparkle that travels round it.
std::string snake_gold(int frame) {
    svg s(32, 32);
    s.path("M5 20L8 10L16 6L25 9L28 19L22 27L11 27Z",
           fill_url(body_gradient(s, 5, 6, 28, 27, gold), 1.8));
    s.path("M8 10L16 13L25 9M16 13L17 26", with_opacity(line(gold_dark, 1), 0.6));
    gloss(s, 12, 11, 3.5, 2);
    // A quarter turn per frame: right, bottom, left, top, which is clockwise since y grows
    // downward. The sparkle's points reach 5 units, so 11 + 5 = 16 just touches the edge of the
    // 32-unit canvas.
    const double a = frame * 90 * 3.14159265 / 180;
    const double sx = 16 + 11 * std::cos(a), sy = 16 + 11 * std::sin(a);
    s.polygon({{sx, sy - 5},
               {sx + 1.4, sy - 1.4},
               {sx + 5, sy},
               {sx + 1.4, sy + 1.4},
               {sx, sy + 5},
               {sx - 1.4, sy + 1.4},
               {sx - 5, sy},
               {sx - 1.4, sy - 1.4}},
              fill_ink(highlight, 1));
    return s.str();
}

// A purple wasp seen from above, facing right; its wings beat over four frames.
std::string snake_enemy(int frame) {
    svg s(44, 36);
    constexpr std::array<double, 4> spread = {14, 9, 4, 9};
    // The wings go out, half, in, half, and frame 3 leads back to frame 0 without a jump. The
    // frame has to be zero or more, as a negative remainder cast to size_t would index far outside
    // the array.
    const double sp = spread[static_cast<std::size_t>(frame % 4)];
    for (double side : {-1.0, 1.0})
        s.ellipse(18, 18 + side * sp, 9, 5.5, with_opacity(fill_ink(rgb(0xe8f6ff), 1.2), 0.85));
    shaded_ellipse(s, 13, 18, 9, 7, rgb(0x8a4fd0), 1.8);
    for (double bx : {9.0, 14.0})
        s.path("M" + num(bx) + " 11.5Q" + num(bx + 1.5) + " 18 " + num(bx) + " 24.5", line(ink, 2));
    // The head's left edge, 29 - 7 = 22, meets the abdomen's right edge, 13 + 9. Both are drawn
    // after the wings and hide their roots.
    shaded_ellipse(s, 29, 18, 7, 6.5, rgb(0xffc93c), 1.8);
    s.circle(32.5, 15, 2.2, fill_ink(highlight, 1));
    s.circle(32.5, 21, 2.2, fill_ink(highlight, 1));
    s.circle(33.3, 15, 1, fill(ink));
    s.circle(33.3, 21, 1, fill(ink));
    s.path("M35 16L40 13M35 20L40 23", line(ink, 1.6));
    s.path("M4 18L0.5 18", line(ink, 2));
    return s.str();
}

}  // namespace

void add_snake_images(engine::image_bank& bank) {
    add_image(bank, "spr_snake_floor", 1, 800, 480, 0, 0, box(0, 0, 800, 480), snake_floor);
    add_image(bank, "spr_snake_food", 3, 28, 28, 14, 14, oval(4, 4, 24, 24), snake_food);
    // The mask follows the nugget's own extent, 5 to 28 by 6 to 27, so the circling sparkle does
    // not enlarge it.
    add_image(bank, "spr_snake_gold", 4, 32, 32, 16, 16, oval(5, 6, 28, 27), snake_gold);
    // One mask serves all four frames and is fitted to the body's height, not to the changing
    // spread of the wings.
    add_image(bank, "spr_snake_enemy", 4, 44, 36, 22, 18, oval(5, 10, 37, 26), snake_enemy);
}

}  // namespace art
