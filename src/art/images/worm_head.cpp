// The jawed head most skins share: two mirrored halves that part about a hinge at the back,
// a throat between them, teeth and eyes riding on each half.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "art/images/worm_look.h"

namespace art::worm {

namespace {

// The path strings write the axis as a literal 24, and mirrored flips about it with 48. Changing
// this value alone would pull teeth, eyes and hinge away from the outlines.
constexpr double cy = jaw_cy;

// The x where half_outline ends for the same shape. Teeth, throat and mouth lines are measured
// back from it, so the two switches must agree; a shape not named here gets 41.
double front_x(head_shape shape) {
    switch (shape) {
        case head_shape::snout:
        case head_shape::skull:
        case head_shape::crystal:
            return 45;
        case head_shape::rock:
            return 43;
        case head_shape::boxy:
            return 42;
        default:
            return 41;
    }
}

std::string hairy_outline() {
    std::string d = "M5,24";
    const int n = 15;
    for (int i = 1; i <= n; ++i) {
        const double t = std::numbers::pi * (1 - static_cast<double>(i) / n);
        const double r = i % 2 == 1 ? 1.13 : 0.98;
        d += " L" + num(jaw_cx + jaw_rx * r * std::cos(t)) + "," +
             num(cy - jaw_ry * r * std::sin(t));
    }
    return d + " L41,24";
}

// Upper jaw turns up (counterclockwise on screen), the lower one down.
std::string jaw_turn(double a, bool lower) {
    return "rotate(" + num(lower ? a : -a) + "," + num(hinge_x) + "," + num(cy) + ")";
}

// Lets one drawing of the upper half serve both jaws. The lower one is first flipped, y to 48 - y,
// and then turned, so a point at (41, 8) goes to (41, 40) before the hinge opens.
std::string mirrored(double a, bool lower) {
    return lower ? jaw_turn(a, true) + " translate(0,48) scale(1,-1)" : jaw_turn(a, false);
}

void half_body(svg& s, const look& l, bool lower, double a) {
    const std::string edge = half_outline(l.shape);
    const std::string d = edge + " Z";
    s.begin_group(mirrored(a, lower));
    // Light falls from above: a light rim on the upper half, a dark rim on the lower one.
    s.path(d, fill(lower ? l.skin.dark : l.skin.light));
    // The base copy shrinks about the mouth line, so the rim is widest at the far edge and
    // vanishes at y 24. On the round outline the top moves from 8 to about 10.9.
    s.begin_group("translate(" + num(jaw_cx) + ",24) scale(0.95,0.82) translate(" + num(-jaw_cx) +
                  ",-24)");
    s.path(d, fill(l.skin.base));
    s.end_group();
    if (!lower) streak(s, 16, 13.5, 5.5, 2.2, 0.55);
    // Marks go under the outline and the later hook goes over it. Both draw inside the mirrored
    // group, so they use upper-half coordinates for either jaw.
    if (l.marks) l.marks(s, l, lower);
    if (a > 0) s.path("M13,24 L" + num(front_x(l.shape) - 1) + ",24", line(ink, thin));
    // Strokes the open edge, not the closed path: a closed one would rule an ink line along the
    // middle of a shut head.
    s.path(edge, line(ink, outline_width));
    if (l.over) l.over(s, l, lower);
    s.end_group();
}

// Teeth hang from the mouth line toward larger y, as in an upper jaw, and are placed back from the
// front edge fx. With fx 41 the sharp row starts at 37 and steps 4.2 back, with heights 5, 3.5, 5,
// 3.5, 5.
void tooth_row(svg& s, teeth_style t, double fx) {
    auto fang = [&](double x, double w, double h, colour c) {
        s.polygon({{x - w / 2, cy}, {x + w / 2, cy}, {x + w * 0.1, cy + h}}, fill_ink(c, 1));
    };
    switch (t) {
        case teeth_style::none:
            break;
        case teeth_style::small:
            for (double x : {fx - 5, fx - 10, fx - 15})
                fang(x, 4, 3.5, tooth);
            break;
        case teeth_style::fangs:
            fang(fx - 6, 4.5, 6.5, tooth);
            fang(fx - 12, 3, 3, tooth);
            break;
        case teeth_style::sharp:
            for (int i = 0; i < 5; ++i)
                fang(fx - 4 - i * 4.2, 3.6, i % 2 ? 3.5 : 5, tooth);
            break;
        case teeth_style::icicles:
            for (int i = 0; i < 4; ++i)
                fang(fx - 5 - i * 5, 3.5, i % 2 ? 4 : 6.5, rgb(0xdff6ff));
            break;
        case teeth_style::grille:
            for (int i = 0; i < 4; ++i)
                s.rect(fx - 7 - i * 4.5, cy, 3, 4.5, fill_ink(rgb(0xc8d2da), 1), 0.8);
            break;
    }
}

// Uses the same transform as half_body, so the teeth stay fixed to their jaw. On a shut head they
// reach across the mouth line over the other half.
void teeth(svg& s, const look& l, bool lower, double a) {
    s.begin_group(mirrored(a, lower));
    tooth_row(s, l.teeth, front_x(l.shape));
    s.end_group();
}

void throat(svg& s, const look& l, double a) {
    const double fx = front_x(l.shape) - 1;
    const double len = fx - hinge_x, rad = a * std::numbers::pi / 180;
    // Where the front ends of the two jaws land after turning by a degrees. A jaw 30 long opened
    // by 20 degrees ends about 28.2 along from the hinge and 10.3 off the axis, so the mouth fill
    // meets both jaws.
    const double tx = hinge_x + len * std::cos(rad), ty = len * std::sin(rad);
    const std::string d = "M" + num(hinge_x + 5) + ",24 L" + num(tx) + "," + num(cy - ty) + " Q" +
                          num(fx - 7) + ",24 " + num(tx) + "," + num(cy + ty) + " Z";
    s.path(d, fill_ink(mouth_dark, thin));
    // The tongue thins with a narrow gap: ty 5 gives a half-height of 2, and from ty 9 on it stays
    // at 3.6.
    s.ellipse(fx - 14, cy, 7, std::min(3.6, ty * 0.4), fill(tongue));
}

// Mouths of heads that keep their outline: a smile closed, a round hole open.
void drawn_mouth(svg& s, const look& l, bool open) {
    const double fx = front_x(l.shape);
    if (!open) {
        s.path("M" + num(fx - 9) + ",21 Q" + num(fx - 3) + ",24 " + num(fx - 9) + ",27",
               line(ink, thin));
        return;
    }
    s.ellipse(fx - 7, cy, 4.5, 6.5, fill_ink(mouth_dark, thin));
    s.ellipse(fx - 8, cy + 2.5, 2.5, 2.2, fill(tongue));
}

void closed_mouth(svg& s, const look& l) {
    const double fx = front_x(l.shape);
    s.path("M" + num(fx - 14) + ",24 L" + num(fx - 0.5) + ",24", line(ink, thin));
    s.path("M" + num(fx - 15) + ",22 Q" + num(fx - 13) + ",24 " + num(fx - 15) + ",26",
           line(ink, thin));
}

// The sign sg is -1 for the upper eye and 1 for the lower. Positions, brows and lids take it to
// mirror the pair, while the highlights leave it out, so both eyes catch the light on the same
// side.
void one_eye(svg& s, const look& l, double sg) {
    const double y = cy + sg * 8.5;
    switch (l.eyes) {
        case eye_style::none:
            break;
        case eye_style::round:
            eye(s, 27, y, 5.6, 0.65, sg * 0.1);
            break;
        case eye_style::bead:
            s.circle(30, cy + sg * 7.5, 2.7, fill(ink));
            s.circle(29.2, cy + sg * 7.5 - 0.9, 0.9, fill(highlight));
            break;
        case eye_style::angry:
            eye(s, 27, y, 5, 0.7, 0);
            s.path("M21," + num(cy + sg * 14.5) + " L33," + num(cy + sg * 10.5), line(ink, 2.6));
            break;
        case eye_style::frost:
            eye(s, 27, y, 5.6, 0.6, 0, rgb(0x6ac8f0));
            break;
        case eye_style::slit:
            s.circle(28, y, 4.8, fill_ink(l.accent2, thin));
            s.ellipse(28.8, y, 1.1, 3.6, fill(ink));
            s.circle(26.6, y - 1.8, 1, fill(highlight));
            break;
        case eye_style::led:
            s.rect(22, y - 3.5, 12, 7, with_opacity(fill(l.accent), 0.35), 3.5);
            s.rect(23.5, y - 2.2, 9, 4.4, fill_ink(l.accent.shade(1.4), 1), 2.2);
            s.rect(25, y - 1.2, 3, 1.4, fill(highlight), 0.7);
            break;
        case eye_style::red_glow: {
            const std::string g =
                s.radial(29, y, 7, {{0, rgb(0xff4030)}, {1, rgb(0xff0000)}}, {0.9, 0});
            s.circle(29, y, 7, {g, "none", 0, 1});
            s.circle(29, y, 3, fill_ink(rgb(0xff2a1a), 1));
            s.circle(28.2, y - 0.9, 1, fill(highlight));
            break;
        }
        case eye_style::socket:
            s.ellipse(25, y, 5.5, 4.6, fill(ink));
            s.circle(26, y, 1.2, fill(rgb(0xff5a3a)));
            break;
        case eye_style::hollow:
            s.ellipse(27, cy + sg * 7.5, 3.8, 5.2, fill(ink));
            s.ellipse(25.8, cy + sg * 7.5 - 2, 1, 1.4, with_opacity(fill(highlight), 0.6));
            break;
        case eye_style::cluster:
            // Offsets from the axis and radii of three small eyes per side; their glints scale
            // with the radius.
            for (auto [x, dy, r] :
                 {std::tuple{31.0, 6.0, 2.5}, {25.5, 9.0, 2.0}, {34.5, 10.5, 1.6}}) {
                s.circle(x, cy + sg * dy, r, fill_ink(rgb(0xe02424), 1));
                s.circle(x - r * 0.3, cy + sg * dy - r * 0.35, r * 0.35, fill(highlight));
            }
            break;
        case eye_style::sick:
            eye(s, 27, y, 5.4, 0.3, sg * 0.3, rgb(0xc8b020));
            // The lid bulges from the eye's middle toward the head's axis, on either side, and
            // covers the pupil's inner part.
            s.path("M22," + num(y) + " Q27," + num(y - sg * 7.5) + " 32.5," + num(y),
                   fill_ink(l.skin.dark, 1.2));
            s.path("M23," + num(y + sg * 2) + " L25.5," + num(y + sg * 1),
                   line(rgb(0xd02020), 0.6));
            break;
        case eye_style::square:
            s.rect(25, y - 3.5, 7, 7, fill_ink(highlight, thin));
            s.rect(28, y - 2, 3.5, 3.5, fill(ink));
            break;
        case eye_style::ember: {
            const std::string g =
                s.radial(28, y, 6, {{0, rgb(0xffd040)}, {1, rgb(0xff6a00)}}, {1, 0});
            s.circle(28, y, 6, {g, "none", 0, 1});
            s.ellipse(28, y, 4.2, 1.8, fill_ink(rgb(0xffb020), 1));
            break;
        }
    }
}

// Takes jaw_turn without the flip, unlike teeth, because one_eye already places each side by its
// sign. A flip here would put the lower eye's highlight at the bottom.
void eyes(svg& s, const look& l, bool lower, double a) {
    if (l.eyes == eye_style::none) return;
    s.begin_group(jaw_turn(a, lower));
    one_eye(s, l, lower ? 1 : -1);
    s.end_group();
}

}  // namespace

// Gives other drawing code the transform of a jaw at this frame. With mirror set, the caller draws
// both jaws in upper-half coordinates; without it, the lower jaw's parts need their real
// positions. Odd frames are open, as in jawed_head.
std::string jaw_transform(const look& l, int frame, bool lower, bool mirror) {
    const double a = frame % 2 == 1 ? l.jaw_degrees : 0;
    return mirror ? mirrored(a, lower) : jaw_turn(a, lower);
}

// Runs from the back of the head over the top to the front, starting and ending on y 24 and left
// open. half_body adds the closing Z for fills and strokes the bare edge. The last x must match
// front_x.
std::string half_outline(head_shape shape) {
    switch (shape) {
        case head_shape::round:
            return "M5,24 A18,16 0 0 1 41,24";
        case head_shape::snout:
            return "M5,24 C5,13 12,8 21,8 C30,8 36,11 41,16 C44,19 45,21.5 45,24";
        case head_shape::boxy:
            return "M5,24 L5,15 Q5,8 12,8 L35,8 Q42,8 42,15 L42,24";
        case head_shape::cube:
            return "M6,24 L6,8 Q6,7 7,7 L40,7 Q41,7 41,8 L41,24";
        case head_shape::skull:
            return "M4,24 C4,12 11,5 21,5 C30,5 36,9 37,15 L42,17 C44.5,18.5 45,21 45,24";
        case head_shape::rock:
            return "M5,24 L6,15 L13,9 L24,7 L34,9 L41,16 L43,24";
        case head_shape::crystal:
            return "M5,24 L8,13 L18,7 L31,7 L42,15 L45,24";
        case head_shape::hairy:
            return hairy_outline();
        case head_shape::dome:
            return "M4,24 C3,10 12,4 22,4 C33,4 41,12 41,24";
        case head_shape::wavy:
            return "M3,24 Q7,21 4,18 Q9,17 7,13 Q12,13 12,9 C18,6 36,6 41,24";
    }
    return "M5,24 A18,16 0 0 1 41,24";
}

// Paints from back to front: the throat must come before the halves that frame it, and teeth,
// mouth lines and eyes after them or they would be covered. The lower half goes first, so the
// upper one overlaps it where they meet.
void jawed_head(svg& s, const look& l, int frame) {
    const bool open = frame % 2 == 1;
    const double a = open ? l.jaw_degrees : 0;
    if (l.opacity < 1) s.begin_group("", l.opacity);
    if (l.behind) l.behind(s, l, frame);
    if (a > 0) throat(s, l, a);
    half_body(s, l, true, a);
    half_body(s, l, false, a);
    if (a > 0 || l.teeth_when_closed) {
        teeth(s, l, true, a);
        teeth(s, l, false, a);
    }
    // A head without a jaw angle never parts, so its mouth is drawn on top in both states. A
    // hinged head needs a line just when shut, since the throat shows when it is open.
    if (l.jaw_degrees <= 0)
        drawn_mouth(s, l, open);
    else if (!open)
        closed_mouth(s, l);
    eyes(s, l, true, a);
    eyes(s, l, false, a);
    if (l.crown) l.crown(s, l, frame);
    // Same condition as the opening call, so the groups stay balanced.
    if (l.opacity < 1) s.end_group();
}

}  // namespace art::worm
