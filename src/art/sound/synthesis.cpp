#include "art/sound/synthesis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <string_view>

#include "art/sound/recipes.h"

namespace art {
namespace {

using namespace snd;

// Loudness targets (see SOUNDS.md): an effect is scaled to whichever is reached first, its peak
// at -3 dBFS or its loudest 50 ms at -12 dBFS RMS, then trimmed by its recipe's trim_db.
// The music peaks at -6 dBFS.
constexpr double effect_peak_db = -3.0;
constexpr double effect_loudness_db = -12.0;
constexpr double music_peak_db = -6.0;
constexpr std::uint64_t seed = 0xB0A7A5E5u;

// The RMS of the loudest 50 ms window (a running sum, hop of one frame).
double loudest_rms(const buffer& b) {
    const std::size_t win = std::min<std::size_t>(frames(0.05), b.size());
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        sum += double(b[i]) * b[i];
        if (i >= win) sum -= double(b[i - win]) * b[i - win];
        if (i + 1 >= win) best = std::max(best, sum);
    }
    return std::sqrt(std::max(best, 0.0) / win);
}

std::uint64_t seed_of(std::string_view name) {  // FNV-1a: each sound draws its own noise
    std::uint64_t h = 0xcbf29ce484222325ull ^ seed;
    for (char c : name)
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return h;
}

void remove_mean(buffer& b) {  // a constant shift: keeps a loop seamless, unlike a filter
    double lanes[8] = {};
    std::size_t i = 0;
    for (; i + 8 <= b.size(); i += 8)
        for (int k = 0; k < 8; ++k)
            lanes[k] += b[i + k];
    double sum = std::accumulate(std::begin(lanes), std::end(lanes), 0.0);
    for (; i < b.size(); ++i)
        sum += b[i];
    const float mean = static_cast<float>(sum / static_cast<double>(b.size()));
    for (float& v : b)
        v -= mean;
}

platform::pcm_sound to_pcm(const buffer& left, const buffer& right, double gain) {
    platform::pcm_sound pcm;
    pcm.samples.resize(2 * left.size());
    const float g = static_cast<float>(gain * 32767.0);
    auto conv = [g](float v) {  // rounds half away from zero; the clamp is a safety net only
        const float x = std::clamp(v * g, -32767.0f, 32767.0f);
        return static_cast<std::int16_t>(x >= 0 ? x + 0.5f : x - 0.5f);
    };
    for (std::size_t i = 0; i < left.size(); ++i) {
        pcm.samples[2 * i] = conv(left[i]);
        pcm.samples[2 * i + 1] = conv(right[i]);
    }
    return pcm;
}

}  // namespace

std::vector<sound_def> make_sounds() {
    std::vector<sound_def> out;
    for (const recipe& rc : effect_recipes()) {
        rng r(seed_of(rc.name));
        buffer b = rc.make(r);
        if (rc.loop) {
            remove_mean(b);
        } else {
            dc_block(b);
            fade_in(b, 0.0025);
            fade_out(b, 0.008);
        }
        const double gain = std::min(db_gain(effect_peak_db) / peak(b),
                                     db_gain(effect_loudness_db) / loudest_rms(b)) *
                            db_gain(rc.trim_db);
        out.push_back({rc.name, to_pcm(b, b, gain), rc.loop});
    }
    stereo music = menu_music();
    remove_mean(music.left);
    remove_mean(music.right);
    const double gain = db_gain(music_peak_db) / std::max(peak(music.left), peak(music.right));
    out.push_back({"mus_menu", to_pcm(music.left, music.right, gain), true});
    return out;
}

}  // namespace art
