#pragma once
// platform::audio_device on SDL_mixer, 44100 Hz stereo 16 bit. Without a sound card it carries
// on silently and behaves exactly like the null device.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/api/audio.h"
#include "platform/headless/null_audio.h"
#include "platform/sdl/sdl_handles.h"

namespace platform::sdl {

class sdl_audio final : public audio_device {
  public:
    static constexpr int channels = 32;
    sdl_audio();
    ~sdl_audio() override;
    sdl_audio(const sdl_audio&) = delete;
    sdl_audio& operator=(const sdl_audio&) = delete;

    bool has_device() const { return open_; }

    int add_sound(const pcm_sound& sound) override;
    // With every channel busy, the oldest one gives way.
    void play(int sound, bool loop) override;
    void stop(int sound) override;
    void stop_all() override;
    // Sounds started while paused start paused.
    void pause_all() override;
    void resume_all() override;
    // Playing, or paused and not stopped since.
    bool is_playing(int sound) const override;
    void advance(double seconds) override;

  private:
    struct sound {
        std::vector<Uint8> bytes;  // in the device's format; the chunk points into it
        chunk_ptr chunk;
    };

    subsystem_guard audio_;
    bool open_ = false;
    headless::null_audio silent_;
    std::vector<std::unique_ptr<sound>> sounds_;
    std::array<int, channels> channel_sound_{};
    bool paused_ = false;
};

}  // namespace platform::sdl
