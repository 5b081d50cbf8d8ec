#pragma once
// The results screen after a run: a newspaper page of the run's theme with two headlines, the
// score (and "Highscore!"), and the run's coins, doubled and counted into the balance in front
// of the player. A release (or Enter, A) once the count is over fades to the level screen.
#include <string>

#include "game/ui/screen.h"

namespace borvash {

// Leaderboard identifiers are build settings of each phone platform.
inline constexpr const char* leaderboard_android = "borvash_board_score";
inline constexpr const char* leaderboard_ios = "borvash.board.highscore";

// Coins a run's score earns before the doubling: one divisor for the band the whole score
// falls in, taken to the nearest whole number, never below 5.
double run_coins(double score);

class gameoverroom : public ui::screen {
  public:
    std::string headline1, headline2;
    double coinsget = 0;
    double newhighscore = 0;
    double which = 0;  // phase of the reveal, 0..4
    double everything = 0;
    double allow = 0;
    double doubler = 1;
    double doubleallow = 0;
    double cover_alpha = 1, score_alpha = 0, coins_alpha = 0;
    double page_frame = 0;

    static constexpr int phase_timer = 0, count_timer = 1, double_timer = 2;

    void create() override;
    void step() override;
    void timer(int n) override;
    void draw() override;

  private:
    void transfer();
    void leave();  // a release, Enter or A: to the levels once the count is over
};

}  // namespace borvash
