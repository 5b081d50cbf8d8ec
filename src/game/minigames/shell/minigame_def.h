#pragma once
// What a minigame tells the shell about itself: data and a few hooks. The shell gives every
// minigame the same introduction, pause screen, game-over screen (highscore, leaderboard post,
// coin doubler and count-up, restart and leave) and the way back to the menu.
#include <array>

#include "game/core/game.h"

namespace borvash {

// One line of an introduction, placed from the view: x = left + w * fx + dx, y likewise.
struct intro_line {
    const char* text = nullptr;  // null: unused
    const char* font = "font_button";
    double outline = 0;  // black outline thickness; 0: plain white
    double fx = 0.5, dx = 0, fy = 0.5, dy = 0;
};

enum class gameover_buttons {
    after_count,  // "Restart" and "End" appear below the panel once the count is over
    at_once,      // restart and home icons stand from the start and wait for the count
};

struct minigame_def {
    // Its room's name: its row of minigame_table() holds the rest (highscore, board, pictures).
    const char* room = "";
    const char* title = "";  // under "Game Over!", e.g. "(Snake)"
    double coin_factor = 1;  // coins per point before the doubling, taken to the nearest whole
    // 90: laid out for a device held with the screen's left edge up (texts and panels
    // turned); 0: upright.
    double layout_angle = 0;
    double gameover_text_angle = 0;  // the game-over texts' own turn
    gameover_buttons buttons = gameover_buttons::after_count;
    bool wait_lines = true;          // "Wait..." / "<touch anywhere to continue>" at the bottom
    bool save_at_game_over = false;  // written before the coins are counted
    std::array<intro_line, 2> intro{};
};

// --- pieces a minigame's controller calls

// At the room's start: the pictures of the shell and of the game made if they are not yet,
// every sound stopped, `played` = 1 and `ownad` = 1 when allowed, the view centred
// horizontally in the room and the screen layer as wide as the view.
void minigame_start(game& g, const minigame_def& def);
// True while an introduction, a pause screen or the game-over screen stands: the game's own
// pause key and end checks then do nothing.
bool minigame_overlay_open(game& g);
// Opens the introduction; the field freezes two frames later.
void open_minigame_intro(game& g, const minigame_def& def);
// Opens the pause screen unless an overlay already stands. `score` is shown under "Pause".
void open_minigame_pause(game& g, const minigame_def& def, double score);
// Ends the game: the game-over screen with `score` (once; later calls do nothing).
void open_minigame_gameover(game& g, const minigame_def& def, double score);
// Back to the menu (the menu music stops if it plays) or the same room anew.
void leave_minigame(game& g);
void restart_minigame(game& g, const minigame_def& def);

// --- rules the screens follow, open for tests

// Coins a score pays before the doubling: score × factor to the nearest whole, ties to even.
double minigame_coins(double score, double factor);
// One frame of the count-up: 2 coins move while more than 30 wait, then 1 once 30 or fewer
// do (both can happen in one frame). Returns the coins moved.
double count_up_step(double& pending, double& balance);
// Posts a score to the board of the minigame whose room this is when the game service is
// there.
void post_minigame_score(game& g, int room, double score);

}  // namespace borvash
