#pragma once
// Base of every kind of the game: gives handlers the game and its record.
#include "engine/entity.h"
#include "game/core/game.h"

namespace borvash {

class actor : public engine::entity {
  public:
    game& G() const { return static_cast<game&>(rt()); }
    globals& gv() const { return G().g; }

    // Drawn wherever it stands: the run's culler never hides it (what is pinned to the view or
    // covers the screen, a field that reaches into the view from outside).
    virtual bool never_culled() const { return false; }
};

}  // namespace borvash
