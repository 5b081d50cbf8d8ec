/*
 * Maps names to ids and ids to entries that carry the device's handle, so callers look a name up
 * once and then work with a plain index. Entries are not removed, which keeps ids valid.
 */
#pragma once
// Named sounds, handed to the audio device once; the game refers to them by handle.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/api/audio.h"

namespace engine {

class sound_bank {
  public:
    struct entry {
        std::string name;
        double seconds = 0;
        bool loop = false;
        int device_handle = -1;
    };
    // Call before add: sounds added without a device keep handle -1, and binding does not hand
    // them over later.
    void bind(platform::audio_device* device) { device_ = device; }
    int add(std::string name, const platform::pcm_sound& pcm, bool loop = false);
    int find(std::string_view name) const;  // -1 when unknown
    // Unchecked, unlike play and stop: a -1 from find must not reach it.
    const entry& operator[](int id) const { return entries_[static_cast<std::size_t>(id)]; }
    std::size_t size() const { return entries_.size(); }

    void play(int id, bool loop = false);
    void stop(int id);
    bool playing(int id) const;
    void stop_all();
    void pause_all();
    void resume_all();

  private:
    platform::audio_device* device_ = nullptr;
    std::vector<entry> entries_;
    std::unordered_map<std::string, int> by_name_;
};

}  // namespace engine
