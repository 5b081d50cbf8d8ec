#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Interleaved stereo, 16 bit, at sample_rate.
struct pcm_sound {
    std::vector<std::int16_t> samples;
    static constexpr int sample_rate = 44100;
    double seconds() const { return samples.size() / 2.0 / sample_rate; }
};

class audio_device {
  public:
    virtual ~audio_device() = default;
    virtual int add_sound(const pcm_sound& sound) = 0;  // handle
    virtual void play(int sound, bool loop) = 0;
    virtual void stop(int sound) = 0;
    virtual void stop_all() = 0;
    virtual void pause_all() = 0;
    virtual void resume_all() = 0;
    virtual bool is_playing(int sound) const = 0;
    // Advanced once a logic frame; the null device uses it to let one-shot sounds end.
    virtual void advance(double seconds) = 0;
};

}  // namespace platform
