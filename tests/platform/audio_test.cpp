/*
 * Checks the two sound back ends against the same small contract: starting, looping, stopping and
 * pausing sounds by integer handle. The silent back end keeps its own clock, so those tests move
 * time by hand in sixtieths of a second and can ask for the exact frame on which a sound ends. The
 * SDL back end runs in real time, so its tests use looping sounds and ask about state, not length.
 * Its tests run twice, with and without a device, and expect the same answers both times.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/headless/null_audio.h"
#include "platform/sdl/sdl_audio.h"

namespace {

using platform::headless::null_audio;

// Samples are interleaved in pairs, so the vector holds two per frame. Index i / 2 gives both
// samples of a frame the same value, a ramp from -15000 up to 14700 that starts again every 100
// frames.
platform::pcm_sound tone(double seconds) {
    platform::pcm_sound s;
    const auto frames = static_cast<std::size_t>(seconds * platform::pcm_sound::sample_rate);
    s.samples.resize(frames * 2);
    for (std::size_t i = 0; i < s.samples.size(); ++i)
        s.samples[i] = static_cast<std::int16_t>((i / 2 % 100) * 300 - 15000);
    return s;
}

// Advances in logic frames, as the game does.
void run_frames(null_audio& a, int frames) {
    for (int i = 0; i < frames; ++i)
        a.advance(1.0 / 60);
}

TEST(null_audio, a_one_shot_plays_for_its_length) {
    null_audio a;
    const int s = a.add_sound(tone(0.5));
    a.play(s, false);
    EXPECT_TRUE(a.is_playing(s));
    // 29 frames are 29/60 s, just short of the half second; the 30th frame reaches 0.5 s and ends
    // the sound.
    run_frames(a, 29);
    EXPECT_TRUE(a.is_playing(s));
    run_frames(a, 1);
    EXPECT_FALSE(a.is_playing(s));
    EXPECT_EQ(a.plays(s), 1);
}

TEST(null_audio, loops_play_until_stopped) {
    null_audio a;
    const int loop = a.add_sound(tone(0.1));
    const int shot = a.add_sound(tone(0.1));
    a.play(loop, true);
    a.play(shot, false);
    // Ten seconds, a hundred times the length of either sound, so the loop flag alone explains why
    // one still plays.
    run_frames(a, 600);
    EXPECT_TRUE(a.is_playing(loop));
    EXPECT_FALSE(a.is_playing(shot));
    a.stop(loop);
    EXPECT_FALSE(a.is_playing(loop));
}

TEST(null_audio, pause_freezes_time_and_stop_all_ends_everything) {
    null_audio a;
    const int s = a.add_sound(tone(0.5));
    const int other = a.add_sound(tone(2));
    a.play(s, false);
    a.play(other, false);
    run_frames(a, 15);
    a.pause_all();
    // These frames must not count. The sound has used 15 of its 30 frames before the pause, so 14
    // more leave it playing and one more ends it.
    run_frames(a, 600);
    EXPECT_TRUE(a.is_playing(s)) << "paused counts as playing";
    a.resume_all();
    run_frames(a, 14);
    EXPECT_TRUE(a.is_playing(s));
    run_frames(a, 1);
    EXPECT_FALSE(a.is_playing(s));
    EXPECT_TRUE(a.is_playing(other));
    // The two second sound has used just 30 of its 120 frames, so it is stop_all that ends it and
    // not its length.
    a.stop_all();
    EXPECT_FALSE(a.is_playing(other));
}

TEST(null_audio, counts_starts_and_ignores_unknown_handles) {
    null_audio a;
    const int s = a.add_sound(tone(0.2));
    // A sound without samples still gets a handle, and starting it is counted.
    const int empty = a.add_sound({});
    a.play(s, false);
    a.play(s, false);
    a.play(empty, false);
    // No sound has handle 99: starting or stopping it must leave the counts and states of the
    // others alone.
    a.play(99, true);
    a.stop(99);
    EXPECT_EQ(a.plays(s), 2);
    EXPECT_EQ(a.plays(empty), 1);
    EXPECT_FALSE(a.is_playing(empty)) << "a sound of no length is over at once";
    EXPECT_FALSE(a.is_playing(99));
    EXPECT_EQ(a.plays(99), 0);
    // No time has passed since the two starts, so both copies are still playing when this one call
    // ends them.
    a.stop(s);
    EXPECT_FALSE(a.is_playing(s)) << "stop ends every copy";
}

// With a device (SDL's dummy driver) or with none at all, the same answers.
class sdl_audio : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        // The hint has to be set before the object is built, because the driver is picked when SDL
        // audio opens. Override priority makes it win over an SDL_AUDIODRIVER set in the
        // environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, GetParam(), SDL_HINT_OVERRIDE);
        audio = std::make_unique<platform::sdl::sdl_audio>();
        const bool want_device = std::string(GetParam()) == "dummy";
        ASSERT_EQ(audio->has_device(), want_device);
    }
    void TearDown() override {
        // The audio object goes first, while the hint it was opened under still stands; then the
        // hint is cleared for the next test.
        audio.reset();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    std::unique_ptr<platform::sdl::sdl_audio> audio;
};

TEST_P(sdl_audio, tracks_loops_through_pause_and_stop) {
    platform::sdl::sdl_audio& a = *audio;
    const int loop = a.add_sound(tone(0.05));
    const int other = a.add_sound(tone(0.05));
    // Looped, because a 0.05 s sound could run out in real time between two checks.
    a.play(loop, true);
    EXPECT_TRUE(a.is_playing(loop));
    EXPECT_FALSE(a.is_playing(other));
    a.pause_all();
    EXPECT_TRUE(a.is_playing(loop));
    a.play(other, true);
    EXPECT_TRUE(a.is_playing(other)) << "started paused, but started";
    a.resume_all();
    a.stop(loop);
    EXPECT_FALSE(a.is_playing(loop));
    EXPECT_TRUE(a.is_playing(other));
    a.stop_all();
    EXPECT_FALSE(a.is_playing(other));
}

TEST_P(sdl_audio, more_sounds_than_channels_keeps_the_newest) {
    platform::sdl::sdl_audio& a = *audio;
    std::vector<int> ids;
    // All of them loop, so no channel falls free by itself and the last four starts have to take
    // one that is in use. The test fixes that the newest sound is heard, not which older one gives
    // way.
    for (int i = 0; i < platform::sdl::sdl_audio::channels + 4; ++i) {
        ids.push_back(a.add_sound(tone(0.05)));
        a.play(ids.back(), true);
    }
    EXPECT_TRUE(a.is_playing(ids.back()));
    a.stop_all();
    EXPECT_FALSE(a.is_playing(ids.back()));
}

INSTANTIATE_TEST_SUITE_P(drivers, sdl_audio, ::testing::Values("dummy", "no-such-driver"));

}  // namespace
