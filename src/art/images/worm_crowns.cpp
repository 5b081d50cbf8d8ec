// What makes each jawed head its own: patterns on the jaw halves, things worn on them, and
// the parts behind or over the whole head. Jaw-half pieces are drawn in the upper half's
// coordinates (the axis is y = 24, the back of the head near x = 5).
#include <tuple>
#include <utility>

#include "art/images/worm_look.h"

namespace art::worm {

namespace {

// Both halves of something that rides on the jaws, drawn behind the head.
template <typename F>
void on_both_jaws(svg& s, const look& l, int frame, F draw) {
    // The lower half comes first, so the upper one covers it where they overlap. The transform
    // does the placing; draw works in the upper half's coordinates and needs the flag only to vary
    // its look.
    for (bool lower : {true, false}) {
        s.begin_group(jaw_transform(l, frame, lower, true));
        draw(lower);
        s.end_group();
    }
}

void inner_fill(svg& s, const look& l, const std::string& paint) {
    // The transform reads from right to left: move 23,24 to the origin, scale, move back. Points
    // on the axis keep y 24, while y 8 becomes 10.56, so the paint pulls in from the outer edge
    // and a rim of the colour beneath stays visible.
    s.begin_group("translate(23,24) scale(0.94,0.84) translate(-23,-24)");
    // The paint goes on without a stroke. It covers most of the half, so callers lay it down
    // before their seams and rivets.
    s.path(half_outline(l.shape) + " Z", {paint, "none", 0, 1});
    s.end_group();
}

}  // namespace

void behind_robo(svg& s, const look& l, int frame) {
    // The flag is unused because the antennae look the same on both halves.
    on_both_jaws(s, l, frame, [&](bool) {
        s.path("M13,13 L5,4", line(ink, 3.2));
        s.path("M13,13 L5,4", line(l.skin.light, 1.4));
        s.circle(5, 4, 3.4, with_opacity(fill(l.accent), 0.35));
        s.circle(5, 4, 2.2, fill_ink(l.accent.shade(1.3), 1));
    });
}

void behind_rambo(svg& s, const look& l, int) {
    for (double sg : {-1.0, 1.0}) {
        // y turns a distance from the axis into a coordinate on the current side: 9 gives 15 for
        // the upper tail and 33 for the lower. One set of numbers thus keeps both tails mirrored.
        auto y = [&](double d) { return num(24 + sg * d); };
        const std::string d = "M10," + y(1.5) + " C6," + y(5) + " 3," + y(4) + " 0.5," + y(9) +
                              " L3," + y(11) + " C5," + y(7) + " 8," + y(7.5) + " 11," + y(4) +
                              " Z";
        s.path(d, fill_ink(l.accent, thin));
    }
}

void crown_rambo(svg& s, const look& l, int) {
    // The knot spans x 6.3 to 12.7 across the axis, which takes in the roots of the two tails from
    // behind_rambo.
    s.ellipse(9.5, 24, 3.2, 3.8, fill_ink(l.accent, thin));
    s.ellipse(8.8, 22.8, 1.2, 1.3, fill(l.accent.shade(1.4)));
}

void over_rambo(svg& s, const look& l, bool lower) {
    const colour band = lower ? l.accent.shade(0.8) : l.accent;
    s.path("M12.5,24 L11.5,10.6 Q15,7.2 19.5,7 L20,24 Z", fill(band));
    // This is the fill's path without the closing Z, so no ink runs along the axis, where the two
    // halves of the band meet.
    s.path("M12.5,24 L11.5,10.6 Q15,7.2 19.5,7 L20,24", line(ink, thin));
    seam(s, "M15.5,23 L15,10", 0.8, 0.4);
}

void behind_space(svg& s, const look& l, int) {
    s.ellipse(4.5, 24, 3.5, 15, fill_ink(l.accent2, outline_width));
    s.ellipse(3.6, 20, 1, 7, with_opacity(fill(highlight), 0.6));
}

void crown_space(svg& s, const look&, int) {
    const std::string glass =
        s.radial(18, 16, 26, {{0, rgb(0xe8f6ff)}, {0.7, rgb(0x9ad4ff)}, {1, rgb(0x4a90d8)}},
                 {0.1, 0.2, 0.45});
    s.circle(24, 24, 21.5, {glass, ink.hex(), outline_width, 1});
    s.path("M9,16 A17,17 0 0 1 22,6.5", with_opacity(line(highlight, 2.6), 0.85));
    s.path("M36,37 A16,16 0 0 0 40,31", with_opacity(line(highlight, 1.6), 0.5));
    glint(s, 31, 10, 2.6);
    glint(s, 13, 33, 1.6, highlight, 0.8);
}

void behind_samba(svg& s, const look& l, int) {
    constexpr colour feathers[] = {rgb(0xff3fa0), rgb(0xffd23a), rgb(0x2fd0e0), rgb(0x7ae04a)};
    const double bx = 15, by = 24;
    int i = 0;
    // Angles are mirrored about 180, which points to the back of the head, with a gap between 166
    // and 194. At 100 a feather stands almost straight up, at 260 almost straight down.
    for (double ang : {100.0, 122.0, 144.0, 166.0, 194.0, 216.0, 238.0, 260.0}) {
        // Colours repeat after four feathers, in drawing order, so the upper and lower fans run
        // through the same sequence and are not mirror images in colour.
        const colour c = feathers[i++ % 4];
        // Each feather is drawn along the x axis from 0,0, then turned and moved to the shared
        // root. The angle is negated because SVG turns clockwise for positive values.
        s.begin_group("translate(" + num(bx) + "," + num(by) + ") rotate(" + num(-ang) + ")");
        // Only 166 and 194 pass this test. Their tips end near x 1.4; at the full length of 19
        // they would end near x -3.4.
        const double len = ang > 150 && ang < 210 ? 14 : 19;
        s.path("M0,0 Q" + num(len * 0.5) + ",-4.5 " + num(len) + ",0 Q" + num(len * 0.5) +
                   ",4.5 0,0 Z",
               fill_ink(c, thin));
        s.path("M1,0 L" + num(len - 1) + ",0", line(c.shade(0.6), 0.8));
        s.circle(len - 3, 0, 1.5, fill(l.accent2));
        s.end_group();
    }
}

void crown_samba(svg& s, const look& l, int) {
    s.circle(13, 24, 3.4, fill_ink(l.accent2, thin));
    s.circle(12.2, 23, 1.1, fill(highlight));
}

void behind_chain(svg& s, const look& l, int) {
    // The link is one ellipse stroked twice, the wider ink showing 1.2 on each side of the metal.
    s.ellipse(5, 24, 4.5, 8, line(ink, 5));
    s.ellipse(5, 24, 4.5, 8, line(l.skin.base, 2.6));
    s.path("M2.5,19 A4.5,8 0 0 1 6,16.3", line(l.skin.light, 1.2));
}

void behind_demon(svg& s, const look& l, int frame) {
    on_both_jaws(s, l, frame, [&](bool lower) {
        const colour c = lower ? l.accent.shade(0.85) : l.accent;
        s.path("M12,14 C10,8 6,4.5 1.5,3 C8,2.5 16,5 21,11 Z", fill_ink(c, thin));
        s.path("M1.5,3 C4,3.2 6,4 7.5,5 L5,5.6 Z", fill(ink));
    });
}

void behind_dino(svg& s, const look& l, int frame) {
    on_both_jaws(s, l, frame, [&](bool lower) {
        const colour c = lower ? l.accent.shade(0.85) : l.accent;
        s.polygon({{9, 15}, {4, 8}, {14, 11.5}}, fill_ink(c, thin));
        s.polygon({{15, 11}, {12.5, 4}, {21, 9}}, fill_ink(c, thin));
    });
}

void crown_graboid(svg& s, const look& l, int frame) {
    // Tongues appear on odd frames only.
    if (frame % 2 == 0) return;
    // Three tongues snake out of the open beak.
    const colour c = l.accent, tip = l.accent.shade(0.7);
    // dy spreads the tongues, and bend pushes the two control points opposite ways to give an S
    // curve. For dy -6 the tongue starts at y 22.2 and ends at 16.2. The middle one has dy 0, so
    // without its bend it would be a straight line.
    for (auto [dy, bend] : {std::pair{-6.0, -3.0}, {0.0, 2.5}, {6.0, 3.0}}) {
        const std::string d = "M24," + num(24 + dy * 0.3) + " C31," + num(24 + dy + bend) + " 36," +
                              num(24 + dy - bend) + " 43," + num(24 + dy * 1.3);
        // Drawing ink and colour for one tongue before the next lets a later tongue cover an
        // earlier one cleanly where they cross.
        s.path(d, line(ink, 4.6));
        s.path(d, line(c, 2.8));
        s.circle(43, 24 + dy * 1.3, 2.6, fill_ink(tip, 1));
        s.circle(44, 24 + dy * 1.3 - 0.6, 0.9, fill(highlight));
    }
}

void crown_gold(svg& s, const look& l, int) {
    s.polygon({{9, 24}, {13, 19.5}, {17, 24}, {13, 28.5}}, fill_ink(l.accent, thin));
    s.polygon({{11, 23}, {13, 20.5}, {14.5, 23}}, with_opacity(fill(highlight), 0.7));
    glint(s, 35, 12, 2.8);
    glint(s, 17, 36, 2);
}

void crown_knight(svg& s, const look& l, int) {
    // The crest runs along the top of the helm and streams off its back.
    const std::string d = "M23,24 C18,20 9,19.5 0.5,19.5 C3,22 3,26 0.5,28.5 C9,28.5 18,28 23,24 Z";
    s.path(d, fill_ink(l.accent, thin));
    // The strands above and below the axis mirror each other, light above and dark below, so the
    // crest looks lit from the top.
    s.path("M20,23 C14,21.5 8,21 2,21.5", line(l.accent.shade(1.4), 1));
    s.path("M20,25 C14,26.5 8,27 2,26.5", line(l.accent.shade(0.7), 1));
    s.path("M19,24 L3,24", with_opacity(line(l.accent.shade(0.6), 0.8), 0.7));
    // The boss spans x 19.3 to 23.7 and so caps the point where the crest ends at 23.
    s.ellipse(21.5, 24, 2.2, 2.8, fill_ink(l.accent2, thin));
}

void marks_blush(svg& s, const look& l, bool) {
    s.ellipse(34.5, 15.5, 3.5, 2, with_opacity(fill(l.accent), 0.55));
}

void marks_rings(svg& s, const look& l, bool) {
    for (double x : {10.0, 14.5, 19.0}) {
        const std::string d = "M" + num(x) + ",23 Q" + num(x - 1.5) + ",15 " + num(x + 1) + ",9";
        s.path(d, line(l.skin.dark, 1.3));
        s.path("M" + num(x + 1.2) + ",22 Q" + num(x - 0.3) + ",15 " + num(x + 2) + ",10",
               with_opacity(line(l.skin.light, 0.8), 0.8));
    }
    s.ellipse(42.3, 21.5, 1, 0.7, fill(l.skin.dark));
}

void marks_plates(svg& s, const look& l, bool lower) {
    // The lower half starts its ramp higher up, which shifts the bands: the bright stop at 0.3
    // falls at y 10 there and at 12.8 on the upper half, before the scaling in inner_fill.
    inner_fill(s, l, chrome(s, lower ? 4 : 8, 24, l.skin));
    seam(s, "M19,24 L19,8.5", 1.2, 0.55);
    seam(s, "M30,24 L30,9", 1, 0.45);
    // Only the first element names its type; the list takes that type for the rest. Write its
    // numbers as doubles, or the later entries no longer fit.
    for (auto [x, y] : {std::pair{10.0, 14.0}, {15.5, 11.0}, {24.0, 11.5}, {35.0, 12.5}})
        rivet(s, x, y, 1.4, l.skin);
}

void marks_skull(svg& s, const look& l, bool) {
    s.path("M36.5,22.5 Q39,20 40.5,22.5 Q39,23.6 36.5,22.5 Z", fill(ink));
    seam(s, "M30,10 Q34,12 36.5,16", 1, 0.5);
    seam(s, "M14,8 L16,11 L14.5,13 L17,16", 0.9, 0.55);
    s.ellipse(14, 11, 4, 2, with_opacity(fill(l.skin.light), 0.8));
}

void marks_chrome(svg& s, const look& l, bool lower) {
    // As with the plates, the two start values keep the halves from shining alike, here with the
    // bright stop at y 10 and 11.4.
    inner_fill(s, l, chrome(s, lower ? 4 : 6, 24, l.skin));
    seam(s, "M17,24 L17,6.5", 1.1, 0.6);
    seam(s, "M17,15 L36,15", 0.9, 0.45);
    for (double x : {37.5, 40.0})
        seam(s, "M" + num(x) + ",17 L" + num(x) + ",21", 0.9, 0.6);
    rivet(s, 11, 13, 1.5, l.skin);
    rivet(s, 23, 9.5, 1.2, l.skin);
}

void marks_bubbles(svg& s, const look& l, bool) {
    for (auto [x, y, r] :
         {std::tuple{13.0, 15.0, 3.6}, {21.0, 10.5, 2.5}, {36.0, 15.0, 2.0}, {11.0, 21.0, 1.6}}) {
        s.circle(x, y, r, fill_ink(l.accent, 1));
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.35, fill(highlight));
    }
    s.circle(30, 12, 1.2, fill(l.skin.dark));
}

void marks_cracks(svg& s, const look& l, bool) {
    seam(s, "M14,22 L17,17 L15,13 L19,9", 1.1, 0.6);
    seam(s, "M30,23 L33,19 L36,18", 1, 0.5);
    for (auto [x, y] : {std::pair{24.0, 11.0}, {11.0, 15.0}, {38.0, 14.5}})
        s.circle(x, y, 1, fill(l.skin.dark));
    s.polygon({{20, 9}, {26, 8.5}, {23, 12}}, with_opacity(fill(l.skin.light), 0.9));
}

void marks_facets(svg& s, const look& l, bool lower) {
    // The facet's lowest corner, 25,17, is also where all the edge lines below start; move them
    // together.
    s.polygon({{18, 7.5}, {31, 7.5}, {25, 17}},
              with_opacity(fill(l.skin.light), lower ? 0.3 : 0.7));
    for (auto [x, y] : {std::pair{8.0, 13.0}, {18.0, 7.0}, {31.0, 7.0}, {42.0, 15.0}})
        s.path("M25,17 L" + num(x) + "," + num(y), with_opacity(line(highlight, 0.9), 0.6));
    s.path("M25,17 L25,23", with_opacity(line(highlight, 0.9), 0.5));
}

void marks_camo(svg& s, const look& l, bool) {
    s.path(smooth_d({{9, 17}, {14, 12}, {19, 15}, {15, 20}}), fill(l.skin.dark));
    s.path(smooth_d({{24, 9}, {31, 10}, {29, 15}, {23, 14}}), fill(l.accent2));
    s.path(smooth_d({{33, 17}, {37, 14}, {39, 19}, {35, 21}}), fill(l.skin.dark));
}

void marks_carnival(svg& s, const look& l, bool) {
    constexpr colour dots[] = {rgb(0xff3fa0), rgb(0x2fd0e0), rgb(0x7ae04a), rgb(0xffffff)};
    int i = 0;
    for (auto [x, y] :
         {std::pair{12.0, 16.0}, {19.0, 11.0}, {33.0, 11.0}, {38.0, 17.0}, {15.0, 21.0}})
        s.circle(x, y, 1.6, fill_ink(dots[i++ % 4], 0.8));
    // The garland comes after the dots and covers them where it passes over.
    s.path("M8,16 Q20,4 34,10", line(ink, 3.4));
    s.path("M8,16 Q20,4 34,10", line(l.accent2, 2));
}

void marks_wrinkles(svg& s, const look& l, bool) {
    for (double x : {11.0, 15.5, 20.0})
        seam(s, "M" + num(x) + ",23 Q" + num(x - 2) + ",16 " + num(x + 0.5) + ",9.5", 1.1, 0.5);
    seam(s, "M30,23 Q36,19 44,21", 1.2, 0.6);
    for (auto [x, y] : {std::pair{26.0, 10.5}, {33.0, 12.5}, {39.0, 16.0}})
        s.polygon({{x - 1.5, y + 1}, {x, y - 2.5}, {x + 1.5, y + 1}}, fill_ink(l.accent2, 0.8));
}

void marks_scales(svg& s, const look& l, bool) {
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i) {
            // The second row is shifted by 2.7, about half the spacing, so its scales sit between
            // those above.
            const double x = 11 + i * 5.5 + row * 2.7, y = 13 + row * 5;
            s.path("M" + num(x - 2.2) + "," + num(y) + " Q" + num(x) + "," + num(y + 2.8) + " " +
                       num(x + 2.2) + "," + num(y),
                   with_opacity(line(l.skin.dark, 1), 0.8));
        }
    // The nostril is placed for the snout outline, so other head shapes go without it.
    if (l.shape == head_shape::snout) s.ellipse(41.5, 20.5, 1.3, 0.8, fill(ink));
}

void marks_fur(svg& s, const look& l, bool) {
    for (int i = 0; i < 7; ++i) {
        const double x = 10 + i * 4.2, y = 12 + (i % 2) * 3.5;
        s.path("M" + num(x) + "," + num(y + 3) + " L" + num(x - 1.5) + "," + num(y),
               line(l.skin.light, 1));
    }
    s.circle(19, 19, 2.2, fill(l.accent));
}

void marks_spots(svg& s, const look& l, bool) {
    for (auto [x, y, r] :
         {std::tuple{13.0, 14.0, 2.6}, {19.5, 8.5, 1.8}, {10.0, 19.5, 1.6}, {34.0, 11.0, 1.4}})
        s.circle(x, y, r, fill(l.skin.light));
}

void marks_shine(svg& s, const look& l, bool lower) {
    inner_fill(s, l, gold_fill(s, lower ? 4 : 7, 24));
    s.path("M10,17 Q14,10 22,9", with_opacity(line(highlight, 1.8), lower ? 0.3 : 0.8));
}

void marks_bevel(svg& s, const look& l, bool lower) {
    s.rect(10, 11, 27, 13, fill(l.skin.base));
    // This strip lies along the outer edge. On the lower half that edge faces down, so it takes
    // the dark tone and the highlight square is left out.
    s.rect(6, 7, 35, 3.5, fill(lower ? l.skin.dark : l.skin.light));
    if (!lower) s.rect(9, 12, 4, 4, with_opacity(fill(highlight), 0.7));
    seam(s, "M10,24 L10,11 L37,11 L37,24", 0.9, 0.35);
}

void over_war(svg& s, const look& l, bool lower) {
    const colour c = lower ? l.accent.shade(0.85) : l.accent;
    // Half an ellipse centred at 13,24 and 19.5 high, with its flat side on the axis, so the two
    // halves together make the whole helmet.
    const std::string d = "M0,24 A13,19.5 0 0 1 26,24 Z";
    s.path(d, fill(c));
    s.path("M3,24 A10,16.5 0 0 1 23,24", with_opacity(line(c.shade(0.7), 1.6), 0.9));
    seam(s, "M6,13 L17,22 M10,8 L21,17 M4,19 L15,7.5", 0.7, 0.35);
    if (!lower) streak(s, 9, 11, 4, 1.8, 0.5);
    // The rim is stroked last, over the netting, and left open so that no line splits the helmet
    // along the axis.
    s.path("M0,24 A13,19.5 0 0 1 26,24", line(ink, outline_width));
}

void over_knight(svg& s, const look& l, bool) {
    // The corner radius of 1.8 is half the slot's height, which makes its ends fully round.
    s.rect(26, 14.5, 13.5, 3.6, fill(ink), 1.8);
    s.circle(31, 16.3, 1.1, fill(l.accent2.shade(1.4)));
    for (int i = 0; i < 3; ++i)
        s.circle(33 + i * 2.8, 21, 0.8, fill(ink));
    rivet(s, 12, 13, 1.3, l.skin);
    rivet(s, 19, 10, 1.3, l.skin);
}

}  // namespace art::worm
