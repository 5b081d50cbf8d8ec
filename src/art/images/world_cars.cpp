// The cars that bring people onto the field: the farmer's pickup, the police car and the
// S.S.T armored vehicle, each whole (four frames of wheel turn) and wrecked.
#include <array>
#include <cmath>
#include <string>

#include "art/images/theme_art.h"
#include "art/images/world_draw.h"
#include "art/images/world_families.h"

namespace art::world {

namespace {

constexpr colour chrome = rgb(0xc8d0d8);

// Draws a pane along the path d. The box x0, y0, x1, y1 does not clip anything; it only places the
// gradient and glint, or the cracks of a wreck, so it has to be kept in step with d by hand.
void window(svg& s, std::string_view d, double x0, double y0, double x1, double y1, colour tint,
            bool wreck) {
    if (wreck) {
        s.path(d, fill_ink(rgb(0x2a2630), 1.5));
        // Cracks radiate from one impact.
        const double cx = x0 + (x1 - x0) * 0.4, cy = y0 + (y1 - y0) * 0.5;
        // Each move back to the impact starts a new crack, so one path holds four separate rays.
        // For the pickup's window, 53 to 73 by 8 to 18, the impact is at (61, 13).
        pen p;
        p.move(cx, cy).line(x0 + 1, y0 + 1).move(cx, cy).line(x1 - 2, y0 + 2);
        p.move(cx, cy).line(x1 - 1, y1 - 1).move(cx, cy).line(x0 + 2, y1 - 1);
        s.path(p, with_opacity(line(highlight, 0.8), 0.7));
        return;
    }
    s.path(d,
           fill_url(s.linear(x0, y0, x1, y1, {{0, tint.shade(1.35)}, {1, tint.shade(0.8)}}), 1.5));
    pen g;
    g.move(x0 + (x1 - x0) * 0.25, y1 - 2).line(x0 + (x1 - x0) * 0.55, y0 + 2);
    s.path(g, with_opacity(line(highlight, 2.2), 0.6));
}

// Wheels on the ground, or glowing hover pods for the alien machines.
void running_gear(svg& s, int theme, double xa, double xb, double cy, double r, int frame,
                  bool wreck, colour hub) {
    // Both axles go through the same three cases. The alien and wreck branches end in continue, so
    // a pod or a crushed wheel replaces the turning wheel instead of lying under it.
    for (double x : {xa, xb}) {
        if (theme == alien) {
            // The strength alternates between 0.35 on even frames and 0.5 on odd ones, which makes
            // the light on the ground pulse.
            const double glow = 0.35 + 0.15 * (frame % 2);
            if (!wreck) {
                // The beam widens from 0.6 r at the pod to 1.1 r at the ground. It comes before
                // the pod, which then covers its upper end.
                pen beam;
                beam.move(x - r * 0.6, cy).line(x + r * 0.6, cy).line(x + r * 1.1, cy + r);
                beam.line(x - r * 1.1, cy + r).close();
                s.path(beam, fill_url(s.linear(0, cy, 0, cy + r,
                                               {{0, rgb(0x7cff4f)}, {1, rgb(0xc8ffb0)}}),
                                      0));
                s.ellipse(x, cy + r - 1, r * 1.1, 1.6, with_opacity(fill(rgb(0x7cff4f)), glow));
            }
            s.ellipse(x, cy - 1, r * 1.1, r * 0.55, fill_ink(worn(rgb(0x56608a), wreck)));
            s.ellipse(x, cy + 0.5, r * 0.6, r * 0.22,
                      fill(wreck ? soot : rgb(0x7cff4f).shade(1.0 + 0.2 * (frame % 2))));
            continue;
        }
        if (wreck) {
            // The crushed wheel keeps its ground line: the centre drops by 0.22 r and the height
            // shrinks to 0.78 r, so the bottom stays at cy + r. With cy 37 and r 10 that is 39.2 +
            // 7.8 = 47.
            s.ellipse(x, cy + r * 0.22, r * 1.05, r * 0.78, fill_ink(rgb(0x2a2422)));
            s.ellipse(x, cy + r * 0.22, r * 0.45, r * 0.34, fill(darker(hub)));
            continue;
        }
        wheel(s, x, cy, r, frame, hub);
        if (theme == arctic) {
            // Snow chains: short bars across the tread.
            for (int i = 0; i < 6; ++i) {
                // Six bars stand 60 degrees apart and turn 15 degrees per frame. Four frames add
                // up to 60, where the pattern matches frame 0 again, so the loop has no jump.
                const double a = (i * 60.0 + 15.0 * (frame % 4)) * 3.14159265358979 / 180.0;
                const double c = std::cos(a), sn = std::sin(a);
                pen ch;
                // Each bar starts 2.6 inside the rim and ends 0.3 outside it, so the chain shows
                // slightly on the silhouette.
                ch.move(x + c * (r - 2.6), cy + sn * (r - 2.6))
                    .line(x + c * (r + 0.3), cy + sn * (r + 0.3));
                s.path(ch, line(chrome, 1.4));
            }
        }
    }
}

// A lumpy cap of snow resting on a roof line from x0 to x1 at height y.
void snow_cap(svg& s, double x0, double x1, double y, double depth) {
    // The outline overhangs the roof by 1 at both ends and takes its thickness from depth. The
    // shoulders sit at x0 + depth and x1 - depth, so the span should be well over twice the depth,
    // or they pass the middle and the shape folds over. The police roof, 37 to 66 with depth 2.5,
    // gets shoulders at 39.5 and 63.5.
    pen p;
    p.move(x0 - 1, y + 1).quad(x0 - 1, y - depth, x0 + depth, y - depth);
    const double w = x1 - x0;
    p.quad(x0 + w * 0.35, y - depth * 1.5, x0 + w * 0.5, y - depth * 0.9);
    p.quad(x0 + w * 0.7, y - depth * 1.6, x1 - depth, y - depth);
    p.quad(x1 + 1, y - depth, x1 + 1, y + 1);
    p.quad(x1 - 2, y + depth * 0.6, x1 - 4, y + 0.5);
    p.line(x0 + 2, y + 0.5).close();
    s.path(p, fill_ink(snow, 1.5));
    gloss(s, x0 + w * 0.3, y - depth * 0.7, w * 0.12, depth * 0.25, 0.9, 0);
}

// Hangs count icicles from the line y, each in the middle of an equal slot, so none sits right on
// an end. From 8 to 46 with 6 of them the slots are 6.33 wide and the first hangs at 11.17. A
// count of 0 draws nothing.
void icicles(svg& s, double x0, double x1, double y, int count) {
    for (int i = 0; i < count; ++i) {
        const double x = x0 + (x1 - x0) * (i + 0.5) / count;
        // The integer remainder varies the lengths without random numbers, so every frame gets the
        // same row: 3, 6, 5, 4, then again from 3.
        const double len = 3 + (i * 7 % 4);
        s.polygon({{x - 1.6, y}, {x + 1.6, y}, {x, y + len}}, fill_ink(rgb(0xd8f0ff), 0.8));
    }
}

// Two darker side lobes go down first and the shaded middle one overlaps them, which gives the
// ribs. The glowing eyes and mouth are left out on a wreck, so the lantern looks extinguished.
void pumpkin(svg& s, double cx, double cy, double r, bool wreck) {
    const colour o = worn(rgb(0xff7a1a), wreck);
    s.ellipse(cx - r * 0.45, cy, r * 0.6, r * 0.85, fill_ink(darker(o), 1.5));
    s.ellipse(cx + r * 0.45, cy, r * 0.6, r * 0.85, fill_ink(darker(o), 1.5));
    s.ellipse(cx, cy, r * 0.62, r * 0.9,
              fill_url(body_gradient(s, cx - r, cy - r, cx + r, cy + r, o), 1.5));
    s.rect(cx - 1, cy - r * 1.2, 2.2, r * 0.45, fill_ink(rgb(0x4a7a2a), 1), 0.8);
    if (!wreck) {
        s.polygon(
            {{cx - r * 0.5, cy - r * 0.2}, {cx - r * 0.2, cy - r * 0.45}, {cx - r * 0.15, cy}},
            fill(rgb(0xffe066)));
        s.polygon(
            {{cx + r * 0.5, cy - r * 0.2}, {cx + r * 0.2, cy - r * 0.45}, {cx + r * 0.15, cy}},
            fill(rgb(0xffe066)));
        s.path(pen()
                   .move(cx - r * 0.5, cy + r * 0.3)
                   .quad(cx, cy + r * 0.7, cx + r * 0.5, cy + r * 0.3)
                   .str(),
               line(rgb(0xffe066), 1.3));
    }
}

// Bulbs on the roof flash in turn: frames 0,1 light the first, 2,3 the second.
void light_bar(svg& s, double x, double y, double w, colour a, colour b, int frame, bool wreck) {
    s.rect(x - 1, y + 3, w + 2, 3, fill_ink(rgb(0x3a3a44), 1.2), 1);
    const bool first = (frame / 2) % 2 == 0;
    for (int i = 0; i < 2; ++i) {
        const colour c = i == 0 ? a : b;
        // On a whole car exactly one bulb is lit, because first matches only one value of i. A
        // wreck lights neither.
        const bool lit = !wreck && (first == (i == 0));
        const double bx = x + i * w / 2;
        s.rect(bx, y, w / 2, 4.5, fill_ink(lit ? c.shade(1.25) : c.shade(0.6), 1.2), 2);
        if (lit) {
            // The halo is wider than its bulb: for w 16 the radius is 6.72 against a half width of
            // 4. The second bulb is drawn after the first one's halo and so covers part of it.
            s.circle(bx + w / 4, y + 2, w * 0.42, with_opacity(fill(c.shade(1.4)), 0.35));
            gloss(s, bx + w / 4 - 1, y + 1.3, w * 0.1, 0.8, 0.8, 0);
        }
    }
}

// Soot, dents and a wisp of smoke on top of a wreck.
void wreck_marks(svg& s, double x0, double x1, double y, double roof) {
    // Positions across are fractions of the length, so the same marks fit every car. Callers run
    // this last, after the running gear, to put the soot on top of everything else. Here y is a
    // height on the body, while roof only places the smoke.
    const double w = x1 - x0;
    scorch(s, x0 + w * 0.3, y, w * 0.12, 5);
    scorch(s, x0 + w * 0.72, y + 3, w * 0.09, 4);
    pen dent;
    dent.move(x0 + w * 0.5, y - 3).quad(x0 + w * 0.55, y + 1, x0 + w * 0.62, y - 2);
    seam(s, dent, 1.2, 0.7);
    smoke(s, x0 + w * 0.25, roof + 5, 4.5, 0.6);
}

// Strokes one letter in a box with its top left at (x, y), h high and 0.62 h wide. Only 'S' and
// 'T' have shapes; any other character returns before anything is drawn.
void stroke_letter(svg& s, char c, double x, double y, double h, colour col) {
    const double w = h * 0.62;
    pen p;
    switch (c) {
        case 'S':
            p.move(x + w, y + h * 0.12).quad(x + w * 0.5, y - h * 0.08, x + w * 0.1, y + h * 0.2);
            p.quad(x - w * 0.05, y + h * 0.45, x + w * 0.5, y + h * 0.5);
            p.quad(x + w * 1.05, y + h * 0.56, x + w * 0.9, y + h * 0.82);
            p.quad(x + w * 0.5, y + h * 1.08, x, y + h * 0.88);
            break;
        case 'T':
            p.move(x, y).line(x + w, y).move(x + w / 2, y).line(x + w / 2, y + h);
            break;
        default:
            return;
    }
    // Ink goes below the colour along the same path. For h 10 the widths are 4.2 and 2.2, so 1 of
    // outline shows on each side.
    s.path(p, line(ink, h * 0.42));
    s.path(p, line(col, h * 0.22));
}

// --- farmer's car -----------------------------------------------------------------------

std::string pickup(int theme, int frame, bool wreck) {
    // The theme is used as an index without a check, so it has to be a valid one; add_car_images
    // passes only values from 0 up to theme_count - 1.
    const theme_palette& pal = palettes[static_cast<std::size_t>(theme)];
    svg s(96, 48);
    colour body = pal.accent;
    colour hub = chrome;
    if (theme == alien) body = rgb(0x3fe0b0);
    if (theme == halloween) body = rgb(0x6a4a86), hub = rgb(0xff7a1a);
    if (theme == arctic) body = rgb(0x2a7ad0);
    // Wear is applied after the theme has chosen the colour, so each theme's wreck fades from its
    // own paint. The hub stays as it is, since running_gear darkens it for a wreck.
    body = worn(body, wreck);
    pen b;
    if (theme == alien) {
        // Hover pickup: a long rounded hull with a bubble cockpit and tail fins.
        b.move(4, 27).quad(4, 20, 10, 20).line(50, 20).quad(58, 19, 64, 20).line(86, 22);
        b.quad(95, 24, 93, 31).quad(91, 37, 82, 37).line(12, 37).quad(4, 37, 4, 31).close();
        // The tail fin comes before the hull so that the hull's outline runs across its foot.
        s.path(pen().move(8, 20).line(3, 10).quad(3, 8, 6, 9).line(18, 20).close().str(),
               fill_ink(darker(body)));
        shaded_path(s, b, 4, 18, 95, 38, body);
        // This plain bubble stays visible only on a wreck; a whole car paints a lit one of the
        // same size over it.
        s.ellipse(66, 19, 15, 12, fill_ink(worn(rgb(0x7cff4f), wreck).shade(0.85), 1.5));
        if (!wreck) {
            s.ellipse(
                66, 19, 15, 12,
                fill_url(s.radial(61, 13, 16, {{0, rgb(0xd8ffc8)}, {1, rgb(0x52c83a)}}), 1.5));
            s.circle(67, 18, 4.5, fill_ink(rgb(0x7cff4f).shade(0.8), 1));  // the pilot's head
            s.ellipse(68.5, 17.5, 1.3, 1.8, fill(ink));
            gloss(s, 60, 12, 5, 2.2, 0.7);
        } else {
            window(s, "M53 19A13 10 0 0 1 79 19Z", 53, 9, 79, 19, glass, true);
        }
        s.rect(4, 20, 46, 3, fill_ink(darker(body), 1.2), 1.5);
        seam(s, "M12 29L84 29", 1);
        s.circle(90, 28, 2.2, fill(wreck ? soot : rgb(0xff5fd2)));
    } else {
        b.move(3, 25).quad(3, 21, 7, 21).line(49, 21).line(50, 9).quad(50, 5, 54, 5).line(64, 5);
        b.quad(68, 5, 70, 8).line(77, 18).line(88, 20).quad(93, 21, 93, 26).line(93, 35);
        // The cubic curves here and on the next line cut the wheel arches. They are centred on x
        // 74 and 24, where running_gear puts the wheels, and peak at y 27, the top of a wheel with
        // centre 37 and radius 10. Moving an arch means moving its wheel.
        b.quad(93, 39, 89, 39).line(86, 39).curve(86, 23, 62, 23, 62, 39).line(36, 39);
        b.curve(36, 23, 12, 23, 12, 39).line(7, 39).quad(3, 39, 3, 35).close();
        shaded_path(s, b, 3, 5, 93, 39, body);
        window(s, "M53 8L64 8Q66 8 67 10L73 18L53 18Z", 53, 8, 73, 18, glass, wreck);
        // Bed rim and tailgate.
        s.rect(2, 20, 48, 4, fill_ink(darker(body), 1.5), 1.5);
        seam(s, "M50 21L50 35M77 20L77 33M15 28L45 28");
        s.rect(55, 24, 5, 1.8, fill(darker(body)), 0.9);
        s.rect(88, 31, 7, 5, fill_ink(chrome.shade(wreck ? 0.6 : 1.0), 1.2), 1.5);
        s.ellipse(90.5, 25.5, 2, 2.4, fill_ink(wreck ? soot : rgb(0xffe27a), 1));
        s.rect(2.5, 25, 3, 4, fill_ink(wreck ? soot : rgb(0xe8443a), 1), 1);
        if (!wreck) gloss(s, 30, 24, 12, 1.6, 0.5, 0);
        if (theme == halloween) {
            pumpkin(s, 86, 15, 4.5, wreck);  // lantern on the bonnet
            pen web;
            web.move(50, 6).line(56, 12).move(50, 10).quad(53, 9, 54, 6);
            seam(s, web, 0.8, 0.8);
        }
        if (theme == arctic) {
            // These numbers follow the outline above: the cab roof is at 5, the bonnet around 20,
            // and the icicles hang from 24, the lower edge of the bed rim. A changed outline needs
            // them changed too.
            snow_cap(s, 51, 68, 5, 3);
            snow_cap(s, 78, 92, 20, 2.2);
            icicles(s, 8, 46, 24, 6);
        }
        if (theme == basic && !wreck) {
            // A bale of hay lashed behind the cab.
            s.rect(41, 14, 8, 7, fill_ink(rgb(0xf0c85a), 1.2), 1.5);
            seam(s, "M43 15L43 20M46 15L46 20", 0.8);
        }
    }
    // The wheels come after the body so that they fill the arches. Their lowest point is 37 + 10 =
    // 47, just inside the 48 high image.
    running_gear(s, theme, 24, 74, 37, 10, frame, wreck, hub);
    if (wreck) wreck_marks(s, 6, 90, 30, 8);
    return s.str();
}

// --- police car -------------------------------------------------------------------------

std::string police(int theme, int frame, bool wreck) {
    svg s(96, 48);
    colour body = rgb(0xf4f6fa), stripe = rgb(0x2f5fd0);
    colour lamp_a = rgb(0xe8302a), lamp_b = rgb(0x2f6fff);
    colour hub = chrome;
    if (theme == alien)
        body = rgb(0xb8c4e8), stripe = rgb(0xff5fd2), lamp_a = rgb(0x7cff4f),
        lamp_b = rgb(0xff5fd2);
    if (theme == halloween)
        body = rgb(0x2e2a3a), stripe = rgb(0xff7a1a), lamp_a = rgb(0xff7a1a),
        lamp_b = rgb(0x9be04a), hub = rgb(0xff7a1a);
    if (theme == arctic) stripe = rgb(0xff5a5a), lamp_b = rgb(0x2a7ad0);
    // Body and stripe wear here, but the lamps do not: light_bar gets the wreck flag and dims them
    // itself.
    body = worn(body, wreck);
    stripe = worn(stripe, wreck);
    if (theme == alien) {
        // A patrol saucer: flat disc, dome, siren orb on top.
        pen disc;
        disc.move(2, 29).quad(10, 19, 48, 19).quad(86, 19, 94, 29).quad(86, 38, 48, 38);
        disc.quad(10, 38, 2, 29).close();
        // The dome reaches from 6 down to 30 and is drawn before the disc, which then hides its
        // lower half.
        s.ellipse(48, 18, 20, 12, fill_ink(worn(rgb(0x8aa8ff), wreck), 1.5));
        if (!wreck) {
            s.ellipse(
                48, 18, 20, 12,
                fill_url(s.radial(42, 12, 20, {{0, rgb(0xe0ecff)}, {1, rgb(0x6a86e8)}}), 1.5));
            gloss(s, 40, 11, 6, 2.4, 0.7);
        } else {
            window(s, "M28 18A20 12 0 0 1 68 18Z", 30, 7, 66, 18, glass, true);
        }
        shaded_path(s, disc, 2, 19, 94, 38, body);
        s.path("M6 29Q48 23 90 29", line(stripe, 3));
        for (int i = 0; i < 5; ++i) {
            // The lamps alternate: even frames light 0, 2 and 4, odd frames light 1 and 3. A wreck
            // leaves them all dark.
            const bool lit = !wreck && (i + frame) % 2 == 0;
            s.circle(18 + i * 15, 31.5, 2, fill_ink(lit ? lamp_a : stripe.shade(0.7), 0.8));
        }
        light_bar(s, 42, 3, 12, lamp_a, lamp_b, frame, wreck);
        s.rect(47, 6, 2, 2, fill(ink));
    } else {
        pen b;
        b.move(3, 27).quad(3, 21, 9, 20).line(24, 19).line(35, 9).quad(37, 7, 41, 7).line(62, 7);
        b.quad(66, 7, 69, 10).line(79, 19).line(89, 21).quad(94, 22, 94, 27).line(94, 35);
        // As on the pickup, the arches must match the wheels passed to running_gear: this curve is
        // centred on x 74 and the next on x 22.
        b.quad(94, 39, 90, 39).line(86, 39).curve(86, 23, 62, 23, 62, 39).line(34, 39);
        b.curve(34, 23, 10, 23, 10, 39).line(7, 39).quad(3, 39, 3, 35).close();
        shaded_path(s, b, 3, 7, 94, 39, body);
        // Coloured band along the doors, kept inside the body outline.
        s.path("M4 27L93 27L93 32L4 32Z", fill(stripe));
        // The band crosses the wheel arches and covers parts of their outline, so the outline is
        // stroked a second time on top.
        s.path(b, line(ink, bold));
        window(s, "M37 10L49 10L49 18L28 18Z", 28, 10, 49, 18, glass, wreck);
        window(s, "M52 10L62 10Q64 10 66 12L72 18L52 18Z", 52, 10, 72, 18, glass, wreck);
        seam(s, "M50 19L50 36M34 19L34 26M72 19L72 33");
        s.polygon({{60, 22.5},
                   {61, 24.6},
                   {63.3, 24.8},
                   {61.5, 26.2},
                   {62.2, 28.4},
                   {60, 27.2},
                   {57.8, 28.4},
                   {58.5, 26.2},
                   {56.7, 24.8},
                   {59, 24.6}},
                  fill_ink(wreck ? soot : gold, 0.8));
        s.rect(89, 31, 6, 5, fill_ink(chrome.shade(wreck ? 0.6 : 1.0), 1.2), 1.5);
        s.ellipse(91, 25, 2, 2.3, fill_ink(wreck ? soot : rgb(0xffe27a), 1));
        s.rect(3, 24, 3, 3.5, fill_ink(wreck ? soot : rgb(0xe8443a), 1), 1);
        // The bar's foot spans 5 to 8 and so overlaps the roof line at 7 instead of floating above
        // it.
        light_bar(s, 42, 2, 16, lamp_a, lamp_b, frame, wreck);
        if (!wreck) gloss(s, 22, 23, 9, 1.5, 0.6, 0);
        if (theme == halloween) {
            // Bat wings on the tail.
            pen bat;
            bat.move(8, 21).quad(4, 14, 1, 13).quad(4, 16, 3, 18).quad(6, 17, 5, 20).close();
            s.path(bat, fill_ink(rgb(0x1a1620), 1));
        }
        if (theme == arctic) {
            // Drawn after the light bar, so the snow heaps up over the foot of the bar.
            snow_cap(s, 37, 66, 7, 2.5);
            icicles(s, 12, 30, 22, 3);
            icicles(s, 80, 92, 24, 2);
        }
    }
    running_gear(s, theme, 22, 74, 37, 10, frame, wreck, hub);
    if (wreck) wreck_marks(s, 6, 90, 30, 10);
    return s.str();
}

// --- S.S.T armored vehicle --------------------------------------------------------------

std::string armored(int theme, int frame, bool wreck) {
    svg s(112, 56);
    colour armour = rgb(0x3e4a40), plate = rgb(0x2c3530), mark = rgb(0xffc93c);
    colour hub = rgb(0x68747c);
    if (theme == alien) armour = rgb(0x4b3f70), plate = rgb(0x30244c), mark = rgb(0x7cff4f);
    if (theme == halloween)
        armour = rgb(0x2a2230), plate = rgb(0x1a1620), mark = rgb(0xff7a1a), hub = rgb(0xff7a1a);
    armour = worn(armour, wreck);
    plate = worn(plate, wreck);
    // The alien pods use radius 11 and the wheels 10, so the centre moves by 1 to compensate: 44 +
    // 11 and 45 + 10 both touch the ground at 55.
    const double wy = theme == alien ? 44 : 45;
    pen b;
    b.move(4, 14).quad(4, 9, 9, 9).line(72, 9).line(80, 10).line(92, 24).line(105, 26);
    b.quad(109, 27, 109, 31).line(109, 44).quad(109, 47, 106, 47).line(98, 47);
    // The arches are centred on x 86 and 26, matching the running gear below.
    b.curve(98, 30, 74, 30, 74, 47).line(38, 47).curve(38, 30, 14, 30, 14, 47).line(7, 47);
    b.quad(4, 47, 4, 44).close();
    if (theme == alien) {
        // The alien hull starts again from an empty pen, dropping the outline built above. It has
        // no arches because hover pods need none.
        b = pen();
        b.move(6, 16).line(14, 9).line(74, 8).line(94, 22).line(108, 28).line(106, 40).line(94, 46);
        b.line(14, 46).line(4, 38).close();
    }
    shaded_path(s, b, 4, 8, 109, 47, armour);
    // Armour plates and rivets.
    s.path(pen().move(8, 30).line(72, 30).line(72, 40).line(8, 40).close().str(),
           fill_ink(plate, 1.2));
    // Eight rivets run from 12 to 70.1 along the middle of the plate, which spans 8 to 72.
    for (int i = 0; i < 8; ++i)
        s.circle(12 + i * 8.3, 35, 1, fill(armour.shade(1.5)));
    seam(s, "M40 11L40 29M72 10L72 44M92 25L92 44");
    // Slit windows and the slanted windscreen.
    window(s, "M16 14L34 14L34 19L16 19Z", 16, 14, 34, 19, glass.shade(0.8), wreck);
    window(s, "M46 14L64 14L64 19L46 19Z", 46, 14, 64, 19, glass.shade(0.8), wreck);
    window(s, "M75 12L80 12L89 23L75 23Z", 75, 12, 89, 23, glass.shade(0.8), wreck);
    // Bull bar, roof hatch, spotlight, aerial.
    s.rect(104, 32, 6, 12, fill_ink(plate, 1.5), 2);
    seam(s, "M104 36L110 36M104 40L110 40", 1, 0.8);
    s.rect(20, 5, 16, 5, fill_ink(plate, 1.5), 2);
    s.circle(60, 7, 3, fill_ink(wreck ? soot : rgb(0xfff2b0), 1.2));
    // The aerial bends on a wreck, and the knob on the next line picks its place by the same flag,
    // so the two must change together.
    s.path(wreck ? "M10 9L8 3" : "M10 9L6 1", line(ink, 1.2));
    s.circle(wreck ? 8 : 6, wreck ? 3 : 1.5, 1.2, fill(wreck ? soot : rgb(0xe8443a)));
    if (theme == halloween) {
        for (double x : {14.0, 28.0, 42.0, 56.0, 70.0})
            s.polygon({{x - 3, 9}, {x, 3}, {x + 3, 9}}, fill_ink(rgb(0xc8c0d0), 1));
        s.circle(84, 34, 4.5, fill_ink(worn(rgb(0xf4eddc), wreck), 1.2));  // skull badge
        s.circle(82.5, 33.5, 1.2, fill(ink));
        s.circle(85.5, 33.5, 1.2, fill(ink));
        s.rect(82.5, 36.5, 3, 2, fill(ink));
    } else if (theme == alien) {
        for (int i = 0; i < 3; ++i) {
            // Two of the three lamps are lit at a time. Frames 0 to 3 leave lamp 0, 2, 1 and 0
            // dark in turn.
            const bool lit = !wreck && (i + frame) % 3 != 0;
            s.rect(80 + i * 7, 34, 4, 6, fill_ink(lit ? mark : plate.shade(0.7), 0.8), 2);
        }
    } else {
        // The unit's letters on the side plate.
        stroke_letter(s, 'S', 77, 30, 10, mark);
        stroke_letter(s, 'S', 86, 30, 10, mark);
        stroke_letter(s, 'T', 95, 30, 10, mark);
    }
    if (!wreck) gloss(s, 30, 12, 12, 1.5, 0.45, 0);
    if (theme == alien) {
        running_gear(s, theme, 26, 86, wy, 11, frame, wreck, hub);
    } else {
        running_gear(s, theme, 26, 86, wy, 10, frame, wreck, hub);
    }
    if (wreck) wreck_marks(s, 8, 100, 24, 8);
    return s.str();
}

using car_drawer = std::string (*)(int, int, bool);

// --- the standing car of the layout ---------------------------------------------------

// A small family sedan, parked: frame 0 whole, frame 1 wrecked.
std::string sedan(int frame) {
    const bool wreck = frame == 1;
    svg s(88, 40);
    const colour body = worn(rgb(0x3f8fd8), wreck);
    pen b;
    b.move(3, 27).quad(3, 21, 9, 20).line(22, 19).quad(28, 8, 36, 7).line(56, 7);
    b.quad(63, 8, 68, 19).line(80, 21).quad(86, 22, 86, 28).line(86, 31).quad(86, 34, 82, 34);
    b.line(7, 34).quad(3, 34, 3, 30).close();
    shaded_path(s, b, 3, 7, 86, 34, body);
    window(s, "M26 19Q31 10 37 10L44 10L44 19Z", 26, 10, 44, 19, glass, wreck);
    window(s, "M48 10L55 10Q61 11 64 19L48 19Z", 48, 10, 64, 19, glass, wreck);
    seam(s, "M46 20L46 32", 1);
    seam(s, "M8 26L82 26", 0.8);
    s.rect(80, 23, 5, 3, fill_ink(wreck ? soot : rgb(0xffe9a0), 1), 1);
    s.rect(3.5, 23, 4, 3, fill_ink(wreck ? soot : rgb(0xe8443a), 1), 1);
    if (!wreck) gloss(s, 40, 13, 9, 2.4, 0.5, 0);
    // The parked car uses the basic gear at frame 0, so its wheels never turn; its own frame only
    // chooses between whole and wrecked.
    running_gear(s, basic, 19, 70, 33, 7, 0, wreck, chrome);
    if (wreck) wreck_marks(s, 8, 80, 24, 9);
    return s.str();
}

// One row per car that comes in themes. The same drawing function, size and mask serve both the
// whole car and its wreck, so the two images can stand in for each other at one position; only the
// role names differ.
struct car_kind {
    std::string_view role, wreck_role;
    car_drawer draw;
    double w, h;
    engine::shape mask;
};

constexpr std::array<car_kind, 3> kinds = {{
    {"car2sprite", "car2spritedestroyed", pickup, 96, 48, {engine::shape_kind::box, 3, 5, 94, 48}},
    {"car3sprite", "car3spritedestroyed", police, 96, 48, {engine::shape_kind::box, 3, 6, 94, 48}},
    {"car4sprite",
     "car4spritedestroyed",
     armored,
     112,
     56,
     {engine::shape_kind::box, 4, 8, 110, 56}},
}};

}  // namespace

void add_car_images(engine::image_bank& bank) {
    // The sedan keeps its wreck as a second frame of one image, unlike the cars below, whose
    // wrecks are images of their own.
    add_image(bank, "spr_car1", 2, 88, 40, 44, 20, box(3, 7, 86, 40), sedan);
    // Each car in the themes that draw their own (the role table says which).
    for (const car_kind& k : kinds)
        for (int theme = 0; theme < theme_count; ++theme) {
            // Only the whole car's role is looked up, and the wreck follows that answer, so both
            // exist in exactly the same themes.
            if (!theme_draws_own(k.role, theme)) continue;
            // A local copy of the pointer lets the lambdas capture it and the theme by value, so
            // they do not depend on the loop variables once the loop has moved on.
            const car_drawer draw = k.draw;
            add_image(bank, owned_name(k.role, theme), 4, k.w, k.h, k.w / 2, k.h / 2, k.mask,
                      [draw, theme](int f) { return draw(theme, f, false); });
            // A wreck has a single frame: the lambda ignores its argument and draws frame 0 with
            // the wreck flag set.
            add_image(bank, owned_name(k.wreck_role, theme), 1, k.w, k.h, k.w / 2, k.h / 2, k.mask,
                      [draw, theme](int) { return draw(theme, 0, true); });
        }
}

}  // namespace art::world
