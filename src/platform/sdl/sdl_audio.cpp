/*
 * Plays 16-bit stereo sounds through SDL_mixer, or hands each call to the silent device when audio
 * could not be opened. add_sound converts a sound once to the device's format and returns its
 * index in sounds_, which is the id the other calls take. channel_sound_ notes the id last started
 * on each mixer channel, and stop and is_playing find their channels through it.
 */
#include "platform/sdl/sdl_audio.h"

#include <cstring>

namespace platform::sdl {

sdl_audio::sdl_audio() : audio_(SDL_INIT_AUDIO) {
    // 0 is a valid sound id, so unused channels are marked with -1.
    channel_sound_.fill(-1);
    if (!audio_.ok()) {
        SDL_Log("no audio: %s", SDL_GetError());
        return;
    }
    // The device may settle on another rate or channel count than asked for; add_sound queries
    // what it really got.
    if (Mix_OpenAudio(pcm_sound::sample_rate, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_Log("no sound device, playing silently: %s", Mix_GetError());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(channels);
}

sdl_audio::~sdl_audio() {
    if (!open_) return;
    // Playback halts first, as the mixer reads straight from the buffers in sounds_. The audio_
    // member quits the subsystem only after this body has run.
    Mix_HaltChannel(-1);
    sounds_.clear();  // chunks go before the device closes
    Mix_CloseAudio();
}

int sdl_audio::add_sound(const pcm_sound& pcm) {
    if (!open_) return silent_.add_sound(pcm);
    auto s = std::make_unique<sound>();
    const std::size_t size = pcm.samples.size() * sizeof(std::int16_t);
    int freq = 0, chans = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &chans);
    SDL_AudioCVT cvt{};
    const int need = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 2, pcm_sound::sample_rate, format,
                                       static_cast<Uint8>(chans), freq);
    if (need > 0) {
        // The device took another format: convert once here.
        s->bytes.resize(size * static_cast<std::size_t>(cvt.len_mult));
        // The conversion works in place and may need len_mult times the input on the way; len_cvt
        // is the size that remains.
        std::memcpy(s->bytes.data(), pcm.samples.data(), size);
        cvt.buf = s->bytes.data();
        cvt.len = static_cast<int>(size);
        if (SDL_ConvertAudio(&cvt) == 0)
            s->bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
        else
            s->bytes.clear();
    } else if (need == 0) {
        s->bytes.resize(size);
        std::memcpy(s->bytes.data(), pcm.samples.data(), size);
    }
    // The chunk points into bytes without copying, so bytes must not be resized after this.
    if (!s->bytes.empty())
        s->chunk.reset(Mix_QuickLoad_RAW(s->bytes.data(), static_cast<Uint32>(s->bytes.size())));
    // A sound that failed to convert is stored too, without a chunk: it gets an id, and play
    // ignores it.
    sounds_.push_back(std::move(s));
    return static_cast<int>(sounds_.size() - 1);
}

void sdl_audio::play(int id, bool loop) {
    if (!open_) return silent_.play(id, loop);
    if (id < 0 || static_cast<std::size_t>(id) >= sounds_.size()) return;
    Mix_Chunk* chunk = sounds_[static_cast<std::size_t>(id)]->chunk.get();
    if (!chunk) return;
    const int loops = loop ? -1 : 0;
    int ch = Mix_PlayChannel(-1, chunk, loops);
    if (ch < 0) {
        const int oldest = Mix_GroupOldest(-1);
        if (oldest < 0) return;
        Mix_HaltChannel(oldest);
        ch = Mix_PlayChannel(oldest, chunk, loops);
    }
    if (ch < 0 || ch >= channels) return;
    // The entry stays after the sound ends by itself, which is why is_playing also asks the mixer.
    channel_sound_[static_cast<std::size_t>(ch)] = id;
    // Mix_Pause(-1) reached only the channels busy at that time, so a later start is paused here.
    if (paused_) Mix_Pause(ch);
}

void sdl_audio::stop(int id) {
    if (!open_) return silent_.stop(id);
    // One sound may be playing on several channels, so the search doesn't stop at the first match.
    for (int ch = 0; ch < channels; ++ch) {
        if (channel_sound_[static_cast<std::size_t>(ch)] != id) continue;
        Mix_HaltChannel(ch);
        channel_sound_[static_cast<std::size_t>(ch)] = -1;
    }
}

void sdl_audio::stop_all() {
    if (!open_) return silent_.stop_all();
    Mix_HaltChannel(-1);
    channel_sound_.fill(-1);
}

void sdl_audio::pause_all() {
    paused_ = true;
    if (!open_) return silent_.pause_all();
    Mix_Pause(-1);
}

void sdl_audio::resume_all() {
    paused_ = false;
    if (!open_) return silent_.resume_all();
    Mix_Resume(-1);
}

bool sdl_audio::is_playing(int id) const {
    if (!open_) return silent_.is_playing(id);
    // Mix_Playing counts a paused channel as playing, which is what is wanted here.
    for (int ch = 0; ch < channels; ++ch)
        if (channel_sound_[static_cast<std::size_t>(ch)] == id && Mix_Playing(ch)) return true;
    return false;
}

void sdl_audio::advance(double seconds) {
    // An open device keeps time by itself; only the silent one has to be told how much has passed.
    if (!open_) silent_.advance(seconds);
}

}  // namespace platform::sdl
