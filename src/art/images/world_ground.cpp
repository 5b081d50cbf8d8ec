// The earth the worm digs through: the ground strip (800 x 500, opaque, its top edge the
// surface line, repeating left to right) and the stone strip along the room's bottom.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/images/world_draw.h"
#include "art/images/world_families.h"

namespace art::world {

namespace {

// strip_w is also the repeat distance passed to ridge and wrapped, so the drawing and the tiling
// stay in step.
constexpr double strip_w = 800, strip_h = 500;

constexpr colour bone = rgb(0xf4eddc);

struct surface_look {
    double depth;  // how far the surface band reaches down
    bool blades;   // grass tufts hanging over the earth
};

// The depth does more than size the band: grit and pebbles start a fixed distance below it, so a
// change here also moves the whole scatter of that theme.
surface_look surface_of(int theme) {
    if (theme == desert || theme == beach) return {14, false};
    if (theme == arctic) return {18, false};
    return {20, true};
}

void pebble(svg& s, double x, double y, double r, colour c, double turn) {
    s.begin_group("translate(" + num(x) + " " + num(y) + ") rotate(" + num(turn) + ")");
    // The gradient is made inside the turned group, so the light turns with the stone. Callers
    // keep the turn within 40 degrees either way, which leaves the bright side roughly at the top
    // left.
    s.ellipse(0, 0, r, r * 0.7, fill_url(body_gradient(s, -r, -r, r, r, c), 1.5));
    s.ellipse(-r * 0.35, -r * 0.3, r * 0.35, r * 0.18, with_opacity(fill(highlight), 0.45));
    s.end_group();
}

// Things buried in the earth, one kind of find per theme.
void find(svg& s, int theme, double x, double y, double k, dice& d) {
    // x, y is the middle or the foot of the find and k scales it. Random choices come from the
    // caller's dice, so two calls with equally seeded dice draw the same find.
    const theme_palette& p = palettes[static_cast<std::size_t>(theme)];
    switch (theme) {
        case alien: {
            // Glowing crystal nests with a fading vein.
            const colour c = d.next() < 0.5 ? glow_green : rgb(0xff5fd2);
            s.circle(x, y, 10 * k, with_opacity(fill(c), 0.18));
            for (int i = 0; i < 3; ++i) {
                // The three crystals lean by about -40, 0 and 40 degrees, each up to 8 off. The
                // middle one is 14 k tall and the outer ones 9 k, since i % 2 is 1 only for the
                // middle.
                const double t = -40 + i * 40 + d.range(-8, 8), h = (9 + i % 2 * 5) * k;
                // Turning about (x, y), the shared foot, makes the crystals fan out from a single
                // point.
                s.begin_group("rotate(" + num(t) + " " + num(x) + " " + num(y) + ")");
                s.polygon({{x - 2.5 * k, y}, {x, y - h}, {x + 2.5 * k, y}}, fill_ink(c, 1.2));
                s.end_group();
            }
            break;
        }
        case halloween:
            if (d.next() < 0.5) {
                s.path(pen().move(x - 8 * k, y).line(x + 8 * k, y - 3 * k).str(), line(ink, 5 * k));
                s.path(pen().move(x - 8 * k, y).line(x + 8 * k, y - 3 * k).str(),
                       line(bone, 3 * k));
                // Two knobs per end, one above and one below the shaft, drawn last to cover the
                // ends of the strokes.
                for (auto [bx, by] : {std::pair{x - 8 * k, y}, {x + 8 * k, y - 3 * k}}) {
                    s.circle(bx, by - 1.5 * k, 2 * k, fill_ink(bone, 1));
                    s.circle(bx, by + 1.5 * k, 2 * k, fill_ink(bone, 1));
                }
            } else {
                pen w;  // an earthworm, our little cousin
                w.move(x - 9 * k, y)
                    .quad(x - 4 * k, y - 5 * k, x, y)
                    .quad(x + 4 * k, y + 5 * k, x + 9 * k, y);
                s.path(w, line(ink, 4.6 * k));
                s.path(w, line(rgb(0xd88a8a), 2.8 * k));
            }
            break;
        case desert:
        case beach: {
            // Fossil shells.
            const colour c = theme == beach ? rgb(0xffd8c8) : rgb(0xe8d0a0);
            s.circle(
                x, y, 6 * k,
                fill_url(body_gradient(s, x - 6 * k, y - 6 * k, x + 6 * k, y + 6 * k, c), 1.4));
            pen sp;
            double a = 0, r = 5 * k;
            sp.move(x + r, y);
            // Eighteen steps of 0.6 radians make about 1.7 turns, and the radius falls from 5 k to
            // about 0.75 k, so the spiral stays inside the shell's circle of 6 k.
            for (int i = 0; i < 18; ++i) {
                a += 0.6;
                r *= 0.9;
                sp.line(x + std::cos(a) * r, y + std::sin(a) * r);
            }
            s.path(sp, line(c.shade(0.6), 1));
            break;
        }
        case arctic:
            s.polygon({{x - 9 * k, y + 4 * k},
                       {x - 5 * k, y - 6 * k},
                       {x + 6 * k, y - 7 * k},
                       {x + 10 * k, y + 2 * k},
                       {x + 2 * k, y + 7 * k}},
                      fill_url(body_gradient(s, x - 9 * k, y - 7 * k, x + 10 * k, y + 7 * k,
                                             rgb(0xcfeeff)),
                               1.5));
            s.path(pen().move(x - 4 * k, y + 2 * k).line(x + 1 * k, y - 5 * k).str(),
                   with_opacity(line(highlight, 1.4), 0.7));
            break;
        default: {
            // Roots and a lost bone now and then.
            if (d.next() < 0.3) {
                s.path(pen().move(x - 7 * k, y).line(x + 7 * k, y + 2 * k).str(),
                       line(ink, 4.6 * k));
                s.path(pen().move(x - 7 * k, y).line(x + 7 * k, y + 2 * k).str(),
                       line(bone, 2.8 * k));
            } else {
                // The usual find is a pebble a little larger than the plain ones, 7 k against 5.5
                // k. The turn is drawn from the dice only on this branch.
                pebble(s, x, y, 7 * k, p.stone, d.range(-30, 30));
            }
            break;
        }
    }
}

// Paints from back to front: base colour, strata, clay, grit, stones, then the surface band and
// its trimmings. Whatever lies near a side edge has to continue on the other side, which ridge
// does with whole cycles and wrapped with a second copy.
std::string ground_strip(int theme) {
    const theme_palette& p = palettes[static_cast<std::size_t>(theme)];
    const surface_look look = surface_of(theme);
    svg s(strip_w, strip_h);
    // The seed depends only on the theme, so a theme looks the same each time. All the scatter
    // below shares this one sequence: an added, removed or reordered draw changes everything that
    // follows it.
    dice d(static_cast<unsigned>(theme) + 7);
    s.rect(0, 0, strip_w, strip_h,
           {s.linear(0, 0, 0, strip_h, {{0, p.earth}, {0.45, p.earth_dark}, {1, p.earth_deep}}),
            "none", 0, 1});
    // Strata: each layer lies over the one above it with a wavy seam, darker with depth.
    for (int i = 0; i < 6; ++i) {
        // Layers start at 40, 122, 204, 286, 368 and 450, and the mix towards the deep colour
        // rises from 0.08 to 0.93.
        const double base = 40 + i * 82;
        const colour c = p.earth.mix(p.earth_deep, 0.08 + i * 0.17);
        // The cycle counts, 2 to 4, 5 and 13, must stay whole or the seams would not meet at the
        // tile edge. The phases vary with i so that the layers do not run parallel.
        const std::vector<wave> seam_line = {
            {7, 2.0 + i % 3, i * 1.3}, {3, 5, i * 0.7}, {1.5, 13, i * 2.1}};
        // Each layer is filled to below the strip's bottom and the next one covers its lower part,
        // so no gap can open between two wavy edges.
        s.path(ridge(strip_w, base, seam_line, strip_h + 2, 10),
               {s.linear(0, base - 10, 0, base + 90, {{0, c.shade(1.06)}, {1, c.shade(0.94)}}),
                "none", 0, 1});
        s.path(ridge(strip_w, base, seam_line, base + 3, 10),
               with_opacity(fill(c.shade(1.35)), 0.35));
    }
    // Pockets of clay.
    for (int i = 0; i < 10; ++i) {
        // All random values are drawn before wrapped is called, so both copies of a pocket match.
        // Separate declarators also fix the order of the draws, which the arguments of a single
        // call would not.
        const double x = d.range(0, strip_w), y = d.range(60, strip_h - 30), rx = d.range(20, 50);
        wrapped(x, rx, strip_w, [&](double wx) {
            s.ellipse(wx, y, rx, rx * 0.35, with_opacity(fill(p.earth_deep), 0.18));
        });
    }
    // Specks of grit everywhere.
    for (int i = 0; i < 260; ++i) {
        const double x = d.range(0, strip_w), y = d.range(look.depth + 6, strip_h - 4);
        // Grit has to stand out from its surroundings: above half depth, y = 250, it is lighter
        // than the earth, below that darker.
        const double depth = y / strip_h;
        s.circle(
            x, y, d.range(0.8, 2.2),
            with_opacity(fill(depth < 0.5 ? p.earth.shade(1.25) : p.earth_dark.shade(0.7)), 0.5));
    }
    // Pebbles and finds, scattered and wrapped across the edges.
    for (int i = 0; i < 70; ++i) {
        const double x = d.range(0, strip_w), y = d.range(look.depth + 20, strip_h - 16);
        // Stones shrink with depth: the random size is multiplied by almost 1.2 near the surface,
        // by 1 at y = 250 and by little more than 0.8 at the bottom.
        const double k = d.range(0.7, 1.6) * (0.8 + 0.4 * (1 - y / strip_h));
        const unsigned seed = static_cast<unsigned>(i * 31 + theme);
        // The half width of 14 k leaves room for the small companion pebble, which reaches 9 k +
        // 3.5 k = 12.5 k to the right.
        wrapped(x, 14 * k, strip_w, [&](double wx) {
            // Fresh dice with the same seed for each copy: a stone at x = 5 is drawn again at 805,
            // and shared dice would give the two halves different shapes at the seam.
            dice local(seed);
            if (i % 3 == 0) {
                find(s, theme, wx, y, k, local);
            } else {
                pebble(s, wx, y, 5.5 * k, y > 260 ? p.stone_dark : p.stone, local.range(-40, 40));
                if (i % 5 == 1) pebble(s, wx + 9 * k, y + 4 * k, 3.5 * k, p.stone.shade(0.9), 20);
            }
        });
    }
    // The surface band along the top edge.
    const colour top = p.grass;
    // With a bottom of -1 the ridge is filled upwards, so the wave forms the lower edge of the
    // band.
    s.path(ridge(strip_w, look.depth, {{2.5, 20, 0}, {1.5, 7, 1}}, -1, 5),
           fill_url(s.linear(0, 0, 0, look.depth + 4, {{0, top.shade(1.15)}, {1, p.grass_dark}})));
    if (look.blades) {
        for (int i = 0; i < 100; ++i) {
            // A hundred tufts 8 apart span exactly 800, so the spacing carries on across the tile
            // edge. Lengths run from 4 to 9, and the tips lean by up to 1 to either side.
            const double x = i * 8 + 3, h = 4 + (i * 7 % 6);
            s.polygon({{x - 3.5, look.depth - 1},
                       {x + (i % 3 - 1), look.depth + h},
                       {x + 3.5, look.depth - 1}},
                      {p.grass_dark.hex(), ink.hex(), 1.2, 1});
        }
        // The same ridge is filled again to hide the flat upper ends of the tufts, which start 1
        // unit above the band's depth. Its waves must match the first call or the edges would
        // part.
        s.path(ridge(strip_w, look.depth, {{2.5, 20, 0}, {1.5, 7, 1}}, -1, 5), fill(p.grass_dark));
        for (int i = 0; i < 60; ++i) {
            const double x = i * (strip_w / 60) + 6;
            s.path(pen().move(x, look.depth - 4).line(x + 2, 4 + (i % 3) * 2).str(),
                   with_opacity(line(p.grass.shade(1.3), 1.6), 0.8));
        }
        // Roots dangling from the turf.
        if (theme == basic || theme == halloween) {
            for (int i = 0; i < 9; ++i) {
                // The offset added to the spacing of 88 is at most 19. The last root starts at 760
                // and its side shoot ends at 772, so the roots stay clear of the edges and need no
                // wrapping.
                const double x = 40 + i * 88 + (i * 37 % 20);
                pen r;
                r.move(x, look.depth)
                    .quad(x + 6, look.depth + 14, x - 2, look.depth + 26 + i % 3 * 6);
                s.path(r, line(p.earth_deep, 2.4));
                s.path(pen()
                           .move(x + 3, look.depth + 10)
                           .quad(x + 10, look.depth + 16, x + 12, look.depth + 22)
                           .str(),
                       line(p.earth_deep, 1.4));
            }
        }
    }
    if (theme == arctic) {
        // Snow over a layer of blue ice.
        s.path(ridge(strip_w, look.depth + 10, {{3, 8, 0.5}, {2, 20, 0}}, look.depth - 2, 8),
               fill(rgb(0xa8d8f0)));
        // The snow goes on again after the ice, whose flat upper side starts at depth 16, inside
        // the snow band.
        s.path(ridge(strip_w, look.depth, {{2.5, 20, 0}, {1.5, 7, 1}}, -1, 5), fill(p.grass));
    }
    if (theme == beach) {
        // The strip lies between the flat line at depth 14 and a wave around 22, and its 10 whole
        // cycles let it tile.
        s.path(ridge(strip_w, look.depth + 8, {{2, 10, 0}}, look.depth, 8),
               fill(p.earth.shade(0.9)));
    }
    // A stroke 3 wide centred on 1.5 covers exactly the top 3 units and gives each theme a bright
    // rim.
    s.path(pen().move(0, 1.5).line(strip_w, 1.5).str(), line(p.grass.shade(1.3), 3));
    // A darker edge where the surface band meets the earth.
    s.path(pen().move(0, look.depth + 1).line(strip_w, look.depth + 1).str(),
           with_opacity(line(ink, 2), 0.25));
    return s.str();
}

// --- stone strip (400 x 120, tiled along the room's bottom edge) ------------------------

std::string stone_strip(int theme) {
    const theme_palette& p = palettes[static_cast<std::size_t>(theme)];
    // These must equal the 400 and 120 given at registration; w is also the repeat distance for
    // everything wrapped below.
    constexpr double w = 400, h = 120;
    svg s(w, h);
    colour rock = p.stone_dark.mix(p.earth_deep, 0.35);
    if (theme == arctic) rock = rgb(0x8ab8d8);
    dice d(static_cast<unsigned>(theme) * 13 + 5);
    s.path(ridge(w, 70, {{8, 3, 0.4}, {5, 7, 1.1}}, h + 2, 8),
           fill_url(s.linear(0, 40, 0, h, {{0, rock.shade(0.9)}, {1, rock.shade(0.5)}}), heavy));
    // Big boulders along the top of the band, wrapped at the edges.
    for (int i = 0; i < 9; ++i) {
        // Boulders sit about 44 apart with up to 8 of drift. The first can land at a negative x:
        // at -8 it is drawn there and again at 392.
        const double x = i * (w / 9) + d.range(-8, 8), y = d.range(62, 84), r = d.range(18, 28);
        const colour c = rock.shade(d.range(0.9, 1.15));
        wrapped(x, r, w, [&](double wx) {
            pen b;
            // The control points stay within r of the centre, so the box given to shaded_path
            // holds the whole boulder and r serves as its half width for wrapping.
            b.move(wx - r, y + r * 0.4).quad(wx - r, y - r * 0.7, wx - r * 0.2, y - r * 0.8);
            b.quad(wx + r * 0.8, y - r * 0.9, wx + r, y + r * 0.1)
                .quad(wx + r, y + r * 0.8, wx, y + r * 0.8);
            b.quad(wx - r, y + r * 0.9, wx - r, y + r * 0.4).close();
            shaded_path(s, b, wx - r, y - r, wx + r, y + r, c, heavy);
            gloss(s, wx - r * 0.45, y - r * 0.45, r * 0.3, r * 0.12, 0.35);
        });
        if (theme == alien && i % 3 == 0) {
            // Centred on x + 12 because the crystals grow right of the boulder's middle. They are
            // drawn straight after their boulder, so the next one can partly hide them.
            wrapped(x + 12, 10, w, [&](double wx) {
                s.polygon({{wx - 4, y - 8}, {wx, y - 26}, {wx + 4, y - 8}},
                          fill_ink(glow_green, 1.5));
                s.polygon({{wx + 4, y - 8}, {wx + 9, y - 20}, {wx + 10, y - 6}},
                          fill_ink(rgb(0xff5fd2), 1.5));
            });
        }
        if (theme == halloween && i % 4 == 1) {
            // The half width of 8 covers the radius of 7 and half of the 1.5 outline.
            wrapped(x, 8, w, [&](double wx) {
                s.circle(wx, y - 2, 7, fill_ink(bone, 1.5));
                s.circle(wx - 2.5, y - 3, 1.8, fill(ink));
                s.circle(wx + 2.5, y - 3, 1.8, fill(ink));
            });
        }
    }
    // Smaller stones in the gaps below.
    for (int i = 0; i < 14; ++i) {
        const double x = d.range(0, w), y = d.range(95, 115), r = d.range(7, 12);
        // The turn comes from i, between -30 and 29, and not from the dice, so the copies agree
        // and no draw is used up.
        wrapped(x, r, w,
                [&](double wx) { pebble(s, wx, y, r, rock.shade(0.8), (i * 37) % 60 - 30); });
    }
    return s.str();
}

}  // namespace

void add_ground_images(engine::image_bank& bank) {
    // A single frame, so the drawing function ignores its argument. The origin is the bottom left
    // corner.
    for (int t = 0; t < theme_count; ++t)
        add_image(bank, owned_name("bodensprite", t), 1, strip_w, strip_h, 0, strip_h,
                  box(0, 0, strip_w, strip_h), [t](int) { return ground_strip(t); });
    // Only these four themes register a stone strip. Its mask leaves out the top 40 units of the
    // picture.
    for (int t : {basic, alien, halloween, arctic})
        add_image(bank, owned_name("parallexstone", t), 1, 400, 120, 0, 120, box(0, 40, 400, 120),
                  [t](int) { return stone_strip(t); });
}

}  // namespace art::world
