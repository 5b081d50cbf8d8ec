#pragma once
// Every sound of the game, synthesised by code at start-up (no sound files ship with the game).
// See SOUNDS.md beside this file for what each sound is made of and the loudness targets.
#include <string>
#include <vector>

#include "platform/api/audio.h"

namespace art {

struct sound_def {
    std::string name;
    platform::pcm_sound pcm;
    bool loop = false;
};

// Every sound of the game, synthesised. Deterministic (fixed internal seed), no global state.
// One-shots start and end at zero; loops (loop = true) join their end to their start.
std::vector<sound_def> make_sounds();

}  // namespace art
