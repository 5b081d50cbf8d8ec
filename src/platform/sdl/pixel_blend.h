#pragma once

#include <cstdint>

namespace platform::sdl {

// One row of ARGB pixels laid over or added onto another, the source's alpha scaled by
// `alpha`. Both give the same result to the bit, whichever path the CPU takes.
void blend_row_over(std::uint32_t* dst, const std::uint32_t* src, int n, unsigned alpha);
void blend_row_add(std::uint32_t* dst, const std::uint32_t* src, int n, unsigned alpha);

// The same as SDL's own blend of a source whose alpha it modulates (alpha below 255), to the
// bit: every product cut to whole levels, the colour premultiplied unless opaque.
void blend_row_modulated(std::uint32_t* dst, const std::uint32_t* src, int n, unsigned alpha);
// SDL's own blend of a source it does not modulate (its MMX rows): products shifted by 8 bits.
void blend_row_plain(std::uint32_t* dst, const std::uint32_t* src, int n);
// blend_row_plain of a row all of one colour (a filled triangle's), to the bit.
void blend_colour_plain(std::uint32_t* dst, std::uint32_t colour, int n);
// SDL's own addition of a source whose alpha it scales by `alpha` (255: not at all).
void add_row_modulated(std::uint32_t* dst, const std::uint32_t* src, int n, unsigned alpha);

// The first and one past the last pixel of a row that are not wholly clear (0, 0 if none).
struct row_span {
    int first = 0;
    int end = 0;
};
row_span painted_span(const std::uint32_t* row, int n);

}  // namespace platform::sdl
