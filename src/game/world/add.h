#pragma once
// The score pop-up: "+ N" at the top of the view after a combo is cashed; it waits half a
// second, then shrinks and fades. A new combo of two or more events clears it at once.
#include "game/core/actor.h"

namespace borvash {

class add : public actor {
  public:
    double scoreadd = 0;  // the cashed amount
    double alpha = 1, size = 1, start = 0;

    void create() override;
    void step() override;
    bool never_culled() const override { return true; }  // pinned to the view
    void timer(int n) override;
    void draw() override;
};

}  // namespace borvash
