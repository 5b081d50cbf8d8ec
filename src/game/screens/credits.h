#pragma once
// The credits panel: six pages of who and what made the game, paged by two arrows.
#include <array>
#include <string_view>

#include "game/core/actor.h"

namespace borvash {

struct credits_page {
    std::string_view heading;
    std::array<std::string_view, 5> lines;  // empty ones are not drawn
};
inline constexpr int credits_page_count = 6;
const std::array<credits_page, credits_page_count>& credits_pages();

class credits : public actor {
  public:
    double seite = 0;
    double maxseite = 5;
    static constexpr double half_w = 260, half_h = 176;
    void create() override;
    void draw() override;
    void page_left();
    void page_right();
};

}  // namespace borvash
