// Things the worm collects or is pointed at: gems, raw materials, the balloon, mystery boxes,
// the power-jump pad, the detector's marker and the electro bomb's landing mark.
#include <string>
#include <tuple>

#include "art/images/effects_draw.h"

namespace art::fx {

namespace {

// Worth 50, 150 and 300 points: green, blue, red.
constexpr colour gem_colours[3] = {rgb(0x3ad05a), rgb(0x3a8ae8), rgb(0xe8203a)};

std::string gem(int frame) {
    svg s(24, 24);
    // The remainder wraps larger frames round the three colours; a negative frame would index
    // before the array.
    const colour c = gem_colours[frame % 3];
    // The whole outline is filled with the plain colour first and the facets are laid over it. The
    // middle lower facet is not painted again, so it keeps that colour, while the left facets are
    // lighter and the right ones darker, as if lit from the left.
    s.polygon({{3, 9}, {8, 3.5}, {16, 3.5}, {21, 9}, {12, 21.5}}, fill(c));
    s.polygon({{8, 3.5}, {16, 3.5}, {14.5, 9}, {9.5, 9}}, fill(c.shade(1.35)));
    s.polygon({{3, 9}, {8, 3.5}, {9.5, 9}}, fill(c.shade(1.2)));
    s.polygon({{16, 3.5}, {21, 9}, {14.5, 9}}, fill(c.shade(0.85)));
    s.polygon({{3, 9}, {9.5, 9}, {12, 21.5}}, fill(c.shade(1.1)));
    s.polygon({{14.5, 9}, {21, 9}, {12, 21.5}}, fill(c.shade(0.68)));
    s.path("M3,9 L21,9 M9.5,9 L12,21.5 L14.5,9", with_opacity(line(ink, 0.8), 0.45));
    // The outline is stroked after the facets, which would otherwise cover its inner half.
    s.polygon({{3, 9}, {8, 3.5}, {16, 3.5}, {21, 9}, {12, 21.5}}, line(ink, thin));
    s.polygon({{9, 4.5}, {12, 4.5}, {10.5, 8}}, with_opacity(fill(highlight), 0.8));
    sparkle(s, 18, 4, 3.2);
    return s.str();
}

void ore(svg& s) {
    const std::string rock = "M3,16 L5,8 L11,4 L18,5 L22,11 L20,19 L11,21 Z";
    s.path(rock, fill_url(lit(s, 3, 4, 22, 21, rgb(0x8a7a6a)), thin));
    // Only the first entry names std::tuple, and the element type is deduced from it. Its numbers
    // need their decimal point: 9 in place of 9.0 would make that field an int for every speck.
    for (auto [x, y, r] :
         {std::tuple{9.0, 10.0, 2.4}, {15.5, 14.0, 2.0}, {14.0, 8.0, 1.3}, {8.5, 16.0, 1.4}}) {
        s.circle(x, y, r, fill_ink(gold, 0.8));
        s.circle(x - r * 0.3, y - r * 0.3, r * 0.35, fill(highlight));
    }
}

void wood(svg& s) {
    const colour bark = rgb(0x8a5a2e), ring = rgb(0xe8c080);
    // The bark is filled without an outline and only its two long edges are stroked next. The
    // short ends need none, since the ellipses drawn after them cover them: the left one spans 7.9
    // to 17.1 over an end of 8 to 17.
    s.path("M4,8 L17,6 L17,19 L4,17 Z", fill_url(lit(s, 4, 6, 17, 19, bark), 0));
    s.path("M4,8 L17,6 M17,19 L4,17", line(ink, thin));
    s.ellipse(4, 12.5, 2.6, 4.6, fill_ink(bark.shade(0.72), thin));
    s.ellipse(17, 12.5, 4.5, 6.6, fill_ink(ring, thin));
    s.ellipse(17, 12.5, 2.8, 4.2, line(bark.shade(1.2), 0.9));
    s.ellipse(17, 12.5, 1.1, 1.8, fill(bark));
    s.path("M7,10 L14,9 M8,14.5 L13,14", line(bark.shade(0.6), 0.9));
    s.path("M6,5 Q8,2 11,3 Q9,5 8,6", fill_ink(rgb(0x4cc34a), 1));
}

void crystal(svg& s) {
    const colour c = rgb(0xb06ae8);
    // Each entry is the foot's x, the height up to the shoulder, the width and the lean in
    // degrees. The upright middle shard is the tallest and comes last, so it stands in front of
    // the other two.
    for (auto [x, h, w, turn] :
         {std::tuple{7.0, 11.0, 5.0, -18.0}, {17.0, 10.0, 5.0, 16.0}, {12.0, 16.0, 6.0, 0.0}}) {
        // Turns the shard about its own foot at x, 20, so leaning does not shift it off the
        // ground.
        s.begin_group("rotate(" + num(turn) + "," + num(x) + ",20)");
        const points p{{x - w / 2, 20},
                       {x - w / 2, 20 - h},
                       {x, 20 - h - 3.5},
                       {x + w / 2, 20 - h},
                       {x + w / 2, 20}};
        s.polygon(p, fill_ink(c, thin));
        s.polygon({{x - w / 2, 20}, {x - w / 2, 20 - h}, {x, 20 - h - 3.5}, {x, 20}},
                  fill(c.shade(1.35)));
        // The lighter half was painted over the inner part of the left outline, so the outline is
        // stroked once more.
        s.polygon(p, line(ink, thin));
        s.end_group();
    }
    // The mound comes after the shards to hide their feet.
    s.ellipse(12, 20.5, 9, 2.2, fill_ink(rgb(0x7a6a5a), 1));
    sparkle(s, 15, 6, 2.6);
}

// The three helpers share this 24 x 24 canvas and place their shapes by its coordinates. Frame 0
// is ore, 1 is wood and 2 is crystal, repeating after that.
std::string material(int frame) {
    svg s(24, 24);
    switch (frame % 3) {
        case 0:
            ore(s);
            break;
        case 1:
            wood(s);
            break;
        default:
            crystal(s);
            break;
    }
    return s.str();
}

std::string balloon() {
    svg s(32, 56);
    const colour c = rgb(0xff4a6a);
    s.path("M16,36 C12,42 20,46 15,50 C11,53 17,54 16,56", line(ink, 1.2));
    s.polygon({{13.5, 37.5}, {16, 34}, {18.5, 37.5}}, fill_ink(c.shade(0.8), 1));
    // The body is drawn after the string and the knot and reaches down to 35, so it covers the
    // knot's tip at 34. It spans y 3 to 35, whose middle, 19, is the origin set in add_pickups.
    s.path("M16,35 C7,35 3,27 3,19 C3,10 9,3 16,3 C23,3 29,10 29,19 C29,27 25,35 16,35 Z",
           fill_url(lit(s, 4, 4, 28, 34, c), 2));
    shine(s, 10.5, 11, 3.2, 5.2, 0.7);
    shine(s, 22, 28, 1.4, 1, 0.35);
    return s.str();
}

// The question mark as strokes: ink under, white over.
void question(svg& s, double cx, double cy, double k) {
    // Maps a point of the glyph, given relative to its centre, to canvas text: scaled by k, then
    // moved to cx, cy. With k = 0.75, p(-3, -3) lies 2.25 left of and above the centre.
    auto p = [&](double x, double y) { return num(cx + x * k) + "," + num(cy + y * k); };
    const std::string d = "M" + p(-3, -3) + " Q" + p(-3, -7) + " " + p(0, -7) + " Q" + p(3.2, -7) +
                          " " + p(3.2, -4) + " Q" + p(3.2, -2) + " " + p(0, -0.8) + " L" +
                          p(0, 1.5);
    // Stroke widths scale with k as well: 2.31k of ink under 1.21k of white leaves a rim of 0.55k
    // on each side at any size.
    s.path(d, line(ink, 4.2 * k * 0.55));
    s.path(d, line(highlight, 2.2 * k * 0.55));
    s.circle(cx, cy + 4.6 * k, 1.6 * k * 0.55, fill_ink(highlight, 1));
}

// The box is laid out on a 28-unit grid and u scales a grid length to the real edge z; for z = 40,
// u(7) is 10. Outline widths such as thin are passed unscaled, so a bigger box keeps the same line
// weight.
std::string mystery_box(double z, colour box, colour ribbon) {
    svg s(z, z);
    const double k = z / 28;
    auto u = [k](double v) { return v * k; };
    // Bow on the lid.
    for (double sg : {-1.0, 1.0})
        s.path("M" + num(z / 2) + "," + num(u(7)) + " C" + num(z / 2 + sg * u(3)) + "," +
                   num(u(1)) + " " + num(z / 2 + sg * u(9)) + "," + num(u(1.5)) + " " +
                   num(z / 2 + sg * u(7)) + "," + num(u(6)) + " Z",
               fill_ink(ribbon, thin));
    s.rect(u(3), u(12), u(22), u(14), fill_url(lit(s, u(3), u(12), u(25), u(26), box), thin),
           u(1.5));
    // The lid goes over the body and overlaps it by one grid unit, from 12 to 13, so no gap opens
    // between them at any scale.
    s.rect(u(1.5), u(7), u(25), u(6),
           fill_url(lit(s, u(1.5), u(7), u(26.5), u(13), box.shade(1.1)), thin), u(1.5));
    // Starts at the lid's top and ends at the body's bottom, 7 + 19 = 26, so one strip crosses
    // both; it has to follow them.
    s.rect(z / 2 - u(2.2), u(7), u(4.4), u(19), fill_ink(ribbon, 1));
    s.rect(z / 2 - u(1.2), u(7.5), u(1), u(17), with_opacity(fill(highlight), 0.5));
    shine(s, u(6), u(9), u(2.5), u(0.9), 0.6);
    question(s, z / 2 - u(6.3), u(19.2), k * 0.75);
    question(s, z / 2 + u(6.3), u(19.2), k * 0.75);
    return s.str();
}

std::string power_jump() {
    svg s(48, 32);
    const colour metal = rgb(0xb8c4cc), pad = rgb(0xe8443a);
    s.rect(5, 25, 38, 5.5, fill_url(lit(s, 5, 25, 43, 30.5, rgb(0x68747c)), outline_width), 2);
    for (double x : {14.0, 34.0}) {
        // The zigzag starts on the base's top edge at 25 and ends at 12. The pad, drawn later,
        // reaches down to 13 and hides the upper end.
        const points coil{{x, 25}, {x - 5, 22}, {x + 5, 19.5}, {x - 5, 17}, {x + 5, 14.5}, {x, 12}};
        s.polyline(coil, line(ink, 4));
        s.polyline(coil, line(metal, 2.2));
    }
    s.rect(3, 5, 42, 8, fill_url(lit(s, 3, 5, 45, 13, pad), outline_width), 4);
    shine(s, 12, 7, 6, 1.2, 0.6);
    for (double x : {17.0, 24.0, 31.0})
        s.path("M" + num(x - 3) + ",11 L" + num(x) + ",7.5 L" + num(x + 3) + ",11",
               line(gold, 1.8));
    return s.str();
}

std::string detector() {
    svg s(40, 48);
    const colour c = rgb(0xffe040);
    // Each entry is a corner followed by the directions that lead inward from it. The second gives
    // 36,12 to 36,4 to 28,4, the top right bracket with arms of 8.
    for (auto [x, y, dx, dy] : {std::tuple{4.0, 4.0, 1.0, 1.0},
                                {36.0, 4.0, -1.0, 1.0},
                                {4.0, 36.0, 1.0, -1.0},
                                {36.0, 36.0, -1.0, -1.0}}) {
        const std::string d = "M" + num(x) + "," + num(y + dy * 8) + " L" + num(x) + "," + num(y) +
                              " L" + num(x + dx * 8) + "," + num(y);
        s.path(d, line(ink, 5));
        s.path(d, line(c, 2.6));
    }
    s.polygon({{14, 39}, {26, 39}, {20, 46.5}}, fill_ink(c, thin));
    return s.str();
}

std::string bomb3_target() {
    svg s(32, 32);
    const colour c = rgb(0x3ad8ff);
    s.circle(16, 16, 11, with_opacity(fill(c), 0.18));
    s.circle(16, 16, 11, line(ink, 4.4));
    s.circle(16, 16, 11, line(c, 2.2));
    // Four ticks, each 7 long. The ring has radius 11 about 16, so it passes through 5 and 27 on
    // each axis and every tick crosses it; they are drawn after the ring to lie on top.
    for (auto [x0, y0, x1, y1] : {std::tuple{16.0, 1.0, 16.0, 8.0},
                                  {16.0, 24.0, 16.0, 31.0},
                                  {1.0, 16.0, 8.0, 16.0},
                                  {24.0, 16.0, 31.0, 16.0}}) {
        const std::string d = "M" + num(x0) + "," + num(y0) + " L" + num(x1) + "," + num(y1);
        s.path(d, line(ink, 4));
        s.path(d, line(c, 2));
    }
    s.polygon({{17, 10.5}, {13, 16.5}, {16, 16.5}, {14.5, 21.5}, {19, 15}, {16, 15}},
              fill_ink(highlight, 1));
    return s.str();
}

}  // namespace

// Registers the pickups. add_centred takes no origin, so it serves the pictures whose reference
// point is their middle; the balloon and the detector need another one and fill in an
// engine::image by hand. Functions that draw a single picture are wrapped in a lambda that drops
// the frame number.
void add_pickups(engine::image_bank& bank) {
    add_centred(bank, "spr_gem", 3, 24, 24, oval(3, 3, 21, 21), gem);
    add_centred(bank, "spr_material", 3, 24, 24, oval(3, 3, 21, 21), material);
    engine::image b;
    b.name = "spr_ballon";
    b.width = 32;
    b.height = 56;
    b.origin_x = 16;
    b.origin_y = 19;  // the middle of the balloon, not of its string
    b.mask = oval(3, 3, 29, 35);
    b.svg = [](int) { return balloon(); };
    // The image is moved into the bank, so b must not be read after this.
    bank.add(std::move(b));
    add_centred(bank, "spr_mysterybox_small", 1, 28, 28, box(2, 4, 26, 26),
                [](int) { return mystery_box(28, rgb(0x8a4ae8), gold); });
    // The mask is the small box's scaled by 40/28 and rounded: 2, 4, 26, 26 becomes 3, 6, 37, 37.
    // A new size needs its mask worked out the same way.
    add_centred(bank, "spr_mysterybox_medium", 1, 40, 40, box(3, 6, 37, 37),
                [](int) { return mystery_box(40, rgb(0x2fa0e0), rgb(0xff5fd2)); });
    add_centred(bank, "spr_powerjump", 1, 48, 32, box(3, 5, 45, 31),
                [](int) { return power_jump(); });
    engine::image d;
    d.name = "spr_detector";
    d.width = 40;
    d.height = 48;
    d.origin_x = 20;
    // The brackets span 4 to 36 both ways, so their middle is 20, while half the image height
    // would be 24. The mask covers the same square and leaves the arrow out.
    d.origin_y = 20;  // the middle of the brackets; the arrow hangs below
    d.mask = box(4, 4, 36, 36);
    d.svg = [](int) { return detector(); };
    bank.add(std::move(d));
    add_centred(bank, "spr_bomb3_target", 1, 32, 32, oval(4, 4, 28, 28),
                [](int) { return bomb3_target(); });
}

}  // namespace art::fx
