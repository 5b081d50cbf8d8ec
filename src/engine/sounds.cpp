/*
 * Keeps a table of sounds whose index is the id callers use, and translates that id to the
 * device's own handle for playback. Without a device, sounds are still registered and found by
 * name, while playback calls do nothing and playing answers false. Ids out of range are treated
 * the same way.
 */
#include "engine/sounds.h"

namespace engine {

int sound_bank::add(std::string name, const platform::pcm_sound& pcm, bool loop) {
    const int handle = device_ ? device_->add_sound(pcm) : -1;
    if (auto it = by_name_.find(name); it != by_name_.end()) {
        // A known name keeps its id, so ids held elsewhere now reach the new sound.
        entries_[static_cast<std::size_t>(it->second)] = {name, pcm.seconds(), loop, handle};
        return it->second;
    }
    const int id = static_cast<int>(entries_.size());
    by_name_.emplace(name, id);
    entries_.push_back({std::move(name), pcm.seconds(), loop, handle});
    return id;
}

int sound_bank::find(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? -1 : it->second;
}

void sound_bank::play(int id, bool loop) {
    if (!device_ || id < 0 || id >= static_cast<int>(entries_.size())) return;
    // The loop argument decides here; the entry's own loop flag is not consulted.
    device_->play(entries_[static_cast<std::size_t>(id)].device_handle, loop);
}

void sound_bank::stop(int id) {
    if (!device_ || id < 0 || id >= static_cast<int>(entries_.size())) return;
    device_->stop(entries_[static_cast<std::size_t>(id)].device_handle);
}

bool sound_bank::playing(int id) const {
    if (!device_ || id < 0 || id >= static_cast<int>(entries_.size())) return false;
    return device_->is_playing(entries_[static_cast<std::size_t>(id)].device_handle);
}

void sound_bank::stop_all() {
    if (device_) device_->stop_all();
}
void sound_bank::pause_all() {
    if (device_) device_->pause_all();
}
void sound_bank::resume_all() {
    if (device_) device_->resume_all();
}

}  // namespace engine
