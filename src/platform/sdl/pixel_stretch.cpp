#include "platform/sdl/pixel_stretch.h"

#include <algorithm>

namespace platform::sdl {

stretch_axis stretch_steps(int source, int out) {
    stretch_axis a;
    a.index.assign(static_cast<std::size_t>(std::max(0, out)), 0);
    a.weight.assign(a.index.size(), 0);
    if (source <= 0 || out <= 0) return a;
    // Sixteen fraction bits, the first pixel's centre rounded as pixman does; seven bits weigh.
    const int step = static_cast<int>((static_cast<std::uint32_t>(source) << 16) /
                                      static_cast<std::uint32_t>(out));
    const std::int64_t half = std::int64_t{step} * 0x8000;
    int fp = static_cast<int>((half + 0x8000) >> 16) - 0x8000;
    for (int i = 0; i < out; ++i, fp += step) {
        auto& index = a.index[static_cast<std::size_t>(i)];
        auto& weight = a.weight[static_cast<std::size_t>(i)];
        if (fp < 0) continue;  // before the first centre: the first pixel alone
        const int at = static_cast<int>(static_cast<std::uint32_t>(fp) >> 16);
        if (at > source - 2) {
            // Past the last centre: the last pixel alone.
            index = std::max(0, source - 2);
            weight = source >= 2 ? 128 : 0;
            continue;
        }
        index = at;
        weight = static_cast<int>((static_cast<std::uint32_t>(fp) >> 9) & 127);
    }
    return a;
}

void stretch_row(std::uint32_t* out, const std::uint32_t* r0, const std::uint32_t* r1, int wy,
                 const stretch_axis& xs, int first, int n) {
    const unsigned h1 = static_cast<unsigned>(wy), h0 = 128 - h1;
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(first + k);
        const int at = xs.index[i];
        const unsigned f1 = static_cast<unsigned>(xs.weight[i]), f0 = 128 - f1;
        const std::uint32_t a0 = r0[at], b0 = r1[at];
        const std::uint32_t a1 = f1 ? r0[at + 1] : 0, b1 = f1 ? r1[at + 1] : 0;
        std::uint32_t px = 0;
        for (int sh = 0; sh < 32; sh += 8) {
            const unsigned v0 = h0 * ((a0 >> sh) & 255) + h1 * ((b0 >> sh) & 255);
            const unsigned v1 = h0 * ((a1 >> sh) & 255) + h1 * ((b1 >> sh) & 255);
            px |= std::min(255u, (f0 * v0 + f1 * v1) >> 14) << sh;
        }
        out[k] = px;
    }
}

}  // namespace platform::sdl
