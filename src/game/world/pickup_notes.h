#pragma once
// What a swallowed pickup leaves for a moment: the rising coin note over it and its growing,
// fading copy. (The score note at the top of the view is `add`, in add.h; the menu's pop-up
// screens are screens/popups.h.)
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
