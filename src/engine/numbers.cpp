/*
 * Turns reals into whole numbers and short text, giving NaN, out-of-range values and division by
 * zero fixed results instead of undefined ones.
 */
#include "engine/numbers.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

double round_even(double v) {
    return std::nearbyint(v);
}  // default mode is to-nearest-even

long long whole(double v) {
    // 2^63 is exact as a double, the largest long long is not: compare against the power.
    constexpr double limit = 9223372036854775808.0;
    if (!(v == v)) return 0;
    const double r = round_even(v);
    // The upper test includes the limit because 2^63 is already one too many; the lower one does
    // not, since -2^63 still fits.
    if (r >= limit) return std::numeric_limits<long long>::max();
    if (r < -limit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

std::string whole_text(double v) {
    return std::to_string(whole(v));
}

std::string num_text(double v) {
    if (!finite(v)) return "0";
    if (std::fabs(v - std::round(v)) < epsilon) return whole_text(std::round(v));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    // The point stops this loop, so zeros before it survive: 100.001 prints as "100.00", is cut to
    // "100." and then to "100".
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

double mod(double a, double b) {
    return b == 0 ? 0 : std::fmod(a, b);
}

double div_whole(double a, double b) {
    return b == 0 ? 0 : std::trunc(a / b);
}

double clamp(double v, double lo, double hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

double sign(double v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

}  // namespace engine
