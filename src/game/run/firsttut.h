#pragma once
// The first-run tutorial: the tutorial pages over a still picture of the run, and a "Start"
// button at the screen's own position that leads on to the power-ups.
#include "game/core/frozen_scene.h"
#include "game/ui/screen.h"

namespace borvash {

class firsttut_start : public ui::button {};

class firsttut : public ui::screen {
  public:
    frozen_scene picture;

    void create() override;
    void step() override;
    void draw() override;

  protected:
    void closing() override;
};

// Opens the first-run tutorial at the view's left edge, 240 below its top.
void open_first_tutorial(game& g);

}  // namespace borvash
