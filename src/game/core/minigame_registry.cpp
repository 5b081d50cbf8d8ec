/*
 * Turns a room name, a shop line or a registered room id into a minigame's index by linear search,
 * the first match winning.
 */
#include "game/core/minigame_registry.h"

#include "game/core/game.h"

namespace borvash {

int minigame_index(std::string_view room) {
    const auto t = minigame_table();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (room == t[i].room) return static_cast<int>(i);
    return -1;
}

int minigame_index_of_article(std::string_view shop_kind) {
    const auto t = minigame_table();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (shop_kind == t[i].shop_kind) return static_cast<int>(i);
    return -1;
}

int minigame_in_room(const game& g, int room) {
    // A room list entry that is not registered holds -1, so a negative id could otherwise match
    // it.
    if (room < 0) return -1;
    for (std::size_t i = 0; i < g.rooms.minigames.size(); ++i)
        if (g.rooms.minigames[i] == room) return static_cast<int>(i);
    return -1;
}

}  // namespace borvash
