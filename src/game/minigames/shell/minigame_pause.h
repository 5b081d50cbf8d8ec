#pragma once
// The pause screen of a minigame: the still picture, "Pause" and the score, and the four
// buttons every pause screen has ("Return", "End", the music and the sound toggles).
#include "game/core/actor.h"
#include "game/core/frozen_scene.h"
#include "game/minigames/shell/minigame_def.h"

namespace borvash {

class minigame_pause : public actor {
  public:
    const minigame_def* def = nullptr;
    double score = 0;
    frozen_scene surf;

    void create() override;
    void step() override;
    void key_pressed(int key) override;
    void draw() override;
    void destroyed() override;

    // Lays the picture and the buttons; called once def and score are set.
    void open();
    // "Return": the screen and its buttons go, the world runs again.
    void close();
    // "End": the same, then the game is over.
    void end();

  private:
    bool armed_ = false;  // the key press that opened the screen must not close it again
    std::vector<engine::handle> buttons_;
};

}  // namespace borvash
