#pragma once
// A window inside a web page: the page sizes the canvas and paces the frames, full screen
// is the browser's own request, and the screen is kept awake by the browser's wake lock.
// Events, sizes, the clock and the cursor are the inner window's.
#include <functional>
#include <memory>

#include "platform/api/window.h"

namespace platform::web {

struct browser_calls {
    std::function<void(bool)> fullscreen;
    std::function<void()> keep_awake;
    // True once after the browser left full screen that the game had asked for (Escape).
    std::function<bool()> fullscreen_left;
};

class browser_window final : public window {
  public:
    browser_window(std::unique_ptr<window> inner, browser_calls calls);

    void poll(std::vector<input_event>& out) override;
    display_size display() const override { return inner_->display(); }
    display_size window_size() const override { return inner_->window_size(); }
    // The page lays the canvas out; the game does not resize the browser's window.
    void set_window_size(int, int) override {}
    void set_fullscreen(bool on) override;
    void set_system_cursor(bool visible) override { inner_->set_system_cursor(visible); }
    void keep_awake() override;
    double seconds() const override { return inner_->seconds(); }
    // The browser calls once per picture: nothing to wait for here.
    void sleep_until(double) override {}
    void wait_events(double) override {}
    int day_of_month() const override { return inner_->day_of_month(); }
    void on_session_end(std::function<void()> save) override {
        inner_->on_session_end(std::move(save));
    }

  private:
    std::unique_ptr<window> inner_;
    browser_calls calls_;
};

}  // namespace platform::web
