#pragma once
// The run's spawner. For now it only keeps the wave counter that every scoring event advances;
// laying out the field and sending people, vehicles and aircraft comes with a later issue.
#include "game/core/actor.h"

namespace borvash {

class generator : public actor {
  public:
    double welle = 0;  // wave counter: +1 per scoring event
    void draw() override {}
};

}  // namespace borvash
