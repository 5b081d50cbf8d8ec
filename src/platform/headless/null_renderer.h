/*
 * Stands in for a renderer by counting and remembering. The draw calls and clear() raise one
 * counter, end_frame() raises another, and what goes in through set_output_size(), set_software()
 * and set_transform() comes back from the matching getters. Surfaces exist only as ids: losing the
 * device empties that set, while texture numbers and font sizes carry on, so only surfaces have to
 * be made again.
 */
#pragma once
// A renderer that draws nothing, for logic tests and headless runs: handles and metrics behave
// like the real thing so game code cannot tell.
#include <set>
#include <string>
#include <vector>

#include "platform/api/render.h"

namespace platform::headless {

// Arguments of draw calls are not looked at: a freed surface or a shape of no size counts as much
// as a visible one.
class null_renderer final : public renderer {
  public:
    explicit null_renderer(int width = 720, int height = 480) : width_(width), height_(height) {}

    // Drawing calls since construction (primitives, textures, text, surfaces, clears).
    long draw_calls() const { return draw_calls_; }
    int frames() const { return frames_; }
    int current_target() const { return target_; }
    void set_output_size(int w, int h) {
        width_ = w;
        height_ = h;
    }

    // Lets a test stand in for a renderer that draws on the CPU.
    void set_software(bool on) { software_ = on; }
    bool software() const override { return software_; }

    int output_width() const override { return width_; }
    int output_height() const override { return height_; }
    void begin_frame(rgb) override;
    void end_frame() override { ++frames_; }
    // Stays in force across frames, since begin_frame() resets only the target.
    void set_transform(const view_transform& t) override { transform_ = t; }
    view_transform transform() const override { return transform_; }
    void set_blend(blend_mode mode) override { blend_ = mode; }

    std::vector<int> load_vector_images(const std::vector<vector_image>& images) override;
    void draw_texture(int, double, double, double, double, double, double, double, double, double,
                      rgb, double) override {
        ++draw_calls_;
    }
    void draw_texture_part(int, double, double, double, double, double, double, double, double, rgb,
                           double) override {
        ++draw_calls_;
    }

    int load_font(const std::string& file, double size) override;
    double text_width(int font, std::string_view line) override;
    double line_height(int font) override;
    void draw_text_line(int, std::string_view, double, double, halign, valign, rgb, double, double,
                        double, double) override {
        ++draw_calls_;
    }

    void draw_rect(double, double, double, double, rgb, double, bool) override { ++draw_calls_; }
    void draw_triangle(double, double, double, double, double, double, rgb, rgb, rgb,
                       double) override {
        ++draw_calls_;
    }
    void draw_circle(double, double, double, rgb, double, bool) override { ++draw_calls_; }
    void draw_line(double, double, double, double, double, rgb, double) override { ++draw_calls_; }

    int surface_create(double w, double h) override;
    // Turns false after surface_free() or device_lost(), which is how a caller can tell that a
    // surface has to be made again.
    bool surface_exists(int s) const override { return surfaces_.count(s) != 0; }
    void surface_free(int s) override;
    void surface_set_target(int s) override;
    void surface_reset_target() override { target_ = 0; }
    void clear(rgb, double) override { ++draw_calls_; }
    void draw_surface(int, double, double, double, double, double) override { ++draw_calls_; }
    // There are no pixels to write, so both savers report failure and create no file.
    bool surface_save_png(int, const std::string&) override { return false; }
    bool screenshot_png(const std::string&) override { return false; }

    void device_lost() override;

  private:
    bool software_ = false;
    int width_, height_;
    view_transform transform_;
    blend_mode blend_ = blend_mode::normal;
    // 0 is a real texture handle here, unlike for surfaces.
    int next_texture_ = 0;
    std::vector<double> font_sizes_;
    std::set<int> surfaces_;
    // Starts at 1 because target_ uses 0 for no surface. It does not go back, even in
    // device_lost(), so an id from before the loss cannot match a surface made later.
    int next_surface_ = 1;
    int target_ = 0;
    long draw_calls_ = 0;
    int frames_ = 0;
};

}  // namespace platform::headless
