// Surface decoration, six pieces per theme (64 x 64, standing on the bottom line): flowers
// and fences, glowing alien flora, graves and pumpkins, cacti, beach toys, snowmen and ice.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/images/world_draw.h"
#include "art/images/world_families.h"

namespace art::world {

namespace {

// This is also the anchor height passed on registration, so the two have to agree. Many of the
// path strings below spell out 62 as a literal, so changing this constant would move some pieces
// and leave others behind.
constexpr double ground = 62;  // where the piece meets the surface
constexpr double pi = 3.14159265358979;

// These colours are shared between themes: leaf serves the basic and beach sets, wood the basic,
// halloween, beach and arctic sets, and bone the basic and desert sets. A change here therefore
// shows up in more than one place.
constexpr colour leaf = rgb(0x4cb83a);
constexpr colour wood = rgb(0xa8743a);
constexpr colour bone = rgb(0xf4eddc);
constexpr colour ice = rgb(0xbfe8ff);
constexpr colour pink = rgb(0xff5fd2);
constexpr colour candle = rgb(0xffe066);

// The control point sits 2 units right of the midpoint, which bows the stem by 1 unit, as a
// quadratic curve goes half way to its control. The ink stroke is w + 2 wide, leaving a 1-unit
// outline on each side, so the default 2.4 is drawn over 4.4.
void stem(svg& s, double x0, double y0, double x1, double y1, colour c, double w = 2.4) {
    s.path(pen().move(x0, y0).quad((x0 + x1) / 2 + 2, (y0 + y1) / 2, x1, y1).str(),
           line(ink, w + 2));
    s.path(pen().move(x0, y0).quad((x0 + x1) / 2 + 2, (y0 + y1) / 2, x1, y1).str(), line(c, w));
}

void flower(svg& s, double cx, double cy, double r, colour petal, colour middle) {
    for (int i = 0; i < 6; ++i) {
        const double a = i * pi / 3;
        s.ellipse(cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.9, r * 0.55, r * 0.55,
                  fill_ink(petal, 1.2));
    }
    s.circle(cx, cy, r * 0.55, fill_ink(middle, 1.2));
    s.circle(cx - r * 0.2, cy - r * 0.2, r * 0.18, with_opacity(fill(highlight), 0.7));
}

// The two darker side lobes are painted first so that the front lobe overlaps them and reads as
// nearer. With r = 15 they sit 6.75 off centre with a half-width of 9.3, so the pumpkin is
// slightly wider than r suggests. The stalk starts above the front lobe and ends inside it, which
// hides the join.
void pumpkin(svg& s, double cx, double cy, double r) {
    for (double dx : {-0.45, 0.45})
        s.ellipse(cx + dx * r, cy, r * 0.62, r * 0.85, fill_ink(pumpkin_orange.shade(0.8), bold));
    s.ellipse(cx, cy, r * 0.65, r * 0.9,
              fill_url(body_gradient(s, cx - r, cy - r, cx + r, cy + r, pumpkin_orange), bold));
    s.rect(cx - 1.5, cy - r * 1.15, 3, r * 0.4, fill_ink(rgb(0x4a7a2a), 1.2), 1);
}

// --- basic ------------------------------------------------------------------------------

std::string basic_deco(int frame) {
    svg s(64, 64);
    // Here frame chooses one of six unrelated pieces and is not a step of an animation. The
    // default branch draws piece 5 and also catches any number outside the range, so the result is
    // never an empty picture. The other theme functions work the same way.
    switch (frame) {
        case 0:
            for (int i = 0; i < 3; ++i) {
                // The stems stand at x 20, 32 and 44, with the middle one 8 units taller. The
                // outer two lean 2 units outwards through (i - 1) * 2. The flower call repeats
                // that same offset and top, and must keep doing so for the bloom to sit on the end
                // of its stem.
                const double x = 20 + i * 12, top = 40 - (i % 2) * 8;
                stem(s, x, ground, x + (i - 1) * 2, top, leaf);
                s.ellipse(x - 3, ground - 6, 4, 1.8, fill_ink(leaf, 1.2));
                flower(s, x + (i - 1) * 2, top, 5, i == 1 ? rgb(0xffffff) : rgb(0xff8ac8),
                       rgb(0xffc93c));
            }
            break;
        case 1:
            for (auto [x, y, r] :
                 {std::array{20.0, 48.0, 12.0}, {44.0, 48.0, 12.0}, {32.0, 40.0, 15.0}})
                shaded_ellipse(s, x, y, r, r * 0.9, leaf);
            // This strip has no outline. It hides the ink edges of the three leaf balls, whose
            // lowest point is 48 + 10.8 = 58.8, before the scalloped front is painted. The berries
            // come later so that they lie on top of the leaves.
            s.rect(10, 52, 44, 10, fill(leaf.shade(0.72)), 5);
            s.path("M8 62Q10 50 20 53Q32 49 44 53Q54 50 56 62Z", fill_ink(leaf.shade(0.8), bold));
            for (auto [x, y] : {std::pair{24.0, 38.0}, {36.0, 44.0}, {44.0, 36.0}, {18.0, 48.0}})
                s.circle(x, y, 2.6, fill_ink(rgb(0xe8443a), 1));
            gloss(s, 26, 31, 6, 2.4, 0.45);
            break;
        case 2:
            s.path("M27 62L28 40L36 40L37 62Z",
                   fill_url(body_gradient(s, 27, 40, 37, 62, bone), bold));
            // The cap must follow the stalk. Its lower edge dips from y 42 to 44.5 in the middle,
            // which covers the stalk top at y 40.
            s.path("M12 42Q12 20 32 20Q52 20 52 42Q32 47 12 42Z",
                   fill_url(body_gradient(s, 12, 20, 52, 46, rgb(0xe8443a)), bold));
            for (auto [x, y, r] : {std::array{22.0, 33.0, 3.5},
                                   {34.0, 27.0, 4.0},
                                   {44.0, 35.0, 3.0},
                                   {30.0, 38.0, 2.5}})
                s.circle(x, y, r, fill_ink(rgb(0xffffff), 1));
            gloss(s, 22, 25, 5, 2, 0.5);
            break;
        case 3:
            // Each post is 8 wide with its point at y 25. The two rails are painted after this
            // loop, so they run across the front of the posts and stick out on both sides, from x
            // 4 to 60.
            for (double x : {10.0, 30.0, 50.0}) {
                s.path(pen()
                           .move(x - 4, ground)
                           .line(x - 4, 30)
                           .line(x, 25)
                           .line(x + 4, 30)
                           .line(x + 4, ground)
                           .close()
                           .str(),
                       fill_url(body_gradient(s, x - 4, 25, x + 4, ground, wood), bold));
            }
            s.rect(4, 34, 56, 5, fill_url(body_gradient(s, 4, 34, 60, 39, wood), bold), 1);
            s.rect(4, 48, 56, 5, fill_url(body_gradient(s, 4, 48, 60, 53, wood), bold), 1);
            break;
        case 4:
            s.path("M14 62Q18 54 18 40L46 40Q46 54 50 62Z",
                   fill_url(body_gradient(s, 14, 40, 50, 62, wood), bold));
            // The cut face has a half-width of 14 around x 32, which matches the trunk's top
            // corners at 18 and 46. The two rings share its centre, so all three ellipses have to
            // move together.
            s.ellipse(32, 40, 14, 4.5, fill_ink(rgb(0xe8c08a), bold));
            s.ellipse(32, 40, 8, 2.4, line(wood, 1));
            s.ellipse(32, 40, 3.5, 1, line(wood, 1));
            seam(s, "M22 46L22 58M30 46L29 60M40 45L41 58");
            s.ellipse(48, 57, 5, 2.4, fill_ink(leaf, 1.2));  // a sprout
            break;
        default:
            stem(s, 32, ground, 33, 22, leaf, 3);
            s.path("M33 46Q42 38 48 44Q40 50 33 46Z", fill_ink(leaf, 1.4));
            s.path("M32 52Q22 44 16 50Q24 56 32 52Z", fill_ink(leaf.shade(0.85), 1.4));
            // Twelve petals sit 30 degrees apart on a circle of radius 9. They are flat ellipses
            // that are not turned to follow the circle. The dark disc of radius 7 is painted over
            // them afterwards and hides the inner ends of the side petals.
            for (int i = 0; i < 12; ++i) {
                const double a = i * pi / 6;
                s.ellipse(33 + std::cos(a) * 9, 20 + std::sin(a) * 9, 4, 2.2,
                          fill_ink(rgb(0xffc93c), 1));
            }
            s.circle(33, 20, 7, fill_ink(rgb(0x6a4026), bold));
            s.circle(31, 18, 2, with_opacity(fill(highlight), 0.4));
            break;
    }
    return s.str();
}

// --- alien ------------------------------------------------------------------------------

std::string alien_deco(int frame) {
    svg s(64, 64);
    switch (frame) {
        case 0:
            // Each triple is the position, stalk height and cap radius. For the tallest one (40,
            // 30, 14) the stalk ends at y 62 - 30 = 32 and the cap spans y 18 to 34. That 2-unit
            // overlap hides the join, so the cap has to be painted after the stalk.
            for (auto [x, h, r] :
                 {std::array{20.0, 22.0, 11.0}, {40.0, 30.0, 14.0}, {52.0, 14.0, 7.0}}) {
                s.rect(x - 2.5, ground - h, 5, h, fill_ink(rgb(0xd8f0e8), bold), 2);
                s.path(pen()
                           .move(x - r, ground - h + 2)
                           .quad(x - r, ground - h - r, x, ground - h - r)
                           .quad(x + r, ground - h - r, x + r, ground - h + 2)
                           .close()
                           .str(),
                       fill_url(s.radial(x - r * 0.3, ground - h - r * 0.6, r * 1.4,
                                         {{0, rgb(0xa8fff0)}, {1, rgb(0x1f8f78)}}),
                                bold));
                // The spots are placed in fractions of the cap radius. The fabs term lowers those
                // further from the centre, by 1.8 units at 0.6 against 0.6 units at 0.2, so that
                // they follow the curve of the dome.
                for (double d : {-0.5, 0.2, 0.6})
                    s.circle(x + d * r, ground - h - r * 0.35 + std::fabs(d) * 3, 1.4,
                             fill(glow_green));
            }
            break;
        case 1:
            // The array holds doubles alone, so the colour choice travels as a number: 0 picks the
            // green and anything above it the pink. The tallest crystal comes first and the
            // shorter ones overlap it.
            for (auto [x, h, t, c] : {std::array{26.0, 44.0, -8.0, 0.0},
                                      {38.0, 34.0, 12.0, 1.0},
                                      {18.0, 24.0, -25.0, 1.0}}) {
                const colour col = c > 0 ? pink : glow_green;
                // The turn is about the crystal's own foot at (x, ground), so it leans without
                // leaving the surface. The group has to be closed within the same pass of the
                // loop, or the next crystal would inherit this rotation on top of its own.
                s.begin_group("rotate(" + num(t) + " " + num(x) + " " + num(ground) + ")");
                s.polygon({{x - 6, ground},
                           {x - 5, ground - h * 0.75},
                           {x, ground - h},
                           {x + 5, ground - h * 0.75},
                           {x + 6, ground}},
                          fill_url(body_gradient(s, x - 6, ground - h, x + 6, ground, col), bold));
                s.path(pen().move(x, ground - h).line(x, ground - 2).str(),
                       with_opacity(line(highlight, 1.2), 0.5));
                s.end_group();
            }
            break;
        case 2:
            for (int i = 0; i < 3; ++i) {
                // The middle tentacle curls the opposite way to the outer two, and each one is 4
                // units shorter than the one before, with tips at y 32, 36 and 40. One pen is
                // stroked three times, at widths 7, 5 and 1.4, so the outline, skin and highlight
                // share exactly the same curve.
                const double x = 18 + i * 14, dir = i % 2 ? 1 : -1;
                pen t;
                t.move(x, ground)
                    .quad(x + dir * 10, ground - 20, x, ground - 32 + i * 4)
                    .quad(x - dir * 8, ground - 38 + i * 4, x - dir * 4, ground - 30 + i * 4);
                s.path(t, line(ink, 7));
                s.path(t, line(rgb(0xb06ae0), 5));
                s.path(t, with_opacity(line(rgb(0xe0b0ff), 1.4), 0.7));
            }
            break;
        case 3:
            stem(s, 32, ground, 32, 30, rgb(0x3fe0b0), 4);
            s.path("M32 50Q18 40 14 48Q22 56 32 52Z", fill_ink(rgb(0x3fe0b0), 1.4));
            s.path("M32 44Q46 34 50 42Q42 50 32 46Z", fill_ink(rgb(0x1f8f78), 1.4));
            // The orb reaches down to y 33 and so covers the stem's end at y 30. The larger circle
            // after it is a faint glow painted on top, which tints the orb and the stem tip as
            // well as the space around them.
            s.circle(32, 24, 9,
                     fill_url(s.radial(29, 21, 10,
                                       {{0, rgb(0xffffff)}, {0.5, pink}, {1, pink.shade(0.6)}}),
                              bold));
            s.circle(32, 24, 14, with_opacity(fill(pink), 0.25));
            break;
        case 4:
            stem(s, 32, ground, 28, 26, rgb(0x5a3a8c), 3.5);
            s.ellipse(24, 50, 7, 3, fill_ink(rgb(0x5a3a8c), 1.2));
            // The eye hides the end of the stem at y 26. The iris is set 3 units right of the
            // eyeball's centre and the pupil 4, which makes it look to the right.
            s.circle(
                28, 20, 9,
                fill_url(s.radial(25, 17, 10, {{0, rgb(0xffffff)}, {1, rgb(0xd8d0e8)}}), bold));
            s.circle(31, 20, 4.5, fill(glow_green));
            s.circle(32, 20, 2.2, fill(ink));
            s.circle(30, 18.5, 1, fill(highlight));
            s.path("M19 16Q28 8 37 16", line(ink, 2.2));
            break;
        default:
            shaded_ellipse(s, 32, 54, 20, 9, rgb(0x7d6fa6));
            // The mast is painted over the mound, so its foot at y 50 shows in front of the
            // mound's top edge at y 45. The ball then covers the upper end of the mast.
            s.rect(30, 26, 4, 24, fill_ink(rgb(0xa8b8e0), bold), 1);
            s.circle(32, 24, 5, fill_ink(glow_green, bold));
            s.circle(32, 24, 9, with_opacity(fill(glow_green), 0.3));
            s.path("M24 54L28 50L32 55L36 50L40 54", line(glow_green, 1.6));
            break;
    }
    return s.str();
}

// --- halloween --------------------------------------------------------------------------

std::string halloween_deco(int frame) {
    svg s(64, 64);
    const colour grave = rgb(0x8a8494);
    switch (frame) {
        case 0:
            s.path("M16 62L16 28Q16 12 32 12Q48 12 48 28L48 62Z",
                   fill_url(body_gradient(s, 16, 12, 48, 62, grave), bold));
            s.path("M32 24L32 44M25 31L39 31", line(grave.shade(0.6), 3));
            s.path("M18 56Q26 50 32 56Q40 50 46 56", line(rgb(0x5a7a2a), 2.4));
            gloss(s, 23, 20, 4, 2, 0.4);
            break;
        case 1:
            // The face below is written in fixed coordinates that fit this centre and size, with
            // the eyes mirrored around x 32. Moving or resizing the pumpkin means redrawing the
            // face too.
            pumpkin(s, 32, 46, 15);
            s.polygon({{22, 42}, {28, 37}, {29, 44}}, fill(candle));
            s.polygon({{42, 42}, {36, 37}, {35, 44}}, fill(candle));
            s.path("M21 50Q32 59 43 50L39 51L36 49L32 52L28 49L25 51Z", fill(candle));
            s.path("M30 31Q34 24 40 26", line(rgb(0x4a7a2a), 1.8));
            break;
        case 2: {
            // Trunk, branches and twigs are collected as separate strokes of one path. The whole
            // tree can then be inked once and coloured once. If each branch were painted by
            // itself, its ink outline would cut across the wood at every fork.
            pen t;
            t.move(26, ground)
                .quad(30, 40, 28, 18)
                .move(29, 34)
                .quad(40, 28, 46, 14)
                .move(28, 26)
                .quad(18, 20, 12, 10);
            t.move(38, 28).line(44, 30).move(20, 20).line(16, 24).move(29, 20).line(33, 8);
            s.path(t, line(ink, 6));
            s.path(t, line(rgb(0x4a3a48), 3.6));
            s.path("M16 62Q26 56 38 62Z", fill_ink(rgb(0x34481a), 1.4));
            break;
        }
        case 3:
            // The cross tilts 8 degrees about its foot at (32, 62). The group ends before the
            // earth mound is drawn, so the mound stays level and covers the place where the post
            // enters the ground.
            s.begin_group("rotate(8 32 62)");
            s.rect(29, 16, 6, 46, fill_url(body_gradient(s, 29, 16, 35, 62, wood.shade(0.7)), bold),
                   1);
            s.rect(18, 26, 28, 6, fill_url(body_gradient(s, 18, 26, 46, 32, wood.shade(0.7)), bold),
                   1);
            s.end_group();
            s.path("M20 62Q32 54 44 62Z", fill_ink(rgb(0x4a3428), 1.4));
            break;
        case 4:
            s.rect(30, 30, 4, 32, fill_ink(rgb(0x3a3040), bold), 1);
            s.path("M22 18L42 18L40 34L24 34Z", fill_ink(rgb(0x2a2232), bold));
            // The order matters from here on. The lit pane lies on the dark case, the faint glow
            // spreads over both, and the roof comes last so that the glow does not lighten it.
            s.rect(26, 21, 12, 11, fill(candle.shade(0.95)), 1);
            s.circle(32, 26, 12, with_opacity(fill(candle), 0.25));
            s.path("M32 31L32 26", line(rgb(0xfff4d6), 2));
            s.path("M22 18L32 10L42 18", fill_ink(rgb(0x2a2232), bold));
            break;
        default:
            for (int i = 0; i < 5; ++i) {
                // The five stems fan out from -150 to -30 degrees, where negative angles point up
                // because y grows downwards. The tips lie on an ellipse of 26 by 34, so the middle
                // one ends at (32, 28) and the outer ones at about y 45. The berry repeats the tip
                // formula and must change along with it.
                const double a = (-150 + i * 30) * pi / 180;
                pen th;
                th.move(32, ground)
                    .quad(32 + std::cos(a) * 12, ground + std::sin(a) * 20, 32 + std::cos(a) * 26,
                          ground + std::sin(a) * 34);
                s.path(th, line(ink, 4.4));
                s.path(th, line(rgb(0x5a3a6a), 2.4));
                s.circle(32 + std::cos(a) * 26, ground + std::sin(a) * 34, 2.6,
                         fill_ink(rgb(0x9be04a), 1));
            }
            break;
    }
    return s.str();
}

// --- desert -----------------------------------------------------------------------------

void cactus_arm(svg& s, double x, double y, double dir, double up, colour c) {
    // The arm runs 9 units out, rounds a corner and then climbs to y - up. With x 32, y 40, dir -1
    // and up 14 it passes (23, 40) and (20, 37) and ends at (20, 26). The value of up has to
    // exceed 3, or the last stretch would double back down. The 9 and 6.4 strokes leave 1.3 of ink
    // on each side.
    pen p;
    p.move(x, y)
        .line(x + dir * 9, y)
        .quad(x + dir * 12, y, x + dir * 12, y - 3)
        .line(x + dir * 12, y - up);
    s.path(p, line(ink, 9));
    s.path(p, line(c, 6.4));
}

std::string desert_deco(int frame) {
    svg s(64, 64);
    const colour cactus = rgb(0x4a9a4a), sand = rgb(0xf2cf7c);
    switch (frame) {
        case 0:
            cactus_arm(s, 32, 40, -1, 14, cactus.shade(0.9));
            cactus_arm(s, 32, 34, 1, 16, cactus);
            // Both arms start on the trunk's centre line at x 32, so the trunk has to be painted
            // after them to hide their inner ends. The sand at the bottom then covers the trunk's
            // rounded foot.
            s.rect(26, 8, 12, 55, fill_url(body_gradient(s, 26, 8, 38, 62, cactus), bold), 6);
            seam(s, "M30 14L30 58M34 14L34 58", 1, 0.35);
            s.path("M24 62Q32 58 40 62Z", fill_ink(sand, 1.2));
            break;
        case 1:
            // The vertical radius of 14 around y 48 puts the bottom exactly on the ground at 62
            // and the top at 34, which is where the flower is centred.
            s.ellipse(32, 48, 15, 14, fill_url(body_gradient(s, 17, 34, 47, 62, cactus), bold));
            seam(s, "M24 38Q20 48 24 60M32 34L32 62M40 38Q44 48 40 60", 1, 0.4);
            flower(s, 32, 34, 4, rgb(0xff6f9a), rgb(0xffc93c));
            break;
        case 2:
            s.path("M22 62Q18 52 26 50L38 50Q46 52 42 62Z", fill_ink(sand.shade(0.9), 1.4));
            s.path("M20 44Q32 34 44 44Q46 54 38 58L26 58Q18 54 20 44Z",
                   fill_url(body_gradient(s, 18, 36, 46, 58, bone), bold));
            s.circle(27, 46, 3, fill(ink));
            s.circle(37, 46, 3, fill(ink));
            s.path("M31 53L33 53", line(ink, 1.4));
            // The two horns mirror each other around x 32, so matching x values add up to 64, as
            // 22 and 42 do. They are painted after the skull and overlap its upper corners.
            s.path("M22 42Q10 38 12 28", line(ink, 5));
            s.path("M22 42Q10 38 12 28", line(bone, 3));
            s.path("M42 42Q54 38 52 28", line(ink, 5));
            s.path("M42 42Q54 38 52 28", line(bone, 3));
            break;
        case 3:
            // The two lower stones come first and the top one last, so it covers the gap between
            // them and appears to rest on both.
            for (auto [x, y, rx, ry] : {std::array{22.0, 54.0, 13.0, 9.0},
                                        {42.0, 55.0, 12.0, 8.0},
                                        {32.0, 44.0, 11.0, 8.0}})
                shaded_ellipse(s, x, y, rx, ry, rgb(0xc8a27a));
            gloss(s, 28, 40, 4, 1.6, 0.45);
            break;
        case 4: {
            s.circle(32, 46, 15, fill_ink(rgb(0xc89a4a), bold));
            pen w;
            for (int i = 0; i < 10; ++i) {
                // Each thread joins two points on a circle of radius 14 that lie 2.2 radians
                // apart, with the ball's centre as the control point. This pulls the middle of the
                // thread to about 3.2 units from the centre, so the threads cross there and look
                // tangled. They stay within the ball's radius of 15.
                const double a = i * 0.9;
                w.move(32 + std::cos(a) * 14, 46 + std::sin(a) * 14)
                    .quad(32, 46, 32 + std::cos(a + 2.2) * 14, 46 + std::sin(a + 2.2) * 14);
            }
            s.path(w, line(rgb(0x8a6a30), 1.2));
            // The outline is stroked again because the threads were painted over the first one
            // near the rim.
            s.circle(32, 46, 15, line(ink, bold));
            break;
        }
        default:
            for (auto [x, y, t] :
                 {std::array{32.0, 48.0, 0.0}, {22.0, 32.0, -25.0}, {42.0, 30.0, 20.0}}) {
                // Each pad turns about a point 10 units below its centre, just inside its lower
                // end at 11, so it leans like a hinged leaf while its base stays near the same
                // spot. The spines are drawn inside the group and turn with the pad.
                s.begin_group("rotate(" + num(t) + " " + num(x) + " " + num(y + 10) + ")");
                s.ellipse(
                    x, y, 8, 11,
                    fill_url(body_gradient(s, x - 8, y - 11, x + 8, y + 11, cactus.shade(1.1)),
                             bold));
                for (double d : {-4.0, 0.0, 4.0})
                    s.circle(x + d, y + d * 0.5, 0.8, fill(rgb(0xf4eddc)));
                s.end_group();
            }
            s.circle(42, 18, 3, fill_ink(rgb(0xe8443a), 1));
            break;
    }
    return s.str();
}

// --- beach ------------------------------------------------------------------------------

std::string beach_deco(int frame) {
    svg s(64, 64);
    const colour sand = rgb(0xfbe3a0);
    switch (frame) {
        case 0: {
            pen p;
            p.move(32, 60).line(14, 40).quad(14, 26, 32, 26).quad(50, 26, 50, 40).close();
            s.path(p, fill_url(body_gradient(s, 14, 26, 50, 60, rgb(0xffb0a0)), bold));
            // All the ribs start from one point at (32, 58) and fan out to y 28. The small
            // triangle drawn next covers the spot where they crowd together.
            for (double x : {20.0, 26.0, 32.0, 38.0, 44.0})
                seam(s, pen().move(32, 58).line(x, 28).str(), 1.1, 0.5);
            s.path("M26 62L32 56L38 62Z", fill_ink(rgb(0xffb0a0), bold));
            break;
        }
        case 1: {
            std::vector<std::pair<double, double>> pts;
            for (int i = 0; i < 10; ++i) {
                // The ten corners are 36 degrees apart and start straight up at -90. Even ones lie
                // 16 from the centre and odd ones 6, which gives five arms: corner 0 is (32, 30)
                // and corner 1 about (35.5, 41.1). The list is kept because the dots are worked
                // out from it too.
                const double a = (-90 + i * 36) * pi / 180, r = i % 2 ? 6 : 16;
                pts.emplace_back(32 + std::cos(a) * r, 46 + std::sin(a) * r);
            }
            s.polygon(pts, fill_url(body_gradient(s, 16, 30, 48, 62, rgb(0xff8a4a)), bold));
            // Each dot is half way between a corner and the centre (32, 46), so the dots fall 8
            // units out along the arms and 3 units out between them.
            for (auto [x, y] : pts)
                s.circle((x + 32) / 2, (y + 46) / 2, 0.9, fill(rgb(0xfff4d6)));
            break;
        }
        case 2:
            s.path("M8 62L10 42L54 42L56 62Z",
                   fill_url(body_gradient(s, 8, 42, 56, 62, sand.shade(0.95)), bold));
            // The towers are 8 wide, so the middle one spans 28 to 36. Its centre at x 32 is where
            // the flagpole stands and what the door is centred on.
            for (double x : {12.0, 28.0, 44.0}) {
                s.path(pen().move(x, 42).line(x, 22).line(x + 8, 22).line(x + 8, 42).close().str(),
                       fill_url(body_gradient(s, x, 22, x + 8, 42, sand), bold));
                // The battlements have one notch, 3 wide and 3 deep, between two 2.5-wide teeth.
                // The path is left open on purpose of shape: the fill closes itself, but its
                // bottom side gets no ink stroke where it meets the tower.
                s.path(pen()
                           .move(x, 22)
                           .line(x, 18)
                           .line(x + 2.5, 18)
                           .line(x + 2.5, 21)
                           .line(x + 5.5, 21)
                           .line(x + 5.5, 18)
                           .line(x + 8, 18)
                           .line(x + 8, 22)
                           .str(),
                       fill_ink(sand, 1.4));
            }
            s.path("M32 18L32 6L40 9L32 12", fill_ink(rgb(0xff6f61), 1.2));
            s.rect(29, 50, 6, 12, fill_ink(rgb(0x8a6a3a), 1.2), 3);
            break;
        case 3:
            s.path("M32 62L32 16", line(ink, 4));
            s.path("M32 62L32 16", line(rgb(0xf4f6fa), 2));
            for (int i = 0; i < 4; ++i) {
                // Four panels 13 wide run from x 6 to 58 and meet at the top point (32, 8). The
                // control at y 20 lifts each lower edge to 23 in the middle, which gives the
                // scalloped hem. They are painted after the pole and hide its upper part.
                const double x0 = 6 + i * 13;
                s.path(pen().move(x0, 26).quad(x0 + 6.5, 20, x0 + 13, 26).line(32, 8).close().str(),
                       fill_ink(i % 2 ? rgb(0xf4f6fa) : rgb(0xff6f61), bold));
            }
            s.path("M6 26Q32 4 58 26", line(ink, bold));
            s.ellipse(32, 61, 14, 2, with_opacity(fill(rgb(0xc09a58)), 0.6));
            break;
        case 4:
            s.path("M30 62Q34 40 30 22", line(ink, 7));
            s.path("M30 62Q34 40 30 22", line(wood, 5));
            for (double y : {50.0, 42.0, 34.0, 27.0})
                seam(s, pen().move(29, y).line(34, y - 1).str(), 1, 0.5);
            for (int i = 0; i < 5; ++i) {
                // The fronds fan from -170 to -10 degrees in steps of 40. Raising the control by 6
                // and lowering the tip by 6 makes them arch and droop: the last one ends at about
                // (53.6, 25.2), below the crown at y 22. The second curve returns to the crown on
                // a lower line, which gives the blade its width.
                const double a = (-170 + i * 40) * pi / 180;
                pen f;
                f.move(30, 22).quad(30 + std::cos(a) * 14, 22 + std::sin(a) * 14 - 6,
                                    30 + std::cos(a) * 24, 22 + std::sin(a) * 16 + 6);
                f.quad(30 + std::cos(a) * 12, 22 + std::sin(a) * 8, 30, 22).close();
                s.path(f, fill_ink(i % 2 ? leaf : leaf.shade(0.85), 1.4));
            }
            // The coconuts come after the fronds so that they lie over the point where the fronds
            // meet the trunk.
            s.circle(28, 25, 2.6, fill_ink(rgb(0x8a5a30), 1));
            s.circle(33, 25, 2.6, fill_ink(rgb(0x8a5a30), 1));
            break;
        default:
            s.path("M16 40L40 40L37 62L19 62Z",
                   fill_url(body_gradient(s, 16, 40, 40, 62, rgb(0x2fd0a0)), bold));
            s.path("M17 40Q28 28 39 40", line(ink, 1.6));
            s.path(pen().move(42, 62).line(48, 30).str(), line(ink, 3.4));
            s.path(pen().move(42, 62).line(48, 30).str(), line(rgb(0xffc93c), 1.6));
            s.path("M44 30L52 30L50 20L46 20Z", fill_ink(rgb(0xff6f61), 1.4));
            gloss(s, 22, 46, 2, 4, 0.5, 0);
            break;
    }
    return s.str();
}

// --- arctic -----------------------------------------------------------------------------

std::string arctic_deco(int frame) {
    svg s(64, 64);
    switch (frame) {
        case 0:
            // The balls are painted from the bottom up, and each overlaps the one below: the base
            // spans y 38 to 62, the middle 21 to 39 and the head 6 to 22. The scarf then covers
            // the join at the neck, and the hat goes on last over the top of the head.
            shaded_ellipse(s, 32, 50, 14, 12, snow);
            shaded_ellipse(s, 32, 30, 10, 9, snow);
            s.circle(32, 14, 8, fill_url(body_gradient(s, 24, 6, 40, 22, snow), bold));
            s.circle(29, 12.5, 1.3, fill(ink));
            s.circle(35, 12.5, 1.3, fill(ink));
            s.polygon({{32, 15}, {42, 17}, {32, 18}}, fill_ink(rgb(0xff8a2a), 1));
            s.path("M25 21Q32 25 39 21L40 24Q32 28 24 24Z", fill_ink(rgb(0xe8443a), 1.2));
            s.path("M22 30L10 24M42 30L54 22", line(ink, 2.6));
            s.path("M22 30L10 24M42 30L54 22", line(wood, 1.2));
            s.rect(25, 0.5, 14, 6, fill_ink(rgb(0x2e3440), 1.4), 1);
            s.rect(22, 5.5, 20, 2.5, fill_ink(rgb(0x2e3440), 1.4), 1);
            break;
        case 1:
            s.rect(29, 50, 6, 12, fill_ink(wood.shade(0.8), bold), 1);
            for (int i = 0; i < 3; ++i) {
                // Each tier is 14 units higher and 5 narrower on each side than the last. The
                // bases lie at y 54, 40 and 26 and the points at 34, 20 and 6, so each new tier
                // covers the tip of the one below. The snow cap painted after the loop has its
                // point at the same y 6 and must follow if the tiers change.
                const double y = 54 - i * 14, w = 22 - i * 5;
                s.polygon(
                    {{32 - w, y}, {32, y - 20}, {32 + w, y}},
                    fill_url(body_gradient(s, 32 - w, y - 20, 32 + w, y, rgb(0x2e7a4a)), bold));
                s.path(pen()
                           .move(32 - w + 2, y - 1)
                           .quad(32, y - 8, 32 + w - 2, y - 1)
                           .quad(32, y - 4, 32 - w + 2, y - 1)
                           .close()
                           .str(),
                       fill(snow));
            }
            s.polygon({{27, 18}, {32, 6}, {37, 18}}, fill_ink(snow, 1.4));
            break;
        case 2:
            // The upright shard comes first and the two shorter ones lean outwards in front of it.
            // For a height of 40, the straight sides stop at y 30 and the point is at 22. As each
            // turn is about the shard's foot, the shards spread apart at the top while staying
            // planted.
            for (auto [x, h, t] :
                 {std::array{32.0, 40.0, 0.0}, {20.0, 26.0, -22.0}, {44.0, 30.0, 18.0}}) {
                s.begin_group("rotate(" + num(t) + " " + num(x) + " " + num(ground) + ")");
                s.polygon({{x - 6, ground},
                           {x - 6, ground - h * 0.8},
                           {x, ground - h},
                           {x + 6, ground - h * 0.8},
                           {x + 6, ground}},
                          fill_url(body_gradient(s, x - 6, ground - h, x + 6, ground, ice), bold));
                s.path(pen().move(x - 2, ground - 4).line(x - 2, ground - h * 0.8).str(),
                       with_opacity(line(highlight, 1.6), 0.7));
                s.end_group();
            }
            break;
        case 3:
            s.path("M6 62Q10 40 32 40Q54 40 58 62Z",
                   fill_url(body_gradient(s, 6, 40, 58, 62, snow), bold));
            // The pole is painted after the snow and starts at y 42, just inside the mound, so it
            // looks pushed into it.
            s.path("M36 42L40 16", line(ink, 3.6));
            s.path("M36 42L40 16", line(wood, 1.8));
            s.path("M40 20L48 24L40 27Z", fill_ink(rgb(0xff5a5a), 1.2));
            gloss(s, 22, 45, 8, 2, 0.5, -10);
            break;
        case 4:
            // The upper block spans x 22 to 42 and so straddles the seam between the lower two at
            // x 32. It rests at y 44, where they begin.
            for (auto [x, y] : {std::pair{12.0, 44.0}, {32.0, 44.0}, {22.0, 26.0}})
                s.rect(x, y, 20, 18, fill_url(body_gradient(s, x, y, x + 20, y + 18, ice), bold),
                       2);
            // These positions are the block corners moved by 4 in both directions. The two lists
            // are separate, so a block that moves needs its highlight moved by hand.
            for (auto [x, y] : {std::pair{16.0, 48.0}, {36.0, 48.0}, {26.0, 30.0}})
                s.path(pen().move(x, y + 10).line(x + 6, y).str(),
                       with_opacity(line(highlight, 1.6), 0.7));
            break;
        default:
            s.ellipse(32, 58, 22, 5, fill_ink(rgb(0x2a5a8a), bold));
            s.ellipse(32, 57, 16, 3, fill(rgb(0x1a3a5a)));
            // A variable can be declared here without braces because this is the last label of the
            // switch. A case added below would jump past its initialisation, which C++ rejects for
            // types with a non-trivial constructor, so this branch would then need its own braces.
            pen fish;
            fish.move(26, 40).quad(34, 32, 42, 40).quad(34, 46, 26, 40).close();
            s.path(fish, fill_url(body_gradient(s, 26, 34, 42, 46, rgb(0x9ac0d8)), 1.6));
            s.path("M26 40L21 36L21 44Z", fill_ink(rgb(0x9ac0d8), 1.4));
            s.circle(38, 39, 1, fill(ink));
            for (double x : {18.0, 46.0})
                s.circle(x, 54, 1.6, fill(snow));
            break;
    }
    return s.str();
}

}  // namespace

void add_deco_images(engine::image_bank& bank) {
    using drawer = std::string (*)(int);
    // The position in this table is the theme number, because t is used both to choose the drawer
    // and to build the name. The order must therefore match the theme constants, or a theme would
    // show another theme's pieces. A theme added without a drawer would leave a null pointer at
    // the end.
    constexpr std::array<drawer, theme_count> drawers = {basic_deco,  alien_deco, halloween_deco,
                                                         desert_deco, beach_deco, arctic_deco};
    for (int t = 0; t < theme_count; ++t)
        add_image(bank, owned_name("dekosprite", t), 6, 64, 64, 32, ground, box(6, 6, 58, 64),
                  drawers[static_cast<std::size_t>(t)]);
}

}  // namespace art::world
