// The minigames, one row each, in the order of their keys in the save file.
#include "art/images/minigame_flappy_images.h"
#include "art/images/minigame_slot_images.h"
#include "art/images/minigame_snake_images.h"
#include "art/images/minigame_zozodoziri_images.h"
#include "game/core/minigame_registry.h"
#include "game/minigames/flappy/flappy.h"
#include "game/minigames/slotmachine/slotmachine.h"
#include "game/minigames/snake/snake.h"
#include "game/minigames/zozodoziri/zozodoziri.h"
#include "game/state/globals.h"

namespace borvash {

namespace {

// A row's position ties it to its profile record: the game-over screen takes one index from
// minigame_index() and uses it both here and in saved.minigames, so moving a row hands its
// highscore to another game. The room text must equal the room field of the game's minigame_def,
// which is how that row is found. A null highscore_key makes the game-over screen skip the record,
// and post_minigame_score() sends nothing where the platform's board id is null.
constexpr minigame_entry rows[] = {
    {.room = "snake",
     .layout = layout_snake,
     .add_images = art::add_snake_images,
     .colour = {30, 40, 30},
     .screen_wide = false,
     .unlock_key = "minigame1",
     .highscore_key = "minigame1highscore",
     .profile_line = "Snake highscore",
     .shop_kind = "upgrade_minigame1",
     .board = {"borvash_board_didaz", "borvash.board.didaz"},
     .autoplay = snake_autoplay},
    {.room = "flappy",
     .layout = layout_flappy,
     .add_images = art::add_flappy_images,
     .colour = {94, 200, 255},
     .screen_wide = false,
     .unlock_key = "minigame2",
     .highscore_key = "minigame2highscore",
     .profile_line = "Vuvazo roz highscore",
     .shop_kind = "upgrade_minigame2",
     .board = {"borvash_board_vuvazo", "borvash.board.vuvazo"},
     .autoplay = flappy_autoplay},
    {.room = "zozodoziri",
     .layout = layout_zozodoziri,
     .add_images = art::add_zozodoziri_images,
     .colour = {20, 20, 60},
     .screen_wide = false,
     .unlock_key = "minigame3",
     .highscore_key = "minigame3highscore",
     .profile_line = "Zozodoziri highscore",
     .shop_kind = "upgrade_minigame3",
     .board = {"borvash_board_zozodoziri", "borvash.board.zozodoziri"},
     .autoplay = zozodoziri_autoplay},
    {.room = "slotmachine",
     .layout = layout_slotmachine,
     .add_images = art::add_slot_images,
     .colour = {60, 20, 40},
     .screen_wide = true,
     .unlock_key = "minigame4",
     .highscore_key = nullptr,
     .profile_line = nullptr,
     .shop_kind = "upgrade_minigame4",
     .board = {},
     .autoplay = slotmachine_autoplay},
};
// Only the number of rows is checked: a new row without a higher minigame_count stops the build,
// but two swapped rows still compile.
static_assert(std::size(rows) == minigame_count, "the profile keeps one record per row");

}  // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it.
std::span<const minigame_entry> minigame_table() {
    return rows;
}

}  // namespace borvash
