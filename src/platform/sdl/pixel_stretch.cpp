/*
 * Stretches ARGB rows linearly in fixed point. stretch_steps works out, for one axis, which source
 * pair each output pixel reads and how the pair is weighed; stretch_row applies that along a row
 * after mixing two source rows by `wy`. Weights run from 0 to 128, and a weight of 0 means the
 * second pixel of the pair is not read, which keeps reads inside the row. The SSE2 and plain paths
 * compute the same sums.
 */
#include "platform/sdl/pixel_stretch.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::sdl {

stretch_axis stretch_steps(int source, int out) {
    stretch_axis a;
    a.index.assign(static_cast<std::size_t>(std::max(0, out)), 0);
    a.weight.assign(a.index.size(), 0);
    // An empty source still gets `out` entries, all zero; an `out` of zero or less gives empty
    // vectors.
    if (source <= 0 || out <= 0) return a;
    // Sixteen fraction bits, the first pixel's centre rounded as pixman does; seven bits weigh.
    const int step = static_cast<int>((static_cast<std::uint32_t>(source) << 16) /
                                      static_cast<std::uint32_t>(out));
    // Two pixels stretched to four: step is 32768 and the walk starts at -16384, then passes
    // 16384, 49152 and 81920. All four read pair 0, with weights 0, 32, 96 and 128.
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
            // Weight 128 on the second pixel of the last pair is that pixel alone. A source of one
            // pixel has no pair, so it keeps index 0 and weight 0.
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
#if defined(__SSE2__)
    // SDL's own steps: both rows weighed in 16-bit lanes, then the two pixels of each pair.
    const __m128i zero = _mm_setzero_si128();
    const __m128i h1 = _mm_set1_epi16(static_cast<short>(wy));
    const __m128i h0 = _mm_set1_epi16(static_cast<short>(128 - wy));
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(first + k);
        const int at = xs.index[i];
        const int f = xs.weight[i];
        __m128i a, b;
        // Loading eight bytes takes the next pixel too, which may lie past the row's end, so a
        // weight of 0 loads just one.
        if (f) {
            a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + at));
            b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1 + at));
        } else {
            a = _mm_cvtsi32_si128(static_cast<int>(r0[at]));
            b = _mm_cvtsi32_si128(static_cast<int>(r1[at]));
        }
        __m128i v = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), h0),
                                  _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), h1));
        const __m128i wx = _mm_set_epi16(static_cast<short>(f), static_cast<short>(128 - f),
                                         static_cast<short>(f), static_cast<short>(128 - f),
                                         static_cast<short>(f), static_cast<short>(128 - f),
                                         static_cast<short>(f), static_cast<short>(128 - f));
        // Interleaving sets each channel's left and right values side by side, so one multiply-add
        // mixes them. The values reach at most 255 * 128 = 32640, which still fits the signed
        // lanes.
        v = _mm_madd_epi16(_mm_unpacklo_epi16(v, _mm_srli_si128(v, 8)), wx);
        // Two weights of seven bits each make fourteen: 255 * 128 * 128 >> 14 is 255 again.
        v = _mm_srli_epi32(v, 14);
        v = _mm_packs_epi32(v, v);
        out[k] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(v, v)));
    }
#else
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
#endif
}

}  // namespace platform::sdl
