#pragma once
// A renderer in front of the window's renderer that draws and presents a frame only when it
// differs from the one on screen. The frame's calls to the output are kept as a list; at its
// end the list is compared, call by call, with the last one presented. A still screen (the
// title, the pause, results waiting) then costs the logic and the list, not the drawing.
//
// Drawing into off-screen pictures goes through at once. A picture drawn into while the
// frame's list is being kept makes that frame draw for real from there, so the order of
// drawing stays as the game asked.
#include <memory>
#include <string>
#include <vector>

#include "platform/api/render.h"

namespace platform::sdl {

class still_frames final : public renderer {
  public:
    explicit still_frames(renderer& inner) : r_(inner) {}

    // The screen may have lost its contents (uncovered, resized): the next frame is drawn.
    void invalidate() { invalidated_ = true; }
    long frames_presented() const { return presented_; }
    long frames_skipped() const { return skipped_; }

    int output_width() const override { return r_.output_width(); }
    int output_height() const override { return r_.output_height(); }
    bool software() const override { return r_.software(); }
    void begin_frame(rgb clear_colour) override;
    void end_frame() override;
    void set_transform(const view_transform& t) override;
    view_transform transform() const override;
    void set_blend(blend_mode mode) override;

    std::vector<int> load_vector_images(const std::vector<vector_image>& images) override {
        return r_.load_vector_images(images);
    }
    void free_images() override {
        invalidated_ = true;
        r_.free_images();
    }
    void free_images(const std::vector<int>& handles) override {
        invalidated_ = true;
        r_.free_images(handles);
    }
    void draw_texture(int texture, double x, double y, double w, double h, double ox, double oy,
                      double xscale, double yscale, double angle, rgb blend, double alpha) override;
    void draw_texture_part(int texture, double u0, double v0, double u1, double v1, double x,
                           double y, double w, double h, rgb blend, double alpha) override;

    int load_font(const std::string& file, double size) override {
        return r_.load_font(file, size);
    }
    double text_width(int font, std::string_view line) override {
        return r_.text_width(font, line);
    }
    double line_height(int font) override { return r_.line_height(font); }
    void draw_text_line(int font, std::string_view line, double x, double y, halign h, valign v,
                        rgb colour, double alpha, double xscale, double yscale,
                        double angle) override;
    void draw_text_outline(int font, std::string_view line, double x, double y, halign h,
                           valign v, rgb colour, double alpha, double xscale, double yscale,
                           double angle, int thickness) override;

    void draw_rect(double x1, double y1, double x2, double y2, rgb colour, double alpha,
                   bool outline) override;
    void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, rgb c1,
                       rgb c2, rgb c3, double alpha) override;
    void draw_circle(double x, double y, double r, rgb colour, double alpha, bool outline) override;
    void draw_line(double x1, double y1, double x2, double y2, double width, rgb colour,
                   double alpha) override;

    int surface_create(double w, double h) override;
    bool surface_exists(int s) const override { return r_.surface_exists(s); }
    void surface_free(int s) override;
    void surface_set_target(int s) override;
    void surface_reset_target() override;
    void clear(rgb colour, double alpha) override;
    void draw_surface(int s, double x, double y, double xscale, double yscale,
                      double alpha) override;
    bool surface_save_png(int s, const std::string& path) override {
        return r_.surface_save_png(s, path);
    }
    bool screenshot_png(const std::string& path) override;
    void device_lost() override;

  private:
    enum class op : unsigned char {
        begin,
        transform,
        blend,
        texture,
        texture_part,
        text,
        text_outline,
        rect,
        triangle,
        circle,
        line,
        clear,
        surface
    };
    // One call with its arguments; text lives in `text_`.
    struct call {
        op what{};
        int a = 0, b = 0;
        double d[12]{};
        rgb c[3]{};
        std::size_t text_at = 0, text_size = 0;
        bool operator==(const call&) const = default;
    };
    struct frame_list {
        std::vector<call> calls;
        std::string text;
        bool operator==(const frame_list&) const = default;
        void clear() {
            calls.clear();
            text.clear();
        }
    };

    // True while the output's calls are kept rather than drawn.
    bool keeping() const { return in_frame_ && keeping_ && target_ == 0; }
    void keep(const call& c) { now_.calls.push_back(c); }
    void replay(const call& c);
    // Draws what was kept so far and lets the rest of the frame through.
    void draw_through();

    renderer& r_;
    frame_list now_, shown_;
    // Every picture's content is counted up when drawn into, so showing a repainted picture
    // is a change even at the same place.
    std::vector<long> picture_versions_;
    long version_of(int s) const;
    void touch_picture(int s);
    view_transform transform_;
    bool in_frame_ = false;
    bool keeping_ = false;
    bool invalidated_ = true;
    int target_ = 0;
    long presented_ = 0, skipped_ = 0;
};

}  // namespace platform::sdl
