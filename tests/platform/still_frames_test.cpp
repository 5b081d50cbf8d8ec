// Frames like the one on screen are neither drawn nor presented; any change is.
#include "platform/sdl/still_frames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/recording_renderer.h"

namespace {

using platform::c_white;

struct logging_screen : recording_renderer {
    void surface_set_target(int s) override { log.push_back("target " + std::to_string(s)); }
    void surface_reset_target() override { log.push_back("reset"); }
    void idle() override { ++idle_frames; }
    int idle_frames = 0;
};

struct still : ::testing::Test {
    logging_screen screen;
    platform::sdl::still_frames f{screen};
    int picture = -1;

    void SetUp() override { picture = f.surface_create(32, 32); }
    // One frame: a text, a texture at x and the picture.
    void frame(double x, const char* text = "Score 10") {
        f.begin_frame(platform::c_black);
        platform::view_transform t;
        t.port_w = 720;
        t.port_h = 480;
        f.set_transform(t);
        f.draw_text_line(0, text, 10, 10, platform::halign::left, platform::valign::top, c_white, 1,
                         1, 1, 0);
        f.draw_texture(3, x, 50, 16, 16, 8, 8, 1, 1, 0, c_white, 1);
        f.draw_surface(picture, 0, 0, 1, 1, 1);
        f.end_frame();
    }
    long presented_after(const std::function<void()>& between) {
        const long before = f.frames_presented();
        between();
        frame(100);
        return f.frames_presented() - before;
    }
};

TEST_F(still, a_frame_like_the_last_is_not_drawn_and_any_change_is) {
    frame(100);
    ASSERT_EQ(f.frames_presented(), 1);
    EXPECT_EQ(screen.log.back(), "end");
    const struct {
        const char* name;
        std::function<void(still&)> between;  // before a frame like the first
        long presented;
    } rows[] = {
        {"nothing changed", [](still&) {}, 0},
        {"the texture moved and back", [](still& s) { s.frame(101); }, 2},
        {"the text changed and back", [](still& s) { s.frame(100, "Score 11"); }, 2},
        {"the picture was painted again",
         [](still& s) {
             s.f.surface_set_target(s.picture);
             s.f.clear(c_white, 1);
             s.f.surface_reset_target();
         },
         1},
        {"the window was uncovered", [](still& s) { s.f.invalidate(); }, 1},
        {"the device was lost", [](still& s) { s.f.device_lost(); }, 1},
    };
    for (const auto& r : rows)
        EXPECT_EQ(presented_after([&] { r.between(*this); }), r.presented) << r.name;
    EXPECT_GT(f.frames_skipped(), 0);
}

TEST_F(still, a_drawn_frame_reaches_the_screen_as_asked) {
    frame(100);
    const std::vector<std::string> drawn = {"begin", "text Score 10 10,10", "tex 3 100,50",
                                            "surface", "end"};
    EXPECT_EQ(screen.log, drawn);
}

TEST_F(still, drawing_into_a_picture_mid_frame_keeps_the_order) {
    frame(100);
    screen.log.clear();
    f.begin_frame(platform::c_black);
    f.draw_rect(0, 0, 10, 10, c_white, 1, false);
    f.surface_set_target(picture);
    f.draw_rect(1, 1, 2, 2, c_white, 1, false);
    f.surface_reset_target();
    f.draw_surface(picture, 0, 0, 1, 1, 1);
    f.end_frame();
    const std::vector<std::string> order = {"begin", "rect",    "target 0", "rect",
                                            "reset", "surface", "end"};
    EXPECT_EQ(screen.log, order);
    // Such a frame is not kept whole, so the next one is drawn whatever it holds.
    frame(100);
    EXPECT_EQ(screen.log.back(), "end");
    EXPECT_EQ(screen.log.size(), order.size() + 5);
}

TEST_F(still, a_frame_not_drawn_tells_the_screen_it_went_by_idle) {
    frame(100);
    for (int i = 0; i < 3; ++i)
        frame(100);
    EXPECT_EQ(screen.idle_frames, 3);
    frame(101);  // drawn
    EXPECT_EQ(screen.idle_frames, 3);
}

}  // namespace
