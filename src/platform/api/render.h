#pragma once
// The drawing interface the game runtime talks to. No SDL here: the SDL renderer and the
// headless null renderer both implement it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct rgb {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const rgb&) const = default;
};
inline constexpr rgb c_white{255, 255, 255};
inline constexpr rgb c_black{0, 0, 0};

enum class blend_mode { normal, additive, opaque };
enum class halign { left, center, right };
enum class valign { top, middle, bottom };

// One picture to rasterise: SVG text drawn into a pixel box.
struct vector_image {
    std::string svg;
    int pixel_width = 0;
    int pixel_height = 0;
};

// Logical units to pixels: pixel = port + (logical - origin) * scale.
struct view_transform {
    double origin_x = 0, origin_y = 0;
    double scale_x = 1, scale_y = 1;
    int port_x = 0, port_y = 0, port_w = 0, port_h = 0;
};

class renderer {
  public:
    virtual ~renderer() = default;

    // Size of the output in pixels (the window's drawable area, or the offscreen target).
    virtual int output_width() const = 0;
    virtual int output_height() const = 0;

    // True when the CPU draws every pixel: images are then best made no sharper than the
    // output needs.
    virtual bool software() const { return false; }

    virtual void begin_frame(rgb clear_colour) = 0;
    virtual void end_frame() = 0;  // presents
    // A frame went by with nothing drawn (the picture on screen still holds): what is kept only
    // to draw faster may go.
    virtual void idle() {}

    // Where logical drawing lands until the next call. Clips to the port.
    virtual void set_transform(const view_transform& t) = 0;
    virtual view_transform transform() const = 0;
    virtual void set_blend(blend_mode mode) = 0;

    // Images: returns one texture handle per picture, in order. May rasterise in bulk and
    // cache; handles stay valid across a lost device (the backend re-uploads).
    virtual std::vector<int> load_vector_images(const std::vector<vector_image>& images) = 0;
    // Forgets every image loaded so far (their handles draw nothing from here on), to make
    // them again at another density.
    virtual void free_images() {}
    // Forgets these images (one whole load at a time: pages they share with images of another
    // load are kept).
    virtual void free_images(const std::vector<int>& /*handles*/) {}
    // Draws the texture's whole picture as a w x h logical box whose origin (ox, oy, in the
    // box's units) sits at (x, y); then scale and rotation (degrees counterclockwise) about it.
    virtual void draw_texture(int texture, double x, double y, double w, double h, double ox,
                              double oy, double xscale, double yscale, double angle, rgb blend,
                              double alpha) = 0;
    // Part of a texture (sub-rectangle in 0..1 texture coordinates), as a plain box.
    virtual void draw_texture_part(int texture, double u0, double v0, double u1, double v1,
                                   double x, double y, double w, double h, rgb blend,
                                   double alpha) = 0;

    // Fonts: registered once by name of file and size in logical units.
    virtual int load_font(const std::string& file, double size) = 0;
    virtual double text_width(int font, std::string_view line) = 0;
    virtual double line_height(int font) = 0;
    // One line, no line breaks; (x, y) is the aligned anchor before scale and rotation.
    virtual void draw_text_line(int font, std::string_view line, double x, double y, halign h,
                                valign v, rgb colour, double alpha, double xscale, double yscale,
                                double angle) = 0;
    // The line at every whole logical offset up to `thickness` both ways: the outline under a
    // text. A renderer may make the copies once and keep the result.
    virtual void draw_text_outline(int font, std::string_view line, double x, double y, halign h,
                                   valign v, rgb colour, double alpha, double xscale,
                                   double yscale, double angle, int thickness) {
        for (int i = -thickness; i <= thickness; ++i)
            for (int n = -thickness; n <= thickness; ++n)
                draw_text_line(font, line, x + i, y + n, h, v, colour, alpha, xscale, yscale,
                               angle);
    }

    virtual void draw_rect(double x1, double y1, double x2, double y2, rgb colour, double alpha,
                           bool outline) = 0;
    virtual void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                               rgb c1, rgb c2, rgb c3, double alpha) = 0;
    virtual void draw_circle(double x, double y, double r, rgb colour, double alpha,
                             bool outline) = 0;
    virtual void draw_line(double x1, double y1, double x2, double y2, double width, rgb colour,
                           double alpha) = 0;

    // Off-screen pictures, sized in logical units (stored at the output's pixel density).
    virtual int surface_create(double w, double h) = 0;
    virtual bool surface_exists(int s) const = 0;
    virtual void surface_free(int s) = 0;
    virtual void surface_set_target(int s) = 0;  // drawing goes into it until reset
    virtual void surface_reset_target() = 0;
    virtual void clear(rgb colour, double alpha) = 0;  // clears the current target
    virtual void draw_surface(int s, double x, double y, double xscale, double yscale,
                              double alpha) = 0;
    virtual bool surface_save_png(int s, const std::string& path) = 0;
    virtual bool screenshot_png(const std::string& path) = 0;  // the last finished frame

    // The device lost its textures: pictures are gone, images are re-uploaded.
    virtual void device_lost() = 0;
};

}  // namespace platform
