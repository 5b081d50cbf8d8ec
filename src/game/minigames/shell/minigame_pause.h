#pragma once
// The pause screen of a minigame: the still picture, "Pause" and the score, and the four
// buttons every pause screen has ("Return", "End", the music and the sound toggles).
#include "game/core/frozen_scene.h"
#include "game/minigames/shell/minigame_def.h"
#include "game/ui/screen.h"

namespace borvash {

class minigame_pause : public ui::screen {
  public:
    const minigame_def* def = nullptr;
    double score = 0;
    frozen_scene surf;

    void create() override;
    void step() override;
    void draw() override;

    // Lays the picture and the buttons; called once def and score are set.
    void open();
    // "End": the pause goes, then the game is over.
    void end();

  protected:
    bool own_keys() override;
    void closing() override;
};

}  // namespace borvash
