#include "platform/sdl/pixel_stretch.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <random>

#include "platform/sdl/sdl_handles.h"

namespace {

using platform::sdl::surface_ptr;

// Our stretch must give SDL's to the bit: the same box stretched both ways, every pixel compared.
TEST(pixel_stretch, gives_what_sdl_soft_stretch_linear_gives) {
    struct row {
        int sw, sh, dw, dh;
    };
    const row rows[] = {
        {40, 30, 80, 60},    // twice: the track and the sky on a large window
        {60, 45, 80, 60},    // four thirds: the landscape layers
        {80, 60, 40, 30},    // halved: text on a small window
        {33, 17, 41, 29},    // odd sizes both ways
        {50, 20, 47, 23},    // a little smaller one way, larger the other
        {1, 9, 5, 12},       // one pixel wide
        {12, 1, 30, 3},      // one pixel tall
        {300, 40, 1023, 7},  // long rows
    };
    std::mt19937 rng(7);
    for (const row& w : rows) {
        SCOPED_TRACE(std::to_string(w.sw) + "x" + std::to_string(w.sh) + " to " +
                     std::to_string(w.dw) + "x" + std::to_string(w.dh));
        // A source inside a bigger page, as atlas pictures are.
        surface_ptr page(SDL_CreateRGBSurfaceWithFormat(0, w.sw + 7, w.sh + 5, 32,
                                                        SDL_PIXELFORMAT_ARGB8888));
        surface_ptr want(SDL_CreateRGBSurfaceWithFormat(0, w.dw, w.dh, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(page && want);
        for (int y = 0; y < page->h; ++y)
            for (int x = 0; x < page->w; ++x)
                static_cast<std::uint32_t*>(page->pixels)[y * page->pitch / 4 + x] =
                    x % 5 == 0 ? 0xff000000u | (rng() & 0xffffff) : static_cast<std::uint32_t>(rng());
        const SDL_Rect from{4, 3, w.sw, w.sh};
        ASSERT_EQ(SDL_SoftStretchLinear(page.get(), &from, want.get(), nullptr), 0) << SDL_GetError();
        const auto xs = platform::sdl::stretch_steps(w.sw, w.dw);
        const auto ys = platform::sdl::stretch_steps(w.sh, w.dh);
        std::vector<std::uint32_t> got(static_cast<std::size_t>(w.dw));
        int wrong = 0;
        for (int y = 0; y < w.dh; ++y) {
            const auto row_at = [&](int j) {
                return static_cast<const std::uint32_t*>(page->pixels) +
                       (from.y + j) * page->pitch / 4 + from.x;
            };
            const int j = ys.index[static_cast<std::size_t>(y)];
            const int wy = ys.weight[static_cast<std::size_t>(y)];
            // Split in two so a row can be made in parts.
            const int half = w.dw / 2;
            platform::sdl::stretch_row(got.data(), row_at(j), row_at(wy ? j + 1 : j), wy, xs, 0, half);
            platform::sdl::stretch_row(got.data() + half, row_at(j), row_at(wy ? j + 1 : j), wy, xs,
                                       half, w.dw - half);
            for (int x = 0; x < w.dw; ++x)
                wrong += got[static_cast<std::size_t>(x)] !=
                         static_cast<const std::uint32_t*>(want->pixels)[y * want->pitch / 4 + x];
        }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
