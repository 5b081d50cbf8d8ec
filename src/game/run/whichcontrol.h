#pragma once
// The first run's control choice on phones and tablets: arrow keys or the analog stick, over
// the still run. Choosing opens the first-run tutorial.
#include "game/core/frozen_scene.h"
#include "game/ui/screen.h"

namespace borvash {

class whichcontrol : public ui::screen {
  public:
    frozen_scene surf;

    void create() override;
    void step() override;
    void draw() override;

  protected:
    void closing() override;
};

// A choice: sets `gameplay` to its scheme and closes the screen.
class whichcontrol_choice : public ui::button {
  public:
    double scheme = 0;  // the `gameplay` it picks
};
class whichcontrol_button1 : public whichcontrol_choice {};  // arrow keys
class whichcontrol_button2 : public whichcontrol_choice {};  // analog stick

}  // namespace borvash
