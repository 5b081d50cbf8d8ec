#pragma once
// What the autoplay bot does in a minigame room: around a game it starts the introduction,
// closes a pause and leaves once the coins are in; inside one it asks the game's own player
// (its row of minigame_table()).
namespace borvash {

class game;

struct minigame_wish {
    bool left = false, right = false;  // keys to hold this frame
    bool up = false, down = false;
    bool tap = false;  // one tap at (tap_x, tap_y), room units
    double tap_x = 0, tap_y = 0;
    int key = 0;  // one key to press and let go (0: none)
};

// Fills in the wish for this frame; false when the room is no minigame the bot plays.
bool minigame_autoplay(game& g, minigame_wish& w);
// A soak goes on to the next room: past this score the bot lets a game end.
inline constexpr double minigame_bot_enough_points = 15;
bool minigame_bot_had_enough(double score);

}  // namespace borvash
