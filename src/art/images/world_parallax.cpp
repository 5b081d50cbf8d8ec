// The landscape behind the field: a far layer (960 x 260) and a near layer (960 x 200) per
// theme, both standing on the surface line and repeating left to right; ruined versions for
// the Destruction gadget where a theme has them.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/images/world_draw.h"
#include "art/images/world_families.h"
#include "art/images/world_scenery.h"

namespace art::world {

namespace {

using namespace scenery;

// The width doubles as the repeat period: the same W goes to hills, ridge_y and wrapped, so the
// hill lines and the pieces standing on them repeat together. The x positions below are plain
// numbers inside 0 to 960 and don't follow a change of W.
constexpr double W = 960, back_h = 260, front_h = 200;

constexpr colour ash = rgb(0x4a3a36);
constexpr colour pink = rgb(0xff5fd2);
constexpr colour lamp = rgb(0xffc85a);

// Returns the colour untouched when nothing is ruined, so one drawing routine can serve both
// versions of a layer by passing its flag through.
colour scorched(colour c, bool ruined) {
    return ruined ? c.mix(ash, 0.45) : c;
}

// Stand a piece on a hill line, drawing it again across the tile edge when needed.
template <typename F>
void on_hill(double x, double half, F draw) {
    // The callback gets wx, which is x or x moved by one tile, and must place everything from wx.
    // Because the hill waves have whole cycle counts, ridge_y gives the same height at both
    // places. `half` has to cover half the drawn width, or the part beyond the tile edge gets no
    // second copy.
    wrapped(x, half, W, [&](double wx) { draw(wx); });
}

// Here h is a baseline chosen by the caller, not the picture height. basic_back passes 260 - 20 =
// 240, which puts the smoke at 200 and the flames at 220. Marks in one call share these heights
// and don't follow the hills, and the flames come second so that they lie over the smoke.
void ruin_marks(svg& s, double h, const std::vector<double>& xs) {
    for (double x : xs) {
        on_hill(x, 30, [&](double wx) {
            smoke_column(s, wx, h - 40, 90, 0.45);
            flames(s, wx, h - 20, 16);
        });
    }
}

// --- basic ------------------------------------------------------------------------------

std::string basic_back(bool ruined) {
    const theme_palette& p = palettes[basic];
    svg s(W, back_h);
    // Layers are painted from far to near, so the hills drawn next cover the feet of the
    // mountains. The bottom edge of 262 is 2 units below the 260-high picture, which keeps an
    // outline along it out of sight.
    mountains(s, W, 252, back_h + 2,
              {{90, 150, 140}, {270, 200, 150}, {460, 130, 120}, {640, 210, 170}, {840, 165, 140}},
              scorched(rgb(0x7aa8d0), ruined), heavy, ruined ? rgb(0xb0a8a8) : rgb(0xf6fbff));
    hills(s, W, 222, back_h + 2, {{10, 2, 0.5}, {6, 5, 1}}, scorched(p.hill_far, ruined));
    if (ruined) {
        ruin_marks(s, back_h - 20, {150, 520, 800});
    } else {
        for (double x : {120.0, 180.0, 560.0, 600.0, 880.0})
            on_hill(x, 10, [&](double wx) {
                // The base height 222 and the waves repeat those given to hills above; change both
                // together or the trees leave the ground. Adding 6 puts the foot of the tree
                // inside the hill, since y grows downwards.
                round_tree(s, wx, ridge_y(wx, W, 222, {{10, 2, 0.5}, {6, 5, 1}}) + 6, 22,
                           p.hill_near, false);
            });
    }
    return s.str();
}

std::string basic_front(bool ruined) {
    const theme_palette& p = palettes[basic];
    svg s(W, front_h);
    // One list feeds both the hill outline and ground_at, so everything standing on the hills
    // moves with an edit here. The amplitudes add up to 33, so the line stays between 97 and 163
    // around the base of 130. Cycle counts must be whole numbers, or the two ends of the tile
    // won't meet.
    const std::vector<wave> line_of_hills = {{18, 1, 0}, {10, 3, 1}, {5, 7, 2}};
    hills(s, W, 130, front_h + 2, line_of_hills,
          scorched(p.hill_near.mix(p.sky_bottom, 0.18), ruined));
    // The extra 4 units sink each piece slightly below the ridge line, so a flat base doesn't hang
    // in the air on a slope.
    auto ground_at = [&](double x) { return ridge_y(x, W, 130, line_of_hills) + 4; };
    for (double x : {60.0, 130.0, 420.0, 470.0, 700.0, 900.0})
        on_hill(x, 22, [&](double wx) {
            // The size varies with the position: x = 60 leaves 8 after division by 13 and gives
            // 48, while 130 leaves 0 and gives 40. It is taken from x and not wx, because a copy
            // at 1020 would leave 6 and come out as 46, a different tree across the seam.
            round_tree(s, wx, ground_at(wx), 40 + std::fmod(x, 13), p.grass, ruined);
        });
    on_hill(300, 40, [&](double wx) {
        house(s, wx, ground_at(wx), 54, 34, rgb(0xf4e4c8), rgb(0xe8443a), ruined);
    });
    on_hill(600, 40, [&](double wx) {
        house(s, wx, ground_at(wx), 62, 40, rgb(0xd0503a), rgb(0x8a4030), ruined);
    });
    // The windmill.
    on_hill(800, 30, [&](double wx) {
        const double gy = ground_at(wx);
        s.path(pen()
                   .move(wx - 12, gy)
                   .line(wx - 6, gy - 60)
                   .line(wx + 6, gy - 60)
                   .line(wx + 12, gy)
                   .close()
                   .str(),
               fill_url(
                   body_gradient(s, wx - 12, gy - 60, wx + 12, gy, scorched(rgb(0xf4f0e8), ruined)),
                   bold));
        // The ruined mill keeps its tower and one slanting broken sail; returning here skips the
        // four sails and the hub.
        if (ruined) {
            s.path(pen().move(wx, gy - 58).line(wx + 26, gy - 30).str(), line(ink, 4));
            return;
        }
        // Each sail is drawn upright around the origin, then moved to the hub and turned by 20,
        // 110, 200 or 290 degrees. A group must be closed before the next begins, or the
        // transforms would pile up.
        for (int i = 0; i < 4; ++i) {
            s.begin_group("translate(" + num(wx) + " " + num(gy - 58) + ") rotate(" +
                          num(20 + i * 90) + ")");
            s.rect(-3, -34, 6, 32, fill_ink(rgb(0xf4e4c8), 1.5), 1);
            s.end_group();
        }
        // Drawn after the sails so that its radius of 4 covers their inner ends, which stop 2
        // units short of the centre.
        s.circle(wx, gy - 58, 4, fill_ink(rgb(0xa8743a), 1.5));
    });
    // Fences between the farms.
    for (double x0 : {340.0, 640.0}) {
        // Six posts per fence, at x0 to x0 + 50, each at its own ground height. Both fences lie
        // well inside the tile, so they are drawn directly without on_hill.
        for (double x = x0; x < x0 + 60; x += 10) {
            const double gy = ground_at(x);
            s.rect(x, gy - 12, 3, 12, fill_ink(scorched(rgb(0xc89a5a), ruined), 1.2), 0.5);
        }
        // The rail is one straight line between the ground heights at its two ends, so it doesn't
        // follow bumps between them. It runs to x0 + 60, past the last post.
        s.path(pen().move(x0, ground_at(x0) - 8).line(x0 + 60, ground_at(x0 + 60) - 8).str(),
               line(ink, 2));
    }
    if (ruined) ruin_marks(s, front_h - 30, {200, 300, 610, 860});
    return s.str();
}

// --- alien ------------------------------------------------------------------------------

std::string alien_back(bool ruined) {
    const theme_palette& p = palettes[alien];
    svg s(W, back_h);
    mountains(s, W, 252, back_h + 2,
              {{60, 200, 60},
               {150, 140, 70},
               {300, 230, 55},
               {420, 120, 80},
               {560, 210, 60},
               {700, 160, 70},
               {860, 240, 55}},
              scorched(p.hill_far, ruined), heavy, pink, false);
    // Floating rock islands with beacons.
    for (const auto& island : {std::pair{220.0, 70.0}, {640.0, 50.0}}) {
        // This is the island's rim, a fixed height unrelated to the hills. The curved top peaks at
        // y - 6, half way to its control point, so the beacon centred at y - 10 with radius 5 just
        // reaches the rock.
        const double y = island.second;
        on_hill(island.first, 40, [&](double wx) {
            s.path(pen()
                       .move(wx - 36, y)
                       .quad(wx, y - 12, wx + 36, y)
                       .quad(wx + 10, y + 16, wx, y + 36)
                       .quad(wx - 10, y + 16, wx - 36, y)
                       .close()
                       .str(),
                   hazy(body_gradient(s, wx - 36, y - 10, wx + 36, y + 36,
                                      scorched(p.hill_far.shade(1.2), ruined)),
                        p.hill_far, bold));
            if (!ruined) s.circle(wx, y - 10, 5, fill_ink(glow_green, 1.5));
        });
    }
    hills(s, W, 228, back_h + 2, {{8, 3, 0.3}, {5, 7, 1.2}}, scorched(p.hill_near, ruined));
    if (ruined) ruin_marks(s, back_h - 24, {300, 560, 860});
    return s.str();
}

// The point (x, y) is the middle of the base and r is half the width. An intact dome rises 1.25 r,
// so r = 40 gives 80 wide and 50 high. The ruined one is a jagged shell at most 0.9 r high, with
// an orange glow in place of the lights and gloss.
void dome(svg& s, double x, double y, double r, bool ruined) {
    if (ruined) {
        s.path(pen()
                   .move(x - r, y)
                   .quad(x - r, y - r * 0.9, x - r * 0.3, y - r * 0.8)
                   .line(x - r * 0.1, y - r * 0.4)
                   .line(x + r * 0.2, y - r * 0.9)
                   .quad(x + r, y - r * 0.6, x + r, y)
                   .close()
                   .str(),
               fill_ink(rgb(0x3a3050), bold));
        s.circle(x, y - r * 0.3, r * 0.25, fill(rgb(0xffa53a)));
        return;
    }
    s.path(pen()
               .move(x - r, y)
               .quad(x - r, y - r * 1.25, x, y - r * 1.25)
               .quad(x + r, y - r * 1.25, x + r, y)
               .close()
               .str(),
           fill_url(s.radial(x - r * 0.3, y - r * 0.8, r * 1.3,
                             {{0, rgb(0xe0f8ff)}, {1, rgb(0x56a8c8)}}),
                    bold));
    // Lights sit at -0.45 r, 0 and +0.45 r from the centre; the middle one is pink and the outer
    // two are green.
    for (int i = 0; i < 3; ++i)
        s.circle(x - r * 0.45 + i * r * 0.45, y - r * 0.35, r * 0.12,
                 fill(i == 1 ? pink : glow_green));
    gloss(s, x - r * 0.4, y - r * 0.75, r * 0.25, r * 0.1, 0.7);
}

// Proportions are laid out for a size of 40 and scaled by k. At size 44, k is 1.1, so the cap is
// 22 units to either side, which matches the half width alien_front passes to on_hill. The stem
// reaches 4 k into the cap, which is painted over it; a ruined tree is only the ash-coloured stem.
void mushroom_tree(svg& s, double x, double y, double size, bool ruined) {
    const double k = size / 40;
    s.rect(x - 3 * k, y - 30 * k, 6 * k, 30 * k, fill_ink(ruined ? ash : rgb(0xd8f0e8), bold), 2);
    if (ruined) return;
    s.path(pen()
               .move(x - 20 * k, y - 26 * k)
               .quad(x - 20 * k, y - 46 * k, x, y - 46 * k)
               .quad(x + 20 * k, y - 46 * k, x + 20 * k, y - 26 * k)
               .close()
               .str(),
           fill_url(body_gradient(s, x - 20 * k, y - 46 * k, x + 20 * k, y - 26 * k, rgb(0xb06ae0)),
                    bold));
    // The outer spots are lowered by 0.3 of their distance from the middle, so the row bends with
    // the cap.
    for (double d : {-10.0, 0.0, 9.0})
        s.circle(x + d * k, y - 35 * k + std::fabs(d) * 0.3 * k, 2.4 * k, fill(glow_green));
}

std::string alien_front(bool ruined) {
    const theme_palette& p = palettes[alien];
    svg s(W, front_h);
    const std::vector<wave> hl = {{14, 2, 0.2}, {8, 5, 1.4}};
    hills(s, W, 140, front_h + 2, hl, scorched(p.grass.shade(0.75), ruined));
    auto ground_at = [&](double x) { return ridge_y(x, W, 140, hl) + 4; };
    // The r = r capture makes a real variable for the lambda, since structured bindings can't be
    // captured directly before C++20. The radius also serves as the half width for wrapping.
    for (auto [x, r] : {std::pair{200.0, 34.0}, {260.0, 22.0}, {620.0, 40.0}, {880.0, 26.0}})
        on_hill(x, r, [&, r = r](double wx) { dome(s, wx, ground_at(wx), r, ruined); });
    for (double x : {60.0, 120.0, 420.0, 480.0, 740.0})
        on_hill(x, 22, [&](double wx) { mushroom_tree(s, wx, ground_at(wx), 44, ruined); });
    // A spire with a beacon.
    on_hill(540, 20, [&](double wx) {
        const double gy = ground_at(wx);
        if (ruined) {
            s.path(pen()
                       .move(wx - 8, gy)
                       .line(wx - 3, gy - 40)
                       .line(wx + 6, gy - 30)
                       .line(wx + 8, gy)
                       .close()
                       .str(),
                   fill_ink(rgb(0x56608a), bold));
            return;
        }
        s.path(pen().move(wx - 9, gy).line(wx, gy - 110).line(wx + 9, gy).close().str(),
               fill_url(body_gradient(s, wx - 9, gy - 110, wx + 9, gy, rgb(0xa8b8e0)), bold));
        // The beacon fits even on the highest ground: the ridge can reach 140 - 22, ground_at adds
        // 4, and 122 less the spire's 110 and the halo's 11 leaves 1 unit below the top of the
        // picture.
        s.circle(wx, gy - 110, 5, fill_ink(pink, 1.5));
        s.circle(wx, gy - 110, 11, with_opacity(fill(pink), 0.3));
    });
    // The marks sit at the same x as two of the domes and the spire, so moving those pieces means
    // moving these numbers.
    if (ruined) ruin_marks(s, front_h - 30, {200, 540, 620});
    return s.str();
}

// --- halloween --------------------------------------------------------------------------

void castle(svg& s, double x, double y) {
    const colour stone = rgb(0x3a2450), lit = rgb(0xffb040);
    s.rect(x - 50, y - 50, 100, 50, fill_ink(stone, bold));
    // Each entry is the tower's left edge relative to x, its height and its width. The roof
    // overhangs by 5 on both sides and adds 34, so the middle tower tops out 154 above the base.
    // Towers come after the wall in order to cover its outline.
    for (auto [dx, h, w] :
         {std::array{-50.0, 90.0, 22.0}, {-8.0, 120.0, 26.0}, {38.0, 80.0, 20.0}}) {
        s.rect(x + dx, y - h, w, h, fill_ink(stone.shade(1.1), bold));
        s.polygon({{x + dx - 5, y - h}, {x + dx + w / 2, y - h - 34}, {x + dx + w + 5, y - h}},
                  fill_ink(rgb(0x241630), bold));
        s.rect(x + dx + w / 2 - 3, y - h + 14, 6, 9, fill(lit), 3);
    }
    for (double dx : {-30.0, 20.0})
        s.rect(x + dx, y - 34, 7, 10, fill(lit), 3);
    s.path(pen()
               .move(x - 8, y)
               .line(x - 8, y - 18)
               .quad(x, y - 28, x + 8, y - 18)
               .line(x + 8, y)
               .close()
               .str(),
           fill(rgb(0x1a1020)));
}

// The flag is ignored and the picture is the same either way; the parameter only keeps the call in
// parallax_layer uniform.
std::string halloween_back(bool) {
    const theme_palette& p = palettes[halloween];
    svg s(W, back_h);
    const std::vector<wave> far = {{30, 1, 0.8}, {14, 3, 0.2}};
    hills(s, W, 170, back_h + 2, far, p.hill_far);
    // Placed without on_hill because its roofs span only 275 to 393, far from the tile edges. It
    // must come before the near hills, which then hide whatever part of it falls behind their
    // line.
    castle(s, 330, ridge_y(330, W, 170, far) + 6);
    const std::vector<wave> near = {{16, 2, 2.2}, {8, 5, 0.4}};
    hills(s, W, 220, back_h + 2, near, p.hill_near);
    for (double x : {110.0, 600.0, 760.0})
        on_hill(x, 20, [&](double wx) {
            round_tree(s, wx, ridge_y(wx, W, 220, near) + 5, 34, p.hill_near, true);
        });
    return s.str();
}

// The point (x, y) is the middle of the foot, and k scales a design 20 units high. On the cross
// the bar is drawn second, so it covers the outline of the upright where they meet.
void tombstone(svg& s, double x, double y, double size, bool cross) {
    const colour g = rgb(0x8a8494);
    const double k = size / 20;
    if (cross) {
        s.rect(x - 2 * k, y - 20 * k, 4 * k, 20 * k, fill_ink(g, 1.5));
        s.rect(x - 7 * k, y - 15 * k, 14 * k, 4 * k, fill_ink(g, 1.5));
        return;
    }
    s.path(pen()
               .move(x - 7 * k, y)
               .line(x - 7 * k, y - 12 * k)
               .quad(x - 7 * k, y - 19 * k, x, y - 19 * k)
               .quad(x + 7 * k, y - 19 * k, x + 7 * k, y - 12 * k)
               .line(x + 7 * k, y)
               .close()
               .str(),
           fill_url(body_gradient(s, x - 7 * k, y - 19 * k, x + 7 * k, y, g), 1.5));
}

std::string halloween_front(bool) {
    const theme_palette& p = palettes[halloween];
    svg s(W, front_h);
    const std::vector<wave> hl = {{16, 1, 1.6}, {8, 4, 0.3}, {4, 9, 1}};
    hills(s, W, 140, front_h + 2, hl, p.grass_dark.mix(p.hill_near, 0.5));
    auto ground_at = [&](double x) { return ridge_y(x, W, 140, hl) + 4; };
    // A little church with a lit window.
    on_hill(640, 40, [&](double wx) {
        const double gy = ground_at(wx);
        s.rect(wx - 30, gy - 40, 60, 40, fill_ink(rgb(0x4a3a5a), bold));
        s.polygon({{wx - 36, gy - 40}, {wx, gy - 66}, {wx + 36, gy - 40}},
                  fill_ink(rgb(0x2a1a36), bold));
        s.rect(wx + 14, gy - 90, 14, 50, fill_ink(rgb(0x4a3a5a), bold));
        s.polygon({{wx + 10, gy - 90}, {wx + 21, gy - 116}, {wx + 32, gy - 90}},
                  fill_ink(rgb(0x2a1a36), bold));
        // Two separate strokes in one path: the second move lifts the pen between the upright and
        // the bar of the cross.
        s.path(pen()
                   .move(wx + 21, gy - 116)
                   .line(wx + 21, gy - 128)
                   .move(wx + 16, gy - 123)
                   .line(wx + 26, gy - 123)
                   .str(),
               line(ink, 2.4));
        s.path(pen()
                   .move(wx - 8, gy - 14)
                   .line(wx - 8, gy - 26)
                   .quad(wx, gy - 34, wx + 8, gy - 26)
                   .line(wx + 8, gy - 14)
                   .close()
                   .str(),
               fill(lamp));
    });
    // Stones stand every 46 units from 40 to 914. The gap skips 592, 638 and 684, where the church
    // stands at 640, which leaves 17.
    for (double x = 40; x < W; x += 46) {
        if (x > 590 && x < 690) continue;
        on_hill(x, 10, [&](double wx) {
            // Size and shape come from x, so a wrapped copy matches. The positions are whole
            // numbers, so the last test picks multiples of 3: 40 and 86 give slabs, 132 gives a
            // cross of size 16 + 6 = 22, and then every third position does.
            tombstone(s, wx, ground_at(wx) + 2, 16 + std::fmod(x, 7), std::fmod(x, 3) < 1);
        });
    }
    for (double x : {250.0, 470.0, 880.0})
        on_hill(x, 24, [&](double wx) { round_tree(s, wx, ground_at(wx), 56, p.grass, true); });
    return s.str();
}

// Picks the drawing routine by theme number and returns its SVG text. Any number without a case of
// its own goes to far_lands_layer, so a new theme needs either a case here or support there.
std::string parallax_layer(int theme, bool front, bool ruined) {
    switch (theme) {
        case basic:
            return front ? basic_front(ruined) : basic_back(ruined);
        case alien:
            return front ? alien_front(ruined) : alien_back(ruined);
        case halloween:
            return front ? halloween_front(ruined) : halloween_back(ruined);
        default:
            return far_lands_layer(theme, front, ruined);
    }
}

}  // namespace

// Registers a plain back and front layer for each theme, plus a ruined one where the tables allow
// it. The pictures are described by functions that call parallax_layer, so the bank holds the
// recipe for each layer together with its size and origin.
void add_parallax_images(engine::image_bank& bank) {
    // Both tables are indexed by theme number and must keep the order of the theme enum. The entry
    // at index 4 has a ruined back but no ruined front. If theme_count grows, the missing entries
    // become false without a compile error, and that theme gets no ruined layers.
    constexpr std::array<bool, theme_count> ruined_front = {true, true, false, true, false, false};
    constexpr std::array<bool, theme_count> ruined_back = {true, true, false, true, true, false};
    for (int t = 0; t < theme_count; ++t) {
        const std::string theme(theme_names[static_cast<std::size_t>(t)]);
        for (bool front : {false, true}) {
            const double h = front ? front_h : back_h;
            // The spelling is part of the registered image name, so code that looks a layer up
            // must use the same letters.
            const std::string role = front ? "parallexfront" : "parallexback";
            // The origin is the middle of the bottom edge, so the layer is placed by the point
            // where it meets the surface. Theme and side are captured by value because the
            // function can outlive this pass of the loop, and the frame number is unused since
            // there is one frame.
            add_image(bank, owned_name(role, t), 1, W, h, W / 2, h, box(0, 0, W, h),
                      [t, front](int) { return parallax_layer(t, front, false); });
            // Nothing is registered under the ruined name when this is false, so a user of the
            // images can't assume that name exists for every theme.
            const bool has_ruin = (front ? ruined_front : ruined_back)[static_cast<std::size_t>(t)];
            if (has_ruin)
                add_image(bank, "spr_" + role + "_ruined_" + theme, 1, W, h, W / 2, h,
                          box(0, 0, W, h),
                          [t, front](int) { return parallax_layer(t, front, true); });
        }
    }
}

}  // namespace art::world
