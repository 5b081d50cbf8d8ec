/*
 * Stands in for a real renderer so that engine tests can run without a window or a graphics
 * device. Draw calls append short text entries to a log, which a test compares or searches
 * afterwards. Queries return fixed or settable values, so layouts come out the same on each run.
 * Surfaces are only flags that say whether an id is still alive.
 */
#pragma once
// A renderer that draws nothing and remembers what it was asked to draw, in order.
#include <string>
#include <vector>

#include "platform/api/render.h"

struct recording_renderer : platform::renderer {
    std::vector<std::string> log;  // one entry per texture/text/shape call
    platform::view_transform t;
    // Plain fields, so a test can change the window size between frames.
    int w = 720, h = 480;
    // Stays equal to the length of surfaces, which makes a surface id its index in that list. Ids
    // are not reused.
    int next_surface = 0;
    std::vector<bool> surfaces;

    int output_width() const override { return w; }
    int output_height() const override { return h; }
    // Frame marks are logged too, so the last thing drawn in a frame is the entry just before
    // "end".
    void begin_frame(platform::rgb) override { log.push_back("begin"); }
    void end_frame() override { log.push_back("end"); }
    void set_transform(const platform::view_transform& v) override { t = v; }
    platform::view_transform transform() const override { return t; }
    void set_blend(platform::blend_mode) override {}
    // Handles are positions in the given list and start at 0 on each call, so a second load
    // returns the same numbers again.
    std::vector<int> load_vector_images(const std::vector<platform::vector_image>& v) override {
        std::vector<int> out;
        for (std::size_t i = 0; i < v.size(); ++i)
            out.push_back(static_cast<int>(i));
        return out;
    }
    void draw_texture(int tex, double x, double y, double, double, double, double, double, double,
                      double, platform::rgb, double) override {
        // Positions lose their fraction in the cast: 100.9 is logged as 100.
        log.push_back("tex " + std::to_string(tex) + " " + std::to_string(static_cast<int>(x)) +
                      "," + std::to_string(static_cast<int>(y)));
    }
    void draw_texture_part(int tex, double, double, double, double, double, double, double, double,
                           platform::rgb, double) override {
        log.push_back("part " + std::to_string(tex));
    }
    int load_font(const std::string&, double) override { return 0; }
    // Each byte counts as 10 wide, so "abc" measures 30 in any font.
    double text_width(int, std::string_view s) override { return 10.0 * s.size(); }
    double line_height(int) override { return 20; }
    void draw_text_line(int, std::string_view s, double x, double y, platform::halign,
                        platform::valign, platform::rgb, double, double, double, double) override {
        log.push_back("text " + std::string(s) + " " + std::to_string(static_cast<int>(x)) + "," +
                      std::to_string(static_cast<int>(y)));
    }
    void draw_rect(double, double, double, double, platform::rgb, double, bool) override {
        log.push_back("rect");
    }
    void draw_triangle(double, double, double, double, double, double, platform::rgb, platform::rgb,
                       platform::rgb, double) override {
        log.push_back("tri");
    }
    void draw_circle(double, double, double, platform::rgb, double, bool) override {
        log.push_back("circle");
    }
    void draw_line(double, double, double, double, double, platform::rgb, double) override {
        log.push_back("line");
    }
    int surface_create(double, double) override {
        surfaces.push_back(true);
        return next_surface++;
    }
    bool surface_exists(int s) const override {
        // The range is tested first, so a negative or unknown id gives false instead of reading
        // outside the list.
        return s >= 0 && s < static_cast<int>(surfaces.size()) && surfaces[s];
    }
    void surface_free(int s) override {
        // Freeing an unknown id, or the same one twice, does nothing.
        if (surface_exists(s)) surfaces[s] = false;
    }
    void surface_set_target(int) override {}
    void surface_reset_target() override {}
    void clear(platform::rgb, double) override {}
    void draw_surface(int, double, double, double, double, double) override {
        log.push_back("surface");
    }
    // Nothing is written, so saving reports failure.
    bool surface_save_png(int, const std::string&) override { return false; }
    bool screenshot_png(const std::string&) override { return false; }
    // Marks all surfaces as gone but keeps the list's length, so old ids stay dead and new ones
    // carry on counting.
    void device_lost() override { surfaces.assign(surfaces.size(), false); }
};
