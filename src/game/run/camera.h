#pragma once
// The play room's view follows this camera: it rides on the worm head with a shake offset.
#include "game/core/actor.h"

namespace borvash {

class camera : public actor {
  public:
    double shake = 0;           // frames of shaking left
    double intensity = 16;      // the game calls it int: the largest change of the offset per frame
    double back = 1;            // return step, made 8 times a frame
    double xnew = 0, ynew = 0;  // current offset from the head

    void begin_step() override;
    void draw() override {}
};

// Starts (or replaces) a shake; the offset reached so far stays.
void screen_shake(game& g, double frames, double intensity, double back);

}  // namespace borvash
