/*
 * Draws the frames of the legs, wings and alien eyes as SVG text and registers them in the image
 * bank. Each painter turns a frame number into one whole picture and keeps no state between calls.
 * The legs take their pose from swing and lift, which read the frame as a fraction of one cycle,
 * while the wings and eyes look theirs up in tables. add_worm_extras registers the same frame
 * counts that the painters work with, so the last frame leads back into the first.
 */
#include "art/images/worm_extras.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/images/register.h"
#include "art/images/worm_draw.h"
#include "art/palette.h"

namespace art::worm {

namespace {

// The long axis lies at y 32, half of legs_h. Both leg painters write that 32 as a literal, so a
// new height needs new numbers there too.
constexpr double legs_w = 48, legs_h = 64;
constexpr double wings_size = 88;

// One gait phase per frame; the two flanks step in opposite phase, front and back pairs too.
double swing(int frame, int frames, double offset) {
    return std::sin((static_cast<double>(frame) / frames + offset) * 2 * std::numbers::pi);
}
// The foot lifts (reaches less far out) while it swings forward.
double lift(int frame, int frames, double offset) {
    // Cosine is the slope of the sine in swing, so it is positive just while the foot moves toward
    // larger x, the head end. The max turns the other half into 0, which keeps the foot planted on
    // the way back.
    return std::max(
        0.0, std::cos((static_cast<double>(frame) / frames + offset) * 2 * std::numbers::pi));
}

std::string spider_legs(int frame) {
    svg s(legs_w, legs_h);
    const tones fur = {rgb(0x2e2a30), rgb(0x151216), rgb(0x5a5460)};
    for (double sg : {-1.0, 1.0}) {
        // Frame 0 gives the upper leg w 0 and up 1, so its knee is at (26, 11) and its foot at
        // (18, 5). The lower leg, half a cycle away, has up 0 and stands at (26, 54) and (18, 62).
        const double w = swing(frame, spider_leg_frames, sg > 0 ? 0.5 : 0);
        const double up = lift(frame, spider_leg_frames, sg > 0 ? 0.5 : 0);
        const double hip = 22, kx = hip + w * 5 + 4, ky = 32 + sg * (22 - up);
        const double fx = hip + w * 10 - 4, fy = 32 + sg * (30 - up * 3);
        const points leg{{hip, 32 + sg * 6}, {kx, ky}, {fx, fy}};
        // Ink goes first and wider: (6.2 - 4) / 2 leaves a rim of 1.1 on both sides of the fur.
        s.polyline(leg, line(ink, 6.2));
        s.polyline(leg, line(fur.base, 4));
        s.polyline({{hip + 0.6, 32 + sg * 8}, {kx - 0.4, ky - sg * 1.5}}, line(fur.light, 1.1));
        for (double t : {0.35, 0.65}) {
            const double x = hip + (kx - hip) * t, y = 32 + sg * 6 + (ky - 32 - sg * 6) * t;
            s.path("M" + num(x - 1.5) + "," + num(y) + " l-2.6," + num(-sg * 1.2), line(ink, 1));
        }
        s.circle(kx, ky, 2.6, fill_ink(fur.base, 1));
        s.circle(fx, fy, 1.4, fill(rgb(0xd82020)));
    }
    return s.str();
}

std::string borvash_legs(int frame) {
    svg s(legs_w, legs_h);
    const tones iron = {rgb(0x6a6470), rgb(0x3a3440), rgb(0xa8a0b0)};
    const colour bronze = rgb(0xd8903a);
    for (double sg : {-1.0, 1.0}) {
        // With six frames, half a cycle is three whole frames, so one flank at frame 0 mirrors the
        // other at frame 3.
        const double w = swing(frame, borvash_leg_frames, sg > 0 ? 0.5 : 0);
        const double up = lift(frame, borvash_leg_frames, sg > 0 ? 0.5 : 0);
        const double hip = 21, kx = hip + w * 6 + 5, ky = 32 + sg * (20 - up);
        const double fx = hip + w * 11 - 2, fy = 32 + sg * (29 - up * 3);
        for (const points& bone :
             {points{{hip, 32 + sg * 6}, {kx, ky}}, points{{kx, ky}, {fx, fy}}}) {
            // A bone gets all its strokes before the next one starts, so the shin's outline
            // crosses the thigh. The bronze disc drawn later hides the joint.
            s.polyline(bone, line(ink, 7.4));
            s.polyline(bone, line(iron.base, 5.2));
            s.polyline(bone, line(iron.light, 1.4));
        }
        s.polygon({{fx - 4, fy}, {fx + 4.5, fy + sg * 2.5}, {fx, fy - sg * 2.5}},
                  fill_ink(iron.dark, 1));
        s.circle(kx, ky, 3.2, fill_ink(bronze, 1));
        s.circle(kx - 0.9, ky - 0.9, 1, fill(highlight));
    }
    return s.str();
}

// Feathered wing growing up from its root; the lower wing is its mirror image.
void wing(svg& s, double turn, double reach) {
    const std::string d =
        "M0,0 C6,-10 8,-22 2,-35 Q-3,-33 -8,-31 L-4,-27 Q-11,-27 -15,-25 L-9,-21 "
        "Q-16,-20 -20,-17 L-12,-14 Q-18,-12 -20,-8 L-11,-7 Q-14,-3 -13,-1 Q-6,1 0,0 Z";
    const std::string coverts = "M1,-2 C4,-9 5,-16 3,-22 Q-6,-20 -10,-12 Q-8,-5 1,-2 Z";
    // SVG applies the rightmost transform first: the wing is shortened along its own length, then
    // turned. The other order would slant it.
    s.begin_group("rotate(" + num(turn) + ") scale(1," + num(reach) + ")");
    s.path(d, fill(rgb(0xc8dcf0)));
    s.begin_group("translate(-0.5,-1.5) scale(0.93)");
    s.path(d, fill(highlight));
    s.end_group();
    s.path(coverts, fill(rgb(0xe4eef8)));
    for (const char* f :
         {"M-1,-25 L-4,-27", "M-3,-18 L-9,-21", "M-4,-12 L-12,-14", "M-4,-6 L-11,-7"})
        seam(s, f, 1.2, 0.4);
    s.path(coverts, with_opacity(line(ink, 1), 0.45));
    s.path(d, line(ink, outline_width));
    s.end_group();
}

std::string wings(int frame) {
    // Frames 1 and 3 share one pose, passed on the way out and on the way back. A negative turn
    // swings the tip toward smaller x.
    constexpr double turn[wing_frames] = {-2, -22, -44, -22};
    constexpr double reach[wing_frames] = {1, 0.9, 0.78, 0.9};
    svg s(wings_size, wings_size);
    for (bool lower : {true, false}) {
        // The flip maps y to 88 - y, so the root at 38 lands at 50 and both roots sit 6 from the
        // middle. The lower wing comes first and the upper one overlaps it.
        s.begin_group(lower ? "translate(0,88) scale(1,-1) translate(32,38)" : "translate(32,38)");
        wing(s, turn[frame % wing_frames], reach[frame % wing_frames]);
        s.end_group();
    }
    return s.str();
}

struct gaze {
    double x, y, lid;
};
// Repeated entries hold a look. Frames 6 to 8 are the blink, with lid 0.5, 1 and 0.5, and the last
// entry equals the first so the loop closes without a jump.
constexpr gaze eye_cycle[alien_eye_frames] = {
    {0.6, 0, 0},      {0.6, 0, 0},   {0.6, 0, 0},   {0.3, -0.5, 0}, {0, -0.7, 0},   {0, -0.7, 0},
    {0.3, -0.3, 0.5}, {0.3, 0, 1},   {0.3, 0, 0.5}, {-0.4, 0, 0},   {-0.6, 0.2, 0}, {-0.6, 0.2, 0},
    {0, 0.6, 0},      {0.3, 0.6, 0}, {0.6, 0.2, 0}, {0.6, 0, 0},
};

std::string alien_eyes(int frame) {
    const gaze g = eye_cycle[frame % alien_eye_frames];
    const colour lid = rgb(0x4a9a2a);
    svg s(48, 48);
    for (double sg : {-1.0, 1.0}) {
        const double ex = 26, ey = 24 + sg * 9.5;
        s.begin_group("rotate(" + num(-sg * 20) + "," + num(ex) + "," + num(ey) + ")");
        if (g.lid >= 1) {
            s.path("M" + num(ex - 7) + "," + num(ey) + " Q" + num(ex) + "," + num(ey + 2.5) + " " +
                       num(ex + 7) + "," + num(ey),
                   line(ink, 2));
        } else {
            // A lid of 0.5 gives 0.6, so the half-height of 5.2 shrinks to about 3.1. A full lid
            // never gets here, as it is drawn as a single curve.
            const double open = 1 - g.lid * 0.8;
            // Scaling works from y 0 and would move the eye as well, so the eye is brought to 0,
            // squashed and put back.
            s.begin_group("translate(0," + num(ey) + ") scale(1," + num(open) + ") translate(0," +
                          num(-ey) + ")");
            s.ellipse(ex, ey, 7.5, 5.2, fill_ink(rgb(0xeaffe0), thin));
            const double px = ex + g.x * 3, py = ey + g.y * 2;
            s.ellipse(px, py, 4, 4, fill(ink));
            s.circle(px - 1.3, py - 1.4, 1.3, fill(highlight));
            s.circle(px + 1.5, py + 1.2, 0.6, with_opacity(fill(highlight), 0.7));
            s.end_group();
            if (g.lid > 0)
                s.path("M" + num(ex - 7.5) + "," + num(ey) + " Q" + num(ex) + "," +
                           num(ey - 5.2 * open - 1) + " " + num(ex + 7.5) + "," + num(ey),
                       fill_ink(lid, thin));
        }
        s.end_group();
    }
    return s.str();
}

}  // namespace

void add_worm_extras(engine::image_bank& bank) {
    const engine::shape legs_box{engine::shape_kind::box, 8, 4, 40, 60};
    add_centred(bank, "spr_worm_spider_legs", spider_leg_frames, legs_w, legs_h, legs_box,
                spider_legs);
    add_centred(bank, "spr_worm_borvash_legs", borvash_leg_frames, legs_w, legs_h, legs_box,
                borvash_legs);
    add_centred(bank, "spr_wings", wing_frames, wings_size, wings_size,
                {engine::shape_kind::ellipse, 10, 2, 50, 86}, wings);
    add_centred(bank, "spr_alien_eyes", alien_eye_frames, 48, 48,
                {engine::shape_kind::ellipse, 17, 10, 35, 38}, alien_eyes);
}

}  // namespace art::worm
