// Small things of the field: buried eggs and their splash, buried skeletons, dirt clods and
// blood drops. Each frame is another variant; the game picks one at random.
#include <array>
#include <cmath>
#include <string>

#include "art/images/world_draw.h"
#include "art/images/world_families.h"

namespace art::world {

namespace {

constexpr double pi = 3.14159265358979;

constexpr colour bone = rgb(0xf4eddc);
constexpr colour shell = rgb(0xfff4e0);
constexpr colour yolk = rgb(0xffc21a);
constexpr colour goo = rgb(0x7cff4f);

// --- eggs (32 x 28, three clutches) -----------------------------------------------------

void egg(svg& s, double cx, double cy, double r, double turn, bool alien_pod) {
    // The group's origin is the egg's centre, so all positions below are multiples of r and the
    // clutch table only has to give a place, a size and a turn.
    s.begin_group("translate(" + num(cx) + " " + num(cy) + ") rotate(" + num(turn) + ")");
    pen e;
    // Two mirrored halves run from the tip at -1.3 r to the base at 0.9 r. Their control points
    // lie level with the end points, so the halves meet without a kink. The curve reaches only
    // about 0.73 r to each side: r = 6 gives an egg about 8.8 wide and 13.2 tall.
    e.move(0, -r * 1.3).curve(r * 0.95, -r * 1.3, r, r * 0.9, 0, r * 0.9);
    e.curve(-r, r * 0.9, -r * 0.95, -r * 1.3, 0, -r * 1.3).close();
    if (alien_pod) {
        s.path(e, fill_url(s.radial(-r * 0.3, -r * 0.5, r * 1.6,
                                    {{0, rgb(0xe8ffd8)}, {0.6, goo}, {1, goo.shade(0.55)}}),
                           thin));
        s.ellipse(0, r * 0.1, r * 0.4, r * 0.55,
                  with_opacity(fill(rgb(0x2a4a1a)), 0.5));  // the thing inside
        s.circle(r * 0.1, -r * 0.15, r * 0.12, fill(rgb(0xff5fd2)));
    } else {
        s.path(e, fill_url(body_gradient(s, -r, -r * 1.3, r, r * 0.9, shell), thin));
        s.circle(r * 0.35, r * 0.1, r * 0.12, fill(rgb(0xc8a070)));
        s.circle(-r * 0.2, r * 0.45, r * 0.09, fill(rgb(0xc8a070)));
        s.circle(r * 0.1, -r * 0.6, r * 0.08, fill(rgb(0xc8a070)));
    }
    // Shared by both kinds of egg and drawn last, so the shine lies over the spots or the thing
    // inside.
    s.ellipse(-r * 0.4, -r * 0.6, r * 0.22, r * 0.4, with_opacity(fill(highlight), 0.7));
    s.end_group();
}

// Paints the bed first and the eggs over it. A theme other than alien gets the straw nest and the
// speckled shells.
std::string eggs(int theme, int frame) {
    svg s(32, 28);
    const bool pod = theme == alien;
    if (pod) {
        s.ellipse(16, 24, 14, 3.5, fill_ink(goo.shade(0.6), thin));
    } else {
        // A scrap of straw nest under the clutch.
        s.ellipse(16, 23.5, 14, 4, fill_ink(rgb(0xc89a4a), thin));
        s.path("M4 23Q10 20 16 23Q22 20 28 23M6 25Q13 22 20 25", line(rgb(0x8a6a30), 1));
    }
    struct spot {
        double x, y, r, turn;
    };
    // One row per frame, in drawing order, so a later egg overlaps an earlier one: in the second
    // row the big middle egg comes last and sits in front. A row with only two eggs is padded with
    // a zero radius, which the loop below skips.
    constexpr std::array<std::array<spot, 3>, 3> clutches = {{
        {{{11, 16, 5.5, -12}, {21, 16.5, 5.5, 10}, {0, 0, 0, 0}}},
        {{{9, 17, 5, -18}, {23, 17, 5, 16}, {16, 14.5, 6, 0}}},
        {{{10, 17, 5, -10}, {21.5, 15, 6, 14}, {15, 19.5, 4.2, -30}}},
    }};
    for (const spot& e : clutches[static_cast<std::size_t>(frame % 3)])
        if (e.r > 0) egg(s, e.x, e.y, e.r, e.turn, pod);
    return s.str();
}

// The frame number shifts parts of one fixed layout. Droplets, yolk and one shard use it without a
// modulo, so the picture relies on the three frames given at registration.
std::string egg_splash(int theme, int frame) {
    svg s(48, 24);
    const bool pod = theme == alien;
    const colour white = pod ? rgb(0xc8ffb0) : rgb(0xfafaf0);
    const colour middle = pod ? goo : yolk;
    // Frames 0, 1 and 2 give 1, 1.12 and 1.24. Only one control point is scaled, to a y of 12,
    // 13.44 or 14.88, which flattens the left bump while the end points stay put and the outline
    // still closes.
    const double k = 1 + (frame % 3) * 0.12;
    pen w;
    w.move(4, 18)
        .quad(6, 12 * k, 14, 13)
        .quad(16, 6, 24, 9)
        .quad(32, 5, 34, 12)
        .quad(44, 11, 44, 18);
    w.quad(40, 22, 24, 21).quad(6, 22, 4, 18).close();
    s.path(w, fill_ink(white, thin));
    // The two droplets drift towards each other: over the three frames the left one stands at 6, 9
    // and 12, the right one at 42, 40 and 38.
    s.circle(6 + frame * 3, 9, 1.8, fill_ink(white, 1));
    s.circle(42 - frame * 2, 8, 1.4, fill_ink(white, 1));
    // The yolk moves right by 2 per frame and its highlight below moves with it; change both
    // offsets together. The gradient box stays fixed around the place of frame 0.
    s.ellipse(22 + frame * 2, 15, 7, 4.5, fill_url(body_gradient(s, 15, 10, 29, 20, middle), thin));
    s.ellipse(19 + frame * 2, 13.5, 2.2, 1.2, with_opacity(fill(highlight), 0.7));
    // Shell shards.
    const colour sh = pod ? goo.shade(0.7) : shell;
    s.polygon({{8, 8}, {12, 6}, {11, 10}}, fill_ink(sh, 1));
    s.polygon({{36, 6}, {40, 4 + frame}, {39, 9}}, fill_ink(sh, 1));
    s.polygon({{30, 18}, {34, 16}, {35, 20}}, fill_ink(sh, 1));
    return s.str();
}

// --- skeletons (56 x 32, lying in the earth) --------------------------------------------

void bone_line(svg& s, double x0, double y0, double x1, double y1, double w = 2.6) {
    s.path(pen().move(x0, y0).line(x1, y1).str(), line(ink, w + 2));
    s.path(pen().move(x0, y0).line(x1, y1).str(), line(bone, w));
    // The knobs come last to hide the blunt ends of both strokes. Their radius of 0.75 w is more
    // than the shaft's half width: 1.95 against 1.3 for the default.
    for (auto [x, y] : {std::pair{x0, y0}, std::pair{x1, y1}})
        s.circle(x, y, w * 0.75, fill_ink(bone, 1));
}

// Drawn upright with the jaw at the bottom, then turned clockwise. A turn of 80 lays the skull on
// its side with the jaw pointing left, towards the ribs in the pictures of a lying body. A count
// of eyes other than 3 draws two.
void skull(svg& s, double cx, double cy, double r, double turn, int eyes = 2) {
    s.begin_group("translate(" + num(cx) + " " + num(cy) + ") rotate(" + num(turn) + ")");
    // The jaw goes in before the cranium, which covers its upper part so that the two read as one
    // piece.
    s.rect(-r * 0.55, r * 0.35, r * 1.1, r * 0.75, fill_ink(bone.shade(0.9), 1.2), 1.2);
    s.circle(0, 0, r, fill_url(body_gradient(s, -r, -r, r, r, bone), thin));
    if (eyes == 3) {
        for (double x : {-r * 0.45, 0.0, r * 0.45})
            s.ellipse(x, -r * 0.05, r * 0.2, r * 0.32, fill(ink));
    } else {
        for (double x : {-r * 0.38, r * 0.38})
            s.circle(x, 0, r * 0.27, fill(ink));
    }
    // Two separate strokes in one path; they come after the cranium because they start inside it,
    // at 0.7 r, and run down over the jaw.
    s.path(pen()
               .move(-r * 0.2, r * 0.7)
               .line(-r * 0.2, r * 1.05)
               .move(r * 0.2, r * 0.7)
               .line(r * 0.2, r * 1.05)
               .str(),
           line(ink, 0.8));
    s.end_group();
}

// Lays the spine first and the ribs across it. Ribs start 3 units in and follow every 4.5 while
// they are left of x1, so a cage from 24 to 38 has ribs at 27, 31.5 and 36. The ink of a rib is
// 3.6 wide, less than the spacing, so it does not touch the next one.
void ribcage(svg& s, double x0, double x1, double y, double h) {
    bone_line(s, x0, y, x1, y, 2.2);
    for (double x = x0 + 3; x < x1; x += 4.5) {
        s.path(pen().move(x, y - h).quad(x - 2, y, x, y + h).str(), line(ink, 3.6));
        s.path(pen().move(x, y - h).quad(x - 2, y, x, y + h).str(), line(bone, 1.8));
    }
}

// Variants 0 to 2 have their own picture and every other value falls to the horned skull.
// big_skull changes only variant 0, where it gives a larger skull with three eyes. The alien and
// halloween sets call this for some of their frames.
std::string human_bones(int variant, bool big_skull) {
    svg s(56, 32);
    switch (variant) {
        case 0:  // a person lying on the back
            bone_line(s, 22, 17, 8, 14);
            bone_line(s, 22, 17, 6, 21);
            ribcage(s, 24, 38, 16, 5);
            bone_line(s, 30, 11, 22, 5, 2);
            bone_line(s, 32, 21, 26, 28, 2);
            skull(s, 45, 15, big_skull ? 7 : 6, 80, big_skull ? 3 : 2);
            break;
        case 1: {  // a dog
            ribcage(s, 16, 32, 16, 4.5);
            bone_line(s, 18, 20, 14, 28, 2);
            bone_line(s, 30, 20, 34, 28, 2);
            bone_line(s, 16, 16, 6, 12, 1.6);
            pen head;
            head.move(34, 11).quad(42, 8, 50, 12).line(50, 16).quad(42, 19, 34, 17).close();
            s.path(head, fill_url(body_gradient(s, 34, 8, 50, 19, bone), thin));
            s.circle(39, 12.5, 1.6, fill(ink));
            break;
        }
        case 2: {  // a fish
            s.path("M6 16L1 10L1 22Z", fill_ink(bone, thin));
            bone_line(s, 6, 16, 40, 16, 2);
            // Seven ribs, from x = 10 to 37. They bow to the right, towards the head, unlike those
            // of ribcage.
            for (double x = 10; x < 38; x += 4.5) {
                s.path(pen().move(x, 9).quad(x + 2, 16, x, 23).str(), line(ink, 3.2));
                s.path(pen().move(x, 9).quad(x + 2, 16, x, 23).str(), line(bone, 1.4));
            }
            pen h;
            h.move(40, 8).quad(54, 9, 54, 16).quad(54, 23, 40, 24).close();
            // The head is painted after the backbone and covers the knob where it ends at x = 40.
            s.path(h, fill_url(body_gradient(s, 40, 8, 54, 24, bone), thin));
            s.circle(47, 14, 2.4, fill(ink));
            break;
        }
        default: {  // an old beast's skull with horns
            pen h;
            h.move(12, 12)
                .quad(28, 4, 44, 12)
                .quad(48, 20, 40, 26)
                .line(18, 26)
                .quad(8, 20, 12, 12)
                .close();
            s.path(h, fill_url(body_gradient(s, 10, 6, 46, 26, bone), thin));
            s.circle(22, 15, 3, fill(ink));
            s.circle(34, 15, 3, fill(ink));
            s.path("M26 21L30 21", line(ink, 1.2));
            // Each horn is an open curve stroked twice, ink at 4.6 and bone at 2.6, which leaves
            // an outline of 1 on each side. Keep the two path strings of a pair identical.
            s.path("M13 12Q4 8 5 2", line(ink, 4.6));
            s.path("M13 12Q4 8 5 2", line(bone, 2.6));
            s.path("M43 12Q52 8 51 2", line(ink, 4.6));
            s.path("M43 12Q52 8 51 2", line(bone, 2.6));
            for (double x : {20.0, 25.0, 31.0, 36.0})
                s.rect(x, 25, 3, 4, fill_ink(bone, 1), 1);
            break;
        }
    }
    return s.str();
}

std::string alien_bones(int frame) {
    // Returns before an svg is opened here, because human_bones already delivers a complete
    // picture.
    if (frame % 4 == 0) return human_bones(0, true);
    svg s(56, 32);
    if (frame % 4 == 1) {
        // A tentacled thing's spine curling up.
        pen p;
        p.move(6, 24).quad(20, 30, 30, 20).quad(38, 10, 48, 14);
        s.path(p, line(ink, 5));
        s.path(p, line(bone, 3));
        for (int i = 0; i < 7; ++i)
            s.circle(8 + i * 6.5, 22 - std::sin(i * 0.6) * 6, 2.2, fill_ink(bone, 1));
        // The skull is drawn last so that it covers the end of the spine at (48, 14).
        skull(s, 48, 13, 5.5, 30, 3);
    } else if (frame % 4 == 2) {
        // A spiral shell fossil.
        pen p;
        double a = 0, r = 12;
        p.move(28 + r, 16);
        // Thirty steps of 0.45 radians make a little over two turns, while the radius shrinks by 6
        // percent a step from 12 to about 1.9. Heights are scaled by 0.9 to flatten the spiral
        // slightly.
        for (int i = 0; i < 30; ++i) {
            a += 0.45;
            r *= 0.94;
            p.line(28 + std::cos(a) * r, 16 + std::sin(a) * r * 0.9);
        }
        s.circle(28, 16, 12.5, fill_url(body_gradient(s, 15, 4, 41, 28, rgb(0xd8c8f0)), thin));
        s.path(p, line(ink, 1.4));
    } else {
        // A crashed probe's ribbed fin.
        s.path("M6 26L30 8L50 26Z", fill_url(body_gradient(s, 6, 8, 50, 26, rgb(0xa8b8e0)), bold));
        // The ribs fan out from a point just under the fin's tip to three places along its base.
        for (double x : {18.0, 28.0, 38.0})
            seam(s, pen().move(x, 26).line(30, 10).str(), 1, 0.5);
        s.circle(30, 20, 3, fill_ink(goo, 1));
    }
    return s.str();
}

std::string halloween_bones(int frame) {
    svg s(56, 32);
    if (frame % 4 == 0) {
        // A coffin with its lid slid open.
        pen c;
        c.move(4, 16).line(12, 6).line(46, 6).line(52, 16).line(46, 27).line(12, 27).close();
        s.path(c, fill_url(body_gradient(s, 4, 6, 52, 27, rgb(0x6a4a3a)), bold));
        s.path("M10 16L15 10L43 10L47 16L43 23L15 23Z", fill(rgb(0x2a1a22)));
        // The bones lie on the dark inner panel and the lid is drawn after them, so it can cover
        // whatever it crosses.
        ribcage(s, 20, 34, 16, 4);
        skull(s, 40, 16, 4.5, 80);
        s.path(pen().move(14, 4).line(50, 9).line(48, 13).line(12, 8).close().str(),
               fill_ink(rgb(0x8a6a4a), thin));
    } else if (frame % 4 == 1) {
        // A heap of skulls.
        skull(s, 16, 21, 6.5, -20);
        skull(s, 40, 21, 6.5, 15);
        // Drawn after the other two so that it rests in front of them and closes the heap.
        skull(s, 28, 12, 7, 0);
    } else {
        // Frame 2 shows the person and frame 3 the dog, both with the ordinary two-eyed skull.
        return human_bones(frame % 4 == 2 ? 0 : 1, false);
    }
    return s.str();
}

// --- dirt clods (10 x 10) and blood drops (8 x 8) ---------------------------------------

std::string clod(int theme, int frame) {
    svg s(10, 10);
    const theme_palette& p = palettes[static_cast<std::size_t>(theme)];
    // Odd frames take the lighter earth and even frames the darker one. The theme indexes the
    // palette table directly, so it must be a valid theme number.
    const colour c = frame % 2 ? p.earth : p.earth_dark;
    pen d;
    const double a0 = frame * 0.7;
    for (int i = 0; i < 6; ++i) {
        // Six corners stand 60 degrees apart with radii alternating between 4.2 and 3.2, which
        // makes the lump uneven; the frame turns it by 0.7 radians and swaps long and short
        // corners. The longest corner plus half the 1.2 outline reaches 4.8 from the centre at 5,
        // so the clod stays inside its 10 x 10 picture.
        const double a = a0 + i * pi / 3, r = (i + frame) % 2 ? 4.2 : 3.2;
        const double x = 5 + std::cos(a) * r, y = 5 + std::sin(a) * r;
        if (i == 0)
            d.move(x, y);
        else
            d.line(x, y);
    }
    d.close();
    s.path(d, fill_url(body_gradient(s, 1, 1, 9, 9, c), 1.2));
    if (frame == 3) s.path("M3 4L5 3", line(p.grass, 1.2));  // a blade of the surface
    s.circle(3.8, 3.8, 0.9, with_opacity(fill(highlight), 0.45));
    return s.str();
}

std::string blood_drop(int frame) {
    svg s(8, 8);
    const colour c = blood_red;
    switch (frame % 4) {
        case 0:
            s.circle(4, 4, 3, fill_url(body_gradient(s, 1, 1, 7, 7, c), 1));
            break;
        case 1:
            s.path("M4 0.8Q7 4.5 7 5.3Q7 7.3 4 7.3Q1 7.3 1 5.3Q1 4.5 4 0.8Z",
                   fill_url(body_gradient(s, 1, 1, 7, 7, c), 1));
            break;
        case 2:
            // The gradient box fits the large drop only; the small one beside it is a flat colour.
            s.ellipse(3.2, 4.5, 2.4, 2, fill_url(body_gradient(s, 1, 2, 6, 7, c), 1));
            s.circle(6.3, 2.3, 1.2, fill_ink(c, 0.8));
            break;
        default:
            s.ellipse(4, 4, 3.2, 2.2, fill_url(body_gradient(s, 1, 2, 7, 6, c.shade(0.85)), 1));
            break;
    }
    // One highlight serves all four shapes, so a new shape has to cover the area around (3, 3.2).
    s.circle(3, 3.2, 0.8, with_opacity(fill(highlight), 0.6));
    return s.str();
}

}  // namespace

// The size and frame count given here must agree with what the drawing functions above open and
// expect, such as 32 x 28 and three clutches for the eggs. Origins are the centres of the
// pictures. The lambdas capture the theme by value because the loop variable is gone by the time
// they may run.
void add_effect_images(engine::image_bank& bank) {
    for (int t : {basic, alien}) {
        add_image(bank, owned_name("eggs", t), 3, 32, 28, 16, 14, oval(2, 6, 30, 28),
                  [t](int f) { return eggs(t, f); });
        add_image(bank, owned_name("eggssplash", t), 3, 48, 24, 24, 12, box(3, 4, 45, 22),
                  [t](int f) { return egg_splash(t, f); });
    }
    add_image(bank, owned_name("skeletonsprite", basic), 4, 56, 32, 28, 16, box(2, 2, 54, 30),
              [](int f) { return human_bones(f, false); });
    add_image(bank, owned_name("skeletonsprite", alien), 4, 56, 32, 28, 16, box(2, 2, 54, 30),
              alien_bones);
    add_image(bank, owned_name("skeletonsprite", halloween), 4, 56, 32, 28, 16, box(2, 2, 54, 30),
              halloween_bones);
    for (int t = 0; t < theme_count; ++t)
        add_image(bank, owned_name("dirtsprite", t), 4, 10, 10, 5, 5, oval(1, 1, 9, 9),
                  [t](int f) { return clod(t, f); });
    add_image(bank, owned_name("bloodsprite", basic), 4, 8, 8, 4, 4, oval(1, 1, 7, 7), blood_drop);
}

}  // namespace art::world
