#pragma once
// The recipes of the sounds (internal to src/art/sound). Each effect recipe renders a raw mono
// buffer; synthesis.cpp removes DC, fades one-shots, normalises and converts to pcm.
#include <vector>

#include "art/sound/dsp.h"

namespace art::snd {

struct recipe {
    const char* name;
    buffer (*make)(rng&);
    bool loop;           // the buffer is already a seamless loop
    double trim_db = 0;  // below the common loudness target (background loops, rapid ticks)
};

// Every sound effect, in a fixed order.
std::vector<recipe> effect_recipes();

struct stereo {
    buffer left, right;
};
// The menu tune: 32 bars at 120 bpm (64 s), already a seamless loop; not normalised.
stereo menu_music();

}  // namespace art::snd
