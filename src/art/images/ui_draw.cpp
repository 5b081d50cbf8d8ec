/*
 * Draws the shared pieces of the user interface as SVG: stroked text, buttons, keys, panels and
 * small icons, and turns tables of picture definitions into images for the bank. Shapes are
 * layered from back to front, usually shadow or lip, then body, then highlight, so the order of
 * calls sets what is seen. Several icons are written in a small fixed box or at unit size and
 * scaled by a group, so they divide line widths by the scale to keep outlines even. Buttons and
 * keys return where their face ended up, so that callers can place marks which follow a press.
 */
#include "art/images/ui_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "art/palette.h"

namespace art::ui {

namespace {

// Glyphs live in a 10 x 16 box and are stroked with a round pen; strokes stay 1.5 inside it
// so the pen never crosses the box.
struct glyph {
    char c;
    double advance;
    std::string_view d;
};

constexpr double glyph_box = 16;
constexpr double glyph_pen = 3.4;

constexpr std::array<glyph, 17> glyphs = {{
    {'0', 10, "M5 1.5C1.2 1.5 1.2 14.5 5 14.5C8.8 14.5 8.8 1.5 5 1.5Z"},
    {'1', 9, "M2.6 4.2L5.6 1.5L5.6 14.5"},
    {'2', 10, "M1.8 4.8C2 0.6 8.4 0.6 8.4 4.8C8.4 8.2 2.4 10.5 1.6 14.5L8.6 14.5"},
    {'3', 10,
     "M1.8 3C3.5 0.8 8.3 1 8.3 4.4C8.3 7 6 7.8 4.2 7.8C6.6 7.8 8.6 9.2 8.6 11.4C8.6 15.4 3 "
     "15.6 1.5 13.2"},
    {'4', 10, "M6.8 14.5L6.8 1.5L1.3 10.6L8.8 10.6"},
    {'5', 10, "M8.3 1.5L2.3 1.5L1.8 7.2C3.2 6.2 8.6 5.6 8.6 10.3C8.6 15.4 3 15.6 1.5 13.2"},
    {'6', 10, "M7.9 2.3C6 0.8 1.6 1 1.6 8.5C1.6 14.8 8.5 15.2 8.5 10.6C8.5 6.6 2.8 6.6 1.7 9.8"},
    {'7', 10, "M1.5 1.5L8.5 1.5L4.2 14.5"},
    {'8', 10,
     "M5 7.8C1.6 7.6 1.8 1.5 5 1.5C8.2 1.5 8.4 7.6 5 7.8C1 8 1 14.5 5 14.5C9 14.5 9 8 5 "
     "7.8Z"},
    {'9', 10, "M2.1 13.7C4 15.2 8.4 15 8.4 7.5C8.4 1.2 1.5 0.8 1.5 5.4C1.5 9.4 7.2 9.4 8.3 6.2"},
    {'x', 10, "M2.5 5.5L7.5 11.5M7.5 5.5L2.5 11.5"},
    {'+', 10, "M5 4.5L5 12.5M1.5 8.5L8.5 8.5"},
    {'-', 8, "M1.8 8.5L6.2 8.5"},
    {'?', 10, "M1.8 4.6C1.8 0.6 8.4 0.6 8.4 4.6C8.4 7.6 5 7.6 5 10.4M5 14.2L5 14.3"},
    {'!', 5, "M2.5 1.5L2.5 10M2.5 14.2L2.5 14.3"},
    {':', 5, "M2.5 5.5L2.5 5.6M2.5 12.5L2.5 12.6"},
    {' ', 5, ""},
}};

// The pointer leads into the constant table and stays valid; it is null for a character without a
// glyph.
const glyph* find_glyph(char c) {
    for (const glyph& g : glyphs)
        if (g.c == c) return &g;
    return nullptr;
}

double advance_of(char c) {
    const glyph* g = find_glyph(c);
    // An unknown character takes as much room as a space, so it leaves a gap instead of pulling
    // the text together.
    return g ? g->advance : 5;
}

std::string scaled_group(double x, double y, double k) {
    // SVG applies the rightmost step first: the shape is scaled about its own origin and then
    // moved, so x and y are not scaled.
    return "translate(" + num(x) + " " + num(y) + ") scale(" + num(k) + ")";
}

}  // namespace

void add_images(engine::image_bank& bank, std::span<const image_def> defs) {
    for (const image_def& d : defs) {
        engine::image img;
        img.name = std::string(d.name);
        img.frames = d.frames;
        img.width = d.width;
        img.height = d.height;
        img.origin_x = d.origin_x;
        img.origin_y = d.origin_y;
        // Captures a copy of the draw function rather than the table entry, so the image does not
        // depend on the table. The drawing runs when svg is called with a frame.
        img.svg = [draw = d.draw](int frame) { return draw(frame); };
        bank.add(std::move(img));
    }
}

double glyph_text_width(std::string_view text, double height) {
    double w = 0;
    for (char c : text)
        w += advance_of(c);
    // Advances are in glyph units, 16 to the full height: "x2" is 20 units, so 20 wide at height
    // 16 and 10 wide at height 8.
    return w * height / glyph_box;
}

void glyph_text(svg& s, std::string_view text, double cx, double cy, double height, colour fill,
                double outline) {
    const double k = height / glyph_box;
    const double x0 = cx - glyph_text_width(text, height) / 2;
    const double y0 = cy - height / 2;
    // All dark strokes first, so a neighbour's outline never cuts into a glyph's fill.
    for (int pass = 0; pass < 2; ++pass) {
        // The group scales the pen as well, so the outline is divided by k to come out as asked.
        // At height 32, k is 2 and an outline of 2 gives a pen of 5.4, drawn 10.8 wide against 6.8
        // for the fill: 2 on each side.
        const style pen =
            pass == 0 ? line(ink, glyph_pen + 2 * outline / k) : line(fill, glyph_pen);
        double x = x0;
        for (char c : text) {
            // Characters with nothing to draw are skipped, but x still moves on below, in line
            // with glyph_text_width.
            if (const glyph* g = find_glyph(c); g && !g->d.empty()) {
                s.begin_group(scaled_group(x, y0, k));
                s.path(g->d, pen);
                s.end_group();
            }
            x += advance_of(c) * k;
        }
    }
}

double button_body(svg& s, double x, double y, double w, double h, const button_look& look,
                   bool pressed) {
    const double o = outline_width / 2;  // keeps the outline inside the box
    // The face gives up the lip's height so that both fit in the box. Pressing moves the face down
    // by 3, so look.lip has to be at least 3 or the pressed face would leave the box.
    const double body_h = h - 2 * o - look.lip;
    const double top = y + o + (pressed ? 3 : 0);
    // The lip is the same shape lower down and darker, drawn first so that only its lower edge
    // shows. A pressed button has none.
    if (!pressed)
        s.rect(x + o, y + o + look.lip, w - 2 * o, body_h, fill_ink(look.base.shade(0.6)),
               look.corner);
    const colour face = pressed ? look.base.shade(0.82) : look.base;
    const std::string grad = s.linear(0, top, 0, top + body_h,
                                      {{0, face.shade(1.35)}, {0.5, face}, {1, face.shade(0.8)}});
    s.rect(x + o, top, w - 2 * o, body_h, fill_url(grad), look.corner);
    // Keeps the gloss clear of the rounded corners. The limit of a fifth of the width stops a
    // large corner on a narrow button from using up the strip.
    const double inset = std::min(look.corner * 0.6, w * 0.2);
    s.rect(x + o + inset, top + 3, w - 2 * o - 2 * inset, std::max(3.0, body_h * 0.3),
           with_opacity(fill(highlight), pressed ? 0.15 : 0.35), std::min(look.corner, 8.0));
    return top;
}

double round_key(svg& s, double cx, double cy, double r, colour base, bool pressed) {
    // The lip hangs 6 below the circle, so a raised key needs that much room under cy + r, plus
    // the outline.
    const double lip = 6;
    const double c = cy + (pressed ? 3 : 0);
    if (!pressed) s.circle(cx, cy + lip, r, fill_ink(base.shade(0.6)));
    const colour face = pressed ? base.shade(0.82) : base;
    const std::string grad = s.radial(cx - r * 0.35, c - r * 0.45, r * 1.6,
                                      {{0, face.shade(1.4)}, {0.45, face}, {1, face.shade(0.7)}});
    s.circle(cx, c, r, fill_url(grad));
    s.ellipse(cx - r * 0.2, c - r * 0.55, r * 0.55, r * 0.25,
              with_opacity(fill(highlight), pressed ? 0.15 : 0.4));
    // The centre of the cap as drawn, 3 below cy when pressed; symbols should be placed from it.
    return c;
}

void panel_body(svg& s, double x, double y, double w, double h, double corner, double rim) {
    const double o = 1.5;  // half of the panel outline
    const double shadow = 6;
    // Only the strip below the rim shows, so the shadow covers just that much: big panels
    // are the slowest pictures to rasterise.
    const double band = std::min(h - shadow - 2, corner * 2 + shadow);
    s.rect(x + 6, y + h - band, w - 12, band, with_opacity(fill(ink), 0.3), corner);
    // The rim stops short of the box, so its outline ends at y + h - 6 and the shadow shows in the
    // last 6 units.
    const double rh = h - 2 * o - shadow;
    const std::string rim_grad = s.linear(
        0, y, 0, y + rh,
        {{0, ui_panel_edge.shade(1.3)}, {0.5, ui_panel_edge}, {1, ui_panel_edge.shade(0.75)}});
    s.rect(x + o, y + o, w - 2 * o, rh, fill_url(rim_grad, 3), corner);
    // The face is inset by the rim's width on all four sides, so the panel must be larger than
    // twice the rim plus its outline and shadow.
    const double fx = x + o + rim, fy = y + o + rim, fw = w - 2 * (o + rim), fh = rh - 2 * rim;
    const std::string face_grad =
        s.linear(0, fy, 0, fy + fh, {{0, ui_panel.shade(1.4)}, {1, ui_panel.shade(0.93)}});
    s.rect(fx, fy, fw, fh, {face_grad, ui_panel_edge.shade(0.6).hex(), 2, 1},
           std::max(4.0, corner - rim * 0.7));
    // Light catches the upper rim; four rivets hold the face.
    s.rect(x + o + corner * 0.6, y + o + 2, w - 2 * (o + corner * 0.6), rim * 0.4,
           with_opacity(fill(highlight), 0.35), rim * 0.2);
    // Upper rivets are measured from the box and lower ones from the rim's bottom edge. The rim
    // starts 1.5 inside the box, so 4 above and 2.5 below give the same distance from the rim's
    // edge.
    const double ri = rim / 2 + o;
    for (auto [rx, ry] :
         std::array<std::pair<double, double>, 4>{{{x + ri + 4, y + ri + 4},
                                                   {x + w - ri - 4, y + ri + 4},
                                                   {x + ri + 4, y + o + rh - ri - 2.5},
                                                   {x + w - ri - 4, y + o + rh - ri - 2.5}}}) {
        s.circle(rx, ry, rim * 0.28, {ui_panel_edge.shade(1.5).hex(), ink.hex(), 1.2, 1});
    }
}

void panel_header(svg& s, double x, double y, double w, double h) {
    const std::string grad =
        s.linear(0, y, 0, y + h, {{0, ui_panel_edge.shade(1.55)}, {1, ui_panel_edge.shade(1.3)}});
    s.rect(x, y, w, h, {grad, ui_panel_edge.shade(0.7).hex(), 2, 1}, h * 0.4);
    // The gloss is inset by h * 0.4, the corner radius, so it spans just the straight part of the
    // top edge.
    s.rect(x + h * 0.4, y + 2.5, w - h * 0.8, h * 0.25, with_opacity(fill(highlight), 0.4),
           h * 0.12);
}

std::vector<std::pair<double, double>> star_points(double cx, double cy, double outer, double inner,
                                                   int spikes, double turn_degrees) {
    std::vector<std::pair<double, double>> pts;
    const double step = std::numbers::pi / spikes;
    const double turn = turn_degrees * std::numbers::pi / 180;
    // Even points lie on the outer radius and odd ones on the inner, giving two per spike. Five
    // spikes make 10 points 36 degrees apart. The first tip lies at the turn angle, and since y
    // grows downwards, positive turns go clockwise.
    for (int i = 0; i < 2 * spikes; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = turn + i * step;
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return pts;
}

void star(svg& s, double cx, double cy, double r, colour c, double outline) {
    s.polygon(star_points(cx, cy, r, r * 0.48, 5), fill_ink(c.shade(0.85), outline));
    // The brighter, smaller star is shifted up and left, so the darker one shows as a thicker edge
    // at the lower right.
    s.polygon(star_points(cx - r * 0.06, cy - r * 0.08, r * 0.72, r * 0.34, 5), fill(c));
    s.ellipse(cx - r * 0.22, cy - r * 0.3, r * 0.2, r * 0.12, with_opacity(fill(highlight), 0.7));
}

void heart(svg& s, double cx, double cy, double r, colour c, double outline) {
    constexpr std::string_view shape =
        "M0 0.9C-0.6 0.45 -1 0.1 -1 -0.35C-1 -0.75 -0.7 -0.95 -0.45 -0.95C-0.2 -0.95 -0.05 -0.8 "
        "0 -0.6C0.05 -0.8 0.2 -0.95 0.45 -0.95C0.7 -0.95 1 -0.75 1 -0.35C1 0.1 0.6 0.45 0 0.9Z";
    s.begin_group(scaled_group(cx, cy + r * 0.05, r));
    const std::string grad = s.radial(-0.35, -0.45, 1.5, {{0, c.shade(1.35)}, {1, c.shade(0.75)}});
    // The path is about 1 unit in each direction and the group scales it by r, so the outline is
    // divided by r to keep its width. The gradient uses the same unit coordinates.
    s.path(shape, fill_url(grad, outline / r));
    s.ellipse(-0.48, -0.5, 0.22, 0.14, with_opacity(fill(highlight), 0.75));
    s.end_group();
}

void coin(svg& s, double cx, double cy, double r, double squash) {
    // squash runs from 1 (face on) through 0 (edge on) to -1; its size sets the width. The floor
    // of 0.14 keeps an edge-on coin visible as a thin sliver.
    const double rx = std::max(0.14, std::fabs(squash)) * r;
    // Turning, the rim shows as a dark slice on the side facing away; past edge-on it
    // swaps sides, which is what makes the spin read as a turn.
    const double side = (1 - std::fabs(squash)) * r * 0.22 * (squash < 0 ? -1 : 1);
    // At radius 10, squash 0.5 moves the rim 1.1 to the right and -0.5 moves it 1.1 to the left;
    // face on, it is hidden.
    s.ellipse(cx + side, cy, rx, r, fill_ink(gold_dark.shade(0.8), 1.5));
    const std::string grad = s.linear(cx - rx, cy - r, cx + rx, cy + r,
                                      {{0, gold.shade(1.45)}, {0.6, gold}, {1, gold_dark}});
    s.ellipse(cx, cy, rx, r, fill_url(grad, 1.5));
    // A coin this narrow has no room for the inner ring, whose line is at least 1 wide, so ring
    // and glint are left out.
    if (rx > r * 0.3) {
        s.ellipse(cx, cy, rx * 0.66, r * 0.66, line(gold_dark, std::max(1.0, r * 0.12)));
        s.ellipse(cx - rx * 0.3, cy - r * 0.45, rx * 0.22, r * 0.16,
                  with_opacity(fill(highlight), 0.8));
    }
}

void shield(svg& s, double cx, double cy, double scale) {
    constexpr colour blue = rgb(0x3a8ee8);
    // The shield is drawn in a 32 by 32 box; shifting by -16 first puts its middle on (cx, cy) at
    // any scale.
    s.begin_group(scaled_group(cx, cy, scale) + " translate(-16 -16)");
    // Divided by the scale because the group multiplies it again, so the outline is as thick on a
    // small shield as on a large one.
    const double w = outline_width / scale;
    const std::string grad = s.linear(5, 3, 27, 29, {{0, blue.shade(1.4)}, {1, blue.shade(0.7)}});
    s.path("M16 2.5L27.5 6.5C27.5 18 23 25 16 29.5C9 25 4.5 18 4.5 6.5Z", fill_url(grad, w));
    s.path("M16 6L24 8.8C23.8 17 20.6 22.4 16 25.8C11.4 22.4 8.2 17 8 8.8Z",
           line(highlight, w * 0.8));
    s.path("M16 8V24M10 13H22", line(highlight, 1.2 * w));
    s.end_group();
}

void bullet(svg& s, double cx, double cy, double scale, double turn_degrees) {
    constexpr colour brass = rgb(0xe0a73a);
    constexpr colour copper = rgb(0xd0703a);
    // Read from the right: centre the 32-unit box, turn, scale, move. The bullet thus turns about
    // its own middle. Unturned, its tip points up.
    s.begin_group(scaled_group(cx, cy, scale) + " rotate(" + num(turn_degrees) +
                  ") translate(-16 -16)");
    const double w = outline_width / scale;
    s.path("M10 14C10 6 12.5 2.5 16 2.5C19.5 2.5 22 6 22 14Z", fill_ink(copper, w));
    s.rect(10, 14, 12, 12, fill_ink(brass, w), 1.5);
    s.rect(9, 24.5, 14, 4.5, fill_ink(brass.shade(0.8), w), 1.5);
    s.rect(12, 15.5, 2.6, 8, with_opacity(fill(highlight), 0.55), 1.2);
    s.ellipse(13.5, 8.5, 1.5, 3, with_opacity(fill(highlight), 0.6));
    s.end_group();
}

void bomb(svg& s, double cx, double cy, double scale) {
    constexpr colour body = rgb(0x3a3440);
    s.begin_group(scaled_group(cx, cy, scale) + " translate(-16 -16)");
    const double w = outline_width / scale;
    // The fuse is drawn before the neck, which covers its lower end at (20, 9). The dark stroke
    // under the light one leaves an edge of ink.
    s.path("M20 9Q23 3 28 4", line(ink, 2.6 * w));
    s.path("M20 9Q23 3 28 4", line(rgb(0xc8a070), 1.2 * w));
    s.rect(16, 7, 7, 6, fill_ink(body.shade(1.5), w), 1.5);
    const std::string grad = s.radial(11, 13, 17, {{0, body.shade(1.8)}, {0.5, body}, {1, ink}});
    // Drawn over the neck, so the neck seems to grow out of the ball.
    s.circle(15, 19, 11, fill_url(grad, w));
    s.ellipse(11, 14.5, 3.2, 2, with_opacity(fill(highlight), 0.7));
    // A four-pointed spark at the fuse's far end, which lies at (28, 4).
    s.polygon(star_points(28.5, 4, 3.6, 1.4, 4, 0), fill(gold.shade(1.3)));
    s.end_group();
}

void off_cross(svg& s, double cx, double cy, double r) {
    const std::string d = "M" + num(cx - r) + " " + num(cy - r) + "L" + num(cx + r) + " " +
                          num(cy + r) + "M" + num(cx + r) + " " + num(cy - r) + "L" + num(cx - r) +
                          " " + num(cy + r);
    // The extra 4 leaves 2 units of ink on each side of the red whatever the size: at r 10 the
    // strokes are 7.6 and 3.6 wide.
    s.path(d, line(ink, r * 0.36 + 4));
    s.path(d, line(blood_red.shade(1.15), r * 0.36));
}

void fat_arrow(svg& s, double cx, double cy, double r, colour c, bool left) {
    // The arrow is drawn pointing right at unit size. The mirror step stands last in the transform
    // and so acts first, flipping arrow and highlight about their own centre without moving them.
    s.begin_group(scaled_group(cx, cy, r) + (left ? " scale(-1 1)" : ""));
    const std::vector<std::pair<double, double>> pts = {
        {-0.95, -0.36}, {0.08, -0.36}, {0.08, -0.85}, {0.95, 0},
        {0.08, 0.85},   {0.08, 0.36},  {-0.95, 0.36}};
    s.polygon(pts, fill_ink(c, outline_width / r));
    s.polygon({{-0.8, -0.24}, {0.2, -0.24}, {0.2, -0.55}, {0.45, -0.3}, {-0.8, -0.08}},
              with_opacity(fill(highlight), 0.5));
    s.end_group();
}

}  // namespace art::ui
