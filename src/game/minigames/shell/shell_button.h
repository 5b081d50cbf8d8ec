#pragma once
// The kit's button as the minigame screens use it: turned with the screen (its image angle; the
// kit turns the focus glow with it), usable once a condition holds, and an icon that can
// follow a setting.
#include <functional>
#include <string>

#include "game/ui/button.h"

namespace borvash {

namespace shell_depth {
inline constexpr double overlay = -2000;  // the kit draws a screen's buttons 100 nearer
}  // namespace shell_depth

class shell_button : public ui::button {
  public:
    std::function<bool()> ready;          // null: always; until it holds the button is dimmed
    std::function<double()> icon_follow;  // null: the icon keeps its frame

    void step() override;

  protected:
    void draw_face() override;
};

// The looks of the two kinds: a wide labelled button or a square icon button, turned by
// `angle` degrees (the collision box turns with the image).
void dress_label_button(shell_button& b, std::string label, double angle);
void dress_icon_button(shell_button& b, const char* icon, double angle);

}  // namespace borvash
