// The accelerometer's reading turned into the tilt the game reads, for each way the screen
// can be held: a lowered top edge is a negative tilt about x, a lowered right edge a positive
// tilt about y.
#include "platform/sdl/sdl_tilt.h"

#include <gtest/gtest.h>

namespace {

TEST(sdl_tilt, a_lowered_edge_reads_the_same_whichever_way_the_screen_is_turned) {
    constexpr double g = SDL_STANDARD_GRAVITY;
    // What the sensor reads (device axes) when one edge of the screen, as the player sees it,
    // is lowered by a twentieth of gravity.
    struct row {
        const char* what;
        SDL_DisplayOrientation orientation;
        double ax, ay;
        double tilt_x, tilt_y;
    };
    const row rows[] = {
        {"flat", SDL_ORIENTATION_LANDSCAPE, 0, 0, 0, 0},
        {"portrait, top down", SDL_ORIENTATION_PORTRAIT, 0, -0.05 * g, -0.05, 0},
        {"portrait, right down", SDL_ORIENTATION_PORTRAIT, -0.05 * g, 0, 0, 0.05},
        {"flipped portrait, top down", SDL_ORIENTATION_PORTRAIT_FLIPPED, 0, 0.05 * g, -0.05, 0},
        // Landscape: the device's right side is the screen's top.
        {"landscape, top down", SDL_ORIENTATION_LANDSCAPE, -0.05 * g, 0, -0.05, 0},
        {"landscape, right down", SDL_ORIENTATION_LANDSCAPE, 0, 0.05 * g, 0, 0.05},
        {"flipped landscape, top down", SDL_ORIENTATION_LANDSCAPE_FLIPPED, 0.05 * g, 0, -0.05, 0},
        {"flipped landscape, right down", SDL_ORIENTATION_LANDSCAPE_FLIPPED, 0, -0.05 * g, 0, 0.05},
        {"unknown counts as portrait", SDL_ORIENTATION_UNKNOWN, -0.05 * g, 0, 0, 0.05},
    };
    for (const row& r : rows) {
        const auto t = platform::sdl::tilt_from_accelerometer(r.ax, r.ay, r.orientation);
        EXPECT_NEAR(t.x, r.tilt_x, 1e-9) << r.what;
        EXPECT_NEAR(t.y, r.tilt_y, 1e-9) << r.what;
    }
}

}  // namespace
