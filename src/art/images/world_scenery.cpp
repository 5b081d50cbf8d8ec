/*
 * Draws landscape pieces by appending shapes to the caller's svg: mountain and hill ranges, trees,
 * houses, flames and smoke. The functions share no state, and paint order is their only depth, so
 * later shapes cover earlier ones. A range is built as one closed outline across the tile, and the
 * mountains then repeat flanks and snow caps at both edges to keep the seam hidden. Trees, houses
 * and flames grow upwards from a foot point, in proportion to the size they are given.
 */
#include "art/images/world_scenery.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art::world::scenery {

// The fill arrives as a finished gradient reference, so the outline colour has to be worked out
// from the plain base colour passed beside it.
style hazy(const std::string& fill_ref, colour base, double w, double ink_share) {
    return {fill_ref, base.mix(ink, ink_share).hex(), w, 1};
}

// Each peak is a straight-sided tent and the tallest one at x wins. Because lift starts at 0, a
// peak adds nothing beyond its half_width, which must not be zero. A height of 100 with half_width
// 80 gives a lift of 50 at a distance of 40.
double range_y(double x, double w, double base, const std::vector<peak>& peaks) {
    double lift = 0;
    for (const peak& p : peaks) {
        double dx = std::fabs(x - p.x);
        // Goes the shorter way round the tile: with w 960, x 10 and a peak at 950, dx drops from
        // 940 to 20. This needs x and the peak to be no more than one width apart.
        dx = std::min(dx, w - dx);  // the range repeats every tile
        lift = std::max(lift, p.height * (1 - dx / p.half_width));
    }
    return base - lift;
}

void mountains(svg& s, double w, double base, double bottom, const std::vector<peak>& peaks,
               colour c, double outline, colour cap, bool caps) {
    pen p;
    // The outline closes 2 units beyond each edge at the edge's own height, so its vertical sides
    // lie outside the tile and not on the seam.
    p.move(-2, bottom).line(-2, range_y(0, w, base, peaks));
    for (double x = 0; x <= w + 0.01; x += 4)
        p.line(x, range_y(x, w, base, peaks));
    p.line(w + 2, range_y(w, w, base, peaks)).line(w + 2, bottom).close();
    // Smallest y is highest on screen; the gradient starts at the tallest peak, or at base when
    // there are no peaks.
    double top = base;
    for (const peak& k : peaks)
        top = std::min(top, base - k.height);
    s.path(p,
           hazy(s.linear(0, top, 0, bottom, {{0, c.shade(1.15)}, {1, c.shade(0.85)}}), c, outline));
    for (const peak& k : peaks) {
        // Shaded flank on the right of each peak, away from the light.
        const double py = base - k.height;
        // A peak near an edge must show on the other side too. With w 960, a peak at 940 and
        // half_width 60, the copy at -20 reaches 40 and is drawn, while the one at 1900 is
        // skipped.
        for (double dx : {0.0, w, -w}) {
            const double px = k.x + dx;
            if (px + k.half_width < 0 || px - k.half_width > w) continue;
            s.polygon({{px, py},
                       {px + k.half_width * 0.55, py + k.height * 0.55},
                       {px + k.half_width * 0.15, py + k.height * 0.75}},
                      with_opacity(fill(c.shade(0.7)), 0.35));
            // Equal fractions of half_width and height land exactly on the slope, so the cap's
            // outer corners follow the outline: height 100 and half_width 80 put them 22.4 out and
            // 28 down. Low peaks stay bare.
            if (caps && k.height > 60) {
                const double f = 0.28;
                s.polygon({{px, py},
                           {px + k.half_width * f, py + k.height * f},
                           {px + k.half_width * f * 0.4, py + k.height * f * 0.8},
                           {px, py + k.height * f * 1.05},
                           {px - k.half_width * f * 0.5, py + k.height * f * 0.8},
                           {px - k.half_width * f, py + k.height * f}},
                          {cap.hex(), cap.mix(ink, 0.4).hex(), 1.5, 1});
            }
        }
    }
}

void hills(svg& s, double w, double base, double bottom, const std::vector<wave>& waves, colour c,
           double outline) {
    // The gradient starts 30 above base whatever the waves do, and 0.7 replaces the default ink
    // share for a darker outline than the mountains have.
    s.path(ridge(w, base, waves, bottom, 8),
           hazy(s.linear(0, base - 30, 0, bottom, {{0, c.shade(1.2)}, {1, c.shade(0.85)}}), c,
                outline, 0.7));
}

void round_tree(svg& s, double x, double y, double size, colour leaves, bool burnt) {
    const colour bark = rgb(0x6a4026);
    // Drawn at 1:1 for size 40, where the crown tops out 45 above the foot, so the tree is
    // slightly taller than size.
    const double k = size / 40;
    if (burnt) {
        pen t;
        t.move(x, y).line(x, y - 30 * k).move(x, y - 18 * k).line(x - 10 * k, y - 30 * k);
        t.move(x, y - 24 * k)
            .line(x + 9 * k, y - 34 * k)
            .move(x - 6 * k, y - 25 * k)
            .line(x - 9 * k, y - 36 * k);
        // The same path is stroked twice, and the wider ink stroke stays visible as a rim: at k 1
        // the widths 6 and 3 leave 1.5 on each side.
        s.path(t, line(ink, 5 * k + 1));
        s.path(t, line(rgb(0x3a2e2a), 3 * k));
        return;
    }
    s.rect(x - 3 * k, y - 16 * k, 6 * k, 16 * k, fill_ink(bark, bold), 1.5);
    for (auto [dx, dy, r] : {std::array{-9.0, -22.0, 11.0}, {9.0, -22.0, 11.0}, {0.0, -32.0, 13.0}})
        s.circle(x + dx * k, y + dy * k, r * k,
                 fill_url(body_gradient(s, x - 20 * k, y - 46 * k, x + 20 * k, y - 10 * k, leaves),
                          bold));
    s.circle(x - 4 * k, y - 36 * k, 4 * k, with_opacity(fill(highlight), 0.3));
}

void pine(svg& s, double x, double y, double size, colour needles, bool snowy) {
    const double k = size / 40;
    s.rect(x - 2.5 * k, y - 8 * k, 5 * k, 8 * k, fill_ink(rgb(0x6a4026), 1.5), 1);
    for (int i = 0; i < 3; ++i) {
        // Tiers go from bottom to top, 11k apart but 18k high, so each one covers the tip of the
        // tier below by 7k. Half widths shrink from 16k to 12k to 8k.
        const double by = y - 6 * k - i * 11 * k, hw = (16 - i * 4) * k;
        s.polygon({{x - hw, by}, {x, by - 18 * k}, {x + hw, by}},
                  fill_url(body_gradient(s, x - hw, by - 18 * k, x + hw, by, needles), bold));
        if (snowy)
            s.path(pen()
                       .move(x - hw * 0.55, by - 7 * k)
                       .line(x, by - 18 * k)
                       .line(x + hw * 0.55, by - 7 * k)
                       .quad(x, by - 10 * k, x - hw * 0.55, by - 7 * k)
                       .close()
                       .str(),
                   fill(rgb(0xf6fbff)));
    }
}

void palm(svg& s, double x, double y, double size, bool burnt) {
    const double k = size / 40;
    pen trunk;
    trunk.move(x, y).quad(x + 6 * k, y - 20 * k, x + 2 * k, y - 38 * k);
    s.path(trunk, line(ink, 6 * k + 2));
    s.path(trunk, line(burnt ? rgb(0x3a2e2a) : rgb(0xa8743a), 6 * k));
    if (burnt) {
        s.path(pen()
                   .move(x + 2 * k, y - 38 * k)
                   .line(x - 6 * k, y - 32 * k)
                   .move(x + 2 * k, y - 38 * k)
                   .line(x + 9 * k, y - 33 * k)
                   .str(),
               line(ink, 2));
        return;
    }
    const double tx = x + 2 * k, ty = y - 38 * k;
    for (int i = 0; i < 5; ++i) {
        // Angles run from -175 to -7 degrees, and y grows downwards, so the fronds fan over the
        // top. The added 8k makes the outer ones droop to about 7k below the crown.
        const double a = (-175 + i * 42) * 3.14159265358979 / 180;
        pen f;
        f.move(tx, ty).quad(tx + std::cos(a) * 12 * k, ty + std::sin(a) * 12 * k - 6 * k,
                            tx + std::cos(a) * 22 * k, ty + std::sin(a) * 10 * k + 8 * k);
        f.quad(tx + std::cos(a) * 10 * k, ty + std::sin(a) * 6 * k, tx, ty).close();
        s.path(f, fill_ink(i % 2 ? rgb(0x4cb83a) : rgb(0x3a9a2e), 1.5));
    }
}

void house(svg& s, double x, double y, double w, double h, colour wall, colour roof, bool ruined) {
    // x is the middle of the house, not its left side. The intact roof adds 0.45 of the width
    // above h: 40 wide and 30 high gives a ridge 48 above the ground.
    const double l = x - w / 2;
    if (ruined) {
        // Broken walls, no roof, a glow inside.
        s.path(pen()
                   .move(l, y)
                   .line(l, y - h)
                   .line(l + w * 0.3, y - h * 0.7)
                   .line(l + w * 0.45, y - h * 0.95)
                   .line(l + w * 0.7, y - h * 0.5)
                   .line(l + w, y - h * 0.6)
                   .line(l + w, y)
                   .close()
                   .str(),
               fill_url(body_gradient(s, l, y - h, l + w, y, wall.mix(rgb(0x3a3030), 0.5)), bold));
        s.rect(l + w * 0.3, y - h * 0.45, w * 0.18, h * 0.3, fill(rgb(0xffa53a)), 1);
        s.path(pen()
                   .move(l - w * 0.1, y)
                   .line(l + w * 0.15, y - h * 0.25)
                   .line(l + w * 0.3, y)
                   .close()
                   .str(),
               fill_ink(roof.mix(rgb(0x3a3030), 0.5), 1.5));
        return;
    }
    s.rect(l, y - h, w, h, fill_url(body_gradient(s, l, y - h, l + w, y, wall), bold));
    s.polygon({{l - w * 0.12, y - h}, {x, y - h - w * 0.45}, {l + w * 1.12, y - h}},
              fill_url(body_gradient(s, l, y - h - w * 0.45, l + w, y - h, roof), bold));
    s.rect(l + w * 0.18, y - h * 0.7, w * 0.22, h * 0.3, fill_ink(rgb(0xfff2b0), 1.2), 1);
    s.rect(l + w * 0.6, y - h * 0.55, w * 0.22, h * 0.55, fill_ink(wall.shade(0.6), 1.2), 1);
}

void flames(svg& s, double x, double y, double size) {
    const double k = size / 20;
    s.path(pen()
               .move(x - 10 * k, y)
               .quad(x - 12 * k, y - 12 * k, x - 4 * k, y - 16 * k)
               .quad(x - 4 * k, y - 8 * k, x, y - 22 * k)
               .quad(x + 6 * k, y - 10 * k, x + 6 * k, y - 16 * k)
               .quad(x + 13 * k, y - 8 * k, x + 10 * k, y)
               .close()
               .str(),
           fill_ink(rgb(0xff6a1a), 1.5));
    s.path(pen()
               .move(x - 5 * k, y)
               .quad(x - 6 * k, y - 7 * k, x - 1 * k, y - 11 * k)
               .quad(x + 1 * k, y - 6 * k, x + 3 * k, y - 10 * k)
               .quad(x + 7 * k, y - 4 * k, x + 5 * k, y)
               .close()
               .str(),
           fill(rgb(0xffd23a)));
}

void smoke_column(svg& s, double x, double y, double height, double opacity) {
    // The opacity belongs to the group, so overlapping puffs do not build up darker patches where
    // they cross.
    s.begin_group("", opacity);
    const int n = 5;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / (n - 1);
        const double r = 6 + t * 14;
        s.circle(x + t * 18 + std::sin(i * 1.7) * 4, y - t * height, r,
                 fill(rgb(0x4a4444).shade(1.0 + t * 0.4)));
    }
    s.end_group();
}

}  // namespace art::world::scenery
