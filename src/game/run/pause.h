#pragma once
// The pause screen and its four buttons. While it stands every other entity is frozen.
#include "game/core/frozen_scene.h"
#include "game/ui/screen.h"

namespace borvash {

// The pause screen's buttons, by the names the rest of the run knows them by.
class pause_button_back : public ui::button {};    // "Return"
class pause_button_exit : public ui::button {};    // "End"
class pause_button_music : public ui::button {};   // the music toggle
class pause_button_sounds : public ui::button {};  // the sound toggle

class pause : public ui::screen {
  public:
    frozen_scene surf;  // the still picture of the run

    void create() override;
    void step() override;
    void draw() override;

  protected:
    bool own_keys() override;
    void closing() override;

  private:
    void refresh_toggles();  // the icons show the settings
};

}  // namespace borvash
