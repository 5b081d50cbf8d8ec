// Wreck parts that fly out of Halloween vehicles: five pieces per vehicle, in the colours of
// that vehicle's Halloween paint (purple farmer's car, black police car with orange stripes,
// dark armoured car, purple helicopter with green trim and orange glass).
#include <cmath>
#include <numbers>

#include "art/images/effects_draw.h"

namespace art::fx {

namespace {

// Pieces are drawn on a 24-unit square around the centre 12. Many coordinates below, such as the
// rotation centres and the mask, are written out for that size, so changing z alone would misplace
// them.
constexpr double z = 24, m = 12;
constexpr colour tyre = rgb(0x2e2a30);
constexpr colour steel = rgb(0xb8c4cc);
constexpr colour orange = rgb(0xff7a1a);
constexpr colour slime = rgb(0x9be04a);

void wheel(svg& s, double r, colour hub) {
    s.circle(m, m, r, fill_ink(tyre, thin));
    // Eight tread marks stand 45 degrees apart and run over the outer 2.5 units of the tyre; at r
    // = 9.5 they go from radius 7 to 9.5.
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        s.path("M" + num(m + (r - 2.5) * std::cos(a)) + "," + num(m + (r - 2.5) * std::sin(a)) +
                   " L" + num(m + r * std::cos(a)) + "," + num(m + r * std::sin(a)),
               line(rgb(0x4a444c), 1.2));
    }
    // The gradient spans the whole wheel, not just the hub. Along its diagonal the hub covers only
    // about 0.32 to 0.68 of the run, so it shows neither the full light nor the full shade.
    s.circle(m, m, r * 0.5, fill_url(lit(s, m - r, m - r, m + r, m + r, hub), 1));
    s.circle(m, m, r * 0.16, fill(tyre));
    shine(s, m - r * 0.25, m - r * 0.25, r * 0.14, r * 0.1, 0.7);
}

void door(svg& s, colour body, colour window, colour stripe, bool has_stripe) {
    s.path("M4,6 L17,4 Q20,4 20,7 L20,20 L4,20 Z", fill_url(lit(s, 4, 4, 20, 20, body), thin));
    s.path("M6,8 L15,6.5 Q17.5,6.5 17.5,9 L17.5,11 L6,11 Z", fill_ink(window, 1));
    shine(s, 9, 8.5, 2.2, 0.8, 0.6);
    // The stripe colour is ignored when has_stripe is false, as with the car's door. The handle is
    // drawn afterwards so that it stays on top where the two overlap, from y 14 to 14.4.
    if (has_stripe) s.rect(4, 14, 16, 2.5, fill(stripe));
    s.rect(14, 13, 3.5, 1.4, fill_ink(steel, 0.8), 0.6);
    s.path("M7,19 L9,16 L11,18.5", with_opacity(line(ink, 0.8), 0.6));
}

void bumper(svg& s, colour c) {
    s.path("M2,10 Q12,6 22,10 L22,15 Q12,11.5 2,15 Z", fill_url(lit(s, 2, 6, 22, 15, c), thin));
    s.path("M4,10.5 Q12,7.5 20,10.5", with_opacity(line(highlight, 1), 0.7));
}

void lamp(svg& s, colour glass) {
    s.circle(m, m, 7.5, fill_url(lit(s, 4, 4, 20, 20, steel), thin));
    s.circle(m, m, 5, fill_ink(glass, 1));
    shine(s, 10, 10, 2, 1.3, 0.8);
}

void plate(svg& s, colour c, colour mark) {
    s.path("M3,6 L19,3 L21,17 L5,21 Z", fill_url(lit(s, 3, 3, 21, 21, c), thin));
    for (auto [x, y] : {std::pair{6.0, 8.0}, {17.0, 6.0}, {18.5, 15.5}, {7.5, 18.0}})
        s.circle(x, y, 1, fill(c.shade(1.5)));
    s.path("M9,13 L15,11", line(mark, 2.4));
}

void pipe(svg& s, colour c, double len) {
    s.begin_group("rotate(-30,12,12)");
    // Equal x values make the gradient run across the pipe's thickness, from 9.5 to 14.5, and the
    // group then turns it with the pipe. The pipe is centred on 12, so len 18 spans 3 to 21 and
    // len 20 spans 2 to 22.
    s.rect(12 - len / 2, 9.5, len, 5, fill_url(lit(s, 0, 9.5, 0, 14.5, c), thin), 2);
    // The collar starts 3 units before the pipe's end and sticks out half a unit past it.
    s.rect(12 + len / 2 - 3, 8.5, 3.5, 7, fill_ink(c.shade(0.72), 1), 1);
    s.end_group();
}

std::string car_part(int frame) {
    svg s(z, z);
    const colour body = rgb(0x6a4a86);
    // The default branch draws the fifth piece, frame 4, and the remainder wraps higher numbers
    // round. The frame count at registration has to match these five cases, as it does for the
    // other three vehicles.
    switch (frame % 5) {
        case 0:
            wheel(s, 9.5, orange);
            break;
        case 1:
            door(s, body, rgb(0x9fdcf4), orange, false);
            break;
        case 2:
            bumper(s, steel);
            break;
        case 3:
            lamp(s, rgb(0xfff2a8));
            break;
        default:
            pipe(s, steel, 18);
            break;
    }
    return s.str();
}

std::string police_part(int frame) {
    svg s(z, z);
    const colour body = rgb(0x2e2a3a);
    switch (frame % 5) {
        case 0:
            wheel(s, 9.5, steel);
            break;
        case 1:
            door(s, body, rgb(0x9fdcf4), orange, true);
            break;
        case 2:
            // The base comes first so that the cap's lower edge, also at y 15, is painted over it.
            s.rect(4, 15, 16, 4, fill_ink(tyre, thin), 1.5);
            s.path("M6,15 Q6,6 12,6 Q18,6 18,15 Z", fill_url(lit(s, 6, 6, 18, 15, orange), thin));
            shine(s, 10, 9, 1.8, 1.2, 0.8);
            break;
        case 3:
            bumper(s, rgb(0x4a4458));
            break;
        default:
            s.circle(m, m, 7, fill_url(lit(s, 5, 5, 19, 19, steel), thin));
            s.path("M8,12 L16,12 M12,8 L12,16", line(rgb(0x68747c), 1.6));
            break;
    }
    return s.str();
}

std::string armoured_part(int frame) {
    svg s(z, z);
    const colour armour = rgb(0x2a2230), dark = rgb(0x1a1620);
    switch (frame % 5) {
        case 0:
            wheel(s, 10.5, rgb(0x5a5460));
            break;
        case 1:
            plate(s, rgb(0x4a3e56), orange);
            break;
        case 2:
            s.ellipse(m, 13, 9, 6, fill_url(lit(s, 3, 7, 21, 19, rgb(0x4a3e56)), thin));
            s.ellipse(m, 12, 5.5, 3.2, fill_ink(armour, 1));
            s.rect(10.5, 7.5, 3, 2, fill_ink(steel, 0.8), 0.8);
            break;
        case 3:
            pipe(s, rgb(0x5a5460), 20);
            break;
        default:
            for (int i = 0; i < 3; ++i) {
                // Each block moves 6.2 to the right, leaving 0.2 between bodies 6 wide, and 1.5
                // down: they start at 3, 9.2 and 15.4, and the last ends at 21.4.
                const double x = 3 + i * 6.2;
                s.rect(x, 8 + i * 1.5, 6, 8, fill_ink(dark.shade(1.6), 1), 1);
                s.rect(x + 1, 9 + i * 1.5, 4, 2, fill(rgb(0x6a6470)));
            }
            break;
    }
    return s.str();
}

std::string helicopter_part(int frame) {
    svg s(z, z);
    const colour body = rgb(0x5a3a7a);
    switch (frame % 5) {
        case 0:
            s.begin_group("rotate(-25,12,12)");
            s.rect(1, 10, 22, 4, fill_url(lit(s, 0, 10, 0, 14, rgb(0x3a4048)), thin), 2);
            s.rect(9.5, 9, 5, 6, fill_ink(rgb(0x68747c), 1), 1.5);
            s.end_group();
            break;
        case 1:
            // The same blade is drawn at 20 and 110 degrees to make a right-angled cross; the hub
            // follows so that it hides the crossing.
            for (int a : {0, 90}) {
                s.begin_group("rotate(" + std::to_string(a + 20) + ",12,12)");
                s.rect(3, 10.5, 18, 3, fill_ink(rgb(0x3a4048), 1), 1.5);
                s.end_group();
            }
            s.circle(m, m, 2.5, fill_ink(slime, 1));
            break;
        case 2:
            // The wide dark stroke lies under the narrower steel one on the same path, which
            // leaves (4 - 2.2) / 2 = 0.9 units of outline on each side.
            s.path("M3,16 L21,16 Q23,16 22,13", line(ink, 4));
            s.path("M3,16 L21,16 Q23,16 22,13", line(steel, 2.2));
            for (double x : {8.0, 16.0})
                s.path("M" + num(x) + ",16 L" + num(x + 2) + ",7", line(ink, 2.4));
            break;
        case 3:
            door(s, body, orange, slime, true);
            break;
        default:
            s.rect(4, 7, 14, 10, fill_url(lit(s, 4, 7, 18, 17, rgb(0x68747c)), thin), 2);
            for (double x : {7.0, 10.0, 13.0})
                s.path("M" + num(x) + ",9 L" + num(x) + ",15", line(ink, 1));
            s.circle(19.5, 12, 2.8, fill_ink(slime, 1));
            break;
    }
    return s.str();
}

}  // namespace

void add_wreck_parts(engine::image_bank& bank) {
    // The pieces of all four vehicles share one collision disc of radius 10, whatever their
    // outline. The largest wheel, radius 10.5, reaches slightly beyond it.
    const engine::shape mask = oval(2, 2, 22, 22);
    add_centred(bank, "spr_parts_car", 5, z, z, mask, car_part);
    add_centred(bank, "spr_parts_policecar", 5, z, z, mask, police_part);
    add_centred(bank, "spr_parts_armored", 5, z, z, mask, armoured_part);
    add_centred(bank, "spr_parts_helicopter", 5, z, z, mask, helicopter_part);
}

}  // namespace art::fx
