#pragma once
// The run's scenery drawing, shared by the parallax entities and every still picture of the
// run, so a frozen scene shows the landscape exactly where it stood.
#include "game/core/game.h"

namespace borvash {

// Draws the image side by side along y, copies at (offset mod w) + w * i from i = -1 on
// while i < (view left + view width) / w + 1 (room width / w + 1 without a view).
void draw_background_tiled_horizontal(game& g, int image, double x_offset, double y);

// The two landscape layers standing on the surface, drifting at 1/7 and 2/7 of the camera's
// movement.
void draw_landscape_layers(game& g);
// The stone strip along the room's bottom, 1.5 times as fast as the world.
void draw_stone_strip(game& g);
// The ground image in eight opaque copies 800 apart, hanging from the room's bottom edge.
void draw_ground_strip(game& g);

// Hangs the theme's three sky layers (the roles background0..2, dressed by design_sprite) into the
// current room's background layers and gives the room the sky's top colour, so the air above
// the sky picture runs on without a seam. `picture_theme` is the theme the images came from.
void place_sky(game& g, int picture_theme);

}  // namespace borvash
