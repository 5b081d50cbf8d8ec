#pragma once
// A small SVG writer shared by every picture of the game. Pictures are drawn in logical units
// (viewBox "0 0 w h") and rasterised later at twice that size.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace art {

struct colour {
    std::uint8_t r = 0, g = 0, b = 0;
    std::string hex() const;
    // f < 1 darkens toward black, f > 1 lightens toward white (2 is white).
    colour shade(double f) const;
    colour mix(colour other, double t) const;
};

constexpr colour rgb(std::uint32_t v) {
    return colour{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                  static_cast<std::uint8_t>(v)};
}

// The house outline: dark, round-joined, the same width everywhere at a given size.
inline constexpr colour ink = rgb(0x2a1d1a);
inline constexpr double outline_width = 2.0;

struct style {
    std::string fill = "none";  // a colour hex, "url(#id)" or "none"
    std::string stroke = "none";
    double stroke_width = 0;
    double opacity = 1;
};

inline style fill(colour c) {
    return {c.hex(), "none", 0, 1};
}
inline style fill_ink(colour c, double w = outline_width) {
    return {c.hex(), ink.hex(), w, 1};
}
inline style fill_url(const std::string& url, double w = outline_width) {
    return {url, ink.hex(), w, 1};
}
inline style line(colour c, double w) {
    return {"none", c.hex(), w, 1};
}
inline style with_opacity(style s, double o) {
    s.opacity = o;
    return s;
}

class svg {
  public:
    svg(double width, double height);

    svg& rect(double x, double y, double w, double h, const style& s, double corner = 0);
    svg& circle(double cx, double cy, double r, const style& s);
    svg& ellipse(double cx, double cy, double rx, double ry, const style& s);
    svg& path(std::string_view d, const style& s);
    svg& polygon(const std::vector<std::pair<double, double>>& pts, const style& s);
    svg& polyline(const std::vector<std::pair<double, double>>& pts, const style& s);
    svg& text(double x, double y, double size, std::string_view content, colour c,
              std::string_view anchor = "middle", bool bold = true);

    // Transform groups: "translate(..) rotate(..) scale(..)".
    svg& begin_group(std::string_view transform, double opacity = 1);
    svg& end_group();

    // Gradients in user space (the only kind the rasteriser shades); returns "url(#id)".
    std::string linear(double x1, double y1, double x2, double y2,
                       const std::vector<std::pair<double, colour>>& stops);
    std::string radial(double cx, double cy, double r,
                       const std::vector<std::pair<double, colour>>& stops,
                       const std::vector<double>& stop_opacity = {});

    svg& raw(std::string_view fragment);
    std::string str() const;

    double width() const { return w_; }
    double height() const { return h_; }

  private:
    std::string attrs(const style& s) const;
    double w_, h_;
    std::string defs_;
    std::string body_;
    int next_id_ = 0;
};

// Number formatting for SVG attributes: short, locale-free.
std::string num(double v);

}  // namespace art
