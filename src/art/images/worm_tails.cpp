// Tails: the last segment, tapering to the left, its blunt front hidden under the segment in
// front of it.
#include <cmath>
#include <tuple>

#include "art/images/worm_look.h"
#include "art/images/worm_pixels.h"

namespace art::worm {

namespace {

// The centre given to the shading; cy is also the axis that rings, spikes and fur are mirrored
// about.
constexpr double cx = 22, cy = 14;
// Tip at x 2, blunt front at x 34, and the lower edge mirrors the upper one about y 14. Ring and
// spike positions below are tuned to this shape, so change them together.
constexpr std::string_view taper =
    "M2,14 C6,10 14,4 24,3 C30,2.5 34,7 34,14 C34,21 30,25.5 24,25 C14,24 6,18 2,14 Z";

void soft(svg& s, const tones& t) {
    shaded(s, taper, cx, cy, t, 0.95, 0.76);
    streak(s, 24, 7.5, 6, 1.6, 0.6);
}

// The ring's half height shrinks linearly toward the tip: at x 14 it is about 7.1, at x 28 about
// 9.5. The control point lies left of the ends, so the ring bows toward the tip.
void tail_ring(svg& s, double x, const tones& t) {
    const double h = 10.5 * (0.45 + 0.55 * x / 34);
    s.path("M" + num(x + 1) + "," + num(cy - h) + " Q" + num(x - 2.5) + ",14 " + num(x + 1) + "," +
               num(cy + h),
           line(t.dark, 1.2));
}

}  // namespace

// Like the other tails here it has one picture, so the frame number is ignored; the parameter
// stays because part_fn requires it.
void tail_soft(svg& s, const look& l, int) {
    soft(s, l.skin);
    for (double x : {14.0, 21.0, 28.0})
        tail_ring(s, x, l.skin);
}

void tail_bubble(svg& s, const look& l, int) {
    soft(s, l.skin);
    // The first entry spells out the tuple type and the bare braces after it convert to that type,
    // so it must stay first and explicit.
    for (auto [x, y, r] :
         {std::tuple{26.0, 10.0, 3.0}, {17.0, 16.0, 2.2}, {29.0, 19.0, 1.8}, {10.0, 12.5, 1.4}}) {
        s.circle(x, y, r, fill_ink(l.accent, 1));
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.35, fill(highlight));
    }
}

void tail_camo(svg& s, const look& l, int) {
    shaded(s, taper, cx, cy, l.skin, 0.95, 0.76);
    s.path(smooth_d({{22, 8}, {28, 6}, {30, 12}, {24, 13}}), fill(l.skin.dark));
    s.path(smooth_d({{12, 12}, {18, 11}, {17, 16}, {11, 15}}), fill(l.accent2));
    s.path(smooth_d({{25, 17}, {31, 16}, {30, 22}, {25, 21}}), fill(l.accent2.shade(1.25)));
    // Stroked last so the patches can't cover the edge.
    s.path(taper, line(ink, outline_width));
}

// The three leaves are drawn pointing right, then turned to 152, 180 and 208 degrees so they fan
// out to the left. They come before the body, which hides their roots. All colours are fixed, so
// the row's tones have no effect.
void tail_samba(svg& s, const look&, int) {
    for (auto [ang, c] :
         {std::pair{-28.0, rgb(0xff3fa0)}, {0.0, rgb(0xffd23a)}, {28.0, rgb(0x2fd0e0)}}) {
        s.begin_group("translate(6,14) rotate(" + num(180 + ang) + ")");
        s.path("M0,0 Q6,-3.5 12,0 Q6,3.5 0,0 Z", fill_ink(c, thin));
        s.end_group();
    }
    soft(s, tones_of(rgb(0x7ae04a)));
    for (auto [x, c] :
         {std::pair{15.0, rgb(0xff3fa0)}, {22.0, rgb(0xffd23a)}, {29.0, rgb(0x2fd0e0)}}) {
        // Same slope as tail_ring with 10 instead of 10.5, as these bands are twice as thick: at x
        // 22 the half height is about 8.1.
        const double h = 10 * (0.45 + 0.55 * x / 34);
        s.path("M" + num(x + 1) + "," + num(cy - h) + " Q" + num(x - 2.5) + ",14 " + num(x + 1) +
                   "," + num(cy + h),
               line(c, 2.4));
    }
}

void tail_spiky(svg& s, const look& l, int) {
    for (auto [x, h] : {std::pair{24.0, 6.0}, {15.0, 4.5}, {8.0, 3.0}})
        for (double sg : {-1.0, 1.0}) {
            // The spike's base lies inside the outline and is covered by the body drawn
            // afterwards, leaving just the point showing. At x 24 the upper base is at y 7.65 and
            // its point at y 1.65.
            const double y0 = cy + sg * (x / 34 * 9);
            s.polygon({{x - 3.5, y0}, {x - 2, y0 + sg * h}, {x + 2.5, y0}},
                      fill_ink(l.accent, thin));
        }
    soft(s, l.skin);
    for (double x : {17.0, 26.0})
        tail_ring(s, x, l.skin);
}

void tail_gold(svg& s, const look&, int) {
    s.path(taper, {gold_fill(s, 3, 25), ink.hex(), outline_width, 1});
    s.path("M10,11 Q18,5 27,5", with_opacity(line(highlight, 1.8), 0.8));
    glint(s, 26, 9, 2.6);
}

// Painted back to front: flame, nozzle, suit, then the accent band. The body takes its tones from
// space_suit, not from the row.
void tail_space(svg& s, const look& l, int) {
    const std::string flame = s.radial(
        4, 14, 8, {{0, rgb(0xfff6c0)}, {0.5, rgb(0xffb020)}, {1, rgb(0xff4a10)}}, {1, 0.9, 0});
    s.ellipse(4, 14, 8, 4.5, {flame, "none", 0, 1});
    s.rect(6, 10, 6, 8, fill_ink(rgb(0x8a96a0), thin), 1.5);
    soft(s, space_suit);
    s.path("M21,3.4 Q17.5,14 21,24.6 L26,24.8 Q22.5,14 26,3.2 Z", fill_ink(l.accent, thin));
}

void tail_alien(svg& s, const look& l, int) {
    soft(s, l.skin);
    for (auto [x, y] : {std::pair{25.0, 9.0}, {18.0, 16.0}, {29.0, 19.0}})
        s.circle(x, y, 1.5, fill(l.skin.light));
    // The halo goes over the finished tip and the solid core over the halo.
    const std::string glow = s.radial(5, 14, 6, {{0, highlight}, {1, l.accent}}, {1, 0});
    s.circle(5, 14, 6, {glow, "none", 0, 1});
    s.circle(4.5, 14, 2.3, fill_ink(l.accent.shade(1.4), 1));
}

// Samples the upper edge at 17 points from tip to front. Odd points reach further out than even
// ones, which makes the tufts; the square root gives the taper, and past t 0.85 a second factor
// closes the front. At i 8, x is 18 and h about 7.4.
void tail_spider(svg& s, const look& l, int) {
    points fur;
    for (int i = 0; i <= 16; ++i) {
        const double t = i / 16.0, x = 2 + 32 * t;
        const double h = (i % 2 ? 1.12 : 0.95) * 11 * std::sqrt(std::max(0.0, t)) *
                         (t > 0.85 ? std::sqrt((1 - t) / 0.15) * 0.9 + 0.1 : 1);
        fur.emplace_back(x, cy - h);
    }
    // Walks back from front to tip, mirroring each point about cy, so y 6.6 becomes 21.4. The
    // indices touch just the first 17 points, which the appending leaves in place.
    for (int i = 16; i >= 0; --i)
        fur.emplace_back(fur[static_cast<std::size_t>(i)].first,
                         2 * cy - fur[static_cast<std::size_t>(i)].second);
    shaded(s, poly_d(fur), cx, cy, l.skin, 0.94, 0.76);
    s.polygon({{20, 10}, {26, 14}, {20, 18}, {22, 14}}, fill_ink(l.accent, 1));
    s.circle(3.5, 14, 1.6, fill(l.skin.light));
}

void tail_demon(svg& s, const look& l, int) {
    s.polygon({{1, 14}, {8, 6.5}, {7, 14}, {8, 21.5}}, fill_ink(ink.mix(l.skin.dark, 0.3), thin));
    s.path(
        "M34,14 C34,7 30,4 24,4.5 C16,5.5 10,11 6,14 C10,17 16,22.5 24,23.5 C30,24 34,21 34,14 Z",
        fill(l.skin.dark));
    // Smaller than the dark shape beneath and set higher, so a dark crescent stays visible along
    // the belly. The final stroke repeats the dark shape's path and must be kept equal to it.
    s.path(
        "M33,13 C33,8 29,5.5 24,6 C17,7 11,11.5 7,14 C12,15.5 18,19 24,19.5 C29,20 33,18 33,13 Z",
        fill(l.skin.base));
    streak(s, 24, 8.5, 5, 1.4, 0.6);
    s.path(
        "M34,14 C34,7 30,4 24,4.5 C16,5.5 10,11 6,14 C10,17 16,22.5 24,23.5 C30,24 34,21 34,14 Z",
        line(ink, outline_width));
}

void tail_skeletal(svg& s, const look& l, int) {
    s.path("M2,14 L34,14", line(ink, 5));
    // The thinner line over the ink one leaves a 1.2 wide rim on each side.
    s.path("M2,14 L34,14", line(l.skin.base, 2.6));
    for (auto [x, r] : {std::pair{28.0, 6.0}, {19.0, 4.8}, {11.0, 3.6}, {4.5, 2.4}}) {
        s.rect(x - r, cy - r * 0.75, r * 2, r * 1.5, fill_ink(l.skin.base, thin), r * 0.6);
        s.rect(x - r + 1, cy - r * 0.75 + 0.8, r, r * 0.45, fill(l.skin.light), 0.8);
    }
}

void tail_stone(svg& s, const look& l, int) {
    const points p{{1, 14}, {10, 8}, {20, 3.5}, {31, 4}, {35, 13}, {30, 23.5}, {18, 24}, {9, 19}};
    shaded(s, poly_d(p), cx, cy, l.skin, 0.92, 0.76);
    // Reuses corners 2 and 3 of the outline, so reordering the points moves the lit facet.
    s.polygon({p[2], p[3], {24, 11}}, with_opacity(fill(l.skin.light), 0.8));
    seam(s, "M15,12 L19,15 L17,19", 1, 0.55);
}

void tail_ice(svg& s, const look& l, int) {
    // The group puts the row's opacity on the tail as a whole, and must be closed after the last
    // shape.
    s.begin_group("", l.opacity);
    const points p{{0.5, 14}, {16, 5}, {30, 2.5}, {35, 13}, {31, 25}, {15, 22.5}};
    shaded(s, poly_d(p), cx, cy, l.skin, 0.92, 0.76);
    s.polygon({p[1], p[2], {24, 12}}, with_opacity(fill(l.skin.light), 0.85));
    for (const auto& v : p)
        s.path("M24,12 L" + num(v.first) + "," + num(v.second),
               with_opacity(line(highlight, 0.8), 0.5));
    s.end_group();
}

void tail_ghost(svg& s, const look& l, int) {
    s.begin_group("", l.opacity);
    // Has its own outline because the tip curls up to y 6.5, away from the axis.
    const std::string d =
        "M34,14 C34,6 28,3 21,3.5 C14,4 10,8 6,9 C3,9.5 1,8 0.5,6.5 C0.5,10 2,13 5,14 "
        "C9,15.5 13,19 18,22.5 C22,25 34,23 34,14 Z";
    shaded(s, d, 22, 14, l.skin, 0.95, 0.8);
    streak(s, 24, 8, 5, 1.5, 0.7);
    s.end_group();
}

void tail_chain(svg& s, const look& l, int) {
    const std::string metal = chrome(s, 4, 26, l.skin);
    s.ellipse(27, 14, 8, 5.5, line(ink, 6));
    // The chrome paint goes in as the stroke with no fill, so the link stays open in the middle.
    // The hook starts at x 19, the link's left edge.
    s.ellipse(27, 14, 8, 5.5, {"none", metal, 3.4, 1});
    const std::string hook = "M19,14 L12,14 C5,14 3,18 4,21 C5,25 11,25 12,21";
    s.path(hook, line(ink, 6));
    s.path(hook, {"none", metal, 3.6, 1});
    s.polygon({{12, 21}, {14.5, 17.5}, {9.5, 18.5}}, fill_ink(l.skin.base, 1));
}

void tail_block(svg& s, const look&, int) {
    for (auto [x, y, w, c] :
         {std::tuple{18.0, 4.0, 20.0, rgb(0x3a8ae8)}, {5.0, 8.5, 12.0, rgb(0xe8443a)}}) {
        const tones t = tones_of(c);
        s.rect(x, y, w, w, fill(t.base));
        s.polygon({{x, y}, {x + w, y}, {x + w - 3, y + 3}, {x + 3, y + 3}}, fill(t.light));
        s.polygon({{x, y + w}, {x + w, y + w}, {x + w - 3, y + w - 3}, {x + 3, y + w - 3}},
                  fill(t.dark));
        // The border comes after the bevels to cover their outer edges; the 20 wide block gets the
        // thick line and the 12 wide one the thin.
        s.rect(x, y, w, w, line(ink, w > 15 ? outline_width : thin));
    }
}

void tail_tazer(svg& s, const look& l, int) {
    // The cable goes first so that the plug and the housing cover its two ends.
    s.path("M22,14 C14,14 14,6 7,8", line(ink, 4.4));
    s.path("M22,14 C14,14 14,6 7,8", line(l.skin.base, 2.4));
    s.rect(1.5, 5, 7, 6, fill_ink(rgb(0xd8e0e8), thin), 1);
    s.rect(18, 5, 17, 18, fill_ink(l.accent, outline_width), 5);
    s.rect(18, 5, 6, 18, fill_ink(l.skin.base, thin), 3);
    s.rect(26, 7, 7, 3, fill(l.accent.shade(1.3)), 1.5);
    arc_bolt(s, 25, 25.5, 34, 22, 3, 1.2, 17, 1);
}

// Shared by the robo, worminator and knight rows, which differ here through skin and accent alone.
// The chrome span of 3.5 to 24.5 matches the top and bottom of the outline.
void tail_metal(svg& s, const look& l, int) {
    const std::string d = "M1,14 L12,6 L26,3.5 Q34,3.5 34,14 Q34,24.5 26,24.5 L12,22 Z";
    s.path(d, {chrome(s, 3.5, 24.5, l.skin), ink.hex(), outline_width, 1});
    seam(s, "M12,6.5 L12,21.5 M22,4 L22,24", 1.1, 0.5);
    rivet(s, 28, 8, 1.3, l.skin);
    rivet(s, 28, 20, 1.3, l.skin);
    s.circle(5, 14, 1.8, fill_ink(l.accent, 1));
}

void tail_mower(svg& s, const look& l, int) {
    const std::string bar = "M26,6 L10,6 Q3,6 3,14 Q3,22 10,22 L26,22";
    s.path(bar, line(ink, 5));
    s.path(bar, line(rgb(0xb8c4cc), 2.8));
    s.rect(1, 9, 5, 10, fill_ink(rgb(0x34343a), thin), 2);
    // Drawn after the bar to hide its open ends at x 26.
    s.rect(22, 4, 13, 20, fill_ink(l.skin.base, outline_width), 5);
    s.rect(24, 6, 8, 3, fill(l.skin.light), 1.5);
}

void tail_chainsaw(svg& s, const look& l, int) {
    const std::string loop = "M24,7 L12,7 Q4,7 4,14 Q4,21 12,21 L24,21";
    s.path(loop, line(ink, 6));
    s.path(loop, line(rgb(0x34343a), 3.8));
    s.rect(19, 4, 16, 20, fill(l.skin.dark), 6);
    // Four units shorter than the dark block under it, which leaves a shaded strip at the bottom.
    s.rect(19.5, 4, 15, 16, fill(l.skin.base), 6);
    s.rect(19, 4, 16, 20, line(ink, outline_width), 6);
    s.circle(27, 14, 2.6, fill_ink(rgb(0x34343a), 1));
}

void tail_retro(svg& s, const look& l, int) {
    static constexpr pixel_map map{9, 7,
                                   ".....kkkk"
                                   "...kklllk"
                                   ".kkgggggk"
                                   "kgggggggk"
                                   ".kkdddddk"
                                   "...kkdddk"
                                   ".....kkkk"};
    // Checks the total of 63 characters, not each row, so keep every row at nine. At size 4 the
    // map fills 36 by 28, which centres the fourth row on y 14.
    static_assert(whole(map));
    draw_pixels(s, map, 4, 0, 0, pixel_colours(l));
}

}  // namespace art::worm
