#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

// The one generator of a game. Seeded from the clock, or from --seed for repeatable runs.
class random_source {
  public:
    explicit random_source(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    double random(double n);                    // uniform in [0, n)
    double irandom(double n);                   // whole number 0..n inclusive
    double floor_random(double n);              // whole number 0..n-1
    double random_range(double lo, double hi);  // uniform in [lo, hi)
    template <class T>
    T choose(std::initializer_list<T> values) {
        const auto n = values.size();
        const auto i = static_cast<std::size_t>(next_unit() * static_cast<double>(n));
        return *(values.begin() + (i < n ? i : n - 1));
    }
    double next_unit();  // [0, 1)

  private:
    std::uint64_t s_[4]{};
    std::uint64_t seed_ = 1;
    std::uint64_t next();
};

}  // namespace engine
