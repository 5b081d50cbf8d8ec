#include "art/images/minigame_zozodoziri_images.h"

#include <string>

#include "art/images/world_draw.h"
#include "art/palette.h"

namespace art {

namespace {

using namespace world;

constexpr double tile = 160;
constexpr colour floor_base = rgb(0x2b2f7a), floor_deep = rgb(0x1b1d52);

// Four sunken flagstones per tile with studs where their corners meet, so the tiling shows no
// seam and the blocks stand out bright against it.
std::string zozodoziri_floor(int) {
    svg s(tile, tile);
    s.rect(0, 0, tile, tile, fill(floor_deep));
    constexpr double half = tile / 2, gap = 4;
    for (int i = 0; i < 4; ++i) {
        const double x = (i % 2) * half + gap, y = (i / 2) * half + gap;
        const double w = half - 2 * gap;
        const colour c = floor_base.shade(i == 1 || i == 2 ? 1.06 : 0.96);
        s.rect(x, y, w, w, paint(body_gradient(s, x, y, x + w, y + w, c)), 8);
        s.path("M" + num(x + 8) + " " + num(y + 2) + "H" + num(x + w - 8),
               with_opacity(line(highlight, 1.5), 0.12));
        s.path("M" + num(x + 4) + " " + num(y + w - 1) + "H" + num(x + w - 4),
               with_opacity(line(ink, 2), 0.35));
    }
    for (double cx : {0.0, half, tile})
        for (double cy : {0.0, half, tile}) {
            s.circle(cx, cy, 4.5, fill_ink(floor_base.shade(1.35), 1.2));
            s.circle(cx - 1.2, cy - 1.2, 1.4, with_opacity(fill(highlight), 0.6));
        }
    return s.str();
}

// A round pink blob with big eyes: small enough to slip between the blocks.
std::string zozodoziri_player(int) {
    svg s(28, 28);
    s.ellipse(14, 24.5, 9, 2.5, with_opacity(fill(ink), 0.3));
    shaded_ellipse(s, 14, 13.5, 11, 10.5, rgb(0xff6fa8), 1.8);
    gloss(s, 9, 8, 3.6, 2.2);
    for (double ex : {10.0, 18.0}) {
        s.ellipse(ex, 13, 3.2, 3.8, fill_ink(highlight, 1.2));
        s.circle(ex + 0.6, 13.8, 1.6, fill(ink));
    }
    s.path("M11 19Q14 21.5 17 19", line(ink, 1.4));
    return s.str();
}

constexpr std::array<colour, 6> block_colours = {
    rgb(0x3fd0c0), rgb(0x6bc43a), rgb(0xffc93c), rgb(0xff8a2a), rgb(0xe8443a), rgb(0x9a4fe0),
};

// The way a block looks as it slides: +1/-1 on x and y.
struct heading {
    double x, y;
};
constexpr std::array<heading, 4> side_heading = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
constexpr std::array<const char*, 4> side_names = {"top", "left", "bot", "right"};

// A chunky candy block with a bevel and a cross face glaring the way it slides. Bigger blocks
// get a crack or two, so size reads even at a glance.
std::string zozodoziri_block(int frame, int side) {
    const double e = zozodoziri_block_sizes[static_cast<std::size_t>(frame)];
    const colour c = block_colours[static_cast<std::size_t>(frame)];
    const heading hd = side_heading[static_cast<std::size_t>(side)];
    const double o = e > 40 ? bold : thin, corner = e * 0.18, bevel = e * 0.12;
    svg s(e, e);
    s.rect(o, o, e - 2 * o, e - 2 * o, fill_url(body_gradient(s, 0, 0, e, e, c), o), corner);
    s.rect(o + bevel, o + bevel, e - 2 * (o + bevel), e - 2 * (o + bevel),
           with_opacity(fill(c.shade(1.12)), 0.9), corner * 0.6);
    gloss(s, e * 0.3, e * 0.22, e * 0.14, e * 0.07, 0.55, -20);
    const double cx = e / 2 + hd.x * e * 0.08, cy = e / 2 + hd.y * e * 0.08;
    const double er = e * 0.11, sep = e * 0.17;
    for (double k : {-1.0, 1.0}) {
        const double ex = cx + k * sep, ey = cy - e * 0.03;
        s.circle(ex, ey, er, fill_ink(highlight, o * 0.6));
        s.circle(ex + hd.x * er * 0.45, ey + hd.y * er * 0.45, er * 0.5, fill(ink));
        // Brows low at the middle: cross.
        s.path("M" + num(ex - k * er * 1.3) + " " + num(ey - er * 1.1) + "L" + num(ex + k * er) +
                   " " + num(ey - er * 2.1),
               line(ink, o));
    }
    s.path("M" + num(cx - e * 0.12) + " " + num(cy + e * 0.2) + "Q" + num(cx) + " " +
               num(cy + e * 0.12) + " " + num(cx + e * 0.12) + " " + num(cy + e * 0.2),
           line(ink, o * 0.8));
    if (frame >= 3)
        seam(s,
             "M" + num(e * 0.78) + " " + num(o + 1) + "L" + num(e * 0.7) + " " + num(e * 0.2) +
                 "L" + num(e * 0.8) + " " + num(e * 0.3),
             o * 0.6);
    if (frame >= 5)
        seam(s,
             "M" + num(o + 1) + " " + num(e * 0.7) + "L" + num(e * 0.18) + " " + num(e * 0.74) +
                 "L" + num(e * 0.22) + " " + num(e * 0.86),
             o * 0.6);
    return s.str();
}

}  // namespace

void add_zozodoziri_images(engine::image_bank& bank) {
    add_image(bank, "spr_zozodoziri_floor", 1, tile, tile, 0, 0, box(0, 0, tile, tile),
              zozodoziri_floor);
    add_image(bank, "spr_zozodoziri_player", 1, 28, 28, 14, 14, oval(4, 4, 24, 23),
              zozodoziri_player);
    for (int side = 0; side < 4; ++side)
        for (int f = 0; f < static_cast<int>(zozodoziri_block_sizes.size()); ++f) {
            const double e = zozodoziri_block_sizes[static_cast<std::size_t>(f)];
            // Top blocks hang from their bottom edge, left ones from their right edge, so each
            // starts wholly outside the screen and is gone one full size past the far side.
            const double ox = side == 1 ? e : 0, oy = side == 0 ? e : 0;
            const double in = e * 0.06;
            add_image(bank,
                      std::string("spr_zozodoziri_block_") +
                          side_names[static_cast<std::size_t>(side)] + "_" + std::to_string(f),
                      1, e, e, ox, oy, box(in, in, e - in, e - in),
                      [f, side](int) { return zozodoziri_block(f, side); });
        }
}

}  // namespace art
