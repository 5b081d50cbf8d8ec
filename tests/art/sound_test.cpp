/*
 * Checks the sounds that `art::make_sounds()` generates against a table of names, lengths and loop
 * flags, and measures their peaks, edges, loop seams and loudness. `sounds()` holds one shared set
 * that the tests only read; the last test generates a second set to compare with it. Samples are
 * interleaved stereo: frame i has its left value at 2 * i and its right value at 2 * i + 1, so
 * frame counts are half the sample counts.
 */
#include "art/sound/synthesis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// Both length limits are in seconds and inclusive.
struct expected {
    const char* name;
    double min_s, max_s;
    bool loop;
};

// Every sound of the game, with a sensible length range.
constexpr expected table[] = {
    {"snd_dig", 1.0, 2.0, true},
    {"snd_breakout", 0.5, 1.2, false},
    {"snd_eat", 0.15, 0.4, false},
    {"snd_squish", 0.15, 0.5, false},
    {"snd_pickup", 0.15, 0.5, false},
    {"snd_balloon_pop", 0.08, 0.3, false},
    {"snd_explosion", 1.0, 1.6, false},
    {"snd_parts", 0.4, 1.2, false},
    {"snd_rocket_launch", 0.6, 1.5, false},
    {"snd_egg_splash", 0.2, 0.6, false},
    {"snd_flap", 0.1, 0.35, false},
    {"snd_bullet", 0.05, 0.2, false},
    {"snd_shield", 0.2, 0.6, false},
    {"snd_earthquake", 1.5, 3.0, false},
    {"snd_powerdash", 0.3, 0.8, false},
    {"snd_pistol_base", 0.1, 0.4, false},
    {"snd_shotgun_base", 0.1, 0.4, false},
    {"snd_machinegun_base", 0.08, 0.2, false},
    {"snd_pistol_alien", 0.1, 0.4, false},
    {"snd_shotgun_alien", 0.1, 0.4, false},
    {"snd_machinegun_alien", 0.08, 0.2, false},
    {"snd_pistol_halloween", 0.1, 0.4, false},
    {"snd_gun_halloween", 0.1, 0.4, false},
    {"snd_button", 0.03, 0.08, false},
    {"snd_coin", 0.2, 0.6, false},
    {"snd_refused", 0.1, 0.35, false},
    {"snd_coin_tick", 0.01, 0.05, false},
    {"snd_levelup", 0.8, 1.5, false},
    {"snd_slot_stop1", 0.08, 0.3, false},
    {"snd_slot_stop2", 0.08, 0.3, false},
    {"snd_slot_stop3", 0.08, 0.3, false},
    {"snd_slot_spin", 0.3, 2.0, true},
    {"snd_slot_win", 0.8, 2.5, false},
    {"mus_menu", 30.0, 90.0, true},
};

// Built on the first call, so any single test can run alone. The vector stays unchanged
// afterwards, which lets tests keep pointers and iterators into it.
const std::vector<art::sound_def>& sounds() {
    static const std::vector<art::sound_def> all = art::make_sounds();  // generated once
    return all;
}

// Widened to int before `abs`, so that a 16-bit -32768 has the magnitude 32768. No samples give 0.
int peak(const platform::pcm_sound& s) {
    int p = 0;
    for (auto v : s.samples)
        p = std::max(p, std::abs(int(v)));
    return p;
}

// The largest |frame a - frame b| over both channels.
int jump(const platform::pcm_sound& s, std::size_t a, std::size_t b) {
    // Takes frame numbers, not sample indexes; both must be below the frame count.
    return std::max(std::abs(s.samples[2 * a] - s.samples[2 * b]),
                    std::abs(s.samples[2 * a + 1] - s.samples[2 * b + 1]));
}

// RMS of the loudest 50 ms window, in dBFS (left channel).
double loudest_db(const platform::pcm_sound& s) {
    // 2205 frames in 50 ms means 44100 a second. A shorter sound is measured as a single window of
    // its whole length.
    const std::size_t n = s.samples.size() / 2, win = std::min<std::size_t>(2205, n);
    double best = 0;
    // Windows start every 441 frames, 10 ms apart, and so overlap; a short burst cannot hide by
    // being split between two of them.
    for (std::size_t start = 0; start + win <= n; start += 441) {
        double sum = 0;
        for (std::size_t i = start; i < start + win; ++i)
            sum += double(s.samples[2 * i]) * s.samples[2 * i];
        best = std::max(best, sum / win);
    }
    // `best` is a mean of squares, hence the root before the logarithm. A constant full-scale
    // signal gives 0 dB and one at half that level about -6 dB.
    return 20 * std::log10(std::sqrt(best) / 32767.0);
}

}  // namespace

TEST(Sound, EveryNameExistsExactlyOnce) {
    // Indexing the map with a missing name inserts a count of 0, so an absent sound fails the
    // comparison below just as a doubled one does.
    std::map<std::string, int> count;
    for (const auto& s : sounds())
        ++count[s.name];
    for (const auto& e : table)
        EXPECT_EQ(count[e.name], 1) << e.name;
    EXPECT_EQ(sounds().size(), std::size(table));  // and nothing else
}

TEST(Sound, LengthsAndLoopFlags) {
    for (const auto& e : table) {
        auto it = std::find_if(sounds().begin(), sounds().end(),
                               [&](auto& s) { return s.name == e.name; });
        // Fatal, because the lines below dereference the iterator.
        ASSERT_NE(it, sounds().end()) << e.name;
        // An odd count would mean a frame with only one channel.
        EXPECT_EQ(it->pcm.samples.size() % 2, 0u) << e.name;
        EXPECT_GE(it->pcm.seconds(), e.min_s) << e.name;
        EXPECT_LE(it->pcm.seconds(), e.max_s) << e.name;
        EXPECT_EQ(it->loop, e.loop) << e.name;
    }
}

TEST(Sound, NeitherClippedNorSilent) {
    for (const auto& s : sounds()) {
        const int p = peak(s.pcm);
        // The ceiling is about 24575, or -2.5 dBFS, just above the -3 dBFS target of roughly
        // 23200. The floor below is about 6553.
        EXPECT_LT(p, 32767 * 0.75) << s.name;  // -3 dBFS targets leave headroom
        EXPECT_GT(p, 32767 * 0.2) << s.name;
    }
}

TEST(Sound, OneShotsStartAndEndAtZero) {
    for (const auto& s : sounds()) {
        if (s.loop) continue;
        // The first and last frames may reach 1/200 of the peak, both channels added: with a peak
        // of 20000 that is 100.
        const std::size_t n = s.pcm.samples.size() / 2, edge = 22;  // 0.5 ms
        const int p = peak(s.pcm);
        EXPECT_LE(std::abs(s.pcm.samples[0]) + std::abs(s.pcm.samples[1]), p / 200) << s.name;
        EXPECT_LE(std::abs(s.pcm.samples[2 * n - 1]) + std::abs(s.pcm.samples[2 * n - 2]), p / 200)
            << s.name;
        // Within the edge each left sample stays under a quarter of the peak, 5000 for a peak of
        // 20000.
        for (std::size_t i = 0; i < edge; ++i) {  // faded in and out, not cut
            EXPECT_LE(std::abs(s.pcm.samples[2 * i]), p / 4) << s.name << " frame " << i;
            EXPECT_LE(std::abs(s.pcm.samples[2 * (n - 1 - i)]), p / 4) << s.name << " frame -" << i;
        }
    }
}

TEST(Sound, LoopsJoinSmoothly) {
    for (const auto& s : sounds()) {
        if (!s.loop) continue;
        const std::size_t n = s.pcm.samples.size() / 2;
        int inside = 0;  // the largest step between neighbouring frames inside the loop
        // Written as i + 1 < n because n is unsigned, and n - 1 would wrap round for an empty
        // sound.
        for (std::size_t i = 0; i + 1 < n; ++i)
            inside = std::max(inside, jump(s.pcm, i, i + 1));
        // The step heard when playback goes from the last frame back to the first. It must be
        // small against the peak and also no larger than a step the loop already contains, or the
        // join would be its roughest spot.
        const int seam = jump(s.pcm, n - 1, 0);
        EXPECT_LE(seam, peak(s.pcm) / 10) << s.name;
        EXPECT_LE(seam, inside) << s.name;
    }
}

TEST(Sound, MusicIsALongQuieterLoop) {
    auto it = std::find_if(sounds().begin(), sounds().end(),
                           [](auto& s) { return s.name == "mus_menu"; });
    ASSERT_NE(it, sounds().end());
    EXPECT_TRUE(it->loop);
    EXPECT_GE(it->pcm.seconds(), 30.0);
    EXPECT_LT(peak(it->pcm), 32767 * 0.6);  // below the effects' -3 dBFS
    // An even index and the one after it are the left and right values of the same frame, here
    // frame 5000.
    EXPECT_NE(it->pcm.samples[10000], it->pcm.samples[10001]) << "stereo, not a copy";
}

TEST(Sound, EffectsAreComparablyLoud) {
    for (const auto& s : sounds()) {
        // The music is meant to be quieter than the effects. Those are compared by their loudest
        // window, so a long fading tail does not count against a sound.
        if (s.name == "mus_menu") continue;
        const double db = loudest_db(s.pcm);
        EXPECT_GE(db, -24.0) << s.name;
        EXPECT_LE(db, -11.5) << s.name;
    }
}

TEST(Sound, SlotStopsAreDistinctAndGenerationIsDeterministic) {
    std::map<std::string, const art::sound_def*> by_name;
    for (const auto& s : sounds())
        by_name[s.name] = &s;
    EXPECT_NE(by_name["snd_slot_stop1"]->pcm.samples, by_name["snd_slot_stop2"]->pcm.samples);
    EXPECT_NE(by_name["snd_slot_stop2"]->pcm.samples, by_name["snd_slot_stop3"]->pcm.samples);
    // A fresh set, bypassing the cached one. Comparing sample by sample also catches random state
    // carried over from one generation to the next.
    const auto again = art::make_sounds();
    ASSERT_EQ(again.size(), sounds().size());
    for (std::size_t i = 0; i < again.size(); ++i)
        EXPECT_EQ(again[i].pcm.samples, sounds()[i].pcm.samples) << again[i].name;
}
