#pragma once
// A screen or pop-up: it owns what it adds (closing it removes exactly that), keeps the focus
// list of its buttons and answers the focus keys while it is the top screen. Screens stack: a
// pop-up made over a page is newer, so it takes the keys; a modal one also keeps the pointer
// off the buttons under it.
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/ui_actions.h"
#include "game/core/actor.h"
#include "game/ui/button.h"

namespace borvash::ui {

enum class direction { up, down, left, right };

class screen : public actor {
  public:
    // A screen takes the mouse, so the game's pointer shows over it even in a room that hides
    // the pointer (the run).
    screen() { takes_pointer = true; }

    bool accepts_keys = true;  // false: a page that only stands by (another page has the keys)
    bool modal = false;        // the buttons of screens under it ignore the pointer
    // Space presses the focused button; the run's overlays leave it the pause key, which does
    // nothing over them.
    bool space_confirms = true;
    // Enter with no button to press (a screen that goes on at a tap anywhere).
    std::function<void()> on_confirm;
    // Escape, B or Back when no back button is set.
    std::function<void()> on_back;
    // Before the focus keys of a frame, for what stands on the screen without being one (a
    // list open over a page); true when it took the frame's keys.
    std::function<bool()> on_keys;

    // A screen that goes on at a tap anywhere ("< touch anywhere to continue >"): a release
    // anywhere (or the press, with `at_press`), Enter, Space or A, and Escape, B or Back all
    // run `go_on`. Set on_back afterwards where Back does something else.
    enum class anywhere { release, press };
    void continue_anywhere(std::function<void()> go_on, anywhere at = anywhere::release);

    // Creates a child entity and records it; buttons join the focus list. A child that sets
    // no depth of its own draws in front of the screen (buttons 100 nearer, others 50).
    template <class T>
    T& add(double px, double py) {
        T& e = G().template create<T>(px, py);
        children_.push_back(e.id());
        if constexpr (std::is_base_of_v<button, T>) {
            e.owner = id();
            buttons_.push_back(e.id());
            if (!focus_) focus_ = e.id();
        }
        if (e.depth == 0) e.depth = depth - (std::is_base_of_v<button, T> ? 100 : 50);
        return e;
    }
    // Removes the screen and everything it made, nothing else.
    void close() { remove(); }
    // Removes what it made; the screen itself stays.
    void remove_children();

    // Where the focus starts (Start, Continue, a pop-up's close).
    void set_main(button& b);
    // What Escape, B and Back press.
    void set_back(button& b) { back_ = b.id(); }
    // A paged panel's arrows: Left and Right (the pad's too) press them, and the focus keeps
    // to the screen's other buttons.
    void set_paging(button& left, button& right);
    bool pages_with(const button& b) const;
    button* main_button() const;
    button* back_button() const;

    button* focused() const;
    void focus(button& b);
    // Moves the focus to the nearest button that way; false when there is none.
    bool move_focus(ui::direction d);
    // Presses the focused button, or runs on_confirm when there is none.
    void confirm();
    // Presses the back button, or runs on_back.
    void back();

    // The newest active screen that accepts keys.
    bool takes_keys() const;
    // A newer modal screen stands over this one.
    bool below_modal() const;
    // How far its focus mark breathes out now, 0..1. It breathes a while after the focus
    // moves or a key goes down, then holds still: an untouched screen draws the same frame.
    double focus_breath() const;

    const std::vector<engine::handle>& children() const { return children_; }
    const std::vector<engine::handle>& buttons() const { return buttons_; }

    // The focus keys are read in the key phase, once a frame: an entity frozen under the
    // screen cannot hear the key that closed it.
    void begin_step() final;
    void key_pressed(int key) final;
    void destroyed() final;
    void pressed_anywhere() final;
    void released_anywhere() final;

  protected:
    // Before the kit reads this frame's focus keys; true when the screen took the frame's keys
    // for itself (the pause key closing the pause screen).
    virtual bool own_keys() { return on_keys && on_keys(); }
    // While the screen goes, before its children do.
    virtual void closing() {}

  private:
    std::function<void()> go_on_;
    anywhere go_on_at_ = anywhere::release;
    std::vector<engine::handle> children_;
    std::vector<engine::handle> buttons_;
    engine::handle focus_ = 0, main_ = 0, back_ = 0;
    engine::handle page_left_ = 0, page_right_ = 0;
    bool ready_ = false;  // it has seen a frame begin: keys of the frame it came in are not its
    long keys_frame_ = -1;
    long stirred_ = -1;  // the frame the focus last moved or a key went down
};

}  // namespace borvash::ui
