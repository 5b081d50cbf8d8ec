#pragma once

#include <cstdint>

namespace platform::sdl {

// One row of ARGB pixels laid over or added onto another, the source's alpha scaled by
// `alpha`. Both give the same result to the bit, whichever path the CPU takes.
void blend_row_over(std::uint32_t* dst, const std::uint32_t* src, int n, unsigned alpha);
void blend_row_add(std::uint32_t* dst, const std::uint32_t* src, int n, unsigned alpha);

// The first and one past the last pixel of a row that are not wholly clear (0, 0 if none).
struct row_span {
    int first = 0;
    int end = 0;
};
row_span painted_span(const std::uint32_t* row, int n);

}  // namespace platform::sdl
