#pragma once
// What every minigame's controller does alike: the pause keys (Space, a pad's Start or B,
// Escape or a phone's Back) and leaving the app open the pause screen, and the game ends with
// its score.
#include "game/core/actor.h"
#include "game/minigames/shell/minigame_def.h"

namespace borvash {

class minigame_control : public actor {
  public:
    void key_pressed(int key) override;
    void on_app_event(engine::app_event e) override;
    // The screen layer goes back to the screen's width for the rooms after.
    void room_end() override;

    void open_pause();
    void end_game();

  protected:
    virtual const minigame_def& def() const = 0;
    virtual double score() const = 0;
};

}  // namespace borvash
