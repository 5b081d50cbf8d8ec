#pragma once
// The game-over screen of a minigame: the still picture and a panel with the score, a new
// highscore, and the coins, which double after a second and count into the balance a second
// later; then restart or leave.
#include <vector>

#include "game/core/frozen_scene.h"
#include "game/minigames/shell/minigame_def.h"
#include "game/ui/screen.h"

namespace borvash {

class minigame_gameover : public ui::screen {
  public:
    const minigame_def* def = nullptr;
    frozen_scene surf;
    double endscore = 0;
    double newhighscore = 0;
    double coins = 0;    // still to count into `allcoins`
    double doubled = 0;  // 1 once the doubler has run
    double counting = 0;
    double done = 0;  // 1 once every coin is counted
    static constexpr int double_timer = 0, count_timer = 1, home_timer = 2;

    void create() override;
    void timer(int n) override;
    void step() override;
    void draw() override;

    // Settles the score, pays and freezes the field; called once def is set.
    void open(double score);
    bool home_usable() const { return home_usable_; }

  protected:
    void closing() override;

  private:
    void make_buttons();
    void draw_texts(game& g);
    bool buttons_made_ = false;
    bool home_usable_ = false;
};

}  // namespace borvash
