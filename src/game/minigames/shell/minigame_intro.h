#pragma once
// The introduction of a minigame: two frames after it opens it paints the still picture and
// freezes the field, shows its lines, and a release anywhere (or a confirming key) lets the
// game run; Back leaves for the menu.
#include "game/core/frozen_scene.h"
#include "game/minigames/shell/minigame_def.h"
#include "game/ui/screen.h"

namespace borvash {

class minigame_intro : public ui::screen {
  public:
    const minigame_def* def = nullptr;
    frozen_scene surf;
    static constexpr int capture_timer = 0;

    void create() override;
    void timer(int n) override;
    void step() override;
    void draw() override;

    bool frozen() const { return frozen_; }
    void start_game();

  protected:
    void closing() override;

  private:
    bool frozen_ = false;
};

}  // namespace borvash
