#pragma once
// A satellite high over the field, put there by the worm at each break-out. For now it only
// shows the theme's satellite and leaves when the worm is back in the earth; its drift, spin,
// and being eaten come with the aircraft.
#include "game/core/actor.h"

namespace borvash {

class satellite : public actor {
  public:
    double worth = 200;

    void create() override;
    void step() override;
};

}  // namespace borvash
