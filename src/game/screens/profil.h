#pragma once
// The profile panel: the level and the lifetime statistics on four sub-pages, leafed through
// with two arrows.
#include <string>
#include <vector>

#include "game/core/actor.h"

namespace borvash {

class profil : public actor {
  public:
    double seite = 0;
    double maxseite = 3;
    void create() override;
    void draw() override;
    void page_left();
    void page_right();
};

// The lines of sub-page 1..3 (sub-page 0 is the level and its bar).
std::vector<std::string> profil_lines(const globals& g, int seite);
// "Game time: 1:5:9": hours, minutes and seconds without leading zeros.
std::string game_time_line(const globals& g);

}  // namespace borvash
