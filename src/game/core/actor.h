#pragma once
// Base of every kind of the game: gives handlers the game and its record.
#include "engine/entity.h"
#include "game/core/game.h"

namespace borvash {

class actor : public engine::entity {
  public:
    game& G() const { return static_cast<game&>(rt()); }
    globals& gv() const { return G().g; }
};

}  // namespace borvash
