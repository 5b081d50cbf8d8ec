#pragma once
// Effects other kinds ask for by a routine rather than by creating one entity.
#include "game/core/game.h"

namespace borvash {

// A burst of blood (or confetti, with the Confetti gadget) at a point; nothing with effects off.
void bloodcreate(game& g, double x, double y);

// Theme-dependent looks test the equipped theme, never the images: under the Random theme
// these never hold, even when the run wears the Halloween table.
inline constexpr double halloween_theme = 2;
bool halloween_equipped(const game& g);

// 5 to 14 flying wreck parts with the given parts image (random frame 0..4), and the parts
// sound when near the view.
void flying_parts(game& g, double x, double y, int parts_image);

// A surface bomb's explosion, in green flames when Halloween is equipped.
void bomb_explosion(game& g, double x, double y);
// A burrowing or electro bomb's explosion, drawn in front, green in Halloween.
void bomb_explosion_in(game& g, double x, double y);

}  // namespace borvash
