#pragma once
// The landscape layers behind the run and the stone strip in front of it. Both ride on the
// worm head so the culling never hides them; the controller creates them only with effects
// on.
#include "game/core/actor.h"

namespace borvash {

class parallax_back : public actor {
  public:
    void create() override;
    void step() override;
    void draw() override;
};

class parallax_front : public actor {
  public:
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace borvash
