#pragma once
// Stands in the menu room until the main menu exists: the game's name and one line; a press
// or Enter starts a run.
#include "game/core/actor.h"

namespace borvash {

class title_card : public actor {
  public:
    void create() override;
    void draw_gui() override;
    void draw() override {}
    void released_anywhere() override;
    void key_pressed(int key) override;

  private:
    void start_run();
};

}  // namespace borvash
