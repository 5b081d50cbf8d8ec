#pragma once
// What the autoplay bot does in a minigame room: steer the snake toward food, keep the UFO in
// the pipes' openings, and once a game is over and paid, go back to the menu.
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

}  // namespace borvash
