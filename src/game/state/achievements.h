#pragma once
// The fourteen achievements: their conditions on the game-wide record and the test the
// persistent controller runs every frame in the menu while the player is logged in.
#include <array>
#include <string>

#include "game/core/game.h"

namespace borvash {

struct achievement_row {
    bool (*holds)(const profile& g);
    const char* android_id;  // identifiers are build settings of each store
    const char* ios_id;
};
const std::array<achievement_row, achievement_count>& achievement_table();

// Whether achievement n (1..14) is earned by `g`.
bool achievement_holds(int n, const profile& g);

// Posts every earned achievement not posted yet and marks it; nothing while logged out.
void achievements_test(game& g);

}  // namespace borvash
