#pragma once
// Small pop-ups of the run: the coin pop-up over a collected thing and the growing, fading
// copy of an eaten pickup. (The score pop-up is `add`, in add.h.)
#include "game/core/actor.h"

namespace borvash {

class coinsadd : public actor {
  public:
    double add = 0;    // the amount shown
    double image = 0;  // 0: a coin beside the amount, 1: none
    double alpha = 1;
    double yy = 0;  // rise so far

    void create() override;
    void begin_step() override;
    void draw() override;
};

// The creator sets sprite_index and image_index right after creation.
class objectsaten : public actor {
  public:
    double alpha = 1;

    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace borvash
