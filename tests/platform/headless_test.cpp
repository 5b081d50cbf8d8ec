#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/null_renderer.h"
#include "platform/sdl/sdl_renderer.h"

namespace {

using platform::headless::headless_window;
using platform::headless::null_renderer;

TEST(null_renderer, hands_out_handles_and_approximate_metrics) {
    null_renderer r;
    // Handles run on from one call to the next: two images take 0 and 1, and the single image of
    // the second call takes 2.
    const auto a = r.load_vector_images({{"<svg/>", 4, 4}, {"<svg/>", 8, 8}});
    const auto b = r.load_vector_images({{"<svg/>", 4, 4}});
    EXPECT_EQ(a, (std::vector<int>{0, 1}));
    EXPECT_EQ(b, (std::vector<int>{2}));
    const int f = r.load_font("any.ttf", 20);
    // Each character counts as half the font size: 4 x 10 = 40 at size 20. The accented string
    // below has five bytes but three characters, hence 30, and a line is 1.2 times the size, 24.
    EXPECT_DOUBLE_EQ(r.text_width(f, "abcd"), 40);
    EXPECT_DOUBLE_EQ(r.text_width(f, "\xc3\xa9t\xc3\xa9"), 30) << "characters, not bytes";
    EXPECT_DOUBLE_EQ(r.line_height(f), 24);
    // A handle that was not given out measures as 0 wide.
    EXPECT_DOUBLE_EQ(r.text_width(f + 1, "abcd"), 0);
    EXPECT_FALSE(r.screenshot_png("/tmp/never.png"));
}

TEST(null_renderer, surfaces_live_until_freed_or_the_device_is_lost) {
    null_renderer r;
    const int s = r.surface_create(10, 10);
    const int t = r.surface_create(10, 10);
    // A size of zero makes no surface and gives -1.
    EXPECT_EQ(r.surface_create(0, 10), -1);
    EXPECT_TRUE(r.surface_exists(s));
    r.surface_free(s);
    EXPECT_FALSE(r.surface_exists(s));
    r.surface_set_target(t);
    EXPECT_EQ(r.current_target(), t);
    // Losing the device drops the surface that is being drawn to, so the target must fall back to
    // 0, the output itself.
    r.device_lost();
    EXPECT_FALSE(r.surface_exists(t));
    EXPECT_EQ(r.current_target(), 0);
    EXPECT_NE(r.surface_create(5, 5), t) << "handles are not reused";
}

TEST(headless_window, clock_moves_only_when_the_loop_sleeps) {
    headless_window w({1920, 1080}, {720, 480});
    EXPECT_DOUBLE_EQ(w.seconds(), 0);
    w.sleep_until(1.0 / 60);
    EXPECT_DOUBLE_EQ(w.seconds(), 1.0 / 60);
    // An earlier time than the clock's own leaves the clock where it is.
    w.sleep_until(0.001);
    EXPECT_DOUBLE_EQ(w.seconds(), 1.0 / 60) << "never backwards";
    w.set_day_of_month(24);
    EXPECT_EQ(w.day_of_month(), 24);
    EXPECT_EQ(w.display().width, 1920);
    EXPECT_EQ(w.window_size().width, 720);
    // Fullscreen makes the window report the display's size in place of its own 720 x 480.
    w.set_fullscreen(true);
    EXPECT_EQ(w.window_size().width, 1920);

    w.push({platform::event_kind::key_down, 37});
    w.push({platform::event_kind::quit});
    std::vector<platform::input_event> out;
    w.poll(out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].key, 37);
    // Emptied by hand so that the second poll shows just what it adds itself.
    out.clear();
    w.poll(out);
    EXPECT_TRUE(out.empty()) << "each event is delivered once";
}

TEST(backend, headless_runs_need_no_screen_and_keep_saves_in_memory) {
    platform::backend_options o;
    o.headless = true;
    o.simulated_phone = true;
    o.platform = platform::platform_class::android;
    auto b = platform::make_backend(o);
    ASSERT_TRUE(b);
    ASSERT_TRUE(b->headless_win);
    EXPECT_EQ(b->sdl_gfx, nullptr);
    EXPECT_EQ(b->gfx->output_width(), 720);
    EXPECT_EQ(b->files->folder(), "memory:");
    EXPECT_TRUE(b->files->write("x", "1"));
    // Login must work with no screen or user to ask.
    b->services->api.games->login();
    EXPECT_TRUE(b->services->api.games->logged_in());
    EXPECT_EQ(b->services->api.platform, platform::platform_class::android);

    // Still headless, but now with a real SDL renderer behind it, which takes its size from the
    // options.
    o.headless_drawing = true;
    o.width = 360;
    o.height = 240;
    auto drawn = platform::make_backend(o);
    ASSERT_TRUE(drawn);
    ASSERT_TRUE(drawn->sdl_gfx);
    EXPECT_EQ(drawn->gfx->output_width(), 360);
}

}  // namespace
