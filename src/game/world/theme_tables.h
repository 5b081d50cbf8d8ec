#pragma once
// Dresses a run in a theme: which picture every world role wears and which gun sounds are
// heard. Called once at run start, before any world entity exists; entities read the fields.
#include "game/core/game.h"

namespace borvash {

inline constexpr int random_theme = 6;  // "Random": the controller picks 0..5 itself

// Writes every image role field and the play room's three background images for theme
// 0..5, after the Destruction and Quorble gadgets. Any other value writes nothing.
void design_sprite(game& g, int theme);

// Writes the five gun and splash sound fields for theme 0..5. Any other value writes nothing.
void design_sound(game& g, int theme);

}  // namespace borvash
