// Particles and overlays: extra blood, confetti, fire and smoke (light, so the game's tint
// colours them), the shield bubble, the brush that digs the track, the emitter's box.
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "art/images/effects_draw.h"

namespace art::fx {

namespace {

constexpr double pi = std::numbers::pi;

// Bigger, wetter drops than the theme's own blood, in the same outlined look.
std::string blood_extra(int frame) {
    // The main shape of each frame is filled from the one gradient g, laid across 1..9 of the box.
    // Four frames are registered, so the default branch is frame 3.
    svg s(10, 10);
    const colour c = blood_red;
    const std::string g = lit(s, 1, 1, 9, 9, c);
    switch (frame % 4) {
        case 0:
            s.circle(5, 5, 3.9, fill_url(g, 1));
            break;
        case 1:
            s.path("M5,0.6 Q9,5 9,6.3 Q9,9.3 5,9.3 Q1,9.3 1,6.3 Q1,5 5,0.6 Z", fill_url(g, 1));
            break;
        case 2:
            s.ellipse(4.2, 5.6, 3.4, 2.8, fill_url(g, 1));
            s.circle(8, 2.6, 1.5, fill_ink(c, 0.8));
            s.circle(1.8, 1.8, 1, fill_ink(c, 0.8));
            break;
        default:
            s.path("M1,7.5 Q2,2 8.5,1.2 Q9.5,4 5,7.2 Q3,9 1,7.5 Z", fill_url(g, 1));
            break;
    }
    // Comes after the switch so the gloss lies on top. The point 3.6, 3.8 falls inside all four
    // main shapes, so one call serves them.
    shine(s, 3.6, 3.8, 1, 0.8, 0.65);
    return s.str();
}

// The length is repeated as the 8 in confetti_piece and as the frame count in add_particles;
// change them together.
constexpr std::array<colour, 8> confetti_colours = {rgb(0xe8443a), rgb(0xffc93c), rgb(0x3a8ae8),
                                                    rgb(0x4cc34a), rgb(0xff5fd2), rgb(0xff8a1a),
                                                    rgb(0x9a5ae8), rgb(0x2fd0e0)};

// One piece in a box of size z; shapes and colours run through separate cycles so the eight
// frames are eight different pieces.
void confetti_piece(svg& s, int frame, double z) {
    // The frame must not be negative, as the remainder becomes an unsigned index. Frame 6 takes
    // the seventh colour but is back at the first shape; frame 7 has the eighth colour and the
    // second shape.
    const colour c = confetti_colours[static_cast<std::size_t>(frame % 8)];
    const colour dark = c.shade(0.72);
    const double m = z / 2;
    switch (frame % 6) {
        case 0:
            // Turned about the centre m by an angle that grows with the frame, so the two strips
            // differ in tilt too: 20 degrees in frame 0, 110 in frame 6.
            s.begin_group("rotate(" + num(20 + frame * 15) + "," + num(m) + "," + num(m) + ")");
            s.rect(m - z * 0.4, m - z * 0.2, z * 0.8, z * 0.4, fill(c));
            s.rect(m - z * 0.4, m, z * 0.8, z * 0.2, fill(dark));
            s.end_group();
            break;
        case 1:
            // The dark disc goes first; the smaller bright one is shifted up and left, which
            // leaves a dark rim at the lower right.
            s.circle(m, m, z * 0.36, fill(dark));
            s.circle(m - z * 0.04, m - z * 0.05, z * 0.3, fill(c));
            break;
        case 2:
            s.polygon({{m, z * 0.1}, {z * 0.9, z * 0.85}, {z * 0.1, z * 0.85}}, fill(c));
            s.polygon({{m, z * 0.55}, {z * 0.9, z * 0.85}, {z * 0.1, z * 0.85}}, fill(dark));
            break;
        case 3: {
            // T mirrors the previous control point about the middle, so the streamer swings up and
            // then down: for z = 10 the controls are 3,1 and 7,9.
            const std::string d = "M" + num(z * 0.1) + "," + num(m) + " Q" + num(z * 0.3) + "," +
                                  num(z * 0.1) + " " + num(m) + "," + num(m) + " T" + num(z * 0.9) +
                                  "," + num(m);
            s.path(d, line(c, z * 0.2));
            break;
        }
        case 4:
            s.polygon({{m, z * 0.08}, {z * 0.92, m}, {m, z * 0.92}, {z * 0.08, m}}, fill(c));
            s.polygon({{z * 0.92, m}, {m, z * 0.92}, {z * 0.08, m}}, fill(dark));
            break;
        default: {
            std::vector<std::pair<double, double>> p;
            for (int i = 0; i < 10; ++i) {
                // Ten corners 36 degrees apart alternate between radius 0.46 z and 0.2 z, which
                // gives a five-pointed star. Starting at -pi/2 puts a tip at the top, since y
                // grows downwards.
                const double a = -pi / 2 + i * pi / 5, r = (i % 2 ? 0.2 : 0.46) * z;
                p.emplace_back(m + r * std::cos(a), m + r * std::sin(a));
            }
            s.polygon(p, fill(c));
            break;
        }
    }
    s.ellipse(m - z * 0.14, m - z * 0.14, z * 0.1, z * 0.06, with_opacity(fill(highlight), 0.6));
}

// A soft round blob of light; the game tints and adds it.
std::string flame(double z) {
    svg s(z, z);
    const double m = z / 2;
    // The second list holds the opacity of each stop. It reaches 0 at radius m, where the disc
    // meets the picture's edge, so no hard rim shows.
    const std::string g = s.radial(
        m, m, m, {{0, highlight}, {0.3, rgb(0xfffbe8)}, {0.65, rgb(0xfff0c0)}, {1, rgb(0xffe8a0)}},
        {1, 0.95, 0.45, 0});
    s.circle(m, m, m, {g, "none", 0, 1});
    return s.str();
}

// A lumpy puff of three soft discs, light grey so a dark tint reads as smoke.
std::string smoke(double z) {
    svg s(z, z);
    // Centres and radii are fractions of z, chosen so no disc leaves the picture: the widest reach
    // is 0.62 + 0.34 = 0.96. Naming std::tuple once gives the braced list its element type.
    for (auto [x, y, r] : {std::tuple{0.42, 0.55, 0.36}, {0.62, 0.45, 0.34}, {0.5, 0.4, 0.3}}) {
        const std::string g = s.radial(
            x * z, y * z, r * z, {{0, rgb(0xf0f0f0)}, {0.6, rgb(0xd8d8d8)}, {1, rgb(0xc8c8c8)}},
            {0.9, 0.55, 0});
        s.circle(x * z, y * z, r * z, {g, "none", 0, 1});
    }
    return s.str();
}

std::string shield() {
    svg s(80, 80);
    // Opacity climbs from 0.05 in the middle to 0.6 at the rim, so whatever is inside the bubble
    // stays visible.
    const std::string g =
        s.radial(40, 40, 38, {{0, rgb(0xbff4ff)}, {0.7, rgb(0x7ad8ff)}, {1, rgb(0x3aa8ff)}},
                 {0.05, 0.22, 0.6});
    s.circle(40, 40, 37, {g, "none", 0, 1});
    // A faint honeycomb so the bubble reads as a force field.
    for (int row = -2; row <= 2; ++row)
        for (int col = -2; col <= 2; ++col) {
            // Odd rows move half a column sideways. For row -1 the remainder is -1, which still
            // counts as true, so rows above the centre shift as well.
            const double x = 40 + col * 13 + (row % 2 ? 6.5 : 0), y = 40 + row * 11.5;
            // A cell reaches 6.5 from its centre, so the limit of 28 keeps corners within 34.5,
            // inside the bubble's 37. Row 2, column 2 is 34.7 away and is skipped.
            if (std::hypot(x - 40, y - 40) > 28) continue;
            std::vector<std::pair<double, double>> hex;
            for (int k = 0; k < 6; ++k)
                hex.emplace_back(x + 6.5 * std::cos(k * pi / 3 + pi / 6),
                                 y + 6.5 * std::sin(k * pi / 3 + pi / 6));
            s.polygon(hex, with_opacity(line(highlight, 0.8), 0.25));
        }
    s.circle(40, 40, 37, with_opacity(line(rgb(0x3aa8ff), 2.5), 0.85));
    s.circle(40, 40, 35, with_opacity(line(highlight, 1), 0.5));
    s.path("M14,30 A28,28 0 0 1 34,11", with_opacity(line(highlight, 4), 0.85));
    s.circle(56, 58, 3, with_opacity(fill(highlight), 0.5));
    return s.str();
}

std::string track_circle() {
    svg s(32, 32);
    // The colour is the same at each stop and only the opacity falls, so overlapping stamps blend
    // without visible edges.
    const std::string g = s.radial(
        16, 16, 16, {{0, rgb(0x140c08)}, {0.7, rgb(0x140c08)}, {1, rgb(0x140c08)}}, {1, 0.85, 0});
    s.circle(16, 16, 16, {g, "none", 0, 1});
    return s.str();
}

std::string emitter_box() {
    svg s(64, 48);
    s.rect(1, 1, 62, 46, with_opacity(fill(rgb(0xffa040)), 0.12), 4);
    // Written as raw markup for the dash pattern. It repeats the rectangle and corner radius of
    // the fill above, so both must change together.
    s.raw(R"(<rect x="1" y="1" width="62" height="46" rx="4" fill="none" stroke="#ffffff" )"
          R"(stroke-width="1.5" stroke-dasharray="4,3" opacity="0.6"/>)");
    s.circle(32, 24, 3, with_opacity(fill(highlight), 0.6));
    return s.str();
}

}  // namespace

void add_particles(engine::image_bank& bank) {
    // The frame count and size given here have to match what the drawing function handles and the
    // svg it opens.
    add_centred(bank, "spr_blood_extra", 4, 10, 10, oval(1, 1, 9, 9), blood_extra);
    add_centred(bank, "spr_confetti", 8, 10, 10, box(1, 1, 9, 9), [](int f) {
        svg s(10, 10);
        confetti_piece(s, f, 10);
        return s.str();
    });
    // Sizes are copied out of the pairs: lambdas may not capture structured bindings on
    // every compiler the game is built with.
    for (const auto& flame_size :
         {std::pair{"spr_flame", 32.0}, {"spr_flame_big", 64.0}, {"spr_flame_small", 16.0}}) {
        const double z = flame_size.second;
        // The oval is inset by 15 percent because the glow is faint near its rim: for z = 32 it
        // runs from 4.8 to 27.2.
        add_centred(bank, flame_size.first, 1, z, z, oval(z * 0.15, z * 0.15, z * 0.85, z * 0.85),
                    [z](int) { return flame(z); });
    }
    for (const auto& smoke_size :
         {std::pair{"spr_smoke", 32.0}, {"spr_smoke_big", 64.0}, {"spr_smoke_small", 16.0}}) {
        const double z = smoke_size.second;
        add_centred(bank, smoke_size.first, 1, z, z, oval(z * 0.1, z * 0.1, z * 0.9, z * 0.9),
                    [z](int) { return smoke(z); });
    }
    // The oval 3..77 is exactly the drawn bubble, centre 40 and radius 37.
    add_centred(bank, "spr_shield", 1, 80, 80, oval(3, 3, 77, 77), [](int) { return shield(); });
    add_centred(bank, "spr_track_circle", 1, 32, 32, oval(0, 0, 32, 32),
                [](int) { return track_circle(); });
    add_centred(bank, "spr_explosion_emitter", 1, 64, 48, box(0, 0, 64, 48),
                [](int) { return emitter_box(); });
}

}  // namespace art::fx
