// Body segments of the hard skins: metal, bone, rock, ice, links, blocks, machines, armour
// and pixels.
#include <cmath>

#include "art/images/worm_look.h"
#include "art/images/worm_pixels.h"

namespace art::worm {

namespace {

// Draws one body segment of each hard skin into an svg the caller owns, centred on (20, 18). Each
// function takes its colours from the look, except where a part has fixed ones, and uses the frame
// to choose between variants of the segment, so frames here are often different parts and not
// steps of a movement. Shapes are layered from back to front: shadow tone, main tone, light, then
// outline and details. Small helpers supply the metal plate and the wheels, and no state is kept
// between calls.
constexpr double cx = 20, cy = 18;

// The gradient runs from the plate's own top to its bottom, so plates of different heights still
// show the full range of tones.
void plate(svg& s, double x, double y, double w, double h, double r, const tones& t) {
    s.rect(x, y, w, h, {chrome(s, y, y + h, t), ink.hex(), outline_width, 1}, r);
}

// The wheels mirror each other about y 18 and reach from 1.5 to 34.5. Call this before drawing the
// hull, which starts at 6 and ends at 30 and so covers their inner 1.5.
void wheel_pair(svg& s, double x) {
    for (double y : {1.5, 28.5}) {
        s.rect(x - 6, y, 12, 6, fill_ink(rgb(0x2e2a2e), thin), 3);
        s.rect(x - 2.5, y + 1.8, 5, 2.4, fill(rgb(0x9a9aa0)), 1.2);
    }
}

}  // namespace

void body_robo(svg& s, const look& l, int frame) {
    plate(s, 3, 5, 34, 26, 6, l.skin);
    seam(s, "M20,6 L20,30", 1.2, 0.5);
    // Only the first entry names std::pair; the list takes its element type from it, so the plain
    // braces after it depend on that one.
    for (auto [x, y] : {std::pair{7.0, 9.0}, {33.0, 9.0}, {7.0, 27.0}, {33.0, 27.0}})
        rivet(s, x, y, 1.4, l.skin);
    if (frame == 0) {
        s.circle(27, 18, 3, with_opacity(fill(l.accent), 0.4));
        s.circle(27, 18, 1.8, fill_ink(l.accent.shade(1.3), 1));
    } else if (frame == 1) {
        for (double y : {13.0, 17.0, 21.0})
            s.rect(23, y, 9, 2, fill(l.skin.dark), 1);
    } else {
        s.rect(8, 13, 9, 10, fill_ink(l.skin.dark, 1), 2);
        s.rect(9.5, 14.5, 3, 3, fill(rgb(0xff5a3a)), 1);
    }
}

void body_skeletal(svg& s, const look& l, int frame) {
    // Three strokes on one path make a round bone: ink 2.6 wider than the bone, giving a rim of
    // 1.3 on each side, then the bone colour, then a shine about a third as wide. The order
    // matters, as each stroke covers the middle of the one before.
    auto bone = [&](const std::string& d, double w) {
        s.path(d, line(ink, w + 2.6));
        s.path(d, line(l.skin.base, w));
        s.path(d, with_opacity(line(highlight, w * 0.35), 0.7));
    };
    bone("M1,18 L39,18", 3.4);
    // Frames 0, 1 and 2 give -1, 0 and 1. Only the curve and tip of a rib take this offset, so the
    // ribs sway while their roots stay on the spine.
    const double bend = frame - 1.0;
    for (double sg : {-1.0, 1.0}) {
        for (double x : {14.0, 25.0}) {
            const std::string d = "M" + num(x) + "," + num(18 + sg * 3) + " C" + num(x - 4 + bend) +
                                  "," + num(18 + sg * 9) + " " + num(x - 1 + bend) + "," +
                                  num(18 + sg * 13) + " " + num(x + 3 + bend) + "," +
                                  num(18 + sg * 14.5);
            bone(d, 2.6);
            // The knob repeats the end point of the path above; change both together or it comes
            // off the rib. For x 14 the tips lie at 16, 17 and 18 over the three frames.
            s.circle(x + 3 + bend, 18 + sg * 14.5, 1.8, fill_ink(l.skin.base, 1));
        }
    }
    // The vertebra comes after the ribs to hide their roots. The lighter layer is 2.5 shorter,
    // which leaves a darker strip along the bottom as shadow.
    s.rect(12, 12.5, 16, 11, fill(l.skin.dark.mix(l.skin.base, 0.7)), 4.5);
    s.rect(12, 12.5, 16, 8.5, fill(l.skin.base), 4.5);
    s.rect(13.5, 13.5, 7, 2.5, fill(l.skin.light), 1.2);
    s.rect(12, 12.5, 16, 11, line(ink, thin), 4.5);
    seam(s, "M20,13 L20,23", 1, 0.45);
}

void body_worminator(svg& s, const look& l, int frame) {
    plate(s, 2, 6, 36, 24, 10, l.skin);
    for (double x : {11.0, 20.0, 29.0})
        seam(s, "M" + num(x) + ",7 L" + num(x) + ",29", 1.3, 0.5);
    // Frame 0 matches neither branch and stays a plain ribbed plate.
    if (frame == 1) {
        s.rect(8, 15, 24, 6, fill_ink(l.skin.dark, 1), 3);
        s.rect(10, 16.5, 20, 2, fill(l.skin.light), 1);
    } else if (frame == 2) {
        s.circle(20, 18, 3.4, with_opacity(fill(l.accent), 0.45));
        s.circle(20, 18, 2, fill_ink(l.accent, 1));
    }
    for (double x : {6.0, 34.0})
        rivet(s, x, 18, 1.5, l.skin);
}

void body_stone(svg& s, const look& l, int frame) {
    points p;
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        // Nine corners stand 40 degrees apart, and each frame turns the stone by 0.3 radians,
        // about 17 degrees. The radius factor depends only on frame and corner number, so a given
        // frame has its own fixed outline.
        const double a = i * 6.2831853 / n + frame * 0.3;
        const double k =
            0.84 + 0.16 * hash01(static_cast<unsigned>(frame + 3), static_cast<unsigned>(i));
        p.emplace_back(cx + std::cos(a) * 17.5 * k, cy + std::sin(a) * 14.5 * k);
    }
    shaded(s, poly_d(p), cx, cy, l.skin, 0.9, 0.78);
    // Corners 5 and 6 lie at 200 and 240 degrees on frame 0, which is the upper left because y
    // grows downwards, so this facet reads as the lit one. With fewer than seven corners these
    // indices would run past the end.
    s.polygon({p[5], p[6], {cx - 2, cy - 2}}, with_opacity(fill(l.skin.light), 0.8));
    seam(s,
         "M" + num(12 + frame * 3) + ",9 L" + num(15 + frame * 3) + ",15 L" + num(13 + frame * 3) +
             ",20",
         1.1, 0.55);
    for (int i = 0; i < 3; ++i)
        s.circle(18 + i * 5 - frame, 22 - i * 3 + frame, 0.9, fill(l.skin.dark));
}

void body_ice(svg& s, const look& l, int frame) {
    // Opacity is set on the group so that the overlapping facets fade as one piece; set on each
    // shape, the overlaps would show through. The group must be closed before returning.
    s.begin_group("", l.opacity);
    const double t = frame * 1.5;
    // As t goes from 0 to 3 the top edge widens from 18 to 24 and the bottom edge narrows from 22
    // to 16. The end corners at x 2 and 38 stay put, so the length does not change.
    const points p{{2, 18}, {9 - t, 5}, {27 + t, 3.5}, {38, 16}, {33 - t, 31}, {11 + t, 32.5}};
    shaded(s, poly_d(p), cx, cy, l.skin, 0.9, 0.78);
    s.polygon({p[1], p[2], {22, 14}}, with_opacity(fill(l.skin.light), 0.85));
    // The cracks meet at (22, 14), which is also the inner corner of the bright facet above; move
    // both together.
    for (const auto& v : p)
        s.path("M22,14 L" + num(v.first) + "," + num(v.second),
               with_opacity(line(highlight, 0.9), 0.55));
    s.path("M10,10 L16,6", with_opacity(line(highlight, 1.8), 0.9));
    s.end_group();
}

void body_chain(svg& s, const look& l, int frame) {
    const std::string metal = chrome(s, 4, 32, l.skin);
    if (frame == 1) {
        // Seen edge-on: a flat bar.
        s.rect(4, 14.5, 32, 7, {metal, ink.hex(), outline_width, 1}, 3.5);
        s.rect(8, 16, 24, 1.3, fill(highlight), 0.6);
        return;
    }
    // Frame 0 is the open link and any later frame a flatter one; frame 1 has already returned.
    const double ry = frame == 0 ? 9.5 : 6;
    s.ellipse(cx, cy, 14, ry, line(ink, 7.4));
    // The metal ring is 4.4 wide over ink 7.4 wide, which leaves a rim of 1.5 inside and outside.
    // The fill is none so that the hole stays open.
    s.ellipse(cx, cy, 14, ry, {"none", metal, 4.4, 1});
    s.path("M" + num(cx - 11) + "," + num(cy - ry * 0.55) + " A14," + num(ry) + " 0 0 1 " +
               num(cx + 2) + "," + num(cy - ry),
           with_opacity(line(highlight, 1.3), 0.9));
}

void body_block(svg& s, const look&, int frame) {
    constexpr colour colours[] = {rgb(0xe8443a), rgb(0x3a8ae8), rgb(0x4cc34a), rgb(0xffc93c)};
    // The colour comes from the frame alone, four in rotation, which is why the look parameter has
    // no name.
    const tones t = tones_of(colours[frame % 4]);
    s.rect(5, 3, 30, 30, fill(t.base));
    // Four bevels join the outer square, 5 to 35 across, to an inner one, 10 to 30. They share
    // corner points, so shifting one corner opens a gap. The outline follows last because the
    // bevels reach the edge and would cover its inner half.
    s.polygon({{5, 3}, {35, 3}, {30, 8}, {10, 8}}, fill(t.light));
    s.polygon({{5, 3}, {10, 8}, {10, 28}, {5, 33}}, fill(t.light.mix(t.base, 0.4)));
    s.polygon({{35, 3}, {35, 33}, {30, 28}, {30, 8}}, fill(t.dark.mix(t.base, 0.4)));
    s.polygon({{5, 33}, {35, 33}, {30, 28}, {10, 28}}, fill(t.dark));
    s.rect(12, 10, 4, 4, with_opacity(fill(highlight), 0.7));
    s.rect(5, 3, 30, 30, line(ink, outline_width));
}

void body_tazer(svg& s, const look& l, int frame) {
    const tones y = tones_of(l.accent);
    s.rect(3, 6, 34, 24, fill(y.dark), 7);
    s.rect(3.5, 6, 33, 20, fill(y.base), 7);
    s.rect(6, 7.5, 28, 4, fill(y.light), 2);
    s.rect(3, 6, 34, 24, line(ink, outline_width), 7);
    for (double x : {3.0, 31.0})
        s.rect(x, 6, 6, 24, fill_ink(l.skin.base, thin), 3);
    s.polygon({{18, 9}, {23.5, 9}, {20.5, 16}, {24.5, 16}, {16.5, 27}, {19, 18.5}, {15.5, 18.5}},
              fill_ink(l.skin.base, 1));
    // Seeds are 3, 10 and 17 for the three frames, with 5 added for the lower bolt, so no two
    // bolts share one. Frame 1 leaves the lower bolt out, which makes the sparks flicker.
    const unsigned seed = static_cast<unsigned>(frame * 7 + 3);
    arc_bolt(s, 6, 3 + frame, 34, 4 - frame * 0.5, 6, 2.4, seed, 1.4);
    if (frame != 1) arc_bolt(s, 5, 33, 35 - frame * 3, 32, 6, 2, seed + 5, 1.2);
}

void body_mower(svg& s, const look& l, int frame) {
    // The bag returns early because it has neither wheels nor hull.
    if (frame == 1) {
        // The grass bag.
        s.rect(4, 5, 32, 26, fill_ink(rgb(0x4c9a3a), outline_width), 9);
        for (int i = 0; i < 4; ++i)
            seam(s, "M" + num(10 + i * 6) + ",6 L" + num(10 + i * 6) + ",30", 0.9, 0.35);
        for (int i = 0; i < 3; ++i)
            seam(s, "M5," + num(12 + i * 6) + " L35," + num(12 + i * 6), 0.9, 0.35);
        streak(s, 14, 10, 6, 1.8, 0.45);
        return;
    }
    wheel_pair(s, 20);
    s.rect(3, 6, 34, 24, fill(l.skin.dark), 6);
    s.rect(3.5, 6, 33, 20, fill(l.skin.base), 6);
    streak(s, 13, 10, 6, 1.8, 0.6);
    s.rect(3, 6, 34, 24, line(ink, outline_width), 6);
    if (frame == 0) {
        s.circle(20, 18, 6.5, fill_ink(rgb(0x34343a), thin));
        for (int i = 0; i < 4; ++i) {
            // Quarter turns, giving four blades. They are 5.5 long and so stay inside the disc of
            // radius 6.5.
            const double a = i * 1.5708;
            s.path("M20,18 L" + num(20 + 5.5 * std::cos(a)) + "," + num(18 + 5.5 * std::sin(a)),
                   line(rgb(0x8a8a90), 1.2));
        }
    } else {
        s.rect(13, 12, 14, 12, fill_ink(rgb(0x34343a), thin), 3);
        s.circle(20, 18, 3, fill_ink(l.accent2, 1));
    }
}

void body_chainsaw(svg& s, const look& l, int frame) {
    s.rect(3, 6, 34, 24, fill(l.skin.dark), 8);
    s.rect(3.5, 6, 33, 20, fill(l.skin.base), 8);
    s.rect(7, 7.5, 26, 3.5, fill(l.skin.light), 1.8);
    s.rect(3, 6, 34, 24, line(ink, outline_width), 8);
    const colour black = rgb(0x34343a);
    if (frame == 0) {
        for (int i = 0; i < 4; ++i)
            s.rect(10 + i * 5.5, 12, 3, 12, fill(black), 1.5);
    } else if (frame == 1) {
        s.circle(20, 18, 6, fill_ink(black, thin));
        s.rect(18.5, 12.5, 3, 11, fill(rgb(0xd8d8d8)), 1.5);
    } else {
        s.rect(8, 14, 24, 8, fill_ink(black, thin), 4);
        s.circle(28, 18, 2.4, fill_ink(l.accent2, 1));
    }
}

void body_knight(svg& s, const look& l, int frame) {
    plate(s, 3, 4, 34, 28, 12, l.skin);
    for (double x : {12.0, 27.0})
        s.path("M" + num(x + 1.5) + ",5 Q" + num(x - 3) + ",18 " + num(x + 1.5) + ",31",
               line(l.skin.dark, 1.6));
    if (frame == 1) {
        s.rect(17, 9, 6, 18, fill_ink(l.accent, 1));
        s.rect(12, 15, 16, 6, fill_ink(l.accent, 1));
        // A square without outline covers the ink lines where the two bars cross, so they read as
        // one cross.
        s.rect(17, 15, 6, 6, fill(l.accent));
    } else if (frame == 2) {
        // Every second column of rings drops by 2.6, about half the row spacing of 5.3, for the
        // staggered look of mail.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j)
                s.circle(16 + i * 3, 10 + j * 5.3 + (i % 2) * 2.6, 1.4, line(l.skin.dark, 0.8));
    }
    for (double y : {6.5, 29.5})
        rivet(s, 20, y, 1.4, tones_of(l.accent2));
}

void body_borvash(svg& s, const look& l, int frame) {
    for (double x : {12.0, 28.0})
        for (double sg : {-1.0, 1.0}) {
            // The spikes start at y 6 and 30, one unit inside the plate that is drawn afterwards,
            // so their bases are hidden and only the points stick out.
            const double y0 = cy + sg * 12;
            s.polygon({{x - 3, y0}, {x, y0 + sg * 5.5}, {x + 3, y0}}, fill_ink(l.accent2, thin));
        }
    plate(s, 3, 5, 34, 26, 10, l.skin);
    s.path("M9,6 Q5,18 9,30 M31,6 Q35,18 31,30", line(l.accent2, 2.4));
    s.path(smooth_d({{20, 10}, {27, 18}, {20, 26}, {13, 18}}), fill_ink(l.skin.dark, thin));
    const colour gem = frame == 1 ? rgb(0x3ad0ff) : l.accent;
    s.circle(20, 18, 3.6, fill_ink(gem, 1));
    s.circle(19, 17, 1.2, fill(highlight));
    if (frame == 2) seam(s, "M13,8 L16,12 M27,28 L24,24", 1.1, 0.6);
}

void body_retro(svg& s, const look& l, int frame) {
    // The strings of a map join into one text, so nothing separates the rows: each must keep ten
    // characters and each map nine rows. One missing character would shift all the rows after it.
    static constexpr pixel_map maps[3] = {
        {10, 9,
         "..kkkkkk.."
         ".kllllllk."
         "klggggggdk"
         "kgggggggdk"
         "kgglgggddk"
         "kgggggggdk"
         "kdggggggdk"
         ".kddddddk."
         "..kkkkkk.."},
        {10, 9,
         "..kkkkkk.."
         ".kllllllk."
         "klgggdggdk"
         "kgggggdgdk"
         "kggggggddk"
         "kgggggdgdk"
         "kdgggdggdk"
         ".kddddddk."
         "..kkkkkk.."},
        {10, 9,
         "..kkkkkk.."
         ".kllllllk."
         "klglggggdk"
         "kggggggldk"
         "kgggggggdk"
         "kglgggggdk"
         "kdggggldgk"
         ".kddddddk."
         "..kkkkkk.."},
    };
    static_assert(whole(maps[0]) && whole(maps[1]) && whole(maps[2]));
    // At 4 units per cell the 10 by 9 map covers 40 by 36, which puts its middle at (20, 18) like
    // the other segments.
    draw_pixels(s, maps[frame % 3], 4, 0, 0, pixel_colours(l));
}

}  // namespace art::worm
