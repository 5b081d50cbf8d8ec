#pragma once
// Stands in the menu room until the main menu exists: the game's name and one line.
#include "game/core/actor.h"

namespace borvash {

class title_card : public actor {
public:
    void create() override;
    void draw_gui() override;
    void draw() override {}
};

}  // namespace borvash
