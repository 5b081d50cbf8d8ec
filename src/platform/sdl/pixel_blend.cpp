/*
 * Lays rows of ARGB pixels over one another or adds them, and finds the painted stretch of a row.
 * Where the build has SSE2, the blends take pixels four at a time, and the index carries on into a
 * loop that finishes the row through a one-pixel helper. Both paths must round alike, or a pixel
 * would change with its place in the row. Some blends divide by 255 and round, others cut, and the
 * plain ones shift by 8, so a helper of one kind cannot stand in for another. Nothing is kept
 * between calls.
 */
#include "platform/sdl/pixel_blend.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::sdl {

namespace {

// The colour channels of an ARGB pixel in 16-bit lanes, and back.
inline std::uint64_t lanes(std::uint32_t p) {
    // Red moves to bit 32, green to bit 16 and blue stays at 0, so one multiplication by up to 255
    // scales all three without a carry into the next lane. Alpha is dropped.
    return (std::uint64_t{p & 0xff0000} << 16) | (std::uint64_t{p & 0xff00} << 8) | (p & 0xff);
}
inline std::uint32_t unlanes(std::uint64_t l) {
    return static_cast<std::uint32_t>(((l >> 16) & 0xff0000) | ((l >> 8) & 0xff00) | (l & 0xff));
}
constexpr std::uint64_t lane_low = 0x000000ff00ff00ffull;
// Each lane (at most 255 * 255) divided by 255, rounded.
inline std::uint64_t div255(std::uint64_t l) {
    // A lane of 200 * 128 = 25600 becomes 25728, then 25828 with its own high byte added, and the
    // last shift leaves 100. The masks drop bits the shifts pull in from the lane above.
    l += 0x0000008000800080ull;
    return ((l + ((l >> 8) & lane_low)) >> 8) & lane_low;
}

inline void over_one(std::uint32_t& d, std::uint32_t sp, unsigned ma) {
    // The scaled alpha is cut, not rounded. `ma` must stay within 0..255, or 255 - sa would wrap
    // below zero.
    const unsigned sa = (sp >> 24) * ma / 255;
    if (sa == 0) return;
    const std::uint64_t sc = div255(lanes(sp) * sa);
    const unsigned da = d >> 24;
    // The two shares are rounded separately and still need no clamp: at worst they make sa + (255
    // - sa) = 255. The alpha on the next line is cut instead, and over_two has to do the same.
    const std::uint64_t dc = sc + div255(lanes(d) * (255 - sa));
    d = (sa + (255 - sa) * da / 255) << 24 | unlanes(dc);
}

inline void add_one(std::uint32_t& d, std::uint32_t sp, unsigned ma) {
    const unsigned sa = (sp >> 24) * ma / 255;
    if (sa == 0) return;
    const std::uint64_t sc = div255(lanes(sp) * sa);
    std::uint64_t sum = sc + lanes(d);
    // A lane of 200 + 100 = 300 has bit 8 set; moved down and multiplied by 255 it fills the low
    // byte, so the mask below leaves 255.
    sum |= ((sum >> 8) & 0x0000000100010001ull) * 0xff;  // past 255 stays 255
    d = (d & 0xff000000u) | unlanes(sum & lane_low);
}

// Both shares are cut before they are added: colour 200 at alpha 128 over 100 gives 100 + 49 =
// 149. Their sum cannot pass 255, so no channel spills into its neighbour.
inline std::uint32_t modulated_one(std::uint32_t d, std::uint32_t s, unsigned ma) {
    const unsigned sa = (s >> 24) * ma / 255;
    if (sa == 0) return d;
    const unsigned keep = 255 - sa;
    std::uint32_t out = (sa + keep * (d >> 24) / 255) << 24;
    for (int sh = 0; sh < 24; sh += 8) {
        unsigned c = (s >> sh) & 255;
        if (sa < 255) c = c * sa / 255;
        out |= (c + keep * ((d >> sh) & 255) / 255) << sh;
    }
    return out;
}

// Shifting by 8 divides by 256, so even white over opaque white at alpha 128 falls to 127 + 126 =
// 253. Alpha 0 and 255 therefore return early, which keeps untouched and opaque pixels exact.
inline std::uint32_t plain_one(std::uint32_t d, std::uint32_t s) {
    const unsigned a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    std::uint32_t out = 0;
    for (int sh = 0; sh < 24; sh += 8)
        out |= ((((s >> sh) & 255) * a >> 8) + (((d >> sh) & 255) * (255 - a) >> 8)) << sh;
    return out | ((255 * a >> 8) + ((d >> 24) * (255 - a) >> 8)) << 24;
}

// The cut is what sets this apart from add_one: a colour of 1 at alpha 128 adds 0 here and 1
// there. A clear source needs no early return, as it adds 0 to each channel, and the backdrop's
// alpha is kept.
inline std::uint32_t add_modulated_one(std::uint32_t d, std::uint32_t s, unsigned ma) {
    const unsigned sa = (s >> 24) * ma / 255;
    std::uint32_t out = d & 0xff000000u;
    for (int sh = 0; sh < 24; sh += 8) {
        unsigned c = (s >> sh) & 255;
        if (sa < 255) c = c * sa / 255;
        out |= std::min(255u, c + ((d >> sh) & 255)) << sh;
    }
    return out;
}

#if defined(__SSE2__)
// 16-bit lanes of at most 255 * 255 divided by 255, rounded or cut.
inline __m128i div255_round(__m128i x) {
    // The largest product, 65025, grows to 65153 and then 65407, so the unsigned 16-bit lanes do
    // not overflow.
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}
inline __m128i div255_cut(__m128i x) {
    // Adding 1 before the shift makes exact multiples come out whole: 254 gives 255 >> 8 = 0,
    // while 255 gives 256 >> 8 = 1. Over the range of products this equals the integer division in
    // the one-pixel helpers.
    const __m128i up = _mm_add_epi16(x, _mm_set1_epi16(1));
    return _mm_srli_epi16(_mm_add_epi16(up, _mm_srli_epi16(x, 8)), 8);
}

// The scaled source alpha of four pixels, in every 16-bit half of their 32-bit lanes.
inline __m128i scaled_alpha(__m128i s, unsigned ma) {
    __m128i a = _mm_srli_epi32(s, 24);
    // At 255 the scaling would return the same alpha, so it is skipped.
    if (ma != 255) a = div255_cut(_mm_mullo_epi16(a, _mm_set1_epi32(static_cast<int>(ma))));
    return _mm_or_si128(a, _mm_slli_epi32(a, 16));
}

inline __m128i over_two(__m128i s16, __m128i d16, __m128i sa16) {
    // Unpacked pixels lie as blue, green, red, alpha from the lowest lane, so the mask picks lanes
    // 3 and 7. Those take the scaled alpha itself plus a cut backdrop share, while the colours
    // take rounded products, as over_one does.
    const __m128i alpha_lane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i sc = div255_round(_mm_mullo_epi16(s16, sa16));
    const __m128i dm = _mm_mullo_epi16(d16, _mm_sub_epi16(_mm_set1_epi16(255), sa16));
    const __m128i first =
        _mm_or_si128(_mm_andnot_si128(alpha_lane, sc), _mm_and_si128(alpha_lane, sa16));
    const __m128i second = _mm_or_si128(_mm_andnot_si128(alpha_lane, div255_round(dm)),
                                        _mm_and_si128(alpha_lane, div255_cut(dm)));
    return _mm_add_epi16(first, second);
}
#endif

}  // namespace

void blend_row_over(std::uint32_t* dst, const std::uint32_t* src, int n, unsigned alpha) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(0x00ff00ff);
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i sa = scaled_alpha(s, alpha);
        // A group is skipped only if all four scaled alphas are 0. In a mixed group a clear pixel
        // still comes out unchanged, because its backdrop is multiplied by 255 and divided by 255.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xffff) continue;
        auto* dp = reinterpret_cast<__m128i*>(dst + i);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, opaque)) == 0xffff) {
            _mm_storeu_si128(dp, s);  // opaque covers
            continue;
        }
        const __m128i d = _mm_loadu_si128(dp);
        // Each 32-bit lane of `sa` holds its alpha twice; doubling the lane spreads it over the
        // four channels of one pixel.
        const __m128i lo = over_two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero),
                                    _mm_unpacklo_epi32(sa, sa));
        const __m128i hi = over_two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero),
                                    _mm_unpackhi_epi32(sa, sa));
        _mm_storeu_si128(dp, _mm_packus_epi16(lo, hi));
    }
#endif
    // Finishes the last pixels, at most three after the SSE2 loop, or the whole row without it.
    for (; i < n; ++i)
        over_one(dst[i], src[i], alpha);
}

void blend_row_add(std::uint32_t* dst, const std::uint32_t* src, int n, unsigned alpha) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // Clearing the alpha byte of the source share means the saturating addition leaves the
    // backdrop's alpha alone, as add_one does.
    const __m128i colours = _mm_set1_epi32(0x00ffffff);
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i sa = scaled_alpha(s, alpha);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xffff) continue;
        const __m128i lo =
            div255_round(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi32(sa, sa)));
        const __m128i hi =
            div255_round(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi32(sa, sa)));
        const __m128i sc = _mm_and_si128(_mm_packus_epi16(lo, hi), colours);
        auto* dp = reinterpret_cast<__m128i*>(dst + i);
        _mm_storeu_si128(dp, _mm_adds_epu8(_mm_loadu_si128(dp), sc));
    }
#endif
    for (; i < n; ++i)
        add_one(dst[i], src[i], alpha);
}

#if defined(__SSE2__)
namespace {

// Two pixels in 16-bit lanes: SDL's modulated blend, every product cut to whole levels. An
// opaque source needs no case of its own: c * 255 / 255 is c.
inline __m128i modulated_two(__m128i s16, __m128i d16, __m128i sa16) {
    const __m128i alpha_lane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    // With 255 in the alpha lane, the shared multiplication yields 255 * sa / 255 = sa, so alpha
    // needs no separate path as it does in over_two.
    const __m128i c = _mm_or_si128(s16, _mm_and_si128(alpha_lane, _mm_set1_epi16(255)));
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), sa16);
    return _mm_add_epi16(div255_cut(_mm_mullo_epi16(c, sa16)),
                         div255_cut(_mm_mullo_epi16(d16, keep)));
}

// The source's alpha of four pixels scaled by `ma` (cut), in every lane of its pixel.
inline __m128i cut_alpha(__m128i s, unsigned ma) {
    __m128i a = _mm_srli_epi32(s, 24);
    // Has no shortcut for 255: a * 255 cut back by 255 is a again, so the result agrees with
    // scaled_alpha.
    a = div255_cut(_mm_mullo_epi16(a, _mm_set1_epi32(static_cast<int>(ma))));
    return _mm_or_si128(a, _mm_slli_epi32(a, 16));
}

}  // namespace
#endif

void blend_row_modulated(std::uint32_t* dst, const std::uint32_t* src, int n, unsigned alpha) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i sa = cut_alpha(s, alpha);
        // Unlike blend_row_over there is no copy for opaque groups; the arithmetic gives the
        // source back, since the backdrop's weight is 0.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xffff) continue;
        auto* dp = reinterpret_cast<__m128i*>(dst + i);
        const __m128i d = _mm_loadu_si128(dp);
        const __m128i lo = modulated_two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero),
                                         _mm_unpacklo_epi32(sa, sa));
        const __m128i hi = modulated_two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero),
                                         _mm_unpackhi_epi32(sa, sa));
        _mm_storeu_si128(dp, _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i)
        dst[i] = modulated_one(dst[i], src[i], alpha);
}

void blend_row_plain(std::uint32_t* dst, const std::uint32_t* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    // Clear and opaque groups of four are passed over or copied; the rest pixel by pixel.
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i a = _mm_and_si128(s, alphas);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphas)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        // A mixed group goes through plain_one, which tests each pixel's alpha for itself, so
        // clear and opaque neighbours stay exact.
        for (int k = i; k < i + 4; ++k)
            dst[k] = plain_one(dst[k], src[k]);
    }
#endif
    for (; i < n; ++i)
        dst[i] = plain_one(dst[i], src[i]);
}

void blend_colour_plain(std::uint32_t* dst, std::uint32_t colour, int n) {
    const unsigned a = colour >> 24;
    if (a == 0) return;
    // An opaque colour must be filled here, as the shifts below would turn 255 into 255 * 255 >> 8
    // = 254.
    if (a == 255) {
        std::fill_n(dst, n, colour);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    // What the colour gives is the same for every pixel; only the backdrop's share varies.
    const auto part = [a, colour](int sh) {
        return static_cast<short>((sh == 24 ? 255u : (colour >> sh) & 255u) * a >> 8);
    };
    const __m128i given = _mm_setr_epi16(part(0), part(8), part(16), part(24), part(0), part(8),
                                         part(16), part(24));
    const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - a));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        auto* p = reinterpret_cast<__m128i*>(dst + i);
        const __m128i d = _mm_loadu_si128(p);
        // The backdrop's share is shifted before the fixed part is added. Adding the products
        // first and shifting once could come out one level higher than plain_one and show at the
        // row's tail.
        const __m128i lo =
            _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), 8), given);
        const __m128i hi =
            _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), 8), given);
        _mm_storeu_si128(p, _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i)
        dst[i] = plain_one(dst[i], colour);
}

// Works like blend_row_add, but with cut products to match add_modulated_one. The saturating byte
// addition stands for its std::min, and the masked alpha byte keeps the backdrop's alpha.
void add_row_modulated(std::uint32_t* dst, const std::uint32_t* src, int n, unsigned alpha) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i colours = _mm_set1_epi32(0x00ffffff);
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i sa = cut_alpha(s, alpha);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xffff) continue;
        const __m128i lo =
            div255_cut(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi32(sa, sa)));
        const __m128i hi =
            div255_cut(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi32(sa, sa)));
        const __m128i sc = _mm_and_si128(_mm_packus_epi16(lo, hi), colours);
        auto* dp = reinterpret_cast<__m128i*>(dst + i);
        _mm_storeu_si128(dp, _mm_adds_epu8(_mm_loadu_si128(dp), sc));
    }
#endif
    for (; i < n; ++i)
        dst[i] = add_modulated_one(dst[i], src[i], alpha);
}

row_span painted_span(const std::uint32_t* row, int n) {
    int first = 0, end = n;
    while (first < n && (row[first] >> 24) == 0)
        ++first;
    // Stops at `first`, so a wholly clear row leaves the two equal and yields {0, 0}. Alphas 0, 0,
    // 9, 0, 5, 0 give [2, 5): clear pixels between painted ones stay inside the span.
    while (end > first && (row[end - 1] >> 24) == 0)
        --end;
    return first < end ? row_span{first, end} : row_span{};
}

}  // namespace platform::sdl
