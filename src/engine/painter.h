#pragma once
// Drawing as the game's code sees it: images by handle and frame, text in named fonts with
// '#' as a line break, shapes, blend modes and off-screen pictures. State (font, alignment,
// colour, opacity) stays set until changed, as in the classic runtime.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/images.h"
#include "platform/api/render.h"

namespace engine {

class painter {
  public:
    painter(platform::renderer* r, image_bank* images) : r_(r), images_(images) {}

    // Fonts
    int add_font(std::string name, const std::string& file, double size);
    int font(std::string_view name) const;  // -1 when unknown
    void set_font(int f) { font_ = f; }
    void set_font(std::string_view name) { font_ = font(name); }
    void set_halign(platform::halign h) { halign_ = h; }
    void set_valign(platform::valign v) { valign_ = v; }
    void set_colour(platform::rgb c) { colour_ = c; }
    void set_alpha(double a) { alpha_ = a; }
    platform::rgb colour() const { return colour_; }
    double alpha() const { return alpha_; }
    void reset_text_state();

    // Images; frame wraps around the image's frame count.
    void sprite(int img, double frame, double x, double y);
    void sprite_ext(int img, double frame, double x, double y, double xscale, double yscale,
                    double angle, platform::rgb blend, double alpha);
    // A region of one frame, left-top anchored, unscaled: used for bars that shrink.
    void sprite_part(int img, double frame, double left, double top, double w, double h, double x,
                     double y, platform::rgb blend = platform::c_white, double alpha = 1);

    // Text
    void text(double x, double y, std::string_view s);
    void text_ext(double x, double y, std::string_view s, double sep, double wrap_width);
    void text_transformed(double x, double y, std::string_view s, double xscale, double yscale,
                          double angle);
    void text_ext_transformed(double x, double y, std::string_view s, double sep, double wrap_width,
                              double xscale, double yscale, double angle);
    // The text at every whole offset up to `thickness` both ways, in the current colour: the
    // outline drawn under it (each line as one call, which the renderer may keep made).
    void text_outline(double x, double y, std::string_view s, int thickness, double xscale,
                      double yscale, double angle);
    double string_width(std::string_view s);
    double string_height(std::string_view s);

    // Shapes in the current colour and opacity.
    void rectangle(double x1, double y1, double x2, double y2, bool outline);
    void rectangle_colour(double x1, double y1, double x2, double y2, platform::rgb c, double alpha,
                          bool outline);
    void circle(double x, double y, double r, bool outline);
    void triangle_colour(double x1, double y1, double x2, double y2, double x3, double y3,
                         platform::rgb c1, platform::rgb c2, platform::rgb c3, double alpha);
    void line(double x1, double y1, double x2, double y2, double width);
    void set_blend(platform::blend_mode m);

    // Off-screen pictures (owned by whoever creates them; may vanish when the device resets)
    int surface_create(double w, double h);
    bool surface_exists(int s) const;
    void surface_free(int s);
    void surface_set_target(int s);
    void surface_reset_target();
    void clear(platform::rgb c, double alpha);
    void surface(int s, double x, double y, double xscale = 1, double yscale = 1, double alpha = 1);
    bool surface_save_png(int s, const std::string& path);

    platform::renderer& renderer() { return *r_; }
    // Draw calls made since the last reset (for tests of what a screen draws).
    long calls() const { return calls_; }

  private:
    std::vector<std::string> lines_of(std::string_view s, double wrap_width);
    void draw_lines(double x, double y, std::string_view s, double sep, double wrap_width,
                    double xscale, double yscale, double angle, int outline = -1);
    platform::renderer* r_;
    image_bank* images_;
    std::unordered_map<std::string, int> fonts_;
    std::vector<double> font_sizes_;
    int font_ = -1;
    platform::halign halign_ = platform::halign::left;
    platform::valign valign_ = platform::valign::top;
    platform::rgb colour_ = platform::c_white;
    double alpha_ = 1;
    long calls_ = 0;
    std::vector<platform::view_transform> saved_;
};

}  // namespace engine
