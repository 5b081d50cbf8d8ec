#pragma once
// A clod of earth thrown up by the worm. Its creator gives it direction and speed; it falls and
// is gone the moment it drops below the surface line or leaves the view or the room.
#include "game/core/actor.h"

namespace borvash {

class dirt : public actor {
  public:
    void create() override;
    void step() override;
};

}  // namespace borvash
