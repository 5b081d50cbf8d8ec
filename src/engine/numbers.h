#pragma once
// The number rules every game value follows: reals compared with a small tolerance, "true"
// above one half, rounding half to even, and whole numbers shown without decimals.
#include <string>

namespace engine {

inline constexpr double epsilon = 0.00001;

inline bool eq(double a, double b) {
    return (a > b ? a - b : b - a) < epsilon;
}
inline bool ne(double a, double b) {
    return !eq(a, b);
}
inline bool gt(double a, double b) {
    return a - b >= epsilon;
}
inline bool lt(double a, double b) {
    return b - a >= epsilon;
}
inline bool ge(double a, double b) {
    return !lt(a, b);
}
inline bool le(double a, double b) {
    return !gt(a, b);
}
inline bool truthy(double v) {
    return v > 0.5;
}
inline double flag(bool b) {
    return b ? 1.0 : 0.0;
}

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 7.5 -> 8).
double round_even(double v);
// The nearest whole number (a half to the even neighbour) as a 64-bit integer, for text:
// beyond that range its end, NaN 0. Every real made a whole number for text goes through
// here, so a hand-edited count of 1e300 shows as a number and never as what an overflowing
// conversion happens to leave.
long long whole(double v);
// whole(v) in digits.
std::string whole_text(double v);
// Whole numbers as whole_text gives them, others with up to two decimals ("0.50" -> "0.5").
std::string num_text(double v);
// Remainder that keeps the sign of the dividend, as the classic runtime's mod.
double mod(double a, double b);
// Whole part toward zero.
double div_whole(double a, double b);
double clamp(double v, double lo, double hi);
double sign(double v);
// A value read from outside is used only when finite.
inline bool finite(double v) {
    return v == v && v - v == 0;
}

}  // namespace engine
