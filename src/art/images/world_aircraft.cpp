// Small aircraft: the propeller plane, the military jet (whole and wrecked) and the
// satellite. Propellers and afterburners give four frames of animation.
#include <array>
#include <cmath>
#include <string>

#include "art/images/world_draw.h"
#include "art/images/world_families.h"

namespace art::world {

namespace {

constexpr colour bat_black = rgb(0x2a2232);

// The outline d is drawn as given, while the crack, gradient and shine are placed from the box
// (x0, y0) to (x1, y1). The box must therefore follow d whenever the outline changes.
void canopy(svg& s, std::string_view d, double x0, double y0, double x1, double y1, bool wreck) {
    if (wreck) {
        s.path(d, fill_ink(rgb(0x2a2630), 1.5));
        // A crack zigzags across the dark opening, kept inside the box. For the propeller plane's
        // box, 60, 4 to 92, 16, it runs from (63, 15) up to (76, 7) and down to (89, 14).
        s.path(pen().move(x0 + 3, y1 - 1).line((x0 + x1) / 2, y0 + 3).line(x1 - 3, y1 - 2).str(),
               with_opacity(line(highlight, 0.8), 0.7));
        return;
    }
    s.path(d,
           fill_url(s.linear(x0, y0, x1, y1, {{0, glass.shade(1.4)}, {1, glass.shade(0.8)}}), 1.5));
    gloss(s, x0 + (x1 - x0) * 0.35, y0 + (y1 - y0) * 0.4, (x1 - x0) * 0.16, 1.4, 0.7);
}

// Seen from the side the blade shortens and lengthens as it turns; a faint disc shows speed.
void propeller(svg& s, double x, double cy, double reach, int frame, bool wreck) {
    // A wreck has one bent blade and a straight stub, and the frame has no effect.
    if (wreck) {
        s.path(pen()
                   .move(x, cy)
                   .quad(x + 5, cy - 8, x + 2, cy - 14)
                   .move(x, cy)
                   .line(x - 1, cy + 9)
                   .str(),
               line(ink, 3));
        return;
    }
    // The lengths shrink and grow back, so frame 3 leads smoothly into frame 0. With a reach of 21
    // the blade is 21, 11.55, 2.52 and 11.55 long to each side of the hub. The frame must not be
    // negative, as its remainder is used as an index.
    constexpr std::array<double, 4> len = {1.0, 0.55, 0.12, 0.55};
    s.ellipse(x, cy, 2.5, reach, with_opacity(fill(rgb(0xd8e4ea)), 0.3));
    const double l = reach * len[static_cast<std::size_t>(frame % 4)];
    // The floor of 2 keeps a visible stub when the reach is short, below about 17, where 0.12 of
    // it would fall under 2.
    s.ellipse(x, cy, 2.2, std::max(2.0, l), fill_ink(rgb(0x5a4a3a), 1.2));
}

// --- plane ------------------------------------------------------------------------------

std::string prop_plane(int theme, int frame, bool wreck) {
    // Parts are painted from back to front, so moving a block changes what covers what.
    svg s(128, 48);
    colour body = rgb(0xffc93c), trim = rgb(0xe8443a);
    if (theme == halloween) body = pumpkin_orange, trim = bat_black;
    // Both colours are worn once, after the theme has chosen them, so parts painted with body or
    // trim turn to wreckage without a test of their own. Colours written inline do not follow.
    body = worn(body, wreck);
    trim = worn(trim, wreck);
    // Tail fin and the far tailplane.
    pen fin;
    fin.move(12, 22).line(6, 5).quad(6, 2, 10, 3).line(28, 18).close();
    // The four numbers are the extent of the path, here x 6 to 28 and y 2 to 22, and have to be
    // updated when its points move.
    shaded_path(s, fin, 6, 2, 28, 22, trim);
    pen f;
    // The fuselage comes after the fin and covers its foot, so the fin seems to grow out of it.
    f.move(8, 21).quad(12, 15, 26, 16).line(86, 14).quad(104, 13, 113, 19).quad(117, 24, 113, 29);
    f.quad(104, 34, 86, 33).line(30, 30).quad(14, 29, 8, 25).close();
    shaded_path(s, f, 8, 13, 117, 34, body);
    s.path("M20 24L104 24", line(trim, 3));
    canopy(s, "M60 16Q64 4 78 5Q86 6 92 14Z", 60, 4, 92, 16, wreck);
    // The pilot is painted over the glass and left out of a wreck, where the canopy is a dark
    // opening.
    if (!wreck) {
        s.circle(74, 10, 3.6, fill_ink(rgb(0xf5c9a0), 1));
        s.path("M71 9L77 9", line(rgb(0x5a4a3a), 1.6));
    }
    s.ellipse(16, 25, 11, 3, fill_ink(darker(body), 1.5));
    if (theme == halloween) {
        // Bat wings instead of the straight wing.
        pen w;
        // The lower edge has points at x 88, 78, 66 and 54. The curves between them are pulled up
        // towards y 31, which gives the scallops.
        w.move(50, 26).quad(66, 20, 96, 26).quad(94, 34, 88, 36).quad(84, 31, 78, 36);
        w.quad(74, 31, 66, 37).quad(62, 31, 54, 34).close();
        s.path(w, fill_ink(worn(bat_black, wreck), bold));
        seam(s, "M60 27L62 33M72 26L74 34M84 27L86 34", 1, 0.5);
    } else {
        // The gradient's box follows the ellipse: 72 - 26 = 46 and 72 + 26 = 98.
        s.ellipse(72, 28, 26, 5.5, fill_url(body_gradient(s, 46, 22, 98, 34, trim)));
        gloss(s, 64, 26, 12, 1.4, 0.5, 0);
    }
    // Landing gear.
    s.path("M70 33L68 40", line(ink, 2));
    s.circle(68, 41, 4, fill_ink(rgb(0x36302e), 1.5));
    s.ellipse(115, 24, 4, 5, fill_ink(theme == halloween ? rgb(0x9be04a) : rgb(0xc8d0d8), 1.5));
    if (theme == halloween && !wreck) {
        s.polygon({{100, 20}, {104, 18}, {104, 22}}, fill(rgb(0xffe066)));
        s.path("M98 27Q104 30 109 26", line(rgb(0xffe066), 1.4));
    }
    // The propeller comes after the nose so it turns in front of it. A reach of 21 about y 24
    // spans 3 to 45, which fits the height of 48.
    propeller(s, 120, 24, 21, frame, wreck);
    // Soot and smoke go on last, over all the parts; a whole plane gets its long highlight here
    // instead.
    if (wreck) {
        scorch(s, 50, 24, 10, 5);
        scorch(s, 90, 26, 7, 4);
        smoke(s, 40, 12, 6, 0.6);
        smoke(s, 98, 9, 5, 0.5);
    } else {
        gloss(s, 40, 19, 14, 1.5, 0.55, 0);
    }
    return s.str();
}

// The canvas is the same 128 x 48 as the propeller plane's, because both are registered with one
// size and origin.
std::string saucer(int frame, bool wreck) {
    svg s(128, 48);
    const colour hull = worn(rgb(0xa8b8e0), wreck);
    // This dull dome is what a wreck shows. On a whole saucer the glowing dome of the same size
    // covers it.
    s.ellipse(64, 22, 22, 16, fill_ink(worn(rgb(0x7cff4f), wreck).shade(0.8)));
    if (!wreck) {
        s.ellipse(64, 22, 22, 16,
                  fill_url(s.radial(58, 14, 22, {{0, rgb(0xe0ffd0)}, {1, rgb(0x52c83a)}}), bold));
        // The pilot's head and eyes go over the dome, since the dome's fill would hide them if it
        // came later.
        s.circle(64, 20, 6.5, fill_ink(glow_green.shade(0.75), 1.2));
        s.ellipse(62, 19, 2, 2.8, fill(ink));
        s.ellipse(67, 19, 2, 2.8, fill(ink));
        gloss(s, 56, 12, 6, 2.4, 0.7);
    } else {
        s.path("M52 16L60 24L66 12L72 24", line(ink, 1.2));
    }
    pen d;
    // The disc is painted over the dome, which reaches down to y 38, so that just the upper cap
    // stays in view.
    d.move(4, 30).quad(20, 20, 64, 20).quad(108, 20, 124, 30).quad(108, 42, 64, 42);
    d.quad(20, 42, 4, 30).close();
    shaded_path(s, d, 4, 20, 124, 42, hull);
    s.path("M8 30Q64 24 120 30", with_opacity(line(highlight, 1.6), 0.5));
    for (int i = 0; i < 7; ++i) {
        // Frame 0 lights lamps 0 and 4, frame 1 lamp 3, frame 2 lamps 2 and 6, and frame 3 lamps 1
        // and 5. The light thus seems to run to the left, and the pattern closes after four
        // frames.
        const bool lit = !wreck && (i + frame) % 4 == 0;
        const double x = 22 + i * 14;
        s.circle(x, 33, 2.6, fill_ink(lit ? rgb(0xff5fd2) : hull.shade(0.65), 1));
        // A faint larger disc over a lit lamp makes its glow.
        if (lit) s.circle(x, 33, 5, with_opacity(fill(rgb(0xff5fd2)), 0.35));
    }
    s.ellipse(64, 43, 16, 3.5, fill_ink(worn(rgb(0x56608a), wreck), 1.5));
    if (wreck) {
        scorch(s, 44, 32, 10, 4);
        smoke(s, 92, 14, 6, 0.6);
    }
    return s.str();
}

// --- military plane ---------------------------------------------------------------------

std::string fighter(int theme, int frame, bool wreck) {
    svg s(136, 48);
    colour body = rgb(0x8a9aa6), trim = rgb(0x5a6a5a);
    if (theme == halloween) body = rgb(0x3a2e48), trim = pumpkin_orange;
    body = worn(body, wreck);
    trim = worn(trim, wreck);
    // The flame is painted before the hull, whose tail starts at x 18, so its flat base at x 20 is
    // hidden. A wreck has none.
    if (!wreck) {
        constexpr std::array<double, 4> flame = {15, 10, 17, 12};
        // The uneven lengths make the flame flicker: its tip lies at x 5, 10, 3 and 8 over the
        // four frames. The pale core below takes 0.55 of the same length and so moves with it.
        const double l = flame[static_cast<std::size_t>(frame % 4)];
        const colour hot = theme == halloween ? rgb(0x9be04a) : rgb(0xffa53a);
        s.path(pen().move(20, 22).line(20 - l, 26).line(20, 30).close().str(), fill_ink(hot, 1.2));
        s.path(pen().move(20, 24).line(20 - l * 0.55, 26).line(20, 28).close().str(),
               fill(rgb(0xfff2b0)));
    }
    pen fin;
    fin.move(22, 22).line(16, 4).line(26, 4).line(48, 21).close();
    shaded_path(s, fin, 16, 4, 48, 22, body.shade(0.9));
    pen f;
    f.move(18, 22).line(30, 20).line(100, 19).quad(124, 20, 135, 26).quad(124, 31, 100, 32);
    f.line(30, 32).line(18, 30).close();
    shaded_path(s, f, 18, 19, 135, 32, body);
    canopy(s, "M84 20Q92 11 106 15L114 20Z", 84, 11, 114, 20, wreck);
    pen w;
    w.move(86, 27).line(58, 27).line(36, 42).line(52, 42).close();
    if (theme == halloween) {
        // A fresh pen drops the straight wing's points; without it the bat wing would be added to
        // them.
        w = pen();
        w.move(88, 27).line(56, 27).quad(40, 34, 34, 44).quad(42, 40, 46, 43).quad(50, 38, 56, 42);
        w.quad(60, 36, 66, 39).close();
    }
    // One box serves both wings: it spans the bat wing, x 34 to 88 and y 27 to 44, and the
    // straight wing lies within it.
    shaded_path(s, w, 34, 27, 88, 44, trim);
    pen tail;
    tail.move(20, 27).line(40, 27).line(28, 35).line(18, 35).close();
    shaded_path(s, tail, 18, 27, 40, 35, trim);
    s.rect(54, 33, 22, 4, fill_ink(rgb(0xdfe4e8), 1.2), 2);  // missile
    s.polygon({{76, 33}, {80, 35}, {76, 37}}, fill_ink(rgb(0xe8443a), 1));
    seam(s, "M60 24L96 24M70 20L70 31");
    // The round marking stays on a wreck in worn colours, while the Halloween eye is there only on
    // a whole jet.
    if (theme != halloween) {
        s.circle(48, 25.5, 3.2, fill_ink(worn(rgb(0xfff4d6), wreck), 1));
        s.circle(48, 25.5, 1.4, fill(worn(rgb(0xe8443a), wreck)));
    } else if (!wreck) {
        s.polygon({{116, 24}, {121, 22}, {120, 26}}, fill(rgb(0xffe066)));
    }
    if (wreck) {
        scorch(s, 60, 25, 12, 5);
        smoke(s, 36, 12, 6, 0.6);
        smoke(s, 100, 10, 5, 0.5);
        s.path("M92 20L96 26L90 31", line(ink, 1.2));
    } else {
        gloss(s, 60, 22, 20, 1.3, 0.5, 0);
    }
    return s.str();
}

std::string alien_fighter(int frame, bool wreck) {
    svg s(136, 48);
    const colour hull = worn(rgb(0x6a4fb0), wreck), claw = worn(rgb(0x3fe0b0), wreck);
    if (!wreck) {
        for (int i = 0; i < 3; ++i) {
            // The radius runs from 3 to 5.7 and each puff is one step ahead of the one nearer the
            // hull. The largest puff is the far one on frame 1, the middle one on frame 2 and the
            // near one on frame 3, so the swelling travels towards the hull. The opacity falls
            // from 0.6 to 0.3 with distance.
            const double r = 3 + ((frame + i) % 4) * 0.9;
            s.circle(14 - i * 4.5, 26, r, with_opacity(fill(glow_green), 0.6 - i * 0.15));
        }
    }
    // Crab-claw prongs ahead of a teardrop hull.
    s.path("M92 20Q122 8 132 18Q118 16 104 24Z", fill_ink(claw, bold));
    s.path("M92 32Q122 44 132 34Q118 36 104 28Z", fill_ink(claw.shade(0.85), bold));
    pen f;
    // The hull follows the prongs and covers their roots, which start at x 92, inside its outline.
    f.move(16, 26).quad(30, 14, 70, 15).quad(104, 16, 112, 26).quad(104, 36, 70, 37);
    f.quad(30, 38, 16, 26).close();
    shaded_path(s, f, 16, 14, 112, 38, hull);
    s.path("M40 16L28 2L46 4L62 16Z", fill_ink(claw.shade(0.9), bold));
    s.path("M40 36L28 46L48 45L62 36Z", fill_ink(claw.shade(0.75), bold));
    s.ellipse(78, 22, 14, 6, fill_ink(wreck ? rgb(0x2a2630) : glow_green.shade(0.8), 1.5));
    if (!wreck) gloss(s, 74, 20, 6, 1.6, 0.7, -10);
    for (int i = 0; i < 3; ++i) {
        const bool lit = !wreck && (i + frame) % 3 == 0;
        s.circle(40 + i * 10, 28, 2.2, fill_ink(lit ? rgb(0xff5fd2) : hull.shade(0.6), 1));
    }
    // The nose light pulses between 0.7 on even frames and 0.8 on odd ones.
    if (!wreck) s.circle(120, 26, 3, with_opacity(fill(glow_green), 0.7 + 0.1 * (frame % 2)));
    if (wreck) {
        scorch(s, 58, 26, 12, 5);
        smoke(s, 50, 10, 6, 0.6);
    }
    return s.str();
}

// --- satellite --------------------------------------------------------------------------

std::string satellite(int) {
    svg s(64, 48);
    // The two solar panels, x 2 to 20 and 44 to 62, mirror each other about the middle of the
    // canvas, 32.
    for (double x : {2.0, 44.0}) {
        s.rect(x, 17, 18, 14,
               fill_url(s.linear(x, 17, x + 18, 31, {{0, rgb(0x5a8ae8)}, {1, rgb(0x1f3f9a)}}), 1.5),
               1);
        // Two upright lines and one level line split the panel into three by two cells. For the
        // left panel, x = 2, they stand at 8 and 14 and cross y 24.
        seam(s,
             "M" + num(x + 6) + " 17L" + num(x + 6) + " 31M" + num(x + 12) + " 17L" + num(x + 12) +
                 " 31M" + num(x) + " 24L" + num(x + 18) + " 24",
             0.8, 0.6);
        gloss(s, x + 5, 19.5, 3, 1, 0.6, 0);
    }
    // The strut is painted before the body, which spans x 23 to 41, so just the short pieces
    // between body and panels show.
    s.path("M20 24L44 24", line(ink, 2.5));
    shaded_rect(s, 23, 14, 18, 20, 3, rgb(0xf0c04a), 1.5);
    seam(s, "M23 21L41 21M23 27L41 27M30 14L30 34", 0.8, 0.45);
    s.path("M32 14L32 8", line(ink, 1.5));
    s.path("M22 8Q32 16 42 8Z", fill_ink(rgb(0xe4e8ec), 1.5));
    s.path("M32 9L36 2", line(ink, 1));
    s.circle(36, 2, 1.5, fill(rgb(0xe8443a)));
    s.rect(28, 34, 8, 5, fill_ink(rgb(0x68747c), 1.2), 1);
    s.circle(32, 43, 3, fill_ink(rgb(0x98a4ac), 1.2));
    gloss(s, 28, 17, 3, 1.2, 0.7, 0);
    return s.str();
}

}  // namespace

void add_aircraft_images(engine::image_bank& bank) {
    for (int t : {basic, alien, halloween}) {
        // The theme is captured by value here, and the functions handed to add_image copy this
        // lambda in turn. They hold no reference to the loop's variables, so they still work after
        // the loop has moved on.
        auto plane = [t](int f, bool w) { return t == alien ? saucer(f, w) : prop_plane(t, f, w); };
        // The round saucer gets an oval mask and the plane a box. Whole and wrecked pictures share
        // the mask, so both have the same outline for a given theme.
        const engine::shape plane_mask = t == alien ? oval(4, 8, 124, 46) : box(6, 4, 122, 44);
        add_image(bank, owned_name("plane1sprite", t), 4, 128, 48, 64, 24, plane_mask,
                  [plane](int f) { return plane(f, false); });
        // The wreck has a single frame, so the number passed in is ignored and 0 is used.
        add_image(bank, owned_name("plane1spritedestroyed", t), 1, 128, 48, 64, 24, plane_mask,
                  [plane](int) { return plane(0, true); });
        auto jet = [t](int f, bool w) {
            return t == alien ? alien_fighter(f, w) : fighter(t, f, w);
        };
        // Both jets fit the same box, so the mask does not depend on the theme here.
        add_image(bank, owned_name("plane2sprite", t), 4, 136, 48, 68, 24, box(16, 6, 134, 42),
                  [jet](int f) { return jet(f, false); });
        add_image(bank, owned_name("plane2spritedestroyed", t), 1, 136, 48, 68, 24,
                  box(16, 6, 134, 42), [jet](int) { return jet(0, true); });
    }
    // The satellite stands outside the loop and is registered once, under the basic theme.
    add_image(bank, owned_name("satellite", basic), 1, 64, 48, 32, 24, box(2, 6, 62, 46),
              satellite);
}

}  // namespace art::world
