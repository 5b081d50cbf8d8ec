// Parallax layers of the desert (dunes, pyramids, adobe village), the beach (sea and islands,
// huts and palms) and the arctic (glaciers, igloos, snowy pines).
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/images/world_draw.h"
#include "art/images/world_scenery.h"

namespace art::world {

namespace {

using namespace scenery;

// These must agree with the sizes add_parallax_images registers, since the drawings returned from
// here are stored under those dimensions.
constexpr double W = 960, back_h = 260, front_h = 200;

constexpr colour ash = rgb(0x4a3a36);

// Applied to single colours, so each layer decides which parts darken; several below, such as the
// far dunes and the islands, keep their normal colour in ruins.
colour scorched(colour c, bool ruined) {
    return ruined ? c.mix(ash, 0.45) : c;
}

template <typename F>
void on_hill(double x, double half, F draw) {
    // Pieces near a tile edge are drawn again on the other side, so the callback has to place
    // everything by wx.
    wrapped(x, half, W, [&](double wx) { draw(wx); });
}

// Here y is the height of the flames themselves and smoke starts 20 above it, unlike ruin_marks,
// which lifts its flames 20 above the value passed. The same argument therefore burns lower here.
void fires(svg& s, double y, const std::vector<double>& xs) {
    for (double x : xs)
        on_hill(x, 30, [&](double wx) {
            smoke_column(s, wx, y - 20, 90, 0.45);
            flames(s, wx, y, 16);
        });
}

// --- desert -----------------------------------------------------------------------------

void pyramid(svg& s, double x, double y, double h, bool ruined) {
    const colour lit = rgb(0xf4d08a), dark = rgb(0xc8904a);
    // The half base equals h, so the sides rise at 45 degrees. The ruin is cut at 0.7 h, where
    // such a side is still 0.3 h from the middle; that is the inset, and it keeps the slopes
    // unchanged. For h = 120 the cut is 84 up and 36 to each side.
    const double top = ruined ? y - h * 0.7 : y - h;
    const double inset = ruined ? h * 0.3 : 0;
    // The two faces share the middle edge. In ruins that edge drops by 6 to make a broken notch;
    // otherwise the inset is 0, two points coincide and each face becomes a triangle.
    s.polygon({{x - h, y}, {x - inset, top}, {x, top + (ruined ? 6 : 0)}, {x, y}},
              {lit.hex(), ink.mix(lit, 0.45).hex(), heavy, 1});
    s.polygon({{x, y}, {x, top + (ruined ? 6 : 0)}, {x + inset, top}, {x + h, y}},
              {dark.hex(), ink.mix(dark, 0.45).hex(), heavy, 1});
    // Courses at a quarter, half and three quarters of the height, each as wide as the pyramid is
    // there. In ruins the one at 0.75 lies above the cut at 0.7 and is skipped.
    for (double f : {0.25, 0.5, 0.75}) {
        const double yy = y - h * f;
        if (yy < top) continue;
        seam(s, pen().move(x - h * (1 - f), yy).line(x + h * (1 - f), yy).str(), 1, 0.3);
    }
    if (ruined) {
        for (double dx : {-0.8, 0.55})
            s.rect(x + h * dx, y - 10, 12, 8, fill_ink(lit.shade(0.9), 1.5), 1);
    }
}

std::string desert_back(bool ruined) {
    const theme_palette& p = palettes[desert];
    svg s(W, back_h);
    const std::vector<wave> far = {{14, 1, 0.4}, {8, 3, 1.7}};
    hills(s, W, 200, back_h + 2, far, p.hill_far.mix(p.sky_bottom, 0.3));
    // The pyramids stand 30 below the far ridge and are painted before the nearer dunes, which can
    // then cover their feet. The widest spans 180 to 420, so none needs wrapping.
    for (auto [x, h] : {std::pair{300.0, 120.0}, {430.0, 86.0}, {520.0, 60.0}})
        pyramid(s, x, ridge_y(x, W, 200, far) + 30, h, ruined);
    hills(s, W, 232, back_h + 2, {{9, 2, 2.5}, {5, 5, 0.9}}, scorched(p.hill_far, ruined));
    if (ruined) fires(s, back_h - 20, {300, 430, 800});
    return s.str();
}

void adobe(svg& s, double x, double y, double w, double h, bool ruined) {
    const colour wall = scorched(rgb(0xe0a870), ruined);
    const double l = x - w / 2;
    // The ruin is handed to house with the wall colour already scorched, so none of the adobe
    // details below are drawn for it.
    if (ruined) {
        house(s, x, y, w, h, wall, wall.shade(0.8), true);
        return;
    }
    s.path(pen()
               .move(l, y)
               .line(l, y - h)
               .quad(l + w * 0.5, y - h - 4, l + w, y - h)
               .line(l + w, y)
               .close()
               .str(),
           fill_url(body_gradient(s, l, y - h, l + w, y, wall), bold));
    // Beam ends, centred at fractions of the width and straddling the top of the wall. With w = 56
    // the first centre is 11.2 from the left edge.
    for (double f : {0.2, 0.45, 0.7, 0.9})
        s.rect(l + w * f - 2, y - h - 2, 4, 4, fill_ink(rgb(0x8a5a30), 1), 0.5);
    s.rect(l + w * 0.15, y - h * 0.7, w * 0.18, h * 0.25, fill_ink(rgb(0x4a2e1a), 1.2), 3);
    s.path(pen()
               .move(l + w * 0.55, y)
               .line(l + w * 0.55, y - h * 0.45)
               .quad(l + w * 0.68, y - h * 0.6, l + w * 0.8, y - h * 0.45)
               .line(l + w * 0.8, y)
               .close()
               .str(),
           fill_ink(rgb(0x4a2e1a), 1.2));
}

void cactus(svg& s, double x, double y, double h) {
    const colour c = rgb(0x4a9a4a);
    // Each arm leaves the trunk at 0.45 h, runs out by 0.25 h and turns up, to 0.55 h on the left
    // and 0.7 h on the right.
    for (auto [dx, up] : {std::pair{-1.0, 0.55}, {1.0, 0.7}}) {
        pen a;
        a.move(x, y - h * 0.45)
            .line(x + dx * h * 0.25, y - h * 0.45)
            .line(x + dx * h * 0.25, y - h * up);
        // The arm is stroked twice, wide in ink and then narrower in green, which leaves an
        // outline of 1.5 on each side. For h = 40 the strokes are 8.6 and 5.6 wide.
        s.path(a, line(ink, h * 0.14 + 3));
        s.path(a, line(c, h * 0.14));
    }
    // Painted after the arms to hide where they start. The corner radius equals half the width,
    // which rounds the top.
    s.rect(x - h * 0.1, y - h, h * 0.2, h,
           fill_url(body_gradient(s, x - h * 0.1, y - h, x + h * 0.1, y, c), bold), h * 0.1);
}

std::string desert_front(bool ruined) {
    const theme_palette& p = palettes[desert];
    svg s(W, front_h);
    const std::vector<wave> hl = {{16, 2, 0.9}, {9, 3, 2.2}, {4, 8, 0.3}};
    hills(s, W, 140, front_h + 2, hl, scorched(p.hill_near, ruined));
    auto ground_at = [&](double x) { return ridge_y(x, W, 140, hl) + 4; };
    // Each house is a centre, a width and a height. Adding 6 to half the width leaves room at the
    // sides for outlines and ruin edges when wrapping.
    for (auto [x, w, h] : {std::array{280.0, 56.0, 36.0}, {340.0, 44.0, 50.0}, {700.0, 60.0, 40.0}})
        on_hill(x, w / 2 + 6,
                [&, w = w, h = h](double wx) { adobe(s, wx, ground_at(wx), w, h, ruined); });
    for (double x : {120.0, 170.0, 560.0, 880.0})
        on_hill(x, 24, [&](double wx) { palm(s, wx, ground_at(wx), 56, ruined); });
    for (double x : {460.0, 800.0})
        on_hill(x, 12, [&](double wx) { cactus(s, wx, ground_at(wx), 40); });
    if (ruined) fires(s, front_h - 40, {150, 320, 700});
    return s.str();
}

// --- beach ------------------------------------------------------------------------------

void lighthouse(svg& s, double x, double y, bool ruined) {
    s.path(pen()
               .move(x - 30, y)
               .quad(x - 24, y - 16, x, y - 18)
               .quad(x + 26, y - 16, x + 32, y)
               .close()
               .str(),
           fill_ink(rgb(0x8a8278), heavy));
    // The ruined tower loses 30 of its height. Its foot stays at y - 14, sunk into the rock
    // painted before it.
    const double top = ruined ? y - 50 : y - 80;
    s.path(
        pen()
            .move(x - 11, y - 14)
            .line(x - 6, top)
            .line(x + 6, top)
            .line(x + 11, y - 14)
            .close()
            .str(),
        fill_url(body_gradient(s, x - 11, top, x + 11, y, scorched(rgb(0xf4f6fa), ruined)), bold));
    // Bands sit at fractions of the tower's height, so they still fit the shorter ruin. They
    // narrow with the tower: 17.6 wide at 0.3 and 14.8 at 0.65, slightly less than the wall, so
    // the side outlines stay visible.
    for (double f : {0.3, 0.65}) {
        const double yy = y - 14 - (y - 14 - top) * f;
        s.rect(x - 10 + f * 4, yy - 5, 20 - f * 8, 8, fill(scorched(rgb(0xe8443a), ruined)));
    }
    // Fire takes the place of the lamp room and roof, which the return skips.
    if (ruined) {
        flames(s, x, top + 4, 18);
        smoke_column(s, x, top - 16, 80, 0.5);
        return;
    }
    s.rect(x - 8, top - 12, 16, 12, fill_ink(rgb(0xfff2b0), bold), 2);
    s.polygon({{x - 10, top - 12}, {x, top - 24}, {x + 10, top - 12}},
              fill_ink(rgb(0xe8443a), bold));
}

// Here w is half the width: the island on the left, with w = 60, is 120 across and about 25 high
// in the middle.
void island(svg& s, double x, double y, double w) {
    s.path(pen()
               .move(x - w, y)
               .quad(x - w * 0.5, y - w * 0.45, x, y - w * 0.42)
               .quad(x + w * 0.5, y - w * 0.45, x + w, y)
               .close()
               .str(),
           fill_url(body_gradient(s, x - w, y - w * 0.45, x + w, y, rgb(0xe8d090)), heavy));
    s.path(
        pen().move(x - w * 0.6, y - w * 0.18).quad(x, y - w * 0.55, x + w * 0.6, y - w * 0.2).str(),
        line(rgb(0x4cb83a), 4));
}

std::string beach_back(bool ruined) {
    const theme_palette& p = palettes[beach];
    svg s(W, back_h);
    const double horizon = 176;
    // Islands, palms and lighthouse are painted before the sea because their bases reach a few
    // units below the horizon, and the water then cuts them off in a level line.
    island(s, 170, horizon + 2, 60);
    palm(s, 160, horizon - 22, 40, false);
    palm(s, 190, horizon - 20, 34, false);
    island(s, 700, horizon + 2, 40);
    lighthouse(s, 540, horizon + 4, ruined);
    // The rectangle sticks out 2 units at the left, right and bottom, which keeps its outline from
    // drawing a vertical line at each tile joint.
    s.rect(-2, horizon, W + 4, back_h - horizon + 2,
           {s.linear(0, horizon, 0, back_h, {{0, p.hill_far}, {1, p.hill_near}}),
            ink.mix(p.hill_far, 0.45).hex(), heavy, 1});
    for (int i = 0; i < 24; ++i) {
        // Scatters the ripples in a fixed pattern, the same on each run. For i = 11, x is 1067 -
        // 960 = 107 and y is 176 + 12 + 13 = 201; y never goes beyond 247.
        const double x = std::fmod(i * 97.0, W), y = horizon + 12 + (i * 23 % 60);
        // Ripples at i = 0 and i = 10, with x = 0 and x = 10, reach over the left edge and rely on
        // this to continue at the right.
        wrapped(x, 14, W, [&](double wx) {
            s.path(pen()
                       .move(wx - 12, y)
                       .quad(wx - 6, y - 3, wx, y)
                       .quad(wx + 6, y - 3, wx + 12, y)
                       .str(),
                   with_opacity(line(highlight, 1.6), 0.55));
        });
    }
    // A sailboat on the swell, or what is left of a ship.
    const double bx = 820, by = horizon + 26;
    // The boat lies over the ripples and, at 820, clear of the tile edge. Smoke starts 20 above
    // the flames, the same spacing as in fires.
    if (ruined) {
        s.path(pen()
                   .move(bx - 30, by)
                   .line(bx - 20, by - 14)
                   .line(bx + 10, by - 8)
                   .line(bx + 24, by + 2)
                   .close()
                   .str(),
               fill_ink(ash, bold));
        flames(s, bx - 6, by - 8, 14);
        smoke_column(s, bx - 6, by - 28, 90, 0.5);
    } else {
        s.path(pen()
                   .move(bx - 26, by - 10)
                   .line(bx + 26, by - 10)
                   .quad(bx + 20, by, bx - 18, by)
                   .close()
                   .str(),
               fill_ink(rgb(0xe8443a), bold));
        s.path(pen().move(bx, by - 10).line(bx, by - 60).str(), line(ink, 2.4));
        s.polygon({{bx + 2, by - 58}, {bx + 26, by - 14}, {bx + 2, by - 14}},
                  fill_ink(rgb(0xf4f6fa), bold));
        s.polygon({{bx - 2, by - 50}, {bx - 20, by - 14}, {bx - 2, by - 14}},
                  fill_ink(rgb(0xfff2b0), bold));
    }
    return s.str();
}

void beach_hut(svg& s, double x, double y) {
    s.rect(x - 18, y - 30, 36, 30, fill_ink(rgb(0xf4f6fa), bold));
    for (double dx : {-14.0, -2.0, 10.0})
        s.rect(x + dx, y - 30, 6, 30, fill(rgb(0xff6f61)));
    // The stripes run the full height of the wall and cover part of its outline, so the outline is
    // drawn again on top.
    s.rect(x - 18, y - 30, 36, 30, line(ink, bold));
    s.polygon({{x - 24, y - 30}, {x, y - 46}, {x + 24, y - 30}}, fill_ink(rgb(0x2fd0a0), bold));
    s.rect(x - 5, y - 18, 10, 18, fill_ink(rgb(0x8a6a3a), 1.5), 1);
}

void lifeguard_tower(svg& s, double x, double y) {
    // The frame is drawn twice, in ink and then thinner in white, leaving an outline of 1 on each
    // side; both paths must stay identical. The brace at half height reaches 11, midway between
    // the legs' 14 at the ground and 8 at the top.
    s.path(pen()
               .move(x - 14, y)
               .line(x - 8, y - 40)
               .move(x + 14, y)
               .line(x + 8, y - 40)
               .move(x - 11, y - 20)
               .line(x + 11, y - 20)
               .str(),
           line(ink, 4));
    s.path(pen()
               .move(x - 14, y)
               .line(x - 8, y - 40)
               .move(x + 14, y)
               .line(x + 8, y - 40)
               .move(x - 11, y - 20)
               .line(x + 11, y - 20)
               .str(),
           line(rgb(0xf4f6fa), 2));
    s.rect(x - 16, y - 60, 32, 20, fill_ink(rgb(0xe8443a), bold), 2);
    s.rect(x - 10, y - 56, 20, 8, fill_ink(rgb(0x9fdcf4), 1.2), 1);
    s.polygon({{x - 20, y - 60}, {x, y - 72}, {x + 20, y - 60}}, fill_ink(rgb(0xffc93c), bold));
}

// The flag is ignored: the shore looks the same either way, and the palms are given false.
std::string beach_front(bool) {
    const theme_palette& p = palettes[beach];
    svg s(W, front_h);
    const std::vector<wave> hl = {{12, 2, 0.2}, {7, 5, 1.9}};
    hills(s, W, 150, front_h + 2, hl, p.grass.shade(0.95));
    auto ground_at = [&](double x) { return ridge_y(x, W, 150, hl) + 4; };
    // Tufts stand at 20, 80 and so on up to 920, painted before the huts and the tower so that
    // those stand in front.
    for (double x = 20; x < W; x += 60) {
        on_hill(x, 8, [&](double wx) {
            const double gy = ground_at(wx);
            s.path(pen()
                       .move(wx - 5, gy)
                       .line(wx - 7, gy - 10)
                       .move(wx, gy)
                       .line(wx, gy - 13)
                       .move(wx + 5, gy)
                       .line(wx + 8, gy - 9)
                       .str(),
                   line(rgb(0x8ab84a), 2));
        });
    }
    on_hill(300, 24, [&](double wx) { beach_hut(s, wx, ground_at(wx)); });
    on_hill(360, 24, [&](double wx) { beach_hut(s, wx, ground_at(wx)); });
    on_hill(700, 22, [&](double wx) { lifeguard_tower(s, wx, ground_at(wx)); });
    for (double x : {90.0, 150.0, 520.0, 880.0})
        on_hill(x, 24, [&](double wx) { palm(s, wx, ground_at(wx), 60, false); });
    return s.str();
}

// --- arctic -----------------------------------------------------------------------------

void igloo(svg& s, double x, double y, double r) {
    // The dome is 2 r wide and 1.2 r high, so r = 30 gives 60 by 36.
    s.path(pen()
               .move(x - r, y)
               .quad(x - r, y - r * 1.2, x, y - r * 1.2)
               .quad(x + r, y - r * 1.2, x + r, y)
               .close()
               .str(),
           fill_url(body_gradient(s, x - r, y - r * 1.2, x + r, y, snow), bold));
    // The rows of blocks shorten with height to stay inside the dome: for r = 30 the half widths
    // are 26.4 and 22.8.
    for (double f : {0.3, 0.6})
        seam(s,
             pen()
                 .move(x - r * (1 - f * 0.4), y - r * f)
                 .quad(x, y - r * (f + 0.06), x + r * (1 - f * 0.4), y - r * f)
                 .str(),
             1, 0.4);
    seam(s,
         pen()
             .move(x - r * 0.3, y - r * 0.6)
             .line(x - r * 0.3, y - r * 0.3)
             .move(x + r * 0.35, y - r * 0.3)
             .line(x + r * 0.35, y - r * 0.05)
             .str(),
         1, 0.4);
    // The entrance is painted over the seams and reaches 1.05 r, slightly past the dome, so the
    // half width given to on_hill must exceed r: 34 for r = 30, where it reaches 31.5.
    s.path(pen()
               .move(x + r * 0.4, y)
               .line(x + r * 0.4, y - r * 0.35)
               .quad(x + r * 0.7, y - r * 0.6, x + r * 1.05, y - r * 0.35)
               .line(x + r * 1.05, y)
               .close()
               .str(),
           fill_ink(snow.shade(0.92), 1.5));
    s.path(pen()
               .move(x + r * 0.55, y)
               .line(x + r * 0.55, y - r * 0.2)
               .quad(x + r * 0.72, y - r * 0.38, x + r * 0.9, y - r * 0.2)
               .line(x + r * 0.9, y)
               .close()
               .str(),
           fill(rgb(0x2a3a58)));
}

std::string arctic_back(bool) {
    // The palette is chosen by number here, so a change in the order of the palettes would give
    // the arctic another theme's colours.
    const theme_palette& p = palettes[5];
    svg s(W, back_h);
    mountains(s, W, 250, back_h + 2,
              {{100, 170, 120}, {250, 220, 140}, {430, 150, 110}, {600, 230, 150}, {800, 180, 130}},
              rgb(0x9ac4e8), heavy, snow);
    hills(s, W, 226, back_h + 2, {{8, 3, 0.7}, {5, 6, 2}}, p.hill_near.shade(1.1));
    return s.str();
}

std::string arctic_front(bool) {
    const theme_palette& p = palettes[5];
    svg s(W, front_h);
    const std::vector<wave> hl = {{15, 1, 2.4}, {8, 4, 0.6}};
    hills(s, W, 142, front_h + 2, hl, p.grass.mix(p.hill_near, 0.45));
    auto ground_at = [&](double x) { return ridge_y(x, W, 142, hl) + 4; };
    on_hill(320, 34, [&](double wx) { igloo(s, wx, ground_at(wx), 30); });
    on_hill(650, 30, [&](double wx) { igloo(s, wx, ground_at(wx), 24); });
    for (double x : {80.0, 130.0, 470.0, 520.0, 800.0, 860.0})
        on_hill(x, 18, [&](double wx) {
            // Heights vary with x: 80 gives 50 + 3 = 53 and 130 gives 50 + 9 = 59. Using x instead
            // of wx keeps wrapped copies equal.
            pine(s, wx, ground_at(wx), 50 + std::fmod(x, 11), rgb(0x2e7a4a), true);
        });
    // A flag on a pole by the igloo.
    on_hill(380, 12, [&](double wx) {
        const double gy = ground_at(wx);
        s.path(pen().move(wx, gy).line(wx, gy - 50).str(), line(ink, 3));
        s.path(pen()
                   .move(wx + 1, gy - 50)
                   .quad(wx + 14, gy - 54, wx + 24, gy - 46)
                   .line(wx + 24, gy - 36)
                   .quad(wx + 12, gy - 42, wx + 1, gy - 38)
                   .close()
                   .str(),
               fill_ink(rgb(0xff5a5a), 1.5));
    });
    return s.str();
}

}  // namespace

// Whatever is neither desert nor beach is drawn as arctic, so an unexpected number still returns a
// picture. The ruined flag changes both desert layers and the beach back; the other layers ignore
// it.
std::string far_lands_layer(int theme, bool front, bool ruined) {
    if (theme == desert) return front ? desert_front(ruined) : desert_back(ruined);
    if (theme == beach) return front ? beach_front(ruined) : beach_back(ruined);
    return front ? arctic_front(ruined) : arctic_back(ruined);
}

}  // namespace art::world
