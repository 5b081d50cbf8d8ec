/*
 * Checks that pictures survive the trip through the QOI encoder and decoder bit for bit, and that
 * broken data is turned down. The first test paints pictures chosen to use different parts of the
 * format, encodes them from padded rows and compares each decoded pixel. The second damages one
 * good encoding in several ways and expects the decoder to return false.
 */
#include "platform/sdl/qoi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

using platform::sdl::qoi_decode;
using platform::sdl::qoi_encode;

TEST(qoi, every_kind_of_picture_comes_back_exactly) {
    struct row {
        const char* what;
        int w, h;
        // A plain function pointer, which works because the painters capture nothing; the
        // generator is passed in for the one that needs it.
        std::uint32_t (*pixel)(int x, int y, std::mt19937& r);
    };
    // Each picture leans on another way of coding: in QOI a single run holds at most 62 pixels, so
    // 200 equal ones need several, while noise offers almost nothing to shorten. The second
    // picture also changes alpha half way.
    const row rows[] = {
        {"transparent", 70, 9, [](int, int, std::mt19937&) { return 0u; }},
        {"flat with long runs", 300, 3,
         [](int x, int, std::mt19937&) { return x < 200 ? 0xff336699u : 0x80112233u; }},
        {"gentle gradient", 64, 64,
         [](int x, int y, std::mt19937&) {
             // At 63,63 the channels are 189, 126 and 126, so none overflows into the next.
             return 0xff000000u | static_cast<std::uint32_t>(x * 3) << 16 |
                    static_cast<std::uint32_t>(y * 2) << 8 | static_cast<std::uint32_t>(x + y);
         }},
        {"noise", 33, 17,
         [](int, int, std::mt19937& r) { return static_cast<std::uint32_t>(r()); }},
    };
    for (const auto& r : rows) {
        std::mt19937 rng(5);
        const int pitch = r.w + 3;  // rows with padding, as surfaces have
        // The padding gets a value of its own, so an encoder that walked into it would give a
        // wrong picture.
        std::vector<std::uint32_t> in(static_cast<std::size_t>(pitch) * r.h, 0xdeadbeef);
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x)
                in[static_cast<std::size_t>(y * pitch + x)] = r.pixel(x, y, rng);
        const auto bytes = qoi_encode(in.data(), r.w, r.h, pitch);
        int w = 0, h = 0;
        std::vector<std::uint32_t> out;
        ASSERT_TRUE(qoi_decode(bytes, w, h, out)) << r.what;
        ASSERT_EQ(w, r.w);
        ASSERT_EQ(h, r.h);
        // The decoder returns tightly packed rows, so out is indexed by w and in by pitch.
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x)
                ASSERT_EQ(out[static_cast<std::size_t>(y * w + x)],
                          in[static_cast<std::size_t>(y * pitch + x)])
                    << r.what << " at " << x << "," << y;
    }
}

TEST(qoi, damaged_data_is_refused) {
    // Every seventh pixel differs, which breaks the flat colour into short runs and gives the data
    // some length to cut.
    std::vector<std::uint32_t> px(100, 0xff102030u);
    for (std::size_t i = 0; i < px.size(); i += 7)
        px[i] = static_cast<std::uint32_t>(i * 977);
    const auto good = qoi_encode(px.data(), 10, 10, 10);
    int w, h;
    std::vector<std::uint32_t> out;
    auto truncated = good;
    truncated.resize(good.size() / 2);
    EXPECT_FALSE(qoi_decode(truncated, w, h, out));
    auto bad_magic = good;
    bad_magic[0] = 'x';
    EXPECT_FALSE(qoi_decode(bad_magic, w, h, out));
    auto huge = good;
    // The width is stored with its high byte first at offset 4, so 10 becomes 2130706442. It must
    // be refused before memory is taken for it.
    huge[4] = 0x7f;  // width far beyond any page
    EXPECT_FALSE(qoi_decode(huge, w, h, out));
    // No bytes at all, not even a header.
    EXPECT_FALSE(qoi_decode({}, w, h, out));
}

}  // namespace
