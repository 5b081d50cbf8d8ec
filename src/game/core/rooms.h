#pragma once
// The rooms in one table: name, size, colour and layout; the game's own rooms first, then a
// room per row of minigame_table(). The room list and the views both walk it.
#include <span>
#include <vector>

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
// A minigame shows at most this much of its room and stretches it on wider screens.
inline constexpr double minigame_view_most = 800;

struct room_row {
    const char* name;
    int room_ids::*id;  // null for a minigame's room: room_ids::minigames[minigame]
    double width, height;
    platform::rgb colour;
    void (*layout)(engine::runtime&);
    // Screens without a camera are as wide as the screen (at least `width`), so nothing
    // shows past their edge.
    bool screen_wide = false;
    // The widest view the room shows; 0: as wide as the screen.
    double view_most = 0;
    int minigame = -1;  // its row in minigame_table(); -1: none
};

const std::vector<room_row>& room_table();
// The id a room of the table was registered under.
int room_id(const game& g, const room_row& r);

room_ids register_rooms(game& g);

// Each room's starting entities, written by the feature that owns the room (start-up, the
// menu, the run, the results and the levels; a minigame's comes with its row), so the table
// names no feature.
void layout_init(engine::runtime& rt);
void layout_menu(engine::runtime& rt);
void layout_play(engine::runtime& rt);
void layout_gameover(engine::runtime& rt);
void layout_lvl(engine::runtime& rt);

}  // namespace borvash
