#pragma once
// A window with no screen: events come only from push(), and the clock moves only when the
// frame loop sleeps, straight to the time it asked for, so a headless game runs flat out.
#include <vector>

#include "platform/api/window.h"

namespace platform::headless {

class headless_window final : public window {
  public:
    explicit headless_window(display_size screen = {}, display_size drawable = {})
        : display_(screen), size_(drawable) {}

    void push(const input_event& e) { queue_.push_back(e); }
    void set_display(display_size d) { display_ = d; }
    void set_day_of_month(int day) { day_ = day; }
    bool fullscreen() const { return fullscreen_; }
    bool cursor_visible() const { return cursor_; }
    bool kept_awake() const { return awake_; }

    void poll(std::vector<input_event>& out) override;
    display_size display() const override { return display_; }
    display_size window_size() const override { return fullscreen_ ? display_ : size_; }
    void set_window_size(int w, int h) override { size_ = {w, h}; }
    void set_fullscreen(bool on) override { fullscreen_ = on; }
    void set_system_cursor(bool visible) override { cursor_ = visible; }
    void keep_awake() override { awake_ = true; }
    double seconds() const override { return now_; }
    void sleep_until(double seconds) override {
        if (seconds > now_) now_ = seconds;
    }
    int day_of_month() const override { return day_; }

  private:
    display_size display_;
    display_size size_;
    std::vector<input_event> queue_;
    double now_ = 0;
    int day_ = 1;
    bool fullscreen_ = false;
    bool cursor_ = true;
    bool awake_ = false;
};

}  // namespace platform::headless
