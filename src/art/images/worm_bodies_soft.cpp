// Body segments of the fleshy skins: a tube-lit round segment and the skin's own marks. Each
// variant moves the marks so a chain of segments never looks stamped.
#include <cmath>
#include <tuple>

#include "art/images/worm_look.h"

namespace art::worm {

namespace {

// The segment's ellipse runs from x 3 to 37 and from y 4 to 32. Many paths below carry literal
// coordinates fitted to it, such as 4.6 and 31.4 for band ends, so a change here means redrawing
// those by hand.
constexpr double cx = 20, cy = 18, rx = 17, ry = 14;

// A point inside the segment, fixed for (variant, index); margin 0 is the edge, 1 the middle.
std::pair<double, double> inside(int variant, int i, double margin = 0.3) {
    // Angle and radius come from different hash inputs, so they vary independently, and the same
    // variant and index give the same point on every run.
    const double a =
        hash01(static_cast<unsigned>(variant * 97 + 13), static_cast<unsigned>(i)) * 6.2831853;
    // The square root spreads points evenly over the area; a plain 0 to 1 radius would crowd them
    // at the centre.
    const double r = (1 - margin) * std::sqrt(hash01(static_cast<unsigned>(variant * 89 + 7),
                                                     static_cast<unsigned>(i * 5 + 1)));
    // The radii are cut by 3, so even margin 0 leaves room for a mark's own size. At margin 0.35 a
    // centre strays at most 9.1 sideways and 7.15 up or down.
    return {cx + std::cos(a) * r * (rx - 3), cy + std::sin(a) * r * (ry - 3)};
}

// A groove is a dark curve with a fainter, thinner light one about 1.4 to its right. Both bow
// left, and their heights are fixed, so x moves the ring without fitting it to the ellipse.
void ring(svg& s, double x, const tones& t, double w = 1.3) {
    s.path("M" + num(x + 1) + ",5 Q" + num(x - 3.5) + ",18 " + num(x + 1) + ",31", line(t.dark, w));
    s.path("M" + num(x + 2.4) + ",6.5 Q" + num(x - 1.8) + ",18 " + num(x + 2.4) + ",29.5",
           with_opacity(line(t.light, w * 0.7), 0.8));
}

// Spikes on both flanks, drawn before the segment so their roots hide under it.
void flank_spikes(svg& s, const std::vector<double>& xs, double h, colour c) {
    for (double x : xs)
        for (double sg : {-1.0, 1.0}) {
            // The root line lies 3 inside the edge, at y 7 or 29, and sg points the tip away from
            // the axis. With h 4.5 the upper tip lands at y 2.5, leaning to the left.
            const double y0 = cy + sg * (ry - 3);
            s.polygon({{x - 3.5, y0}, {x - 1.5, y0 + sg * h}, {x + 3, y0}}, fill_ink(c, thin));
        }
}

}  // namespace

void body_basic(svg& s, const look& l, int frame) {
    tube(s, cx, cy, rx, ry, l.skin);
    ring(s, 17 + frame * 2, l.skin, 1.6);
    // Odd frames get a third dot, and each dot is 0.3 larger in radius than the one before.
    for (int i = 0; i < 2 + frame % 2; ++i) {
        auto [x, y] = inside(frame, i, 0.35);
        s.circle(x, y, 1.1 + 0.3 * i, with_opacity(fill(l.skin.dark), 0.55));
    }
}

void body_rainworm(svg& s, const look& l, int frame) {
    tube(s, cx, cy, rx, ry, l.skin);
    if (frame == 2) {
        s.path("M13,4.6 Q9,18 13,31.4 L25,31.4 Q21,18 25,4.6 Z", fill(l.accent));
        // The band was filled as a closed shape, but only its two curved sides are stroked, so no
        // dark line cuts across the ends at the segment's edge.
        s.path("M13,4.6 Q9,18 13,31.4 M25,4.6 Q21,18 25,31.4", line(l.skin.dark, 1.2));
        streak(s, 17, 10, 3, 1.3, 0.6);
    } else {
        for (int i = 0; i < 4; ++i)
            ring(s, 8 + i * 7 + frame * 2, l.skin, 1.1);
    }
    // The tube has already drawn this outline, but the rings and band run over it, so it is
    // stroked again on top.
    s.ellipse(cx, cy, rx, ry, line(ink, outline_width));
}

void body_bubble(svg& s, const look& l, int frame) {
    tube(s, cx, cy, rx, ry, l.skin);
    for (int i = 0; i < 5; ++i) {
        // The first two bubbles may sit close to the rim; the other three stay nearer the middle.
        auto [x, y] = inside(frame, i, i < 2 ? 0.0 : 0.35);
        const double r =
            1.6 + hash01(static_cast<unsigned>(frame), static_cast<unsigned>(i + 40)) * 2.8;
        s.circle(x, y, r, fill_ink(l.accent, 1));
        // The highlight is offset by 0.35 r on both axes and has radius 0.35 r, so its far side is
        // about 0.85 r from the centre and stays within the bubble at any size.
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.35, fill(highlight));
    }
    // Index 7 is not used by the loop, so this dot has a point of its own. Both calls return the
    // same point because inside depends on nothing but its arguments.
    s.circle(inside(frame, 7).first, inside(frame, 7).second, 1.3, fill(l.skin.dark));
}

void body_rambo(svg& s, const look& l, int frame) {
    tube(s, cx, cy, rx, ry, l.skin);
    const colour blotch[] = {l.skin.dark, l.accent2, l.accent2.shade(1.25)};
    for (int i = 0; i < 5; ++i) {
        auto [x, y] = inside(frame, i, 0.35);
        const double r = 2.5 + hash01(static_cast<unsigned>(frame), static_cast<unsigned>(i)) * 2.5;
        // smooth_d rounds these five corners off and passes through the midpoints between them, so
        // the blotch comes out smaller than the corners suggest.
        s.path(smooth_d({{x - r, y},
                         {x - r * 0.3, y - r * 0.9},
                         {x + r, y - r * 0.4},
                         {x + r * 0.6, y + r * 0.8},
                         {x - r * 0.4, y + r * 0.7}}),
               fill(blotch[i % 3]));
    }
    s.ellipse(cx, cy, rx, ry, line(ink, outline_width));
}

// The look is ignored: colours come from the two tables, paired by index, and frame wraps after
// four. Keep both tables at four entries, since 4 is written out wherever they are indexed.
void body_samba(svg& s, const look&, int frame) {
    constexpr colour main[] = {rgb(0xff3fa0), rgb(0xffd23a), rgb(0x2fd0e0), rgb(0x7ae04a)};
    constexpr colour stripe[] = {rgb(0xffd23a), rgb(0xff3fa0), rgb(0xffffff), rgb(0xff7a1a)};
    const int v = frame % 4;
    tube(s, cx, cy, rx, ry, tones_of(main[v]));
    points zig;
    for (int i = 0; i <= 6; ++i)
        zig.emplace_back(12 + (i % 2) * 5, 4.5 + i * 4.5);
    // The same zigzag is stroked twice; the ink is 1.8 wider, which leaves a 0.9 border on each
    // side of the stripe.
    s.polyline(zig, line(ink, 4.4));
    s.polyline(zig, line(stripe[v], 2.6));
    for (int i = 0; i < 4; ++i) {
        auto [x, y] = inside(frame, i, 0.4);
        // The zigzag's points lie between x 12 and 17. A dot left of 19 is moved to the right of
        // it: the lowest possible x, 11.6, becomes 20.6.
        if (x < 19) x += 9;
        // The first three dots take the stripe colours this variant does not use, and the fourth
        // returns to its own: for v 0 the indices are 1, 2, 3, 0.
        s.circle(x, y, 1.5, fill_ink(stripe[(v + i + 1) % 4], 0.8));
    }
    glint(s, 27, 9, 2.2);
}

void body_graboid(svg& s, const look& l, int frame) {
    // The two spike pairs close in on each other as frame grows: 12 and 26, then 13 and 25, then
    // 14 and 24.
    flank_spikes(s, {12.0 + frame, 26.0 - frame}, 4.5, l.accent2);
    tube(s, cx, cy, rx, ry, l.skin);
    for (int i = 0; i < 3; ++i) {
        const double x = 10 + i * 8 + frame;
        seam(s, "M" + num(x + 1) + ",5.5 Q" + num(x - 3) + ",18 " + num(x + 1) + ",30.5", 1.2, 0.5);
    }
    seam(s, "M7,18 Q20,20.5 33,18", 1, 0.3);
}

void body_war(svg& s, const look& l, int frame) {
    tube(s, cx, cy, rx, ry, l.skin);
    if (frame == 0) {
        // A cartridge belt across the back.
        s.path("M9,5.5 L29,30.5", line(ink, 6));
        s.path("M9,5.5 L29,30.5", line(rgb(0x6a5a2a), 4.2));
        for (int i = 0; i < 5; ++i) {
            // t is the share of the way along the belt's line from 9,5.5 to 29,30.5. It runs from
            // 0.12 to 0.88 in even steps, so the third cartridge falls in the middle at 19,18.
            // Move the belt and these numbers must follow.
            const double t = 0.12 + i * 0.19, x = 9 + 20 * t, y = 5.5 + 25 * t;
            s.ellipse(x, y, 1.5, 2.3, fill_ink(l.accent2, 0.8));
        }
    } else if (frame == 1) {
        star(s, 20, 18, 7, rgb(0xf4f0e0), 1.2);
    } else {
        for (double y : {13.0, 18.0, 23.0})
            s.path("M14," + num(y - 2.5) + " L20," + num(y + 1) + " L26," + num(y - 2.5),
                   line(l.accent2, 1.8));
    }
}

void body_ghost(svg& s, const look& l, int frame) {
    // Opacity is set on the group, not on each shape, so the overlapping layers fade as one
    // picture. The group must be closed at the end.
    s.begin_group("", l.opacity);
    const double w = 2.5 + frame;
    // The right side is a fixed curve. On the left, three curves pulled in towards x 9 form a
    // ragged hem, and frame moves the points between them, as where the upper corner climbs from y
    // 8 to 7 to 6.
    const std::string d = "M38,18 C38,9 30,4 20,4 C12,4 7,7 4," + num(8 - frame) + " Q9,11 " +
                          num(3 - w * 0.3) + ",14 Q9,18 " + num(2 - w * 0.2) + ",22 Q9,25 " +
                          num(4 + frame) + "," + num(29 + frame * 0.5) +
                          " C8,31 14,32 20,32 C30,32 38,27 38,18 Z";
    shaded(s, d, 21, 18, l.skin, 0.94, 0.82);
    streak(s, 24, 9, 7, 2, 0.7);
    s.end_group();
}

void body_demon(svg& s, const look& l, int frame) {
    flank_spikes(s, {10.0 + frame * 2, 24.0 + frame}, 6, l.accent);
    tube(s, cx, cy, rx, ry, l.skin);
    for (int i = 0; i < 3; ++i) {
        const double x = 11 + i * 7 + frame, y = 14 + (i % 2) * 6;
        s.path("M" + num(x - 2.5) + "," + num(y) + " Q" + num(x) + "," + num(y + 3) + " " +
                   num(x + 2.5) + "," + num(y),
               with_opacity(line(l.skin.dark, 1.1), 0.8));
    }
}

void body_spider(svg& s, const look& l, int frame) {
    points fur;
    // The count must be even: odd points stick out and even ones dip in, so an odd count would put
    // two dips side by side where the outline closes.
    const int n = 22;
    for (int i = 0; i < n; ++i) {
        const double a = i * 6.2831853 / n;
        // Tips stay at 1.1 in every frame; only the dips vary, between 0.92 and 0.97, which
        // changes the fur without changing the segment's reach.
        const double k =
            i % 2 ? 1.1
                  : 0.92 + 0.05 * hash01(static_cast<unsigned>(frame), static_cast<unsigned>(i));
        fur.emplace_back(cx + std::cos(a) * (rx - 1) * k, cy + std::sin(a) * (ry - 1) * k);
    }
    shaded(s, poly_d(fur), cx, cy, l.skin, 0.92, 0.78);
    for (int i = 0; i < 6; ++i) {
        auto [x, y] = inside(frame, i, 0.4);
        s.path("M" + num(x) + "," + num(y) + " l-2,-1.5", line(l.skin.light, 1));
    }
    if (frame == 0) {
        s.polygon({{16, 13}, {24, 13}, {21, 18}, {24, 23}, {16, 23}, {19, 18}},
                  fill_ink(l.accent, 1));
    } else {
        s.circle(20 + frame, 18, 2.2, fill(l.accent));
        s.circle(13 + frame, 18, 1.3, fill(l.accent));
    }
}

void body_alien(svg& s, const look& l, int frame) {
    tube(s, cx, cy, rx, ry, l.skin);
    if (frame == 1) {
        s.path("M15,4.6 Q11,18 15,31.4 L23,31.4 Q19,18 23,4.6 Z", fill_ink(rgb(0xa8b8e0), thin));
        for (double y : {9.5, 18.0, 26.5}) {
            // The middle lamp moves 1.5 left to follow the bow of the band. The exact comparison
            // works because y is taken from the literals in the loop.
            s.circle(18.2 - (y == 18 ? 1.5 : 0), y, 2.6, with_opacity(fill(l.accent), 0.4));
            s.circle(18.2 - (y == 18 ? 1.5 : 0), y, 1.4, fill(l.accent.shade(1.5)));
        }
        // The banded variant ends here, so the scattered spots below do not cover its lamps.
        return;
    }
    for (int i = 0; i < 4; ++i) {
        auto [x, y] = inside(frame, i, 0.35);
        s.circle(x, y, 1.4 + (i % 2), fill(l.skin.light));
    }
    if (frame == 2) {
        s.circle(27, 18, 3, with_opacity(fill(l.accent), 0.5));
        s.circle(27, 18, 1.6, fill(l.accent.shade(1.5)));
    }
}

void body_dino(svg& s, const look& l, int frame) {
    for (double sg : {-1.0, 1.0})
        for (int i = 0; i < 2; ++i) {
            // Plates are drawn before the tube, which hides their roots at y 8 and 28. The left
            // pair is 8 high, so its tips reach y 0 and 36.
            const double x = 12 + i * 11 + frame * 1.5, y0 = cy + sg * 10;
            const double h = i == 0 ? 8 : 6;
            s.polygon({{x - 4.5, y0}, {x - 1, y0 + sg * h}, {x + 3.5, y0}},
                      fill_ink(sg < 0 ? l.accent : l.accent.shade(0.85), thin));
        }
    tube(s, cx, cy, rx, ry, l.skin);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4; ++i) {
            // The middle row is shifted by 3.2, about half the 6.5 spacing, so the scales overlap
            // like bricks.
            const double x = 8 + i * 6.5 + (row % 2) * 3.2 + frame, y = 10 + row * 7;
            s.path("M" + num(x - 2.4) + "," + num(y) + " Q" + num(x) + "," + num(y + 3) + " " +
                       num(x + 2.4) + "," + num(y),
                   with_opacity(line(l.skin.dark, 1), 0.75));
        }
}

void body_gold(svg& s, const look& l, int frame) {
    // This replaces tube: the gradient runs from y 4 to 32, the exact height of the ellipse, so
    // the whole ramp shows. Change both together.
    s.ellipse(cx, cy, rx, ry, {gold_fill(s, 4, 32), ink.hex(), outline_width, 1});
    s.path("M8,12 Q14,6 24,6", with_opacity(line(highlight, 2.2), 0.8));
    s.path("M12,29 Q22,31.5 31,25", with_opacity(line(gold_dark, 2), 0.8));
    if (frame == 1) {
        s.polygon({{20, 13}, {25, 18}, {20, 23}, {15, 18}}, fill_ink(l.accent, thin));
        s.polygon({{17, 17.5}, {20, 14.5}, {22, 17}}, with_opacity(fill(highlight), 0.6));
    } else if (frame == 2) {
        seam(s, "M14,5 Q10,18 14,31 M25,5 Q21,18 25,31", 1.2, 0.45);
    }
    glint(s, 12 + frame * 6, 10 + frame * 2, 2.8);
}

void body_space(svg& s, const look& l, int frame) {
    // The suit colours are fixed, so this skin takes nothing but its accent from the look.
    tube(s, cx, cy, rx, ry, space_suit);
    s.path("M17,4.3 Q13,18 17,31.7 L23,31.7 Q19,18 23,4.3 Z", fill_ink(l.accent, thin));
    if (frame == 1) {
        s.circle(29, 18, 5, fill_ink(rgb(0x1a2a6a), thin));
        star(s, 29, 18, 3.6, rgb(0xffd23a), 0);
    } else if (frame == 2) {
        for (auto [x, y] : {std::pair{28.0, 11.0}, {31.0, 21.0}, {10.0, 23.0}})
            star(s, x, y, 2.3, rgb(0xffd23a), 0.8);
    } else {
        for (double y : {8.0, 28.0})
            rivet(s, 20, y, 1.2, space_suit);
    }
}

}  // namespace art::worm
