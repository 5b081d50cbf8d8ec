/*
 * Plays sounds as bookkeeping: play() counts the start and appends a voice, advance() runs the
 * one-shots down, and is_playing() looks for a voice that is left. A sound's handle indexes two
 * vectors that only grow, so it stays good for the object's life.
 */
#include "platform/headless/null_audio.h"

#include <algorithm>

namespace platform::headless {

int null_audio::add_sound(const pcm_sound& sound) {
    lengths_.push_back(sound.seconds());
    plays_.push_back(0);
    return static_cast<int>(lengths_.size() - 1);
}

void null_audio::play(int sound, bool loop) {
    if (!valid(sound)) return;
    ++plays_[static_cast<std::size_t>(sound)];
    const double length = lengths_[static_cast<std::size_t>(sound)];
    if (!loop && length <= 0) return;  // over before it began
    voices_.push_back({sound, length, loop});
}

void null_audio::stop(int sound) {
    std::erase_if(voices_, [&](const voice& v) { return v.sound == sound; });
}

bool null_audio::is_playing(int sound) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const voice& v) { return v.sound == sound; });
}

void null_audio::advance(double seconds) {
    if (paused_ || seconds <= 0) return;
    for (voice& v : voices_)
        if (!v.loop) v.left -= seconds;
    // Ten steps of 0.1 leave about 1e-16 of a one-second sound, which has to count as over.
    std::erase_if(voices_, [](const voice& v) { return !v.loop && v.left <= 1e-9; });
}

int null_audio::plays(int sound) const {
    return valid(sound) ? plays_[static_cast<std::size_t>(sound)] : 0;
}

}  // namespace platform::headless
