/*
 * Pins down the number helpers and the seeded random source: tolerant comparison, truth, rounding,
 * text and conversion to whole numbers. The number tests mostly loop over tables of rows and print
 * the failing value. The random test runs two sources with one seed through the same calls and
 * compares the next draw.
 */
#include "engine/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/random.h"

namespace {

TEST(numbers, comparisons_use_the_small_tolerance) {
    struct row {
        double a, b;
        bool eq, gt;
    };
    // The tolerance sits near 1e-5: a gap of 0.000009 counts as equal, a gap of 0.00001 no longer
    // does.
    const row rows[] = {{1.0, 1.000009, true, false},
                        {1.00002, 1.0, false, true},
                        {0.1 + 0.2, 0.3, true, false},
                        {1.0, 1.00001, false, false},
                        {-1.0, -1.000005, true, false}};
    for (const auto& r : rows) {
        EXPECT_EQ(engine::eq(r.a, r.b), r.eq) << r.a << " == " << r.b;
        EXPECT_EQ(engine::gt(r.a, r.b), r.gt) << r.a << " > " << r.b;
    }
}

TEST(numbers, a_fade_that_divides_toward_zero_ends) {
    double v = 1;
    int steps = 0;
    // 1 / 2^17 is about 0.0000076 and falls inside the tolerance, so gt turns false after 17
    // halvings. An exact comparison with zero would run into the cap of 1000 first.
    while (engine::gt(v, 0) && steps < 1000) {
        v /= 2;
        ++steps;
    }
    EXPECT_LT(steps, 20);
}

TEST(numbers, truth_rounding_and_text) {
    EXPECT_FALSE(engine::truthy(0.5));
    EXPECT_TRUE(engine::truthy(0.51));
    struct row {
        double v, rounded;
    };
    // Halves go to the even neighbour: 2.5 gives 2, but 7.5 gives 8.
    for (const row r : {row{2.5, 2}, {7.5, 8}, {-2.5, -2}, {3.49, 3}, {3.51, 4}, {0.5, 0}})
        EXPECT_EQ(engine::round_even(r.v), r.rounded) << r.v;
    struct text_row {
        double v;
        const char* text;
    };
    for (const text_row r : {text_row{12, "12"},
                             {-3, "-3"},
                             {0.5, "0.5"},
                             {853.3333, "853.33"},
                             {1e6, "1000000"},
                             {-0.0, "0"},
                             {std::numeric_limits<double>::quiet_NaN(), "0"}})
        EXPECT_EQ(engine::num_text(r.v), r.text) << r.v;
    EXPECT_EQ(engine::mod(-7, 3), -1);  // keeps the dividend's sign
}

TEST(numbers, whole_numbers_for_text_stay_in_the_range_of_a_whole_number) {
    constexpr long long top = std::numeric_limits<long long>::max();
    constexpr long long bottom = std::numeric_limits<long long>::min();
    const double inf = std::numeric_limits<double>::infinity();
    struct row {
        double v;
        long long whole;
    };
    // Casting a double outside the range of long long is undefined in C++, so these values have to
    // be clamped. Just below 2^63 doubles lie 1024 apart, hence the row ending in 4784.
    for (const row r : {row{2.5, 2},
                        {7.5, 8},
                        {-2.5, -2},
                        {-0.0, 0},
                        {1e15 + 1, 1000000000000001},
                        {9223372036854774784.0, 9223372036854774784},  // the last below 2^63
                        {9223372036854775808.0, top},                  // 2^63
                        {1e300, top},
                        {inf, top},
                        {-9223372036854775808.0, bottom},  // -2^63 itself fits
                        {-1e19, bottom},
                        {-inf, bottom},
                        {std::numeric_limits<double>::quiet_NaN(), 0}}) {
        EXPECT_EQ(engine::whole(r.v), r.whole) << r.v;
        EXPECT_EQ(engine::whole_text(r.v), std::to_string(r.whole)) << r.v;
    }
    EXPECT_EQ(engine::num_text(1e300), "9223372036854775807") << "shown numbers go through it";
}

TEST(random, draws_stay_in_range_and_repeat_with_the_seed) {
    engine::random_source a(42), b(42);
    bool saw_zero = false, saw_n = false;
    for (int i = 0; i < 2000; ++i) {
        const double r = a.random(5);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 5);
        const double k = a.irandom(3);
        EXPECT_EQ(k, std::floor(k));
        // irandom includes its upper bound, while random leaves it out.
        saw_zero |= k == 0;
        saw_n |= k == 3;
        EXPECT_LE(k, 3);
        const int c = a.choose({4, 8, 15});
        EXPECT_TRUE(c == 4 || c == 8 || c == 15);
        // b must make the same calls in the same order, or its state drifts from a's and the last
        // comparison no longer holds.
        b.random(5), b.irandom(3), b.choose({4, 8, 15});
    }
    EXPECT_TRUE(saw_zero && saw_n);
    EXPECT_EQ(a.random(1), b.random(1));
}

}  // namespace
