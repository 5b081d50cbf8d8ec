// The armed walkers: the tank (hull, barrel, wreck) and the robot (body, two arms, wreck).
#include <array>
#include <cmath>
#include <string>

#include "art/images/world_draw.h"
#include "art/images/world_families.h"

namespace art::world {

namespace {

// Draws the tank, the robot and their armour gauges as SVG pictures and registers them in the
// image bank. add_walker_images gives the bank one drawing function per picture; called with a
// frame number, it builds a new svg, paints from back to front and returns the text. The theme
// picks colours and the turret or head, and a wreck flag turns the same hull or body function into
// the destroyed picture. These functions keep no state between calls. Barrel and arm are separate
// pictures, so their origins must stay in step with the pivots drawn here.
constexpr colour tread = rgb(0x3a3634);
constexpr colour candle = rgb(0xffe066);

struct tank_look {
    colour hull, trim, wheel;
};

// Basic is the fallback: a theme that is neither alien nor halloween gets the green set, so a
// further theme would still draw, in basic colours, until it has a line of its own.
tank_look tank_colours(int theme) {
    if (theme == alien) return {rgb(0x6a4fb0), rgb(0x3fe0b0), rgb(0x56608a)};
    if (theme == halloween) return {rgb(0x3a2e48), pumpkin_orange, rgb(0x9a94a6)};
    return {rgb(0x6f8a3c), rgb(0x4a5e28), rgb(0x8a9466)};
}

// Track belt with road wheels; the tread lugs move one step per frame.
void track(svg& s, double x0, double x1, double top, double bottom, int frame, colour wheel_c,
           bool wreck, bool glowing) {
    // Half the belt height serves as corner radius, which makes both ends half circles, and as the
    // inset of the end wheels. The hull passes 33 and 51, giving 9.
    const double r = (bottom - top) / 2;
    s.rect(x0, top, x1 - x0, bottom - top, fill_ink(tread, bold), r);
    // Frames 0 to 3 shift the lugs by 0, 1.5, 3 and 4.5. A fourth shift would be 6, exactly one
    // lug spacing, so going back to frame 0 shows no jump. The loop limits keep lugs off the
    // rounded ends: with the hull's values they start at 9.4 and stop before 102.6.
    const double step = 6, shift = (frame % 4) * step / 4;
    for (double x = x0 + r * 0.6 + shift; x < x1 - r * 0.6; x += step) {
        s.rect(x, bottom - 3, 2.6, 2.2, fill(glowing && !wreck ? glow_green : tread.shade(1.6)),
               0.6);
        s.rect(x, top + 0.8, 2.6, 2, fill(tread.shade(1.4)), 0.6);
    }
    const int n = 5;
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 puts the first and last wheel exactly r inside the belt ends. For the
        // hull that means centres from 13 to 99, 21.5 apart. At least two wheels are needed, or
        // this divides by zero.
        const double cx = x0 + r + (x1 - x0 - 2 * r) * i / (n - 1);
        const double rr = (i == 0 || i == n - 1) ? r * 0.72 : r * 0.62;
        s.circle(
            cx, top + r, rr,
            fill_url(body_gradient(s, cx - rr, top, cx + rr, bottom, worn(wheel_c, wreck)), 1.5));
        s.circle(cx, top + r, rr * 0.35, fill(worn(wheel_c, wreck).shade(0.6)));
        if (glowing && !wreck) s.circle(cx, top + r, rr * 0.25, fill(glow_green));
    }
}

// Hull of 112 x 52; the turret ring sits 4 behind and 12 above the centre (52, 14).
std::string tank_hull(int theme, int frame, bool wreck) {
    const tank_look c = tank_colours(theme);
    const colour hull = worn(c.hull, wreck);
    svg s(112, 52);
    // The track goes down first because the hull shape reaches y 36 and has to cover the belt's
    // top edge at 33. A wreck pins the lugs to frame 0.
    track(s, 4, 108, 33, 51, wreck ? 0 : frame, c.wheel, wreck, theme == alien);
    pen h;
    h.move(2, 31).line(10, 22).line(96, 22).line(110, 30).line(104, 36).line(8, 36).close();
    shaded_path(s, h, 2, 22, 110, 36, hull);
    s.path("M10 24L96 24", with_opacity(line(highlight, 1.5), 0.45));
    seam(s, "M16 30L96 30");
    s.rect(98, 26, 8, 3, fill_ink(hull.shade(0.7), 1), 1);
    if (theme == halloween) {
        // Pumpkin turret with a carved grin that glows.
        const colour o = worn(pumpkin_orange, wreck);
        // The side lobes sit at x 43 and 61 and come before the middle one, whose outline then
        // overlaps their inner edges and gives the pumpkin its ribs.
        for (double dx : {-9.0, 9.0})
            s.ellipse(52 + dx, 14, 8, 9, fill_ink(darker(o), 1.5));
        s.ellipse(52, 13.5, 10, 10, fill_url(body_gradient(s, 40, 3, 64, 24, o), bold));
        s.rect(50.5, 1, 3, 4, fill_ink(rgb(0x4a7a2a), 1), 1);
        const colour lit = wreck ? soot : candle;
        s.polygon({{45, 11}, {49, 8.5}, {49.5, 13}}, fill(lit));
        s.polygon({{59, 11}, {55, 8.5}, {54.5, 13}}, fill(lit));
        s.path("M44 16Q52 22 60 16L57 17L55 15.5L52 18L49 15.5L47 17Z", fill(lit));
        for (double x : {22.0, 38.0, 70.0, 86.0})
            s.polygon({{x - 3, 22}, {x, 17}, {x + 3, 22}}, fill_ink(rgb(0xc8c0d0), 1));
    } else if (theme == alien) {
        // Crystal dome over a ring of lights.
        s.ellipse(52, 20, 20, 5, fill_ink(worn(c.hull.shade(0.8), wreck), 1.5));
        // Painted after the ring, so the dome's flat base at y 20 hides the ring's back half while
        // the front stays visible for the lights. A wreck swaps the bright radial fill for a soot
        // gradient.
        s.path("M36 20Q36 4 52 4Q68 4 68 20Z",
               fill_url(wreck ? body_gradient(s, 36, 4, 68, 20, soot)
                              : s.radial(46, 8, 20, {{0, rgb(0xd8ffc8)}, {1, rgb(0x3fae8a)}}),
                        bold));
        for (int i = 0; i < 5; ++i) {
            // Lights alternate by parity: even frames light numbers 0, 2 and 4, odd frames 1 and
            // 3. The pattern repeats every two frames, so it also closes over the four frame loop.
            // A wreck lights none.
            const bool lit = !wreck && (i + frame) % 2 == 0;
            s.circle(40 + i * 6, 20.5, 1.4, fill(lit ? glow_green : c.trim.shade(0.5)));
        }
        if (!wreck) gloss(s, 46, 9, 5, 2, 0.7);
    } else {
        pen t;
        t.move(34, 22).quad(34, 6, 52, 5).quad(70, 6, 70, 22).close();
        shaded_path(s, t, 34, 5, 70, 22, hull);
        s.rect(56, 7, 9, 4, fill_ink(hull.shade(0.75), 1.2), 1.5);  // hatch
        s.circle(45, 14, 3.2, fill_ink(c.trim, 1.2));
        s.polygon({{45, 11.6},
                   {45.8, 13.3},
                   {47.6, 13.4},
                   {46.2, 14.6},
                   {46.7, 16.4},
                   {45, 15.4},
                   {43.3, 16.4},
                   {43.8, 14.6},
                   {42.4, 13.4},
                   {44.2, 13.3}},
                  fill(wreck ? soot : rgb(0xfff4d6)));
        if (!wreck) gloss(s, 43, 8, 6, 1.8, 0.55, -15);
    }
    // Damage is added after the theme branch so that it lies over whichever turret was drawn. The
    // crack runs close to x 52, the line on which all three turrets are centred.
    if (wreck) {
        scorch(s, 30, 28, 10, 5);
        scorch(s, 78, 27, 8, 4);
        smoke(s, 24, 13, 6, 0.6);
        smoke(s, 84, 11, 5, 0.5);
        s.path("M52 5L50 12L55 15L52 21", line(ink, 1.2));  // cracked turret
    }
    return s.str();
}

// Barrel of 44 x 12 pointing right from its pivot (4, 6).
std::string tank_barrel(int theme) {
    const tank_look c = tank_colours(theme);
    svg s(44, 12);
    // The alien barrel is finished here and returns early, so nothing below needs to consider that
    // theme. In every theme the tube begins at x 1, three units behind the pivot at 4, so the
    // joint stays covered when the barrel turns.
    if (theme == alien) {
        s.rect(1, 3.5, 36, 5, fill_url(body_gradient(s, 0, 3, 40, 9, rgb(0xa8b8e0))), 2.5);
        for (double x : {16.0, 24.0, 32.0})
            s.rect(x, 2, 3, 8, fill_ink(glow_green, 1.2), 1.5);
        s.circle(39, 6, 4, fill_ink(glow_green.shade(0.8), 1.5));
        gloss(s, 38, 4.5, 1.6, 1, 0.8);
        return s.str();
    }
    const colour body = theme == halloween ? rgb(0xe8e0d0) : c.hull;
    s.rect(1, 3.5, 34, 5, fill_url(body_gradient(s, 0, 3, 40, 9, body)), 2);
    s.rect(33, 2, 9, 8, fill_ink(theme == halloween ? rgb(0xd8d0c0) : c.hull.shade(0.8)), 2);
    seam(s, "M36 3L36 9M39 3L39 9", 0.8);
    s.path("M4 5L30 5", with_opacity(line(highlight, 1.2), 0.5));
    if (theme == halloween) {
        // A bone: knuckles at the muzzle.
        s.circle(41, 3.5, 2.4, fill_ink(rgb(0xf4eddc), 1));
        s.circle(41, 8.5, 2.4, fill_ink(rgb(0xf4eddc), 1));
    }
    return s.str();
}

// --- robot ------------------------------------------------------------------------------

struct robot_look {
    colour armour, joint, visor;
};

// Only halloween has its own set; other themes get the grey one. robot_arm relies on this by
// always asking for basic.
robot_look robot_colours(int theme) {
    if (theme == halloween) return {rgb(0x5a4a70), rgb(0x2e2638), rgb(0x9be04a)};
    return {rgb(0xd8dce4), rgb(0x56606e), rgb(0xe8443a)};
}

// One leg of the mech: thigh from the hip, shin to the foot, foot flat on the ground.
void leg(svg& s, double hip_x, double hip_y, double foot_x, double knee_dx, colour armour,
         colour joint) {
    // The foot height is fixed while the hip height is passed in, so a bobbing body bends the leg
    // instead of lifting the foot. With the hip at 58 the knee lies at 75, halfway down; knee_dx
    // then pushes it sideways out of the straight line.
    const double foot_y = 92, knee_y = (hip_y + foot_y) / 2;
    const double knee_x = (hip_x + foot_x) / 2 + knee_dx;
    // The same line is stroked twice, ink at 11 and colour at 7, which leaves an outline 2 wide on
    // each side.
    s.path(pen().move(hip_x, hip_y).line(knee_x, knee_y).str(), line(ink, 11));
    s.path(pen().move(hip_x, hip_y).line(knee_x, knee_y).str(), line(joint, 7));
    pen shin;
    shin.move(knee_x - 6, knee_y).line(knee_x + 6, knee_y).line(foot_x + 5, foot_y - 4);
    shin.line(foot_x - 5, foot_y - 4).close();
    shaded_path(s, shin, knee_x - 6, knee_y, foot_x + 6, foot_y, armour);
    s.circle(knee_x, knee_y, 5, fill_ink(joint.shade(1.2), 1.5));
    pen foot;
    foot.move(foot_x - 9, 95)
        .line(foot_x - 7, 89)
        .line(foot_x + 8, 89)
        .quad(foot_x + 13, 90, foot_x + 13, 95)
        .close();
    shaded_path(s, foot, foot_x - 9, 89, foot_x + 13, 95, joint.shade(1.3));
}

// Body of 64 x 96; the shoulder for the arm is 12 above the centre, at (32, 36).
std::string robot_body(int theme, int frame, bool wreck) {
    const robot_look c = robot_colours(theme);
    svg s(64, 96);
    // The wreck is a drawing of its own and returns before the walk cycle, so frame has no effect
    // on it and the group further down is never opened.
    if (wreck) {
        // Collapsed in a heap at the bottom of the picture.
        const colour a = worn(c.armour, true), j = worn(c.joint, true);
        s.path("M6 94L14 80L26 86L22 94Z", fill_ink(j, bold));
        s.path("M40 94L46 78L58 84L56 94Z", fill_ink(a, bold));
        pen t;
        t.move(10, 78).line(18, 56).line(48, 54).line(56, 76).line(44, 90).line(18, 90).close();
        shaded_path(s, t, 10, 54, 56, 90, a);
        s.circle(44, 50, 11, fill_ink(a.shade(0.9), bold));
        s.rect(37, 46, 13, 5, fill(rgb(0x2a2630)), 2);
        s.path("M26 62L34 70L28 76", line(ink, 1.2));
        scorch(s, 30, 72, 9, 5);
        s.path("M54 60L58 55M56 64L61 62", line(rgb(0xffe066), 1.4));
        smoke(s, 22, 46, 7, 0.6);
        smoke(s, 46, 34, 6, 0.5);
        return s.str();
    }
    // Walk cycle: the two feet swap places over four frames.
    constexpr std::array<double, 4> swing = {0, 7, 0, -7};
    // The feet move by opposite amounts. Frame 1 puts them at 17 and 47, frame 3 at 31 and 33, and
    // frames 0 and 2 at 24 and 40. The frame must not be negative: % keeps the sign, and the cast
    // would turn it into a huge index.
    const double sw = swing[static_cast<std::size_t>(frame % 4)];
    const double bob = (frame % 2) ? -1.5 : 0;
    // Far leg first, in dimmer shades, so that the near leg passes in front of it. Both hips take
    // the bob because the legs are drawn outside the moving group; without it they would part from
    // the body on odd frames.
    leg(s, 26, 58 + bob, 24 - sw, -3, c.armour.shade(0.82), c.joint.shade(0.85));
    leg(s, 38, 58 + bob, 40 + sw, 3, c.armour, c.joint);
    // Everything up to end_group rises by 1.5 on odd frames, since y grows downwards. New body
    // parts belong inside this pair, or they will stand still while the torso moves.
    s.begin_group("translate(0 " + num(bob) + ")");
    // Back shoulder, hip block, torso.
    s.circle(24, 34, 7, fill_ink(c.joint, bold));
    s.rect(20, 52, 24, 10, fill_ink(c.joint, bold), 3);
    pen torso;
    torso.move(14, 30).quad(14, 22, 22, 21).line(44, 21).quad(52, 22, 52, 32).line(48, 52);
    torso.quad(47, 56, 42, 56).line(22, 56).quad(17, 56, 16, 52).close();
    shaded_path(s, torso, 14, 21, 52, 56, c.armour);
    seam(s, "M20 40L46 40M33 22L33 40");
    s.rect(20, 44, 8, 7, fill_ink(c.visor.shade(0.7), 1), 1.5);
    for (double y : {46.0, 49.0})
        s.path("M37 " + num(y) + "L45 " + num(y), line(c.joint, 1.4));
    if (theme == halloween) {
        // A jack-o'-lantern for a head, bolts on the neck.
        s.rect(28, 16, 10, 6, fill_ink(c.joint, 1.5), 1);
        for (double x : {25.0, 41.0})
            s.rect(x, 17, 3, 3, fill_ink(rgb(0xb0b8c0), 1), 0.5);
        for (double dx : {-7.0, 7.0})
            s.ellipse(33 + dx, 10, 6.5, 7.5, fill_ink(darker(pumpkin_orange), 1.5));
        s.ellipse(33, 9.5, 8, 8.5, fill_url(body_gradient(s, 24, 1, 42, 18, pumpkin_orange), bold));
        s.rect(32, 0.5, 2.5, 3, fill_ink(rgb(0x4a7a2a), 1), 1);
        s.polygon({{27, 8}, {30.5, 5.5}, {31, 10}}, fill(candle));
        s.polygon({{39, 8}, {35.5, 5.5}, {35, 10}}, fill(candle));
        s.path("M27 12Q33 17 39 12L36.5 13L33 11.5L29.5 13Z", fill(candle));
        // Stitches across the chest plate.
        s.path("M20 30L44 34", line(ink, 1));
        // The stitches follow the slope of the scar, which drops 4 over 24, or one sixth. At x 24
        // the scar is at 30.67 and the stitch runs from 29.67 to 32.67, crossing it. Moving the
        // scar means changing this formula too.
        for (double x : {24.0, 30.0, 36.0, 42.0})
            s.path("M" + num(x) + " " + num(29 + (x - 20) / 6) + "l0 3", line(ink, 1));
    } else {
        // Cockpit head with a glowing eye slit.
        s.rect(28, 17, 10, 5, fill_ink(c.joint, 1.5), 1);
        pen head;
        head.move(22, 16).quad(22, 3, 33, 3).quad(44, 3, 44, 16).close();
        shaded_path(s, head, 22, 3, 44, 17, c.armour);
        s.rect(27, 8, 15, 4.5, fill_ink(rgb(0x2a2630), 1.2), 2.2);
        // The eye jumps between x 35 and 37. It is 4 wide, so it ends at 41 at most and stays
        // within the slit, which ends at 42.
        s.rect(35 + (frame % 2) * 2, 9, 4, 2.5, fill(c.visor.shade(1.3)), 1.2);
        s.path("M24 5L21 0", line(ink, 1.4));
        s.circle(21, 1.2, 1.2, fill(c.visor));
        gloss(s, 28, 6, 4, 1.6, 0.7, -15);
    }
    gloss(s, 22, 26, 5, 2, 0.55);
    // Front shoulder socket: the arm picture is pinned here.
    s.circle(32, 36, 7.5, fill_ink(c.joint.shade(1.15), bold));
    s.circle(32, 36, 3, fill(c.joint.shade(0.7)));
    s.end_group();
    return s.str();
}

// Arm of 56 x 20 from the shoulder pivot (8, 10): frame 0 the rocket tube, frame 1 the
// machine gun. Both muzzles sit about 40 from the pivot.
std::string robot_arm(int frame) {
    const robot_look c = robot_colours(basic);
    svg s(56, 20);
    s.rect(3, 6, 18, 8, fill_url(body_gradient(s, 3, 6, 21, 14, c.joint.shade(1.2))), 3);
    // Any frame other than 0 draws the gun.
    if (frame == 0) {
        s.rect(14, 3, 34, 14, fill_url(body_gradient(s, 14, 3, 48, 17, rgb(0x6f8a3c))), 3);
        s.rect(44, 2, 9, 16, fill_ink(rgb(0x4a5e28)), 2);
        s.circle(50, 10, 4.3, fill(rgb(0x2a2422)));
        s.path("M49 10L54 10", line(rgb(0xe8443a), 3));  // the next rocket's nose
        s.path("M18 6L42 6", with_opacity(line(highlight, 1.6), 0.55));
        s.rect(24, 7.5, 12, 5, fill(rgb(0xffc93c)), 1);
        seam(s, "M27 7.5L25 12.5M31 7.5L29 12.5M35 7.5L33 12.5", 0.9, 0.7);
    } else {
        s.rect(14, 4, 14, 12, fill_url(body_gradient(s, 14, 4, 28, 16, rgb(0x68747c))), 2.5);
        // The three barrels lie 3.5 apart and are 3.2 high, leaving a thin gap. The clamp and
        // muzzle block come afterwards because they cross all three.
        for (double y : {6.5, 10.0, 13.5}) {
            s.rect(27, y - 1.6, 22, 3.2, fill_ink(rgb(0x98a4ac), 1), 1.2);
        }
        s.rect(38, 4, 4, 12, fill_ink(rgb(0x56606e), 1.2), 1);
        s.rect(47, 4.5, 5, 11, fill_ink(rgb(0x3a4048), 1.2), 1.5);
        s.path("M17 7L26 7", with_opacity(line(highlight, 1.4), 0.55));
    }
    // The pivot disc is drawn last so that it covers the root of either weapon. Its centre is the
    // origin registered for this picture.
    s.circle(8, 10, 5, fill_ink(c.joint, 1.5));
    s.circle(8, 10, 2, fill(c.joint.shade(0.6)));
    return s.str();
}

// Armour gauge over a walker: one shield pip per armour point, frame n showing n + 1 left.
std::string armour_gauge(int pips, int frame, colour lit) {
    // Each pip takes 12 and the extra 4 evens out the margins: two pips give 28, three give 40.
    // The sizes, origins and boxes registered below repeat these results by hand and must change
    // with them.
    const double w = pips * 12 + 4;
    svg s(w, 12);
    s.rect(1, 1, w - 2, 10, fill_ink(rgb(0x2a2630), 1.5), 3);
    for (int i = 0; i < pips; ++i) {
        const double px = 4 + i * 12;
        // At least one pip is lit even on frame 0; there is no picture for an empty gauge. The
        // last frame, pips - 1, lights them all, which is why the frame count equals the pip
        // count.
        const bool on = i <= frame;
        s.rect(px, 3.5, 8, 5, fill(on ? lit : rgb(0x55505a)), 1.5);
        if (on) gloss(s, px + 3, 4.6, 2.4, 0.8, 0.7, 0);
    }
    return s.str();
}

}  // namespace

void add_walker_images(engine::image_bank& bank) {
    add_image(bank, "spr_panzer_live", 2, 28, 12, 14, 6, box(0, 0, 28, 12),
              [](int f) { return armour_gauge(2, f, rgb(0xffc93c)); });
    add_image(bank, "spr_roboter_live", 3, 40, 12, 20, 6, box(0, 0, 40, 12),
              [](int f) { return armour_gauge(3, f, rgb(0x5ec8ff)); });
    for (int t : {basic, alien, halloween}) {
        // The theme is captured by value, so the function stays valid after the loop variable is
        // gone, whenever the bank runs it.
        add_image(bank, owned_name("panzersprite", t), 4, 112, 52, 56, 26, box(3, 4, 109, 52),
                  [t](int f) { return tank_hull(t, f, false); });
        add_image(bank, owned_name("panzerdestroyed", t), 1, 112, 52, 56, 26, box(3, 4, 109, 52),
                  [t](int) { return tank_hull(t, 0, true); });
        add_image(bank, owned_name("panzerrohr", t), 1, 44, 12, 4, 6, box(0, 2, 44, 10),
                  [t](int) { return tank_barrel(t); });
    }
    // There is no alien robot, so asking the bank for that name finds nothing registered here.
    for (int t : {basic, halloween}) {
        add_image(bank, owned_name("robotersprite", t), 4, 64, 96, 32, 48, box(12, 2, 54, 96),
                  [t](int f) { return robot_body(t, f, false); });
        // Same size and origin as the walking body, so the wreck appears in the same place, but
        // the box starts at y 40 instead of 2 because the heap is low.
        add_image(bank, owned_name("roboterdestroyed", t), 1, 64, 96, 32, 48, box(6, 40, 60, 96),
                  [t](int) { return robot_body(t, 0, true); });
    }
    add_image(bank, owned_name("roboterrohr", basic), 2, 56, 20, 8, 10, box(2, 2, 54, 18),
              robot_arm);
}

}  // namespace art::world
