#pragma once
// An audio device without sound: it only keeps track of what would be playing, so game logic
// and tests can ask about it. One-shots last their length of advance() time.
#include <vector>

#include "platform/api/audio.h"

namespace platform::headless {

class null_audio final : public audio_device {
  public:
    int add_sound(const pcm_sound& sound) override;
    void play(int sound, bool loop) override;
    void stop(int sound) override;
    void stop_all() override { voices_.clear(); }
    void pause_all() override { paused_ = true; }
    void resume_all() override { paused_ = false; }
    // A paused sound still counts as playing until stopped.
    bool is_playing(int sound) const override;
    void advance(double seconds) override;

    // How many times the sound was started.
    int plays(int sound) const;
    bool paused() const { return paused_; }

  private:
    struct voice {
        int sound = 0;
        double left = 0;  // seconds
        bool loop = false;
    };
    bool valid(int sound) const {
        return sound >= 0 && static_cast<std::size_t>(sound) < lengths_.size();
    }

    std::vector<double> lengths_;
    std::vector<int> plays_;
    std::vector<voice> voices_;
    bool paused_ = false;
};

}  // namespace platform::headless
