/*
 * Describes the rooms in one constant table and turns it into engine rooms. register_rooms() adds
 * them in table order and collects the ids it gets back; room_row_of() later goes the other way,
 * from an id to its row. That lookup reads g.rooms, so it works only once the registered ids are
 * stored there.
 */
#include "game/core/rooms.h"

#include <array>

#include "game/minigames/minigame_layouts.h"
#include "game/screens/gameoverroom.h"
#include "game/screens/lvlroom.h"

namespace borvash {

namespace {

constexpr platform::rgb sky{94, 200, 255};

// Columns are positional: after the layout come screen_wide, view_most, highscore and board, so a
// row that needs a later one must spell out those before it, as "play" does with false and 0. Keep
// the 9 equal to the number of rows: a missing row would leave a blank entry whose null id the
// loops below would still follow.
const std::array<room_row, 9> rows = {{
    // The title's sky: the one frame of start-up shows between loading and the title.
    {"init", &room_ids::init, start_room_width, start_room_height, sky, layout_init},
    {"menu", &room_ids::menu, menu_room_width, menu_room_height, sky, layout_menu},
    {"play",
     &room_ids::play,
     play_room_width,
     play_room_height,
     sky,
     layout_play,
     false,
     0,
     &globals::highscore,
     {leaderboard_android, leaderboard_ios}},
    {"gameover",
     &room_ids::gameover,
     start_room_width,
     start_room_height,
     {40, 30, 30},
     layout_gameover,
     true},
    {"lvl", &room_ids::lvl, start_room_width, start_room_height, {40, 30, 50}, layout_lvl, true},
    {"snake",
     &room_ids::snake,
     minigame_room_width,
     minigame_room_height,
     {30, 40, 30},
     layout_snake,
     false,
     minigame_view_most,
     &globals::minigame1highscore,
     {"borvash_board_didaz", "borvash.board.didaz"}},
    {"flappy",
     &room_ids::flappy,
     minigame_room_width,
     minigame_room_height,
     sky,
     layout_flappy,
     false,
     minigame_view_most,
     &globals::minigame2highscore,
     {"borvash_board_vuvazo", "borvash.board.vuvazo"}},
    {"zozodoziri",
     &room_ids::zozodoziri,
     minigame_room_width,
     minigame_room_height,
     {20, 20, 60},
     layout_zozodoziri,
     false,
     minigame_view_most,
     &globals::minigame3highscore,
     {"borvash_board_zozodoziri", "borvash.board.zozodoziri"}},
    {"slotmachine",
     &room_ids::slotmachine,
     start_room_width,
     start_room_height,
     {60, 20, 40},
     layout_slotmachine,
     true},
}};

}  // namespace

std::span<const room_row> room_table() {
    return rows;
}

// The pointer leads into the static table, so it stays valid for the whole run and is not the
// caller's to free.
const room_row* room_row_of(const game& g, int room) {
    for (const room_row& r : rows)
        if (g.rooms.*r.id == room) return &r;
    return nullptr;
}

room_ids register_rooms(game& g) {
    room_ids ids;
    for (const room_row& r : rows) {
        engine::room_def d;
        d.name = r.name;
        d.width = r.width;
        d.height = r.height;
        d.background = r.colour;
        d.layout = r.layout;
        // r.id picks which field of room_ids this row fills, so a new room needs its own field
        // there as well as a row.
        ids.*r.id = g.add_room(std::move(d));
    }
    return ids;
}

}  // namespace borvash
