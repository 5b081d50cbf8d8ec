#pragma once
// Every minigame as one row: what the rest of the game knows of it (its room, its pictures, its
// save keys, its shop line, its profile line, its leaderboard and the autoplay bot's player).
// The rows are written beside the games (src/game/minigames/registry.cpp); the room table, the
// picture groups, the save table, the shop, the profile and the bot all read them from here.
#include <span>
#include <string_view>

#include "platform/api/render.h"

namespace engine {
class runtime;
class image_bank;
}  // namespace engine

namespace borvash {

class game;
struct minigame_wish;

// Identifiers of one leaderboard on each phone platform (build settings); null: none.
struct leaderboard_ids {
    const char* android = nullptr;
    const char* ios = nullptr;
};

struct minigame_entry {
    // Its room's name (also what `--room` takes) and the name of its picture group.
    const char* room;
    void (*layout)(engine::runtime&);
    void (*add_images)(engine::image_bank&);  // its own pictures, made when the room opens
    platform::rgb colour;
    // An 800 x 480 field seen at most 800 wide (false), or a screen as wide as the window
    // (true).
    bool screen_wide;
    // Its keys in the save file's "Minigames" section; null: it keeps no highscore.
    const char* unlock_key;
    const char* highscore_key;
    const char* profile_line;  // "<profile_line>: <highscore>" on the profile; null: none
    const char* shop_kind;     // its line in the shop's catalogue, which unlocks and opens it
    leaderboard_ids board;
    // What the autoplay bot does in the game itself (the shell's screens around it are the
    // bot's own); null: the bot leaves it alone.
    void (*autoplay)(game&, minigame_wish&);
};

// In save order; an index into this table is an index into `profile::minigames` and
// `room_ids::minigames`.
std::span<const minigame_entry> minigame_table();
// The index of the minigame named so (its room's name) or whose shop line this is; -1: none.
int minigame_index(std::string_view room);
int minigame_index_of_article(std::string_view shop_kind);
// The index of the minigame whose room this is; -1 for any other room.
int minigame_in_room(const game& g, int room);

}  // namespace borvash
