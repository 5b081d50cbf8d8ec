#pragma once
// The nine rooms in one table: name, size, colour, layout, and what a minigame room keeps
// (its highscore field and its leaderboard). The room list and the views both walk it.
#include <span>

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

// Identifiers of one leaderboard on each phone platform (build settings); null: none.
struct leaderboard_ids {
    const char* android = nullptr;
    const char* ios = nullptr;
};

struct room_row {
    const char* name;
    int room_ids::*id;
    double width, height;
    platform::rgb colour;
    void (*layout)(engine::runtime&);
    // Screens without a camera are as wide as the screen (at least `width`), so nothing
    // shows past their edge.
    bool screen_wide = false;
    // The widest view the room shows; 0: as wide as the screen.
    double view_most = 0;
    // The best score a minigame keeps, and the board it is posted to.
    double globals::*highscore = nullptr;
    leaderboard_ids board{};
};

std::span<const room_row> room_table();
// The row of a registered room (null for an unknown id).
const room_row* room_row_of(const game& g, int room);

room_ids register_rooms(game& g);

// Layouts other modules fill in: each room's starting entities.
void layout_init(engine::runtime& rt);
void layout_menu(engine::runtime& rt);
void layout_play(engine::runtime& rt);

}  // namespace borvash
