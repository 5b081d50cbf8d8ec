#pragma once
// The buttons of the minigame screens: a label or an icon on a button image, turned with the
// screen (its image angle), acting through a hook once it is ready.
#include <functional>
#include <string>

#include "game/core/button.h"

namespace borvash {

namespace shell_depth {
inline constexpr double overlay = -2000;
inline constexpr double buttons = -2100;
}  // namespace shell_depth

class shell_button : public button {
  public:
    std::string label;
    int icon = -1;
    std::function<double()> icon_frame;  // null: frame 0
    std::function<void()> act;
    std::function<bool()> ready;  // null: always; a press before it is ignored, click and all

    void create() override;
    void released() override;
    void draw() override;
    void action() override;
    bool usable() const { return !ready || ready(); }
};

// A wide labelled button or a square icon button at (x, y).
shell_button& make_label_button(game& g, double x, double y, std::string label, double angle);
shell_button& make_icon_button(game& g, double x, double y, const char* icon, double angle);

}  // namespace borvash
