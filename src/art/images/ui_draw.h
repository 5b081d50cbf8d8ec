#pragma once
// Drawing pieces shared by the HUD, the touch keys and the UI kit: outlined path glyphs,
// buttons with a lip, cream panels, stars and hearts. All in logical units.
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/palette.h"
#include "art/svg.h"
#include "engine/images.h"

namespace art::ui {

// One row of an image table: the drawing function gets the frame and returns its SVG.
struct image_def {
    std::string_view name;
    int frames;
    double width, height;
    double origin_x, origin_y;
    std::string (*draw)(int frame);
};
void add_images(engine::image_bank& bank, std::span<const image_def> defs);

// Outlined glyphs drawn as strokes; the rasteriser has no text. Knows "0-9", "x" (times),
// "+", "-", "?", "!" and ":"; other characters are skipped but keep their advance.
double glyph_text_width(std::string_view text, double height);
void glyph_text(svg& s, std::string_view text, double cx, double cy, double height, colour fill,
                double outline = 2);

// A rounded button filling the box: body over a darker lip; pressed sinks by 3 and loses
// the lip. Returns the top of the body so icons can follow it down.
struct button_look {
    colour base;
    double corner = 12;
    double lip = 5;
};
double button_body(svg& s, double x, double y, double w, double h, const button_look& look,
                   bool pressed);
// The same for a round key (touch controls); returns the centre's y.
double round_key(svg& s, double cx, double cy, double r, colour base, bool pressed);

// Brown rim, cream face, soft shadow below. The rim is `rim` wide.
void panel_body(svg& s, double x, double y, double w, double h, double corner = 22, double rim = 9);
// A darker band across the top of a panel's face, for a heading.
void panel_header(svg& s, double x, double y, double w, double h);

std::vector<std::pair<double, double>> star_points(double cx, double cy, double outer, double inner,
                                                   int spikes, double turn_degrees = -90);
void star(svg& s, double cx, double cy, double r, colour c, double outline = 2);
// A heart whose bounding box is about 2r wide, centred on (cx, cy).
void heart(svg& s, double cx, double cy, double r, colour c, double outline = 2);
// A coin seen at an angle: squash 1 faces the viewer, 0 is edge-on.
void coin(svg& s, double cx, double cy, double r, double squash);
// Icons drawn in a 32 x 32 box and placed by their centre at `scale` times that size.
void shield(svg& s, double cx, double cy, double scale);
void bullet(svg& s, double cx, double cy, double scale, double turn_degrees);
void bomb(svg& s, double cx, double cy, double scale);
// The red "off" cross drawn over icons.
void off_cross(svg& s, double cx, double cy, double r);
// Draws a white icon twice: a fat dark silhouette first, then the white shapes on it, so
// overlapping parts share one clean outline. `shapes` takes the style to draw with.
template <class Shapes>
void silhouette(Shapes shapes) {
    shapes(style{ink.hex(), ink.hex(), 4.5, 1});
    shapes(fill(highlight));
}

// A fat arrow pointing right, centred on (cx, cy), about 2r long; mirrored when left.
void fat_arrow(svg& s, double cx, double cy, double r, colour c, bool left);

}  // namespace art::ui
