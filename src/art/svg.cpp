/*
 * Builds an SVG document as text in memory. Drawing calls append elements to a body string in
 * paint order, later ones covering earlier ones, and return the object so that calls chain.
 * Gradient calls write to a separate definitions string and return a url(#...) reference to use as
 * a fill or stroke in a style. str() puts the definitions before the body inside the root element.
 * Strings from the caller go in unescaped, so they must already be valid SVG.
 */
#include "art/svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

std::string colour::hex() const {
    // '#', six hex digits and the terminating null fill the 8 bytes exactly.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", r, g, b);
    return buf;
}

// t = 0 keeps this colour and 1 gives o: 200 towards 100 at 0.25 is 175. The clamp keeps channels
// in 0..255 when t lies outside 0..1.
colour colour::mix(colour o, double t) const {
    auto m = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(a + (b - a) * t), 0L, 255L));
    };
    return {m(r, o.r), m(g, o.g), m(b, o.b)};
}

// 1 leaves the colour alone, 0 is black, 2 or more is white. A channel of 200 at 0.75 becomes 150;
// 100 at 1.5 becomes 178.
colour colour::shade(double f) const {
    if (f < 1) return mix(colour{0, 0, 0}, 1 - f);
    return mix(colour{255, 255, 255}, std::min(1.0, f - 1));
}

std::string num(double v) {
    char buf[32];
    // The tolerance absorbs floating-point error, so 3.0000000000000004 prints as "3". Other
    // values keep two decimals, which limits coordinates to steps of 0.01.
    if (std::fabs(v - std::round(v)) < 1e-9)
        std::snprintf(buf, sizeof buf, "%ld", std::lround(v));
    else
        std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

svg::svg(double width, double height) : w_(width), h_(height) {}

// Starts with a space so it can follow any attribute. Stroke and opacity are left out when they
// would have no effect.
std::string svg::attrs(const style& s) const {
    std::string a = " fill=\"" + s.fill + "\"";
    if (s.stroke != "none" && s.stroke_width > 0)
        a += " stroke=\"" + s.stroke + "\" stroke-width=\"" + num(s.stroke_width) +
             "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    if (s.opacity < 1) a += " opacity=\"" + num(s.opacity) + "\"";
    return a;
}

svg& svg::rect(double x, double y, double w, double h, const style& s, double corner) {
    body_ += "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" +
             num(h) + "\"";
    // With rx alone, SVG uses the same radius for ry.
    if (corner > 0) body_ += " rx=\"" + num(corner) + "\"";
    body_ += attrs(s) + "/>";
    return *this;
}

svg& svg::circle(double cx, double cy, double r, const style& s) {
    body_ += "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\"" +
             attrs(s) + "/>";
    return *this;
}

svg& svg::ellipse(double cx, double cy, double rx, double ry, const style& s) {
    body_ += "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" +
             num(ry) + "\"" + attrs(s) + "/>";
    return *this;
}

svg& svg::path(std::string_view d, const style& s) {
    body_ += "<path d=\"";
    // Appended on its own because + doesn't join a std::string and a string_view.
    body_ += d;
    body_ += "\"" + attrs(s) + "/>";
    return *this;
}

// Gives "x,y " pairs; the trailing space is allowed in a points attribute.
static std::string points(const std::vector<std::pair<double, double>>& pts) {
    std::string p;
    for (auto& [x, y] : pts)
        p += num(x) + "," + num(y) + " ";
    return p;
}

svg& svg::polygon(const std::vector<std::pair<double, double>>& pts, const style& s) {
    body_ += "<polygon points=\"" + points(pts) + "\"" + attrs(s) + "/>";
    return *this;
}

// Unlike a polygon the outline stays open, but SVG still fills the area, so a plain line needs the
// fill "none".
svg& svg::polyline(const std::vector<std::pair<double, double>>& pts, const style& s) {
    body_ += "<polyline points=\"" + points(pts) + "\"" + attrs(s) + "/>";
    return *this;
}

// y is the baseline, and anchor says which part of the text sits at x: start, middle or end. In
// content, & and < must already be written as entities.
svg& svg::text(double x, double y, double size, std::string_view content, colour c,
               std::string_view anchor, bool bold) {
    body_ += "<text x=\"" + num(x) + "\" y=\"" + num(y) + "\" font-size=\"" + num(size) +
             "\" font-family=\"sans-serif\" text-anchor=\"" + std::string(anchor) + "\" fill=\"" +
             c.hex() + "\"" + (bold ? " font-weight=\"bold\"" : "") + ">";
    body_ += content;
    body_ += "</text>";
    return *this;
}

// Transform and opacity apply to everything up to the matching end_group(). str() doesn't close
// open groups, so the calls must pair up.
svg& svg::begin_group(std::string_view transform, double opacity) {
    body_ += "<g";
    if (!transform.empty()) body_ += " transform=\"" + std::string(transform) + "\"";
    if (opacity < 1) body_ += " opacity=\"" + num(opacity) + "\"";
    body_ += ">";
    return *this;
}

svg& svg::end_group() {
    body_ += "</g>";
    return *this;
}

std::string svg::linear(double x1, double y1, double x2, double y2,
                        const std::vector<std::pair<double, colour>>& stops) {
    // The counter is shared with radial(), so ids stay unique within the document.
    const std::string id = "g" + std::to_string(next_id_++);
    // userSpaceOnUse puts the end points in the coordinates of the shapes, not relative to the box
    // of each one, so one gradient can run across several shapes.
    defs_ += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + num(x1) +
             "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) + "\" y2=\"" + num(y2) + "\">";
    // Offsets run from 0 to 1 and pass through num(), so 0.333 is written as 0.33.
    for (auto& [at, c] : stops)
        defs_ += "<stop offset=\"" + num(at) + "\" stop-color=\"" + c.hex() + "\"/>";
    defs_ += "</linearGradient>";
    return "url(#" + id + ")";
}

std::string svg::radial(double cx, double cy, double r,
                        const std::vector<std::pair<double, colour>>& stops,
                        const std::vector<double>& stop_opacity) {
    const std::string id = "g" + std::to_string(next_id_++);
    defs_ += "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" + num(cx) +
             "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\">";
    for (std::size_t i = 0; i < stops.size(); ++i) {
        defs_ += "<stop offset=\"" + num(stops[i].first) + "\" stop-color=\"" +
                 stops[i].second.hex() + "\"";
        // stop_opacity may be shorter than stops or empty; stops without an entry are opaque.
        if (i < stop_opacity.size()) defs_ += " stop-opacity=\"" + num(stop_opacity[i]) + "\"";
        defs_ += "/>";
    }
    defs_ += "</radialGradient>";
    return "url(#" + id + ")";
}

// The fragment must hold complete elements, since whatever is appended next follows it directly.
svg& svg::raw(std::string_view fragment) {
    body_ += fragment;
    return *this;
}

// Changes nothing, so it can be called again after more drawing. The viewBox matches width and
// height, so one unit is one pixel at natural size.
std::string svg::str() const {
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + num(w_) + " " +
                    num(h_) + "\" width=\"" + num(w_) + "\" height=\"" + num(h_) + "\">";
    if (!defs_.empty()) s += "<defs>" + defs_ + "</defs>";
    s += body_;
    s += "</svg>";
    return s;
}

}  // namespace art
