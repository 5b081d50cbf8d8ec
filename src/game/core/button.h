#pragma once
// What every button of the game does alike: the pressed frame while a press is on it, the
// normal frame again after any release anywhere, and its action (with the click) on a release
// on the button itself.
#include "game/core/actor.h"

namespace borvash {

class button : public actor {
  public:
    button() { image_index = 0, image_speed = 0; }
    void pressed() override;
    void released() override;
    void released_anywhere() override;

    // What the button does; runs after the click sound.
    virtual void action() {}

  protected:
    // Buttons that act on the press instead call this from pressed().
    void click();
    bool held_down = false;
};

}  // namespace borvash
