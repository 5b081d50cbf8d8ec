// The sky behind everything: layer 0 the sky itself (800 x 600, opaque), layer 1 clouds or
// auroras (800 x 300), layer 2 the sun, moon or planets (800 x 400). Layers 0 and 1 repeat
// left to right; layer 2 holds one body and is best drawn once.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/images/world_draw.h"
#include "art/images/world_families.h"

namespace art::world {

namespace {

// Also the tiling period: it is passed to wrapped() and ridge_y(), and the cloud loops split it
// into equal cells (5 x 160 or 4 x 200), so a new width needs new cell sizes.
constexpr double W = 800;
constexpr double pi = 3.14159265358979;

// Each star takes four draws from the dice in a fixed order: x, y, radius, opacity. Adding or
// reordering a draw moves every star after it.
void stars(svg& s, double h, int count, unsigned seed, double opacity) {
    dice d(seed);
    for (int i = 0; i < count; ++i) {
        const double x = d.range(0, W), y = d.range(0, h), r = d.range(0.6, 1.8);
        s.circle(x, y, r, with_opacity(fill(highlight), opacity * d.range(0.5, 1)));
        // Only the largest stars, radius 1.5 to 1.8, get a cross of 4-unit arms. Its opacity comes
        // from the argument and not from the star's own draw.
        if (r > 1.5) {
            s.path(pen().move(x - 4, y).line(x + 4, y).move(x, y - 4).line(x, y + 4).str(),
                   with_opacity(line(highlight, 0.8), opacity * 0.6));
        }
    }
}

// Paints an opaque vertical gradient first and then the theme's extras over it. `theme` indexes
// the palettes unchecked, so it must lie in 0..theme_count - 1.
std::string sky(int theme) {
    const theme_palette& p = palettes[static_cast<std::size_t>(theme)];
    constexpr double h = 600;
    svg s(W, h);
    const colour horizon = theme == desert ? rgb(0xfff8e0) : p.sky_bottom;
    // The colour depends on y alone, so the left and right edges match. On 600 units the inner
    // stops fall at y 420 and 552, which leaves the horizon colour the last 48.
    s.rect(0, 0, W, h,
           paint(s.linear(0, 0, 0, h,
                          {{0, p.sky_top},
                           {0.7, p.sky_bottom.mix(p.sky_top, 0.25)},
                           {0.92, p.sky_bottom},
                           {1, horizon}})));
    switch (theme) {
        case alien:
            stars(s, 380, 90, 11, 0.9);
            // Entries are x, y, radius. The second glow spans 420 to 820, 20 past the right edge,
            // which is why it goes through wrapped(). The gradient is built inside the lambda
            // because it has to be centred on the same wx as its circle.
            for (const auto& moon : {std::array{200.0, 200.0, 160.0}, {620.0, 320.0, 200.0}}) {
                const double y = moon[1], r = moon[2];
                wrapped(moon[0], r, W, [&](double wx) {
                    s.circle(wx, y, r,
                             paint(s.radial(wx, y, r, {{0, rgb(0xff5fd2)}, {1, rgb(0xff5fd2)}},
                                            {0.22, 0})));
                });
            }
            break;
        case halloween:
            stars(s, 300, 60, 23, 0.8);
            break;
        case arctic:
            stars(s, 160, 20, 31, 0.35);
            break;
        default:
            break;
    }
    return s.str();
}

// A puffy cloud: every circle's outline first, then all fills, so only the outer edge shows.
void cloud(svg& s, double x, double y, double size, colour body, colour edge, double opacity) {
    // Centre x, centre y and radius, all in multiples of `size`. The puffs reach 1.36 sizes
    // sideways, 1.1 up and 0.65 down; callers choose their wrap margin and y range to suit.
    const std::array<std::array<double, 3>, 6> puffs = {{
        {-0.9, 0.1, 0.42},
        {-0.45, -0.25, 0.55},
        {0.1, -0.45, 0.65},
        {0.65, -0.15, 0.5},
        {1.0, 0.15, 0.36},
        {0.05, 0.15, 0.5},
    }};
    // The opacity sits on the group, so the cloud fades as one picture. Set on each circle
    // instead, the overlaps and the hidden outlines would show through.
    s.begin_group("", opacity);
    // Fill and stroke share the edge colour; the 5-wide stroke sticks out 2.5 beyond each radius,
    // and that rim is what the body fills leave visible.
    for (const auto& c : puffs)
        s.circle(x + c[0] * size, y + c[1] * size, c[2] * size, {edge.hex(), edge.hex(), 5, 1});
    for (const auto& c : puffs)
        s.circle(x + c[0] * size, y + c[1] * size, c[2] * size, fill(body));
    s.ellipse(x, y + size * 0.32, size * 1.05, size * 0.2, fill(body.shade(0.9)));
    // Only the three puffs centred above the middle catch light. The spot moves up and left by
    // about 0.39 of the puff's radius and is 0.45 wide in radius, so it stays inside its puff
    // (0.84).
    for (const auto& c : puffs)
        if (c[1] < 0)
            s.circle(x + c[0] * size - c[2] * size * 0.25, y + c[1] * size - c[2] * size * 0.3,
                     c[2] * size * 0.45, with_opacity(fill(highlight), 0.55));
    s.end_group();
}

// Three stacked strokes, each 6 lower, 1 thinner and shorter at both ends than the one before. The
// control point 10 above the ends lifts the middle by 5.
void cirrus(svg& s, double x, double y, double len, colour c) {
    for (int i = 0; i < 3; ++i) {
        pen p;
        p.move(x - len / 2 + i * 12, y + i * 6)
            .quad(x, y - 10 + i * 6, x + len / 2 - i * 8, y + i * 6);
        s.path(p, with_opacity(line(c, 5 - i), 0.55));
    }
}

// (x, y) is the dip between the wings, and the tips lie 14 * k to either side. The right half
// repeats the left with x mirrored, so change both together.
void bat_silhouette(svg& s, double x, double y, double k) {
    pen b;
    b.move(x, y)
        .quad(x - 6 * k, y - 6 * k, x - 14 * k, y - 3 * k)
        .quad(x - 10 * k, y, x - 10 * k, y + 3 * k);
    b.quad(x - 6 * k, y + 1 * k, x - 3 * k, y + 4 * k).quad(x, y + 1 * k, x + 3 * k, y + 4 * k);
    b.quad(x + 6 * k, y + 1 * k, x + 10 * k, y + 3 * k)
        .quad(x + 10 * k, y, x + 14 * k, y - 3 * k)
        .quad(x + 6 * k, y - 6 * k, x, y)
        .close();
    s.path(b, fill(rgb(0x1a1020)));
}

std::string clouds(int theme) {
    const theme_palette& p = palettes[static_cast<std::size_t>(theme)];
    constexpr double h = 300;
    svg s(W, h);
    // Every theme gets its own seed, so layouts differ between themes but do not depend on which
    // picture is drawn first.
    dice d(static_cast<unsigned>(theme) * 5 + 3);
    switch (theme) {
        case alien:
            // One cloud per 160-unit cell, shifted by up to 60, keeps them spread out. At the
            // largest k of 50 the outlined cloud reaches from y 2.5 to 275, inside the 300-high
            // canvas.
            for (int i = 0; i < 5; ++i) {
                const double x = i * 160 + d.range(0, 60), y = d.range(60, 240),
                             k = d.range(30, 50);
                // The margin of 1.6 * k covers the cloud's 1.36 * k reach plus 2.5 of outline: 80
                // against 70.5 at k = 50.
                wrapped(x, k * 1.6, W,
                        [&](double wx) { cloud(s, wx, y, k, rgb(0xc890f0), rgb(0x8a4fd0), 0.55); });
            }
            // The fourth number only picks the colour; it is a double because the array holds one
            // type. Both planets lie well clear of the sides, so they need no wrapping.
            for (auto [x, y, r, c] : {std::array{120.0, 60.0, 14.0, 0.0}, {520.0, 110.0, 9.0, 1.0}})
                s.circle(x, y, r,
                         fill_url(body_gradient(s, x - r, y - r, x + r, y + r,
                                                c > 0 ? rgb(0x3fe0b0) : rgb(0xffc93c)),
                                  bold));
            break;
        case halloween:
            for (int i = 0; i < 5; ++i) {
                const double x = i * 160 + d.range(0, 60), y = d.range(70, 250),
                             k = d.range(30, 46);
                wrapped(x, k * 1.6, W,
                        [&](double wx) { cloud(s, wx, y, k, rgb(0x5a3a6e), rgb(0x2b1740), 0.85); });
            }
            for (auto [x, y, k] :
                 {std::array{200.0, 40.0, 1.2}, {240.0, 64.0, 0.9}, {610.0, 30.0, 1.0}})
                bat_silhouette(s, x, y, k);
            break;
        case desert:
            // A streak of length 170 reaches 85 plus half its 5-wide stroke, 87.5 in all, just
            // within the wrap margin of 90.
            for (int i = 0; i < 4; ++i) {
                const double x = i * 200 + d.range(20, 100), y = d.range(40, 240);
                wrapped(x, 90, W, [&](double wx) { cirrus(s, wx, y, 170, rgb(0xffffff)); });
            }
            break;
        case arctic:
            // Aurora curtains: bright along a wavy top edge, fading downward in steps.
            for (int band = 0; band < 2; ++band) {
                const colour c = band == 0 ? rgb(0x5affb0) : rgb(0x7ad8ff);
                // The second curtain has other wave figures and starts 50 lower, so the two edges
                // do not run parallel.
                const std::vector<wave> edge = {{28, 2.0 + band, band * 1.0}, {12, 7, 0.5 + band}};
                const double top = 70 + band * 50;
                // Depth below the edge, then opacity. All four strips start at the same edge and
                // pile up: the top 8 units lie under every one, about 0.6 opaque together, while
                // below 55 only the 0.1 strip is left.
                constexpr std::array<std::array<double, 2>, 4> steps = {
                    {{90, 0.1}, {55, 0.14}, {25, 0.2}, {8, 0.35}}};
                for (const auto& st : steps) {
                    pen r;
                    for (double x = 0; x <= W + 0.01; x += 10) {
                        const double y = ridge_y(x, W, top, edge);
                        if (x == 0)
                            r.move(-2, y);
                        else
                            r.line(x, y);
                    }
                    // Walks back from right to left at the strip's depth, so that closing the path
                    // gives a band and not a crossed shape.
                    for (double x = W; x >= -0.01; x -= 10)
                        r.line(x, ridge_y(x, W, top, edge) + st[0]);
                    r.close();
                    s.path(r,
                           with_opacity(fill(band == 0 && st[1] > 0.3 ? c.shade(1.4) : c), st[1]));
                }
                // Faint upright rays, 70 long, hang from the same edge and end within the deepest
                // strip of 90.
                for (double x = 6; x < W; x += 23)
                    s.path(pen()
                               .move(x, ridge_y(x, W, top, edge))
                               .line(x, ridge_y(x, W, top, edge) + 70)
                               .str(),
                           with_opacity(line(c.shade(1.3), 2), 0.12));
            }
            break;
        default:
            for (int i = 0; i < 5; ++i) {
                const double x = i * 160 + d.range(0, 80), y = d.range(70, 250),
                             k = d.range(34, 58);
                wrapped(x, k * 1.6, W, [&](double wx) {
                    cloud(s, wx, y, k, highlight, p.sky_top.shade(0.75), 0.95);
                });
            }
            break;
    }
    return s.str();
}

// Nothing here is wrapped, so each body must keep clear of the sides by itself. Pieces are painted
// back to front: glow, disc, then details.
std::string sky_body(int theme) {
    constexpr double h = 400;
    svg s(W, h);
    const double cx = 560, cy = 150;
    switch (theme) {
        case alien: {
            s.circle(cx, cy, 80,
                     fill_url(body_gradient(s, cx - 80, cy - 80, cx + 80, cy + 80, rgb(0xff8ad8)),
                              heavy));
            for (int i = 0; i < 4; ++i)
                s.path(pen()
                           .move(cx - 78, cy - 30 + i * 18)
                           .quad(cx, cy - 44 + i * 18, cx + 78, cy - 30 + i * 18)
                           .str(),
                       with_opacity(line(rgb(0xb0308a), 6), 0.4));
            // The ring is drawn flat and tilted about the planet's centre. The group must close
            // before the two moons, or they would be turned with it.
            s.begin_group("rotate(-14 " + num(cx) + " " + num(cy) + ")");
            s.ellipse(cx, cy, 140, 26, {"none", rgb(0xffe8a0).hex(), 10, 0.85});
            s.end_group();
            s.circle(220, 90, 26,
                     fill_url(body_gradient(s, 194, 64, 246, 116, rgb(0x3fe0b0)), bold));
            s.circle(300, 200, 14,
                     fill_url(body_gradient(s, 286, 186, 314, 214, rgb(0xc8c0e8)), bold));
            break;
        }
        case halloween: {
            s.circle(
                cx, cy, 140,
                paint(s.radial(cx, cy, 140, {{0, rgb(0xfff4c0)}, {1, rgb(0xfff4c0)}}, {0.35, 0})));
            s.circle(cx, cy, 86,
                     fill_url(body_gradient(s, cx - 86, cy - 86, cx + 86, cy + 86, rgb(0xfff0b0)),
                              heavy));
            // Offsets from the moon's centre. The outermost crater reaches about 66 from it, well
            // inside the radius of 86.
            for (auto [dx, dy, r] : {std::array{-30.0, -20.0, 16.0},
                                     {24.0, 10.0, 22.0},
                                     {-10.0, 40.0, 11.0},
                                     {40.0, -40.0, 9.0}})
                s.circle(cx + dx, cy + dy, r, with_opacity(fill(rgb(0xd8c080)), 0.6));
            // These use canvas positions, not offsets from the moon, so they stay put if cx or cy
            // changes. The first one straddles the moon's left rim.
            for (auto [x, y, k] :
                 {std::array{470.0, 120.0, 1.6}, {610.0, 180.0, 1.2}, {650.0, 100.0, 0.9}})
                bat_silhouette(s, x, y, k);
            break;
        }
        case arctic: {
            // Stands 60 lower than the other bodies, so this case uses its own y throughout in
            // place of cy.
            const double y = 210;
            s.circle(
                cx, y, 130,
                paint(s.radial(cx, y, 130, {{0, rgb(0xffffff)}, {1, rgb(0xffffff)}}, {0.45, 0})));
            s.circle(cx, y, 90, {"none", rgb(0xffffff).hex(), 4, 0.4});
            s.circle(
                cx, y, 40,
                fill_url(body_gradient(s, cx - 40, y - 40, cx + 40, y + 40, rgb(0xfff8e0)), bold));
            // The two side spots sit at 90 from the sun, exactly on the ring drawn above; change
            // both distances together.
            for (double dx : {-90.0, 90.0})
                s.circle(cx + dx, y, 8, with_opacity(fill(rgb(0xfff0d0)), 0.7));
            break;
        }
        default: {
            // The sun; the desert one burns whiter and wider.
            const bool hot = theme == desert;
            const double r = hot ? 62 : 54;
            s.circle(cx, cy, r * 2.6,
                     paint(s.radial(cx, cy, r * 2.6, {{0, rgb(0xfff6c0)}, {1, rgb(0xfff6c0)}},
                                    {hot ? 0.7 : 0.5, 0})));
            // Twelve rays, 30 degrees apart. With r = 54 each starts 60 from the centre, about 14
            // wide, and comes to a point at 84.
            for (int i = 0; i < 12; ++i) {
                const double a = i * pi / 6;
                s.polygon({{cx + std::cos(a - 0.12) * (r + 6), cy + std::sin(a - 0.12) * (r + 6)},
                           {cx + std::cos(a) * (r + 30), cy + std::sin(a) * (r + 30)},
                           {cx + std::cos(a + 0.12) * (r + 6), cy + std::sin(a + 0.12) * (r + 6)}},
                          {hot ? "#fff4d0" : "#ffd84a", rgb(0xe0a020).hex(), 2, 0.9});
            }
            // The gradient's centre is moved up and left by 0.3 * r, which makes the disc look lit
            // from that side, matching the gloss.
            s.circle(
                cx, cy, r,
                fill_url(s.radial(cx - r * 0.3, cy - r * 0.3, r * 1.3,
                                  {{0, rgb(0xfffbe0)}, {1, hot ? rgb(0xffd870) : rgb(0xffb820)}}),
                         heavy));
            gloss(s, cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.14, 0.7);
            break;
        }
    }
    return s.str();
}

}  // namespace

// The sizes given here must match the canvases the drawers create: 600, 300 and 400 high. Beach
// gets no "background2", so whoever draws that layer has to allow for its absence. Each lambda
// copies t, which keeps its theme fixed after the loop moves on.
void add_sky_images(engine::image_bank& bank) {
    for (int t = 0; t < theme_count; ++t) {
        add_image(bank, owned_name("background0", t), 1, W, 600, 0, 0, box(0, 0, W, 600),
                  [t](int) { return sky(t); });
        add_image(bank, owned_name("background1", t), 1, W, 300, 0, 0, box(0, 0, W, 300),
                  [t](int) { return clouds(t); });
        if (t != beach)
            add_image(bank, owned_name("background2", t), 1, W, 400, 0, 0, box(0, 0, W, 400),
                      [t](int) { return sky_body(t); });
    }
}

}  // namespace art::world
