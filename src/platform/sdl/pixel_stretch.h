#pragma once
// Linear stretching of ARGB pixels as SDL's software renderer does it (its fixed-point walk and
// its SSE arithmetic), so what is stretched here is the same to the bit as SDL_SoftStretchLinear.
#include <cstdint>
#include <vector>

namespace platform::sdl {

// Along one axis, for each output pixel: the first of the two source pixels it reads and the
// second's weight in 128ths.
struct stretch_axis {
    std::vector<int> index;
    std::vector<int> weight;
};
stretch_axis stretch_steps(int source, int out);

// Output pixels [first, first + n) of a row: rows r0 and r1 weighed with r1's weight `wy`
// vertically, then along the row as `xs` says.
void stretch_row(std::uint32_t* out, const std::uint32_t* r0, const std::uint32_t* r1, int wy,
                 const stretch_axis& xs, int first, int n);

}  // namespace platform::sdl
