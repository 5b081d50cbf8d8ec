#pragma once
// The pause screen and its four buttons. While it stands every other entity is frozen.
#include <string>

#include "game/core/actor.h"
#include "game/core/button.h"
#include "game/core/frozen_scene.h"

namespace borvash {

class pause : public actor {
  public:
    frozen_scene surf;  // the still picture of the run

    void create() override;
    void step() override;
    void key_pressed(int key) override;
    void draw() override;
    void destroyed() override;

  private:
    bool armed_ = false;  // the press that opened the screen must not close it again
};

class pause_button_back : public button {
  public:
    std::string text = "Return";
    void create() override;
    void draw() override;
    void action() override;
};

class pause_button_exit : public button {
  public:
    std::string text = "End";
    void create() override;
    void draw() override;
    void action() override;
};

class pause_button_music : public button {
  public:
    void create() override;
    void draw() override;
    void action() override;
};

class pause_button_sounds : public button {
  public:
    void create() override;
    void draw() override;
    void action() override;
};

}  // namespace borvash
