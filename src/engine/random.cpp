/*
 * Turns a seed into four words of state and derives numbers from them. The public draws all go
 * through next_unit(), one next() each, so a run repeats only if the same draws follow the same
 * seed in the same order.
 */
#include "engine/random.h"

#include <cmath>

namespace engine {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
    // k must be 1 to 63, since a shift by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void random_source::reseed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    for (auto& s : s_)
        s = splitmix(x);
}

// xoshiro256**: fast, small state, good enough for a game.
std::uint64_t random_source::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double random_source::next_unit() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double random_source::random(double n) {
    return next_unit() * n;
}

double random_source::irandom(double n) {
    // An n of 2.7 floors to 2, giving 0, 1 or 2.
    return std::floor(next_unit() * (std::floor(n) + 1));
}

double random_source::floor_random(double n) {
    return std::floor(random(n));
}

double random_source::random_range(double lo, double hi) {
    return lo + next_unit() * (hi - lo);
}

}  // namespace engine
