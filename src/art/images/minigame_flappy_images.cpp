#include "art/images/minigame_flappy_images.h"

#include <array>
#include <string>

#include "art/images/world_draw.h"
#include "art/palette.h"

namespace art {

namespace {

using namespace world;

const theme_palette& pal = palettes[0];
constexpr colour duct = rgb(0x8aa0b8);
constexpr colour hazard = rgb(0xffc93c);

// Pictures are drawn in the player's frame (w wide, h tall, up is up) and turned onto the
// screen, whose left edge is the player's top: screen (x, y) = (player y, w - player x).
std::string turned_open(double player_w) {
    return "matrix(0 -1 1 0 0 " + num(player_w) + ")";
}

// A town skyline under a sunny sky; the ground strip covers the bottom of it.
std::string flappy_back(int) {
    constexpr double pw = 480, ph = 800;  // the player's frame
    svg s(ph, pw);
    s.begin_group(turned_open(pw));
    s.rect(0, 0, pw, ph, paint(vertical_gradient(s, 0, ph, pal.sky_top, pal.sky_bottom)));
    s.circle(380, 120, 46, with_opacity(fill(highlight), 0.35));
    s.circle(380, 120, 34, fill_ink(rgb(0xfff0a0), 2));
    dice d(62);
    for (int i = 0; i < 6; ++i) {
        const double cx = d.range(20, pw - 20), cy = d.range(60, 420);
        for (int k = 0; k < 3; ++k)
            s.circle(cx + (k - 1) * 22, cy + (k == 1 ? -10 : 0), k == 1 ? 24 : 18,
                     fill(highlight.mix(pal.sky_bottom, 0.25)));
    }
    s.path(ridge(pw, 620, {{26, 2, 0.3}, {14, 5, 1.1}}, ph), fill_ink(pal.hill_far, 3));
    double x = 0;
    while (x < pw) {
        const double bw = d.range(40, 74), bh = d.range(80, 170);
        const colour c = pal.metal.mix(pal.hill_near, d.range(0, 0.5));
        shaded_rect(s, x, 740 - bh, bw, bh + 60, 3, c, 2);
        for (double wy = 740 - bh + 12; wy < 730; wy += 22)
            for (double wx = x + 8; wx < x + bw - 12; wx += 16)
                s.rect(wx, wy, 8, 11, fill(rgb(0xfff4b0).mix(c, 0.35)));
        x += bw + d.range(4, 18);
    }
    s.path(ridge(pw, 748, {{8, 3, 0.2}}, ph), fill_ink(pal.hill_near, 3));
    s.end_group();
    return s.str();
}

// The grass band the UFO must not touch, with the earth under it.
std::string flappy_ground(int) {
    constexpr double pw = 480, ph = 56;
    svg s(ph, pw);
    s.begin_group(turned_open(pw));
    s.rect(0, 8, pw, ph - 8, paint(vertical_gradient(s, 8, ph, pal.earth, pal.earth_dark)));
    s.rect(-4, 4, pw + 8, 14, fill_ink(pal.grass, 3));
    for (double x = 6; x < pw; x += 24)
        s.path("M" + num(x) + " 17L" + num(x + 8) + " 17L" + num(x + 4) + " 24Z",
               fill(pal.grass_dark));
    dice d(5);
    for (int i = 0; i < 14; ++i)
        s.ellipse(d.range(10, pw - 10), d.range(30, 50), d.range(3, 6), d.range(2, 4),
                  fill_ink(pal.stone, 1));
    s.end_group();
    return s.str();
}

// A flying saucer, facing right like every flyer; the worm pilots it under the dome.
std::string flappy_ufo(int frame) {
    svg s(52, 40);
    s.ellipse(26, 16, 12, 11, with_opacity(fill_ink(rgb(0xc8f4ff), 1.8), 0.85));
    shaded_ellipse(s, 27, 17, 6.5, 6, rgb(0xf0a0b4), 1.5);  // the worm
    s.circle(30, 15, 2.2, fill_ink(highlight, 0.8));
    s.circle(30.6, 15, 1, fill(ink));
    gloss(s, 21, 10, 4, 2.5);
    shaded_ellipse(s, 26, 26, 23, 8, pal.metal, 2);
    s.ellipse(26, 23.5, 17, 2.5, with_opacity(fill(highlight), 0.45));
    constexpr std::array<colour, 3> lights = {rgb(0xff5a5a), rgb(0xffe04a), rgb(0x7cff4f)};
    for (int k = 0; k < 4; ++k) {
        const colour c = lights[static_cast<std::size_t>((k + frame) % 3)];
        s.circle(12 + k * 9.5, 28, 2.4, fill_ink(c, 1));
    }
    s.path("M16 33L13 38M36 33L39 38", line(ink, 2));
    return s.str();
}

// One piece of pipe from the opening out: a riveted steel duct with a striped warning collar
// at the left end (x 0), running on to the right; the pipe draws it twice, mirrored for the
// other side.
std::string flappy_pipe(int) {
    constexpr double w = 800, h = 72;
    svg s(w, h);
    const std::string tube = s.linear(
        0, 8, 0, 64, {{0, duct.shade(0.7)}, {0.3, duct.shade(1.35)}, {1, duct.shade(0.6)}});
    s.rect(24, 8, w - 22, 56, fill_url(tube, 3));
    s.rect(26, 17, w - 26, 4, with_opacity(fill(highlight), 0.35));
    for (double x = 70; x < w; x += 90) {
        s.rect(x, 8, 10, 56, fill_ink(duct.shade(0.85), 1.5));
        for (double y : {16.0, 36.0, 56.0})
            s.circle(x + 5, y, 1.8, fill_ink(duct.shade(1.3), 0.8));
    }
    const std::string collar = s.linear(
        0, 0, 0, 72, {{0, hazard.shade(0.75)}, {0.3, hazard.shade(1.2)}, {1, hazard.shade(0.65)}});
    s.rect(1.5, 1.5, 30, 69, fill_url(collar, 3), 4);
    for (double y = -6; y < 72; y += 16)
        s.polygon({{3, y}, {30, y + 9}, {30, y + 16}, {3, y + 7}}, with_opacity(fill(ink), 0.75));
    s.rect(1.5, 1.5, 30, 69, line(ink, 3), 4);
    s.rect(6, 8, 20, 4, with_opacity(fill(highlight), 0.4), 2);
    return s.str();
}

// Things by the road that pass under the UFO: a bush, a tree, a fence post, a signpost.
std::string flappy_deko(int frame) {
    constexpr double pw = 64, ph = 64;
    svg s(ph, pw);
    s.begin_group(turned_open(pw));
    switch (frame % 4) {
        case 0:
            shaded_ellipse(s, 22, 50, 16, 13, pal.grass, 2);
            shaded_ellipse(s, 40, 48, 18, 15, pal.grass.shade(1.1), 2);
            gloss(s, 34, 40, 5, 3);
            break;
        case 1:
            s.rect(28, 34, 8, 30, fill_ink(pal.earth, 2));
            shaded_ellipse(s, 32, 24, 22, 20, pal.grass_dark.shade(1.2), 2);
            gloss(s, 24, 16, 6, 3.5);
            break;
        case 2:
            s.rect(8, 40, 48, 6, fill_ink(rgb(0xf4e6c8), 1.5), 2);
            for (double x : {12.0, 30.0, 48.0})
                s.path("M" + num(x) + " 64L" + num(x) + " 30L" + num(x + 4) + " 26L" + num(x + 8) +
                           " 30L" + num(x + 8) + " 64Z",
                       fill_ink(rgb(0xfff8ea), 1.5));
            break;
        default:
            s.rect(29, 26, 6, 38, fill_ink(pal.earth, 1.5));
            s.path("M10 12L50 12L58 22L50 32L10 32Z", fill_ink(pal.accent, 2));
            s.path("M18 22L44 22", line(highlight, 3));
            break;
    }
    s.end_group();
    return s.str();
}

}  // namespace

void add_flappy_images(engine::image_bank& bank) {
    add_image(bank, "spr_flappy_back", 1, 800, 480, 0, 0, box(0, 0, 800, 480), flappy_back);
    add_image(bank, "spr_flappy_ground", 1, 56, 480, 56, 240, box(0, 0, 56, 480), flappy_ground);
    add_image(bank, "spr_flappy_ufo", 3, 52, 40, 26, 22, oval(4, 6, 48, 36), flappy_ufo);
    add_image(bank, "spr_flappy_pipe", 1, 800, 72, 0, 36, box(0, 0, 800, 72), flappy_pipe);
    add_image(bank, "spr_flappy_deko", 4, 64, 64, 64, 32, box(0, 0, 64, 64), flappy_deko);
}

}  // namespace art
