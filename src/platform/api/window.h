#pragma once
// Window, events, clock and files: what the frame loop needs from the machine.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class event_kind {
    key_down,
    key_up,
    pointer_down,
    pointer_up,
    pointer_move,
    pointer_leave,  // the mouse went out of the window; the next move brings it back
    touch_down,
    touch_up,
    touch_move,
    tilt,
    focus_lost,
    focus_gained,
    background,  // the app was sent away (phone) or minimised
    foreground,
    device_lost,  // the renderer lost its textures
    pad_removed,  // a pad that was in use went away (its keys are let go first)
    resized,
    // Full screen was left without the game asking (a browser's Escape).
    fullscreen_left,
    quit,
};

// Key codes are the game's (37 left, 38 up, 39 right, 32 space, 88 X, 16 shift, 13 enter...).
struct input_event {
    event_kind kind{};
    int key = 0;          // key events
    int touch = 0;        // touch events: 0..4
    double x = 0, y = 0;  // pixels of the output, or tilt about x and y
    // Key events: who holds the key, 0 the keyboard (and scripts), 1 to 7 a pad, so a pad's
    // button let go does not let go of the same key held on the keyboard.
    int source = 0;
};

struct display_size {
    int width = 720, height = 480;
};

class window {
  public:
    virtual ~window() = default;
    virtual void poll(std::vector<input_event>& out) = 0;
    virtual display_size display() const = 0;      // the whole screen
    virtual display_size window_size() const = 0;  // the drawable area
    virtual void set_window_size(int w, int h) = 0;
    virtual void set_fullscreen(bool on) = 0;
    virtual void set_system_cursor(bool visible) = 0;
    virtual void keep_awake() = 0;
    virtual double seconds() const = 0;            // monotonic
    virtual void sleep_until(double seconds) = 0;  // pacing of the frame loop
    // Blocks until an event comes or the time is up (a window nobody sees needs no frames).
    virtual void wait_events(double /*seconds*/) {}
    virtual int day_of_month() const = 0;  // local clock
    // The system ends the user's session (log-off, shut-down) with the window open: `save`
    // runs before the system is answered, as it may end the process right after; the frame
    // loop is then asked to stop. Where the end of a session comes as a stop signal, nothing.
    virtual void on_session_end(std::function<void()> /*save*/) {}
};

}  // namespace platform
