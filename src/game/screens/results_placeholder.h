#pragma once
// Stands in the gameover room until the results screen exists: shows the run's score and
// goes back to the menu on a press.
#include "game/core/actor.h"

namespace borvash {

class results_placeholder : public actor {
  public:
    void pressed_anywhere() override;
    void draw() override {}
    void draw_gui() override;
};

void layout_gameover(engine::runtime& rt);

}  // namespace borvash
