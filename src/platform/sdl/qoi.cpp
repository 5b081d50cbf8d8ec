/*
 * Packs ARGB pixels into QOI bytes and unpacks them. Both directions walk the rows in order,
 * starting from an opaque black previous pixel and a table of 64 clear colours, and each op is
 * read against that state, so a change on one side needs its match on the other. Decoding goes
 * through qoi_size first, which checks the header; qoi_decode then sizes a vector, while
 * qoi_decode_into writes to memory the caller has already sized.
 */
#include "platform/sdl/qoi.h"

#include <array>

namespace platform::sdl {

namespace {
// The top two bits choose the op, except that op_rgb and op_rgba take the two highest values of
// the run range.
constexpr std::uint8_t op_index = 0x00, op_diff = 0x40, op_luma = 0x80, op_run = 0xc0,
                       op_rgb = 0xfe, op_rgba = 0xff;
constexpr std::array<std::uint8_t, 8> end_marker = {0, 0, 0, 0, 0, 0, 0, 1};

struct px {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const px&) const = default;
};
px unpack(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 24)};
}
std::uint32_t pack(px p) {
    return (std::uint32_t{p.a} << 24) | (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) |
           p.b;
}
// The table place of a colour; opaque black gives 255 * 11 % 64 = 53. Encoder and decoder must
// share this formula, since only the place is stored.
int slot(px p) {
    return (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64;
}
void put32(std::vector<std::uint8_t>& o, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        o.push_back(static_cast<std::uint8_t>(v >> s));
}
}  // namespace

std::vector<std::uint8_t> qoi_encode(const std::uint32_t* pixels, int width, int height,
                                     int pitch_pixels) {
    std::vector<std::uint8_t> o;
    // One byte a pixel plus 14 for the header and 8 for the end marker is a first guess; the
    // vector grows if the picture packs worse.
    o.reserve(static_cast<std::size_t>(width) * height + 22);
    o.insert(o.end(), {'q', 'o', 'i', 'f'});
    put32(o, static_cast<std::uint32_t>(width));
    put32(o, static_cast<std::uint32_t>(height));
    o.push_back(4);
    o.push_back(0);
    std::array<px, 64> seen{};
    // A default px is opaque, so the table has to be cleared by hand to alpha 0.
    for (auto& s : seen)
        s = px{0, 0, 0, 0};
    px prev;
    int run = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch_pixels;
        for (int x = 0; x < width; ++x) {
            const px p = unpack(row[x]);
            if (p == prev) {
                // Runs are stored less one and carry on across rows. 62 gives 0xfd; a run of 63
                // would give 0xfe, which is op_rgb.
                if (++run == 62) {
                    o.push_back(static_cast<std::uint8_t>(op_run | (run - 1)));
                    run = 0;
                }
                continue;
            }
            // A waiting run must go out before this pixel's own op, or the decoder would repeat
            // the wrong colour.
            if (run) {
                o.push_back(static_cast<std::uint8_t>(op_run | (run - 1)));
                run = 0;
            }
            const int h = slot(p);
            if (seen[static_cast<std::size_t>(h)] == p) {
                o.push_back(static_cast<std::uint8_t>(op_index | h));
            } else {
                seen[static_cast<std::size_t>(h)] = p;
                if (p.a == prev.a) {
                    // Differences wrap at eight bits: from 255 to 1 is +2, and the decoder's casts
                    // wrap back the same way.
                    const int dr = static_cast<std::int8_t>(p.r - prev.r);
                    const int dg = static_cast<std::int8_t>(p.g - prev.g);
                    const int db = static_cast<std::int8_t>(p.b - prev.b);
                    const int dr_dg = dr - dg, db_dg = db - dg;
                    if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
                        // Each difference is stored plus 2 in two bits: +1, 0, -1 gives 0x40 | 3
                        // << 4 | 2 << 2 | 1 = 0x79.
                        o.push_back(static_cast<std::uint8_t>(op_diff | (dr + 2) << 4 |
                                                              (dg + 2) << 2 | (db + 2)));
                    } else if (dg >= -32 && dg <= 31 && dr_dg >= -8 && dr_dg <= 7 && db_dg >= -8 &&
                               db_dg <= 7) {
                        // Red and blue are stored relative to green: differences 12, 10, 7 leave 2
                        // and -3 beside green's 10, giving 0xaa and 0xa5.
                        o.push_back(static_cast<std::uint8_t>(op_luma | (dg + 32)));
                        o.push_back(static_cast<std::uint8_t>((dr_dg + 8) << 4 | (db_dg + 8)));
                    } else {
                        o.insert(o.end(), {op_rgb, p.r, p.g, p.b});
                    }
                } else {
                    o.insert(o.end(), {op_rgba, p.r, p.g, p.b, p.a});
                }
            }
            prev = p;
        }
    }
    // A picture that ends inside a run still has it waiting here.
    if (run) o.push_back(static_cast<std::uint8_t>(op_run | (run - 1)));
    o.insert(o.end(), end_marker.begin(), end_marker.end());
    return o;
}

bool qoi_size(const std::vector<std::uint8_t>& d, int& width, int& height) {
    // The shortest input let through is 22 bytes, so the header reads below stay in bounds.
    // `width` and `height` are written only on success.
    if (d.size() < 14 + end_marker.size() || d[0] != 'q' || d[1] != 'o' || d[2] != 'i' ||
        d[3] != 'f')
        return false;
    auto get32 = [&d](std::size_t at) {
        return std::uint32_t{d[at]} << 24 | std::uint32_t{d[at + 1]} << 16 |
               std::uint32_t{d[at + 2]} << 8 | d[at + 3];
    };
    const std::uint32_t w = get32(4), h = get32(8);
    // The cap on each side also keeps both numbers within int and bounds what qoi_decode
    // allocates.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool qoi_decode(const std::vector<std::uint8_t>& d, int& width, int& height,
                std::vector<std::uint32_t>& out) {
    if (!qoi_size(d, width, height)) return false;
    out.resize(static_cast<std::size_t>(width) * height);
    // If this fails, `out` has already been resized and may hold part of the picture.
    return qoi_decode_into(d, out.data(), width, height, width);
}

bool qoi_decode_into(const std::vector<std::uint8_t>& d, std::uint32_t* out, int width,
                     int height, int pitch_pixels) {
    int w = 0, h = 0;
    if (!qoi_size(d, w, h) || w != width || h != height || pitch_pixels < width) return false;
    std::array<px, 64> seen{};
    for (auto& s : seen)
        s = px{0, 0, 0, 0};
    px p;
    std::size_t at = 14;
    // Ops may not reach into the end marker; each read is checked against this limit, and input
    // that runs short returns false with the earlier pixels already written.
    const std::size_t limit = d.size() - end_marker.size();
    int run = 0;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* line = out + static_cast<std::ptrdiff_t>(y) * pitch_pixels;
        for (int x = 0; x < w; ++x) {
            if (run > 0) {
                --run;
            } else {
                if (at >= limit) return false;
                const std::uint8_t b = d[at++];
                if (b == op_rgb) {
                    if (at + 3 > limit) return false;
                    p.r = d[at];
                    p.g = d[at + 1];
                    p.b = d[at + 2];
                    at += 3;
                } else if (b == op_rgba) {
                    if (at + 4 > limit) return false;
                    p = {d[at], d[at + 1], d[at + 2], d[at + 3]};
                    at += 4;
                } else if ((b & 0xc0) == op_index) {
                    p = seen[b & 0x3f];
                } else if ((b & 0xc0) == op_diff) {
                    p.r = static_cast<std::uint8_t>(p.r + ((b >> 4) & 3) - 2);
                    p.g = static_cast<std::uint8_t>(p.g + ((b >> 2) & 3) - 2);
                    p.b = static_cast<std::uint8_t>(p.b + (b & 3) - 2);
                } else if ((b & 0xc0) == op_luma) {
                    if (at >= limit) return false;
                    const std::uint8_t b2 = d[at++];
                    const int dg = (b & 0x3f) - 32;
                    // The green difference applies to all three channels. Bytes 0xaa and 0xa5 give
                    // dg = 10, then red 10 - 8 + 10 = 12 and blue 10 - 8 + 5 = 7.
                    p.r = static_cast<std::uint8_t>(p.r + dg - 8 + ((b2 >> 4) & 0x0f));
                    p.g = static_cast<std::uint8_t>(p.g + dg);
                    p.b = static_cast<std::uint8_t>(p.b + dg - 8 + (b2 & 0x0f));
                } else {
                    // This pixel is the first of the run, so the stored count is what remains:
                    // 0xc4 paints five pixels in all.
                    run = b & 0x3f;
                }
                // Must follow every op that changes the colour, so that later index ops find it.
                seen[static_cast<std::size_t>(slot(p))] = p;
            }
            line[x] = pack(p);
        }
    }
    return true;
}

}  // namespace platform::sdl
