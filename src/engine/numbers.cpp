/*
 * Rounds, divides, limits and prints game values; a zero divisor gives 0 and a value that is not
 * finite prints as "0".
 */
#include "engine/numbers.h"

#include <cmath>
#include <cstdio>

namespace engine {

double round_even(double v) {
    return std::nearbyint(v);
}  // default mode is to-nearest-even

std::string num_text(double v) {
    if (!finite(v)) return "0";
    const double r = std::round(v);
    char buf[64];
    if (std::fabs(v - r) < epsilon) {
        // A value such as -0.000001 rounds to minus zero, which would print as "-0" without the r
        // == 0 test.
        std::snprintf(buf, sizeof buf, "%.0f", r == 0 ? 0.0 : r);
        return buf;
    }
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    // 0.001 prints as "0.00", is cut to "0." and then loses the point.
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
