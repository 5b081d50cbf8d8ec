#pragma once
// The end of a run: lets the dead worm come to rest, waits for the last combo, fades to black
// and goes to the gameover room.
#include "game/core/actor.h"

namespace borvash {

class gameover : public actor {
  public:
    double lay = 0;    // 1 once the dead worm has (nearly) stopped
    double start = 0;  // 1 a second after that: the fade may begin
    double alpha = 0;  // opacity of the black fade

    void create() override;
    void step() override;
    void timer(int n) override;
    // The fade covers the screen wherever the worm lies.
    bool never_culled() const override { return true; }
    void draw() override {}
    void draw_gui() override;
};

}  // namespace borvash
