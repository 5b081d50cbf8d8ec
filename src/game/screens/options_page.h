#pragma once
// The options page: music, sounds, the doors to the tutorial and the credits, the game
// service's login and achievements, the control scheme (full screen on the desktop), the
// share button and the fold-out changelog.
#include <array>
#include <string_view>

#include "game/screens/menu_pages.h"

namespace borvash {

// The unfolded changelog's three entry lines: none written yet.
inline constexpr std::array<std::string_view, 3> changelog_entries = {"", "", ""};

class changelog : public menu_button {
  public:
    double unfold = 0;  // 1 while unfolded
    engine::handle share = 0;
    void create() override;
    void timer(int n) override;

  protected:
    void action() override;
    void draw_face() override;
};

// The share button: acts on the press; the first share pays 1000 coins and 2 mystery boxes.
class share_button : public menu_button {
  protected:
    void draw_face() override;
};

// The first press pays, every press shares the highscore picture.
void share_press(game& g);

}  // namespace borvash
