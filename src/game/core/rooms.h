#pragma once
// The nine rooms and their sizes.
#include "game/core/game.h"

namespace borvash {

// The run: eight ground strips of 800 side by side; the earth is the bottom 500. The ground
// surface sits 260 below the high-air line (y 500), so an ordinary full jump reaches about
// y 300 and a power-jump pad carries the worm through the satellites' band to the top.
inline constexpr double play_room_width = 6400;
inline constexpr double play_room_height = 1260;
inline constexpr double start_room_width = 720, start_room_height = 480;
inline constexpr double menu_room_width = 2400, menu_room_height = 1440;
inline constexpr double minigame_room_width = 800, minigame_room_height = 480;

room_ids register_rooms(game& g);

// Layouts other modules fill in: each room's starting entities.
void layout_init(engine::runtime& rt);
void layout_menu(engine::runtime& rt);
void layout_play(engine::runtime& rt);

}  // namespace borvash
