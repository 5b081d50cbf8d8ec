#pragma once
// The two plain fades between rooms: fadein lifts a black cover off a room that has just
// started, fadeouttoroom lays one over the view and then changes room.
#include "game/core/actor.h"

namespace borvash {

class fadein : public actor {
  public:
    double alpha = 1;
    void create() override;
    void step() override;
    bool never_culled() const override { return true; }
    void draw() override {}
    void draw_gui() override;
};

class fadeouttoroom : public actor {
  public:
    double alpha = 0;
    int toroom = -1;  // set by the creator
    void create() override;
    void step() override;
    bool never_culled() const override { return true; }
    void draw() override;
    void destroyed() override;
};

}  // namespace borvash
