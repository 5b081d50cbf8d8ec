/*
 * Checks the pixel row blends against two references: plain one-channel-at-a-time formulas written
 * here, and SDL's own blits onto a small surface. Source and backdrop rows come from a seeded
 * sequence, so a failing pixel comes back on each run. Each case starts the expected and the
 * tested row from the same backdrop, blends both and compares them exactly, with no tolerance. The
 * row filled with one colour is compared with blend_row_plain, which the SDL comparison covers, so
 * a failure there should be read after that one.
 */
#include "platform/sdl/pixel_blend.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace {

using platform::sdl::blend_row_add;
using platform::sdl::blend_row_modulated;
using platform::sdl::blend_row_over;
using platform::sdl::painted_span;
using platform::sdl::row_span;

// In the ARGB layout used here, shift 16 gives red, 8 green and 0 blue.
unsigned channel(std::uint32_t p, int shift) {
    return (p >> shift) & 255;
}
// Divides by 255 to the nearest whole number: 127 gives 254 / 255 = 0 and 128 gives 255 / 255 = 1.
// A plain division would round down and miss the fast rows by one.
unsigned rounded(unsigned x) {
    return (x + 127) / 255;
}

// The blends written out one channel at a time, as the fast rows must give them.
std::uint32_t over(std::uint32_t d, std::uint32_t s, unsigned ma) {
    // The scaled alpha is cut off, not rounded: a source alpha of 128 at ma 128 is 16384 / 255 =
    // 64.
    const unsigned sa = (s >> 24) * ma / 255;
    if (sa == 0) return d;
    // Alpha is cut off where the colours are rounded. With sa 64 over a backdrop alpha of 128 it
    // is 64 + 191 * 128 / 255 = 64 + 95 = 159.
    std::uint32_t out = (sa + (255 - sa) * (d >> 24) / 255) << 24;
    // The two products are rounded apart and then summed. The first is at most sa and the second
    // at most 255 - sa, so a channel stays within 255 and cannot carry into its neighbour.
    for (const int sh : {0, 8, 16})
        out |= (rounded(channel(s, sh) * sa) + rounded(channel(d, sh) * (255 - sa))) << sh;
    return out;
}
std::uint32_t add(std::uint32_t d, std::uint32_t s, unsigned ma) {
    const unsigned sa = (s >> 24) * ma / 255;
    // Adding leaves the backdrop's alpha as it was; the source's alpha just scales its colours.
    std::uint32_t out = d & 0xff000000u;
    for (const int sh : {0, 8, 16}) {
        // The sum has to be capped before it is shifted: 200 + 100 would otherwise set a bit of
        // the next channel.
        const unsigned c = channel(d, sh) + rounded(channel(s, sh) * sa);
        out |= (c > 255 ? 255 : c) << sh;
    }
    return out;
}

// Pixels of every kind: clear, faint, opaque, bright and dark, from a fixed sequence.
std::vector<std::uint32_t> pixels(int n, std::uint32_t seed) {
    std::vector<std::uint32_t> v(static_cast<std::size_t>(n));
    for (auto& p : v) {
        // Unsigned arithmetic wraps at 32 bits by definition, so a seed gives the same pixels on
        // every platform.
        seed = seed * 1664525u + 1013904223u;
        p = seed;
        // Two bits of the seed choose the kind. The default kind keeps the pixel as it came, which
        // gives the alphas between clear and opaque.
        switch ((seed >> 5) % 4) {
            case 0:
                p &= 0x00ffffffu;
                break;  // clear
            case 1:
                p |= 0xff000000u;
                break;  // opaque
            case 2:
                p |= 0xe0e0e0e0u;
                break;  // bright, past 255 when added
            default:
                break;
        }
    }
    return v;
}

TEST(pixel_blend, fast_rows_match_the_blend_to_the_bit) {
    struct row {
        int length;
        unsigned alpha;
    };
    // Lengths around the four pixels worked at once, and the alphas that take other paths.
    const row rows[] = {{1, 255}, {3, 128}, {4, 255}, {5, 1},    {7, 200},
                        {8, 0},   {9, 255}, {17, 77}, {64, 255}, {63, 254}};
    for (const row& r : rows) {
        for (const bool adding : {false, true}) {
            SCOPED_TRACE(testing::Message() << r.length << " pixels at alpha " << r.alpha
                                            << (adding ? " added" : " over"));
            // The seeds depend on the row's alpha and length, so the rows see different pixels,
            // while adding and blending over see the same ones.
            const std::vector<std::uint32_t> src = pixels(r.length, 7u + r.alpha);
            std::vector<std::uint32_t> dst = pixels(r.length, 99u + r.length);
            std::vector<std::uint32_t> want = dst;
            for (std::size_t i = 0; i < want.size(); ++i)
                want[i] = adding ? add(want[i], src[i], r.alpha) : over(want[i], src[i], r.alpha);
            if (adding)
                blend_row_add(dst.data(), src.data(), r.length, r.alpha);
            else
                blend_row_over(dst.data(), src.data(), r.length, r.alpha);
            // The whole row is compared, including the one to three pixels left over when the
            // length is not a multiple of four, such as the last of the 9.
            for (std::size_t i = 0; i < want.size(); ++i)
                EXPECT_EQ(dst[i], want[i]) << "pixel " << i << " of " << std::hex << src[i];
        }
    }
}

TEST(pixel_blend, every_alpha_over_every_backdrop_alpha) {
    // The whole range of source, scale and backdrop alpha, on fixed colours.
    for (unsigned ma = 0; ma <= 255; ma += 17)
        for (unsigned sa = 0; sa <= 255; ++sa) {
            // The shift binds tighter than the bar, so sa becomes the alpha byte and the rest is
            // the fixed colour.
            std::vector<std::uint32_t> src(4, sa << 24 | 0x00c08040u), dst(4);
            // Four backdrop alphas are tried at once: with sa 10 they are 70, 130, 190 and 250.
            // The remainder by 256 keeps them inside the alpha byte.
            for (unsigned k = 0; k < 4; ++k)
                dst[k] = (sa * 7 + k * 60) % 256 << 24 | 0x00305090u;
            std::vector<std::uint32_t> over_want = dst, add_want = dst, over_got = dst,
                                       add_got = dst;
            for (std::size_t k = 0; k < 4; ++k) {
                over_want[k] = over(dst[k], src[k], ma);
                add_want[k] = add(dst[k], src[k], ma);
            }
            blend_row_over(over_got.data(), src.data(), 4, ma);
            blend_row_add(add_got.data(), src.data(), 4, ma);
            // These stop the test at the first mismatch, as 16 scales times 256 alphas could
            // otherwise fail thousands of times.
            ASSERT_EQ(over_got, over_want) << "alpha " << sa << " scaled by " << ma;
            ASSERT_EQ(add_got, add_want) << "alpha " << sa << " scaled by " << ma;
        }
}

TEST(pixel_blend, a_rows_painted_span_leaves_out_only_clear_ends) {
    struct row {
        std::vector<std::uint32_t> pixels;
        int first, end;
    };
    // The span is half open: end is one past the last pixel that has any alpha, so the fourth
    // row's 1 to 4 covers three pixels. A row with nothing painted gives 0 and 0.
    const row rows[] = {
        {{}, 0, 0},
        {{0x00ffffff, 0x00ffffff}, 0, 0},  // colour without alpha is clear
        {{0x01000000}, 0, 1},
        {{0, 0x80ff0000, 0, 0xff00ff00, 0}, 1, 4},  // a clear pixel inside stays inside
        {{0xff000000, 0, 0}, 0, 1},
        {{0, 0, 0x10000000}, 2, 3},
    };
    for (const row& r : rows) {
        const row_span s = painted_span(r.pixels.data(), static_cast<int>(r.pixels.size()));
        EXPECT_EQ(s.first, r.first) << r.pixels.size() << " pixels";
        EXPECT_EQ(s.end, r.end) << r.pixels.size() << " pixels";
    }
}

// The rows that stand in for SDL's own blits are pinned to them: the same pixels blitted by SDL
// (blended or added, tinted or not, its alpha scaled or not) onto the same backdrop, for both
// kinds of output SDL's renderer draws into. A tint is made into the source as SDL makes it.
TEST(pixel_blend, the_rows_standing_in_for_sdls_blits_are_them_to_the_bit) {
    constexpr int n = 67;  // past a multiple of four
    struct row {
        bool adding;
        unsigned alpha;
        SDL_Color tint;
    };
    const row rows[] = {
        {false, 255, {255, 255, 255, 255}},  // plain: SDL's own row, shifting by 8 bits
        {false, 77, {255, 255, 255, 255}},   {false, 254, {255, 255, 255, 255}},
        {false, 1, {255, 255, 255, 255}},    {false, 255, {255, 214, 84, 255}},
        {false, 128, {40, 90, 250, 255}},    {true, 255, {255, 255, 255, 255}},
        {true, 77, {255, 214, 84, 255}},     {true, 200, {255, 255, 255, 255}},
    };
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
        for (const row& r : rows) {
            SCOPED_TRACE(testing::Message()
                         << SDL_GetPixelFormatName(format) << (r.adding ? " added" : " blended")
                         << " at " << r.alpha << " tinted " << int{r.tint.g});
            // SDL reads these pixels in place, because the surface made from them does not copy.
            // The vector must not be resized or destroyed before s is freed.
            std::vector<std::uint32_t> src = pixels(n, 3u + r.alpha);
            const std::vector<std::uint32_t> backdrop = pixels(n, 41u + r.alpha);
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(src.data(), n, 1, 32, n * 4,
                                                                SDL_PIXELFORMAT_ARGB8888);
            SDL_Surface* d = SDL_CreateRGBSurfaceWithFormat(0, n, 1, 32, format);
            ASSERT_TRUE(s && d);
            // A straight copy is enough because the surface is one row high, so padding at the end
            // of a row would not matter.
            std::copy(backdrop.begin(), backdrop.end(), static_cast<std::uint32_t*>(d->pixels));
            SDL_SetSurfaceBlendMode(s, r.adding ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceAlphaMod(s, static_cast<Uint8>(r.alpha));
            SDL_SetSurfaceColorMod(s, r.tint.r, r.tint.g, r.tint.b);
            ASSERT_EQ(SDL_BlitSurface(s, nullptr, d, nullptr), 0) << SDL_GetError();
            std::vector<std::uint32_t> tinted = src, got = backdrop;
            // White at full alpha is the case held against blend_row_plain; a white tint at a
            // lower alpha goes through the modulated row.
            const bool white = r.tint.r == 255 && r.tint.g == 255 && r.tint.b == 255;
            // Each tint product is cut off, not rounded: 200 tinted by 214 is 42800 / 255 = 167.
            // Alpha is left alone, and a white tint gives the pixel back unchanged.
            for (auto& p : tinted)
                p = (p & 0xff000000u) | (channel(p, 16) * r.tint.r / 255) << 16 |
                    (channel(p, 8) * r.tint.g / 255) << 8 | channel(p, 0) * r.tint.b / 255;
            if (r.adding)
                platform::sdl::add_row_modulated(got.data(), tinted.data(), n, r.alpha);
            else if (white && r.alpha == 255)
                platform::sdl::blend_row_plain(got.data(), src.data(), n);
            else
                blend_row_modulated(got.data(), tinted.data(), n, r.alpha);
            const auto* want = static_cast<const std::uint32_t*>(d->pixels);
            // RGB888 has no alpha, so its top byte carries no meaning and is masked off; for
            // ARGB8888 all four bytes must agree.
            const std::uint32_t colour = format == SDL_PIXELFORMAT_RGB888 ? 0x00ffffffu : ~0u;
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(got[static_cast<std::size_t>(i)] & colour, want[i] & colour)
                    << "pixel " << i << " of " << std::hex << src[static_cast<std::size_t>(i)]
                    << " over " << backdrop[static_cast<std::size_t>(i)];
            SDL_FreeSurface(s);
            SDL_FreeSurface(d);
        }
}

TEST(pixel_blend, a_row_of_one_colour_blends_as_the_plain_row_at_every_alpha) {
    constexpr int n = 43;  // past a multiple of four
    const std::vector<std::uint32_t> backdrop = pixels(n, 17u);
    for (unsigned a = 0; a < 256; ++a)
        for (const std::uint32_t rgb : {0xffffffu, 0xffec78u, 0x123456u, 0u}) {
            // Each of the 256 alphas is tried with white, a light yellow, a dark blue and black,
            // so the fully clear and fully opaque ends are covered too.
            const std::uint32_t colour = a << 24 | rgb;
            std::vector<std::uint32_t> want = backdrop, got = backdrop;
            const std::vector<std::uint32_t> row(n, colour);
            platform::sdl::blend_row_plain(want.data(), row.data(), n);
            platform::sdl::blend_colour_plain(got.data(), colour, n);
            ASSERT_EQ(got, want) << "alpha " << a << " colour " << std::hex << rgb;
        }
}

}  // namespace
