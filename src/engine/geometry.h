#pragma once
// Angles are degrees counterclockwise with 0 pointing right; y grows downward.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace engine {

inline constexpr double deg_to_rad = std::numbers::pi / 180.0;

inline double dcos(double deg) {
    return std::cos(deg * deg_to_rad);
}
inline double dsin(double deg) {
    return std::sin(deg * deg_to_rad);
}
// The cosine and sine of the last angle asked for, so a thing that keeps its heading or its turn
// frame after frame is not turned again: the same numbers, to the bit (the angle is compared by
// its bits, so -0 is not 0).
class turn_memo {
  public:
    void get(double deg, double& c, double& s) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &deg, sizeof bits);
        if (bits != bits_) {
            bits_ = bits;
            c_ = dcos(deg);
            s_ = dsin(deg);
        }
        c = c_;
        s = s_;
    }

  private:
    std::uint64_t bits_ = 0;  // 0.0, whose cosine and sine are exactly 1 and 0
    double c_ = 1, s_ = 0;
};

inline double lengthdir_x(double len, double dir) {
    return len * dcos(dir);
}
inline double lengthdir_y(double len, double dir) {
    return -len * dsin(dir);
}
inline double point_distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}
// 0 <= result < 360
inline double point_direction(double x1, double y1, double x2, double y2) {
    double d = std::atan2(-(y2 - y1), x2 - x1) / deg_to_rad;
    if (d < 0) d += 360;
    if (d >= 360) d -= 360;
    return d;
}
// Signed shortest turn from b to a, in (-180, 180].
inline double angle_difference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
inline double wrap_angle(double a) {
    double d = std::fmod(a, 360.0);
    return d < 0 ? d + 360 : d;
}

// The tests expect left <= right and top <= bottom, and they include the edges.
struct rect {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool overlaps(const rect& o) const {
        return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
    bool contains(double x, double y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};

}  // namespace engine
