// Heads that run their own frame cycle (the tazer, the lawn mower, the chainsaw) and the
// pixel-art head of the retro skin.
#include <cmath>
#include <string>

#include "art/images/worm_look.h"
#include "art/images/worm_pixels.h"

namespace art::worm {

namespace {

// A rounded housing lit from above: light band on top, dark band below.
void housing(svg& s, double x, double y, double w, double h, double r, const tones& t) {
    // The base covers 82 percent of the height, which leaves the dark tone as a band below: about
    // 5 units for a height of 28. The outline comes last to cover the edges of the fills.
    s.rect(x, y, w, h, fill(t.dark), r);
    s.rect(x + 0.5, y, w - 1, h * 0.82, fill(t.base), r);
    s.rect(x + 2, y + 1.5, w - 4, h * 0.2, fill(t.light), r * 0.6);
    streak(s, x + w * 0.3, y + h * 0.16, w * 0.16, 1.4, 0.6);
    s.rect(x, y, w, h, line(ink, outline_width), r);
}

}  // namespace

void head_tazer(svg& s, const look& l, int frame) {
    // Frames 0 to 3 are the idle tazer and 4 to 7 the firing one. Both run through phase 0 to 3,
    // so the two states share one flicker rhythm.
    const bool lit = frame >= 4;
    const unsigned phase = static_cast<unsigned>(frame % 4);
    if (lit) {
        const std::string g =
            s.radial(42, 24, 16, {{0, rgb(0xf4fdff)}, {0.4, rgb(0x9ae8ff)}, {1, rgb(0x3ab8ff)}},
                     {0.95, 0.6, 0});
        // Painted before the housing, so the glow shows just around it.
        s.circle(42, 24, 16, {g, "none", 0, 1});
    }
    housing(s, 4, 10, 30, 28, 8, tones_of(l.accent));
    s.rect(28, 12, 9, 24, fill_ink(l.skin.base, outline_width), 3);
    s.rect(29.5, 13.5, 2.5, 21, with_opacity(fill(highlight), 0.25), 1.2);
    for (double y : {15.5, 29.5}) {
        s.rect(36, y, 9, 3, fill_ink(rgb(0xd8e0e8), thin), 1);
        s.rect(37, y + 0.5, 7, 0.9, fill(highlight));
    }
    // The bolt badge on the back of the grip.
    s.polygon({{10, 17}, {15, 17}, {12.5, 22.5}, {16, 22.5}, {9.5, 31}, {11.5, 24.5}, {8, 24.5}},
              fill_ink(l.skin.base, 1));
    s.circle(33, 24, 1.3, fill(lit ? rgb(0xff3a2a) : rgb(0x6a2020)));
    for (double sg : {-1.0, 1.0})
        eye(s, 21, 24 + sg * 7, 4.4, 0.7, 0);
    if (lit) {
        // The arcs start at the prong tips, x 45 and y 17 or 31. Adding phase to the seed gives
        // another shape each frame, yet the same frame always draws the same picture. The seed
        // ranges of the four bolts do not overlap.
        arc_bolt(s, 45, 17, 45, 31, 5, 3.5, 11 + phase, 2.6);
        arc_bolt(s, 44, 17, 44, 31, 4, 5, 29 + phase * 3, 1.5);
        arc_bolt(s, 45, 17, 47, 8 + phase, 3, 1.5, 41 + phase, 1.2);
        // This subtraction is unsigned; phase is at most 3, so it ends between 37 and 40 and
        // cannot wrap.
        arc_bolt(s, 45, 31, 47, 40 - phase, 3, 1.5, 53 + phase, 1.2);
        for (double y : {17.0, 31.0})
            glint(s, 45, y, 3.5 + (phase % 2), highlight);
    } else {
        for (double y : {17.0, 31.0}) {
            // Idle sparks point inward from both prongs: the one at 17 ends at 19.5 or 20.5, the
            // one at 31 at 28.5 or 27.5.
            const double dir = y < 24 ? 1 : -1;
            s.path(zigzag_d(45, y, 46.5, y + dir * (2.5 + phase % 2), 3, 1, 5 + phase),
                   line(rgb(0xbff4ff), 1));
        }
    }
}

void head_mower(svg& s, const look& l, int frame) {
    const tones metal = tones_of(rgb(0xb8c4cc));
    // Wheels at the four corners of the deck.
    for (auto [x, y] : {std::pair{8.0, 4.5}, {8.0, 38.5}, {30.0, 4.0}, {30.0, 39.0}}) {
        // The wheels come before the deck, which hides their inner edges.
        s.rect(x, y, 10, 5.5, fill_ink(rgb(0x2e2a2e), thin), 2.5);
        s.rect(x + 3, y + 1.5, 4, 2.5, fill(rgb(0x8a8a90)), 1.2);
    }
    // The outline further down repeats these points, so change both together. The smaller base
    // copy leaves the dark tone showing mainly along the lower edge.
    s.path(smooth_d({{3, 9}, {24, 6}, {44, 12}, {44, 36}, {24, 42}, {3, 39}}), fill(l.skin.dark));
    s.path(smooth_d({{4, 9.5}, {24, 7}, {43, 12.5}, {43, 33}, {24, 38}, {4, 36}}),
           fill(l.skin.base));
    streak(s, 14, 12, 7, 2, 0.55);
    s.path(smooth_d({{3, 9}, {24, 6}, {44, 12}, {44, 36}, {24, 42}, {3, 39}}),
           line(ink, outline_width));
    // The blade well, with the two-bladed cutter a quarter turn further each frame.
    s.circle(23, 24, 12.5, fill_ink(rgb(0x2e2a2e), thin));
    s.circle(23, 24, 11, with_opacity(fill(metal.base), 0.35));
    // Each frame adds 45 degrees. Four frames make 180, after which the two-ended blade lies along
    // the same line again, so the cycle can repeat.
    s.begin_group("rotate(" + num(frame * 45) + ",23,24)");
    s.path("M12.5,22.5 L33.5,22.5 L35,25.5 L11,25.5 Z", fill_ink(metal.base, 1));
    s.path("M12.5,22.5 L33.5,22.5", line(metal.light, 0.8));
    s.end_group();
    for (int k = 0; k < 2; ++k) {
        // Two motion streaks, half a turn apart, each starting 25 degrees ahead of a blade end and
        // sweeping 0.9 radians at radius 10. On frame 0 the first runs from about (32.1, 28.2) to
        // (25.3, 33.7). They are drawn outside the rotated group, so the frame's angle is added
        // here.
        const double a = (frame * 45 + 25 + k * 180) * 3.14159265 / 180;
        s.path("M" + num(23 + 10 * std::cos(a)) + "," + num(24 + 10 * std::sin(a)) +
                   " A10,10 0 0 1 " + num(23 + 10 * std::cos(a + 0.9)) + "," +
                   num(24 + 10 * std::sin(a + 0.9)),
               with_opacity(line(highlight, 1.2), 0.6));
    }
    s.circle(23, 24, 2.4, fill_ink(l.accent2, 1));
    // A toothed front edge does the eating.
    points teeth{{41, 14}};
    // Adds a tip at x 46 and a notch at 42 every 4 units, with tips at y 16, 20, 24, 28 and 32.
    // The points at x 41 before and after close the strip at the back.
    for (int i = 0; i < 5; ++i) {
        teeth.emplace_back(46, 16 + i * 4);
        teeth.emplace_back(42, 18 + i * 4);
    }
    teeth.emplace_back(41, 34);
    s.polygon(teeth, fill_ink(metal.base, thin));
    for (double sg : {-1.0, 1.0})
        eye(s, 37.5, 24 + sg * 11, 3.4, 0.7, 0);
}

void head_chainsaw(svg& s, const look& l, int frame) {
    // Frames 0 and 1 idle with a slight shake; 2 to 5 cut.
    const bool running = frame >= 2;
    const tones metal = tones_of(rgb(0xb8c4cc));
    const double jitter = running ? (frame % 2) * 0.6 : frame * 0.3;
    // The bar and its chain: teeth step a quarter pitch per frame while running.
    s.rect(20, 17, 27, 14, fill_ink(metal.base, outline_width), 7);
    s.rect(22, 19, 22, 3, fill(metal.light), 1.5);
    seam(s, "M24,27.5 L42,27.5", 1, 0.4);
    // Running frames shift the chain by 0, 1.25, 2.5 and 3.75. One more step would be the whole
    // pitch of 5, which looks like 0 again, so the chain seems to move without end.
    const double pitch = 5, phase = running ? (frame - 2) * pitch / 4 : 0;
    for (int i = 0; i < 6; ++i) {
        const double x = 22 + i * pitch + phase;
        // Leaves out teeth that would stick out past the bar's rounded nose at x 47. At the other
        // end the first teeth start at 22, under the housing that is painted later, so new ones
        // seem to slide out from it.
        if (x > 43) continue;
        s.polygon({{x, 17}, {x + 3.2, 17}, {x + 3.2, 14.2}}, fill_ink(rgb(0x6a747c), 0.8));
        s.polygon({{x + 1.8, 31}, {x - 1.4, 31}, {x - 1.4, 33.8}}, fill_ink(rgb(0x6a747c), 0.8));
    }
    s.path("M45,18 A6,6 0 0 1 45,30", line(rgb(0x6a747c), 1.6));
    if (running)
        for (double y : {12.5, 35.5})
            s.path("M" + num(26 + phase) + "," + num(y) + " L" + num(38 + phase) + "," + num(y),
                   with_opacity(line(highlight, 1.2), 0.7));
    // The housing, handle and eyes shake together, while the bar and chain stay outside the group
    // and hold still.
    s.begin_group("translate(" + num(-jitter) + "," + num(jitter * 0.5) + ")");
    housing(s, 2, 8, 24, 32, 9, l.skin);
    s.path("M7,8.5 C8,1.5 20,1.5 21,8.5", line(ink, 5));
    s.path("M7,8.5 C8,1.5 20,1.5 21,8.5", line(rgb(0x34343a), 3));
    s.rect(20, 13, 5, 22, fill_ink(rgb(0x34343a), thin), 2);
    for (double y : {14.0, 18.0, 30.0, 34.0})
        seam(s, "M5," + num(y) + " L10," + num(y), 1.1, 0.6);
    for (double sg : {-1.0, 1.0}) {
        eye(s, 14.5, 24 + sg * 7, 4, 0.75, 0);
        s.path("M10," + num(24 + sg * 12.5) + " L19," + num(24 + sg * 9.5), line(ink, 2.2));
    }
    s.end_group();
    if (running) {
        // The exhaust puff switches between radius 2.5 and 3.5 and drifts by up to 2 units.
        const double r = 2.5 + (frame % 2);
        s.circle(1.5 + r * 0.3, 24 - (frame % 3), r, with_opacity(fill(rgb(0xd8d8d8)), 0.7));
    }
}

void head_retro(svg& s, const look& l, int frame) {
    // The row strings join into one text of 144 characters. A character too many or too few would
    // shift the rows below it, so keep each row at 12.
    static constexpr pixel_map closed{12, 12,
                                      "...kkkkk...."
                                      ".kkllllgkk.."
                                      "kllggwwkggk."
                                      "klgggwwkgggk"
                                      "kggggggggggk"
                                      "kgggggggkkkk"
                                      "kgggggggkkkk"
                                      "kggggggggggk"
                                      "kdgggwwkgggk"
                                      "kddggwwkggk."
                                      ".kkddddddk.."
                                      "...kkkkk...."};
    static constexpr pixel_map open{12, 12,
                                    "...kkkkk...."
                                    ".kkllllgkk.."
                                    "kllggwwkgggk"
                                    "klgggwwkggwk"
                                    "kggggggkkkk."
                                    "kgggggkrr..."
                                    "kgggggkrr..."
                                    "kggggggkkkk."
                                    "kdgggwwkggwk"
                                    "kddggwwkgggk"
                                    ".kkddddddk.."
                                    "...kkkkk...."};
    static_assert(whole(closed) && whole(open));
    // Twelve pixels of 4 units fill the 48-unit head. Odd frames are open, the same rule as in
    // jawed_head.
    draw_pixels(s, frame % 2 == 1 ? open : closed, 4, 0, 0, pixel_colours(l));
}

}  // namespace art::worm
