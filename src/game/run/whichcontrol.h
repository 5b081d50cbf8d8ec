#pragma once
// The first run's control choice on phones and tablets: arrow keys or the analog stick, over
// the still run. Choosing opens the first-run tutorial.
#include "game/core/actor.h"
#include "game/core/button.h"
#include "game/core/frozen_scene.h"

namespace borvash {

class whichcontrol : public actor {
  public:
    frozen_scene surf;

    void create() override;
    void step() override;
    void draw() override;
    void destroyed() override;
};

// Released on it: sets `gameplay` and closes the choice.
class whichcontrol_choice : public button {
  public:
    void draw() override;
    void action() override;
    virtual double scheme() const = 0;  // the `gameplay` it picks
    virtual const char* label() const = 0;
};

class whichcontrol_button1 : public whichcontrol_choice {
  public:
    void create() override;
    void draw() override;
    double scheme() const override { return 0; }
    const char* label() const override { return "Arrow keys"; }
};

class whichcontrol_button2 : public whichcontrol_choice {
  public:
    void create() override;
    double scheme() const override { return 1; }
    const char* label() const override { return "Analog stick"; }
};

}  // namespace borvash
