#pragma once
// What every row and arrow of the shop does alike: the held look while a press is on it, the
// normal look after any release, and its action on a release on it, also when the press began
// beside it. Only a press that began before it existed is ignored, so the release of the press
// that turned the page does not act on the row that appeared under the pointer.
#include "game/core/actor.h"

namespace borvash::shop {

class shop_button : public actor {
  public:
    void pressed() override { index = 1; }
    void pressed_anywhere() override { press_seen_ = true; }
    void released() override {
        if (press_seen_) act();
    }
    void released_anywhere() override {
        index = 0;
        press_seen_ = false;
    }
    // The action of a release on it; each kind plays the click where it should.
    virtual void act() {}
    void click();

    double index = 0;  // the buy button's (or the arrow's) frame: 0 normal, 1 held down

  private:
    bool press_seen_ = false;
};

}  // namespace borvash::shop
