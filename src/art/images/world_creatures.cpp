// Animals that walk among the people (a cow, an eye-stalked critter, a black cat, a camel,
// a penguin) and the birds that flap over the field (songbird, winged eyeball, bat, vulture).
#include <array>
#include <cmath>
#include <string>

#include "art/images/world_draw.h"
#include "art/images/world_families.h"
#include "art/images/world_rig.h"

namespace art::world {

namespace {

// Diagonal leg pairs swing together.
double stride(int frame) {
    // Frames 0 and 2 share the neutral pose, while 1 and 3 swing the feet 3 units either way. The
    // modulo folds larger frame numbers back into the table, but frame must not be negative, since
    // the cast would turn a negative remainder into a huge index.
    constexpr std::array<double, 4> s = {0, 3, 0, -3};
    return s[static_cast<std::size_t>(frame % 4)];
}

// Callers give the hip as (x, top) and shift just the foot, so the leg pivots while the hip stays
// fixed. The foot lands at y 29 and the hoof centre at 30, which puts the hoof bottom at 31.5 on a
// 32-high canvas. The hoof is painted after the limb to cover its end, and its width follows w:
// the default 3.6 gives a radius of 2.16.
void animal_leg(svg& s, double x, double top, double foot_dx, colour c, colour hoof,
                double w = 3.6) {
    rig::limb(s, pen().move(x, top).line(x + foot_dx, 29).str(), w, c);
    s.ellipse(x + foot_dx + 0.3, 30, w * 0.6, 1.5, fill_ink(hoof, 1));
}

std::string cow(int frame) {
    svg s(44, 32);
    const double st = stride(frame);
    const colour hide = rgb(0xf8f6f0), spot = rgb(0x2e2a2a);
    // Paint order gives the depth. The two far legs are darker and go under the body, and the near
    // legs come after it. With st at 3, the far feet stand at 9 and 33 and the near feet at 18 and
    // 24, so legs on opposite corners move the same way.
    animal_leg(s, 12, 20, -st, hide.shade(0.8), spot);
    animal_leg(s, 30, 20, st, hide.shade(0.8), spot);
    // The same path is stroked twice, wide in ink and then narrow in colour, which leaves an
    // outline of (2.6 - 1.2) / 2 = 0.7 on each side. Both strings must stay identical or the
    // outline slips off.
    s.path("M6 13Q2 14 3 20", line(ink, 2.6));
    s.path("M6 13Q2 14 3 20", line(hide, 1.2));
    s.circle(3, 21, 1.6, fill_ink(spot, 0.8));
    s.ellipse(20, 16, 14.5, 8, fill_url(body_gradient(s, 5, 8, 35, 24, hide), bold));
    s.path("M12 10Q17 9 17 14Q15 18 10 16Q8 13 12 10Z", fill(spot));
    s.path("M24 17Q28 15 30 19Q27 23 23 21Z", fill(spot));
    s.ellipse(21, 23, 3.5, 1.8, fill_ink(rgb(0xffb0c0), 1));  // udder
    animal_leg(s, 15, 21, st, hide, spot);
    animal_leg(s, 27, 21, -st, hide, spot);
    // Head with horns and a pink muzzle.
    const double nod = frame % 2 ? 1 : 0;
    // y grows downwards, so a nod of 1 on odd frames lowers the head. Each head part from the horn
    // to the eye adds nod to its y, and a part added without it would slide over the face. The
    // gloss further down sits on the body and stays put.
    s.path(pen().move(33, 7 + nod).quad(33, 3 + nod, 30, 2.5 + nod).str(), line(ink, 2.4));
    s.path(pen().move(33, 7 + nod).quad(33, 3 + nod, 30, 2.5 + nod).str(),
           line(rgb(0xf4eddc), 1.2));
    s.ellipse(31, 9 + nod, 3, 1.6, fill_ink(hide.shade(0.85), 1));
    s.ellipse(36, 11 + nod, 6, 5.5, fill_url(body_gradient(s, 30, 5, 42, 17, hide), bold));
    s.ellipse(39.5, 14 + nod, 4, 3, fill_ink(rgb(0xffb0c0), 1.2));
    s.circle(39, 14 + nod, 0.7, fill(ink));
    s.circle(41, 14 + nod, 0.7, fill(ink));
    s.circle(37.5, 9.5 + nod, 1, fill(ink));
    gloss(s, 14, 11, 5, 1.8, 0.5);
    return s.str();
}

std::string critter(int frame) {
    svg s(44, 32);
    const colour body = rgb(0xb06ae0);
    for (int i = 0; i < 6; ++i) {
        // Neighbouring legs swing in opposite directions and swap on the next frame. Leg 0 at x 10
        // has its knee at 8 and foot at 9 on frame 0, then 12 and 11 on frame 1. The pattern
        // repeats after two frames, so a four-frame loop plays it twice.
        const double x = 10 + i * 4.8, sw = ((i + frame) % 2 ? 2 : -2);
        rig::limb(s, pen().move(x, 22).quad(x + sw, 26, x + sw * 0.5, 29.5).str(), 2.2,
                  body.shade(i % 2 ? 0.8 : 1.0));
    }
    pen b;
    b.move(5, 24).quad(4, 10, 20, 9).quad(36, 8, 38, 20).quad(38, 26, 30, 26).line(12, 26);
    b.quad(5, 26, 5, 24).close();
    shaded_path(s, b, 4, 8, 38, 26, body);
    for (int i = 0; i < 4; ++i) {
        const double x = 8 + i * 6;
        s.circle(x, 20 + (i % 2), 1.6, fill(rgb(0x7cff4f)));
    }
    // Three eyes on stalks that sway.
    for (int i = 0; i < 3; ++i) {
        // The stalk root stays at bx while the tip sways 1.5 either way. The last eye (i = 2)
        // reaches ex = 36 + 3 + 1.5 = 40.5, and its radius of 2.7 brings it to 43.2, so there is
        // little room left before the canvas edge at 44.
        const double bx = 26 + i * 5, sway = ((frame + i) % 2 ? 1.5 : -1.5);
        const double ex = bx + 3 + sway, ey = 3.5 + i * 1.5;
        s.path(pen().move(bx, 12).quad(bx + 1, 7, ex, ey).str(), line(ink, 2.6));
        s.path(pen().move(bx, 12).quad(bx + 1, 7, ex, ey).str(), line(body, 1.2));
        s.circle(ex, ey, 2.7, fill_ink(rgb(0xfafff0), 1));
        s.circle(ex + 0.8, ey, 1.2, fill(ink));
    }
    s.path("M30 21Q34 24 37 20", line(ink, 1));
    gloss(s, 14, 13, 5, 1.8, 0.55);
    return s.str();
}

// The tail goes down first so that the back overlaps its root. Unlike the cow and the camel, the
// head has no nod, so its coordinates are plain numbers and the legs alone carry the walk.
std::string cat(int frame) {
    svg s(44, 32);
    const double st = stride(frame);
    const colour fur = rgb(0x2a2232);
    const colour coat = rgb(0x3e3450);
    // Tail curls up behind the arched back.
    s.path(pen().move(9, 17).quad(1, 14, 4, 6).quad(6, 2, 8, 5).str(), line(ink, 4.6));
    s.path(pen().move(9, 17).quad(1, 14, 4, 6).quad(6, 2, 8, 5).str(), line(coat.shade(1.2), 2.4));
    animal_leg(s, 12, 19, -st, coat.shade(0.8), fur, 3);
    animal_leg(s, 28, 19, st, coat.shade(0.8), fur, 3);
    pen b;
    b.move(8, 21).quad(10, 8, 21, 9).quad(31, 9, 32, 20).quad(20, 24, 8, 21).close();
    shaded_path(s, b, 8, 8, 32, 24, coat);
    animal_leg(s, 15, 20, st, coat, fur, 3);
    animal_leg(s, 30, 20, -st, coat, fur, 3);
    // Head with pointed ears and glowing eyes.
    s.polygon({{31, 9}, {32, 1.5}, {35.5, 6.5}}, fill_ink(coat, 1.2));
    s.polygon({{37, 6.5}, {40, 1.5}, {40.5, 10}}, fill_ink(coat, 1.2));
    s.circle(36, 11, 6, fill_url(body_gradient(s, 30, 5, 42, 17, coat.shade(1.1)), bold));
    // Each pupil is a slit, 0.5 by 1.6 in radius, centred on the same point as the eye behind it.
    for (double x : {34.5, 39.0}) {
        s.ellipse(x, 10.5, 1.7, 1.9, fill(rgb(0xc8ff4a)));
        s.ellipse(x, 10.5, 0.5, 1.6, fill(ink));
    }
    s.path("M41 13L44 12.5M41 14L44 15M34 13.5L31 13", line(rgb(0xd8d0e0), 0.6));
    gloss(s, 16, 12, 4, 1.5, 0.4);
    return s.str();
}

std::string camel(int frame) {
    svg s(44, 32);
    const double st = stride(frame);
    const colour hide = rgb(0xd8a860);
    animal_leg(s, 11, 18, -st, hide.shade(0.8), rgb(0x6a4a30), 3);
    animal_leg(s, 26, 18, st, hide.shade(0.8), rgb(0x6a4a30), 3);
    s.path("M5 15Q2 17 3 21", line(ink, 2.4));
    s.path("M5 15Q2 17 3 21", line(hide, 1));
    pen b;
    // The hump is part of the body outline. Its curve runs from (11, 10) to (21, 9) with the
    // control at y 1, and a quadratic curve passes its middle at (10 + 2 + 9) / 4 = 5.25, well
    // below the control point.
    b.move(4, 17).quad(6, 10, 11, 10).quad(16, 1, 21, 9).quad(25, 10, 29, 12).quad(32, 20, 26, 21);
    b.line(9, 21).quad(4, 21, 4, 17).close();
    shaded_path(s, b, 4, 2, 32, 22, hide);
    s.ellipse(15, 13, 4, 2, fill(rgb(0xd0542e)));  // saddle blanket
    s.path("M11 13L19 13", line(rgb(0x2e9a8a), 1.2));
    animal_leg(s, 13, 19, st, hide, rgb(0x6a4a30), 3);
    animal_leg(s, 28, 19, -st, hide, rgb(0x6a4a30), 3);
    const double nod = frame % 2 ? 0.8 : 0;
    // The lower end of the neck is fixed in the body and just the upper end takes the nod, so the
    // neck flexes and stays joined at both ends.
    rig::limb(s, pen().move(28, 14).quad(35, 12, 35, 6 + nod).str(), 4.4, hide);
    s.ellipse(37.5, 5.5 + nod, 5, 3.3, fill_url(body_gradient(s, 32, 2, 43, 9, hide), bold));
    s.ellipse(34.5, 2.6 + nod, 1.4, 1, fill_ink(hide.shade(0.85), 0.8));
    s.circle(37, 4.6 + nod, 0.9, fill(ink));
    s.path(pen().move(40, 7.2 + nod).line(42.4, 7 + nod).str(), line(ink, 0.8));
    gloss(s, 14, 6, 3, 1.4, 0.5);
    return s.str();
}

std::string penguin(int frame) {
    svg s(44, 32);
    // The waddle is one rotation of the whole drawing about (22, 30), between the feet, so the
    // feet hardly move while the head swings. Frames are compared directly, with no modulo, so a
    // number above 3 gives the upright pose.
    const double tilt = frame == 1 ? 6 : frame == 3 ? -6 : 0;
    s.begin_group("rotate(" + num(tilt) + " 22 30)");
    for (double x : {18.0, 25.0})
        s.ellipse(x, 30, 3.5, 1.6, fill_ink(rgb(0xff9a2a), 1.1));
    s.ellipse(22, 17, 9, 13, fill_url(body_gradient(s, 13, 4, 31, 30, rgb(0x2e3440)), bold));
    s.ellipse(24, 20, 6, 9, fill_ink(rgb(0xf8f8f4), 1));
    s.path("M14 15Q10 22 13 25", line(ink, 3.6));
    s.path("M14 15Q10 22 13 25", line(rgb(0x3e4450), 2));
    s.circle(25, 9, 1.3, fill(highlight));
    s.circle(25.4, 9, 0.7, fill(ink));
    s.polygon({{28, 10}, {33, 11.5}, {28, 13}}, fill_ink(rgb(0xff9a2a), 1));
    s.ellipse(26, 14, 1.5, 1, with_opacity(fill(rgb(0xffc93c)), 0.8));
    gloss(s, 18, 8, 3, 1.4, 0.6);
    s.end_group();
    return s.str();
}

// --- birds (32 x 24, centred): frame 1 has the wings up, 3 down ---------------------------

double wing_lift(int frame) {
    // Positive lifts the wing and negative drops it. Frames 0 and 2 are the same level pose, which
    // the wing passes on its way between the two extremes.
    constexpr std::array<double, 4> lift = {0, 1, 0, -1};
    return lift[static_cast<std::size_t>(frame % 4)];
}

void wing(svg& s, double root_x, double root_y, double span, double lift, colour c,
          double w = bold) {
    // For a root at y 12, lifts of 1, 0 and -1 put the tip at 2, 13 and 22. The extra unit at
    // exactly zero lets a level wing droop slightly. The test is exact, and it still holds when a
    // caller scales the level value, because zero times -0.6 compares equal to zero.
    const double tip_y = root_y - lift * 10 + (lift == 0 ? 1 : 0);
    pen p;
    p.move(root_x - 5, root_y).quad(root_x - span * 0.3, tip_y - 2, root_x - span * 0.55, tip_y);
    p.quad(root_x - span * 0.2, tip_y + 4, root_x + 4, root_y + 1).close();
    s.path(p, fill_url(body_gradient(s, root_x - span, tip_y - 3, root_x + 4, root_y + 4, c), w));
}

std::string songbird(int frame) {
    svg s(32, 24);
    const double l = wing_lift(frame);
    const colour b = rgb(0x3a8ee8);
    // The far wing is painted before the body, darker, with the lift reversed and cut to 0.6. On
    // frame 1 its tip is at y 18 while the near wing's is at 2, so the two stay apart and both can
    // be seen.
    wing(s, 16, 12, 20, -l * 0.6, b.shade(0.75));
    s.polygon({{6, 12}, {1, 9}, {2, 15}}, fill_ink(b.shade(0.8), 1.5));
    s.ellipse(15, 13, 10, 6.5, fill_url(body_gradient(s, 5, 6, 25, 20, b), bold));
    s.ellipse(17, 15.5, 6, 3.2, fill(rgb(0xffa060)));
    s.circle(23, 9.5, 4.8, fill_url(body_gradient(s, 18, 5, 28, 14, b), bold));
    s.polygon({{27, 8.5}, {31, 10}, {27, 11.5}}, fill_ink(rgb(0xffc93c), 1));
    s.circle(24.5, 8.5, 1.1, fill(ink));
    wing(s, 16, 12, 20, l, b);
    gloss(s, 12, 9, 3, 1.2, 0.6);
    return s.str();
}

std::string eyeball(int frame) {
    svg s(32, 24);
    const double l = wing_lift(frame);
    const colour skin = rgb(0xff5fd2);
    wing(s, 13, 12, 20, -l * 0.6, skin.shade(0.7));
    s.circle(18, 12, 7.5,
             fill_url(s.radial(16, 9, 9, {{0, rgb(0xffffff)}, {1, rgb(0xe0d8e8)}}), bold));
    s.path("M11 13L13.5 12.5M12 16L14 14.5", line(rgb(0xe8443a), 0.7));
    s.circle(21, 12, 3.8, fill(rgb(0x7cff4f)));
    s.circle(22, 12, 1.9, fill(ink));
    s.circle(20.5, 10.8, 0.8, fill(highlight));
    wing(s, 13, 12, 20, l, skin);
    return s.str();
}

std::string bat(int frame) {
    svg s(32, 24);
    const double l = wing_lift(frame);
    const colour fur = rgb(0x3a2e48);
    for (int side : {-1, 1}) {
        // Side mirrors x alone. Its square is 1 for both wings, so they beat together with tip at
        // 4, 12 or 20. The body is painted afterwards and covers the place where the wings meet.
        const double tip = 12 - l * 8 * side * side;
        pen w;
        w.move(16, 11).quad(16 + side * 7, tip - 6, 16 + side * 15, tip - 2);
        w.quad(16 + side * 12, tip + 1, 16 + side * 11, tip + 4)
            .quad(16 + side * 8, tip + 1, 16 + side * 6, tip + 5);
        w.quad(16 + side * 4, tip + 2, 16, 15).close();
        s.path(w, fill_ink(fur.shade(side < 0 ? 0.8 : 1.2), bold));
    }
    s.ellipse(16, 13, 4, 5, fill_url(body_gradient(s, 12, 8, 20, 18, fur.shade(1.4)), bold));
    s.polygon({{13.5, 9}, {13, 5}, {15.5, 8}}, fill_ink(fur.shade(1.4), 1));
    s.polygon({{18.5, 9}, {19, 5}, {16.5, 8}}, fill_ink(fur.shade(1.4), 1));
    s.circle(15, 11.5, 0.9, fill(rgb(0xff7a1a)));
    s.circle(18, 11.5, 0.9, fill(rgb(0xff7a1a)));
    s.path("M15 14.5L15.6 15.8L16.4 14.5", fill(highlight));
    return s.str();
}

std::string vulture(int frame) {
    svg s(32, 24);
    const double l = wing_lift(frame);
    const colour b = rgb(0x5a4030);
    wing(s, 15, 12, 22, -l * 0.6, b.shade(0.75));
    s.polygon({{6, 12}, {0.5, 10}, {1, 16}}, fill_ink(b.shade(0.8), 1.5));
    s.ellipse(14, 13, 10, 6, fill_url(body_gradient(s, 4, 7, 24, 19, b), bold));
    s.ellipse(21, 10, 4, 2.5, fill_ink(rgb(0xf4eddc), 1.2));  // ruff
    s.path("M21 10Q24 5 26.5 6.5", line(ink, 3.6));
    s.path("M21 10Q24 5 26.5 6.5", line(rgb(0xe8a0a0), 2));
    s.circle(26.5, 6.8, 3.2, fill_ink(rgb(0xe8a0a0), 1.4));
    s.path("M29 6Q31.5 7 29.5 9.5L28 8.5Z", fill_ink(rgb(0xf0d070), 1));
    s.circle(27, 6, 0.8, fill(ink));
    wing(s, 15, 12, 22, l, b);
    return s.str();
}

// One row of the table below. The w and h values repeat the canvas size that the draw function
// gives its svg, so the two have to be changed together. The ox and oy values are a point on that
// canvas: near the feet for animals, the centre for birds.
struct creature {
    std::string_view role;
    int theme;
    std::string (*draw)(int);
    double w, h, ox, oy;
    engine::shape mask;
};

// The size must match the number of rows. Too many rows fail to compile, but too few would leave
// empty entries whose draw pointer is null.
constexpr std::array<creature, 9> creatures = {{
    {"animal", basic, cow, 44, 32, 22, 31, {engine::shape_kind::box, 2, 3, 43, 32}},
    {"animal", alien, critter, 44, 32, 22, 31, {engine::shape_kind::box, 4, 2, 40, 32}},
    {"animal", halloween, cat, 44, 32, 22, 31, {engine::shape_kind::box, 4, 2, 43, 32}},
    {"animal", desert, camel, 44, 32, 22, 31, {engine::shape_kind::box, 3, 1, 43, 32}},
    {"animal", arctic, penguin, 44, 32, 22, 31, {engine::shape_kind::box, 12, 3, 34, 32}},
    {"bird1sprite", basic, songbird, 32, 24, 16, 12, {engine::shape_kind::ellipse, 2, 3, 31, 21}},
    {"bird1sprite", alien, eyeball, 32, 24, 16, 12, {engine::shape_kind::ellipse, 3, 3, 30, 21}},
    {"bird1sprite", halloween, bat, 32, 24, 16, 12, {engine::shape_kind::ellipse, 1, 3, 31, 21}},
    {"bird1sprite", desert, vulture, 32, 24, 16, 12, {engine::shape_kind::ellipse, 1, 3, 31, 21}},
}};

}  // namespace

void add_creature_images(engine::image_bank& bank) {
    // Each row is registered with 4 frames, the length of the stride and wing tables. The draw
    // function itself is handed over as a pointer, so it must depend on nothing but its frame
    // number.
    for (const creature& c : creatures)
        add_image(bank, owned_name(c.role, c.theme), 4, c.w, c.h, c.ox, c.oy, c.mask, c.draw);
}

}  // namespace art::world
