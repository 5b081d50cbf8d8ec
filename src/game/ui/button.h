#pragma once
// The one button of every screen. The pointer, the keys and the pad all reach it through
// activate(): the click, then its action. Its action comes on a release on it, wherever the
// press began, except a press that began before the button existed (the press that opened its
// screen must not fire what appears under it). A few buttons act on the press instead.
#include <functional>
#include <string>
#include <string_view>

#include "game/core/actor.h"

namespace borvash::ui {

class screen;

class button : public actor {
  public:
    std::string label;  // drawn centred; empty for none
    std::string font = "font_button";
    platform::rgb label_colour = platform::c_white;
    double label_dy = 0;  // from the button's centre
    int icon = -1;        // an image drawn on the face, -1 for none
    double icon_frame = 0;
    double icon_dy = 0;                // from the button's centre
    bool enabled = true;               // disabled: dimmed, no pressed look, no click, no action
    bool on_press = false;             // acts on the press, not the release
    bool checked = false;              // a switched-on toggle keeps the pressed look
    bool clicks = true;                // false: acts without the click sound
    bool reached_under_modal = false;  // the pointer reaches it under a modal screen too
    std::function<void()> on_click;    // the action, after the click sound
    engine::handle owner = 0;          // the screen that made it (0: none)

    // The image (e.g. "spr_button_wide"); a width or height above 0 stretches it to that.
    void look(std::string_view image, double w = 0, double h = 0);

    void create() override;
    void step() override;
    // The pointer rules are the kit's: every button keeps them.
    void pressed() final;
    void pressed_anywhere() final;
    void released() final;
    void released_anywhere() final;
    void draw() override;

    // The click and the action, if enabled. Keys, pad and pointer all come here.
    void activate();
    // Shown pressed: a press on it, a key press a moment ago, or switched on.
    bool looks_pressed() const;
    bool held() const { return held_; }
    // The focus mark is on it: it is its screen's focused button and that screen takes keys.
    bool focused() const;
    // How far the focus mark breathes out now, 0..1 (its screen's breath).
    double focus_breath() const;
    screen* owner_screen() const;

  protected:
    virtual void action() {
        if (on_click) on_click();
    }
    // The image, the icon and the label, as enabled, pressed or dimmed.
    virtual void draw_face();
    // The frame of its image: 1 while it looks pressed.
    virtual double face_frame() const { return looks_pressed() ? 1 : 0; }

  private:
    bool pointer_reaches() const;
    bool held_ = false;
    bool armed_ = false;  // a press went down somewhere while the button stood
    int flash_ = 0;       // frames the pressed look stays after a key press
};

// The soft glow round a focused thing of size w x h centred at (x, y), drawn behind it and
// turned with it by `angle` degrees; a slow breath (0..1) swells it, so the eye finds it
// without it flickering.
void draw_focus_glow(game& g, double breath, int image, double frame, double x, double y,
                     double xscale, double yscale, double angle = 0);

}  // namespace borvash::ui
