#pragma once
// Dresses a run in a theme: which picture every world role wears and which gun sounds are
// heard. Called once at run start, before any world entity exists; entities read
// game::pictures and game::gun_sounds.
#include "game/core/game.h"

namespace borvash {

inline constexpr int random_theme = 6;  // "Random": the controller picks 0..5 itself

// Dresses every role of the art's role table (the play room's three sky layers too) for theme
// 0..5, after the Destruction and Quorble gadgets. Any other value dresses nothing.
void design_sprite(game& g, int theme);

// Sets the five gun and splash sounds for theme 0..5. Any other value sets nothing.
void design_sound(game& g, int theme);

}  // namespace borvash
