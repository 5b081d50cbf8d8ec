#pragma once
// platform::window on an SDL window: resizable, sharp on high-density screens, with pads.
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/api/window.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_tilt.h"
#include "platform/sdl/x11_geometry.h"

namespace platform::sdl {

inline constexpr int base_width = 720, base_height = 480;

// Polls after a full-screen switch during which the window's real size is compared with
// SDL's, and how many of them the two may differ (a window manager at work) before the game
// stops waiting for the windowing system and makes the window what it asked for itself.
inline constexpr int size_watch_polls = 120, size_apart_polls = 15;

// The largest whole multiple of the base shape inside the usable area, at least 1x.
display_size fit_window_size(display_size usable, display_size base = {base_width, base_height});

struct window_options {
    int width = 0, height = 0;  // exact size; 0: a whole multiple of `base` that fits
    display_size base{base_width, base_height};
    bool fullscreen = false;
    bool hidden = false;  // tests
};

class sdl_window final : public window {
  public:
    // nullptr when there is no video driver or the window cannot be made.
    static std::unique_ptr<sdl_window> create(const window_options& options = {});
    ~sdl_window() override;
    sdl_window(const sdl_window&) = delete;
    sdl_window& operator=(const sdl_window&) = delete;

    SDL_Window* handle() const { return window_.get(); }

    void poll(std::vector<input_event>& out) override;
    display_size display() const override;
    display_size window_size() const override;
    // In the units of the desktop (points on high-density screens).
    void set_window_size(int w, int h) override;
    void set_fullscreen(bool on) override;
    void set_system_cursor(bool visible) override;
    void keep_awake() override { SDL_DisableScreenSaver(); }
    double seconds() const override;
    void sleep_until(double seconds) override;
    void wait_events(double seconds) override;
    // Called when the window's picture may be gone (uncovered, resized).
    std::function<void()> on_exposed;
    // The size the windowing system really gives the window, where SDL may only assume it
    // (X11: the X server's word); empty where SDL's own size is the truth.
    size_query real_size;
    int day_of_month() const override;
    void on_session_end(std::function<void()> save) override;
    // From the window's own message handler: the session is asked to end, or ends (`final`).
    void session_ending(bool final);

  private:
    sdl_window();
    // After a full-screen switch: SDL's size follows the window's real one, and a full
    // screen nobody made (no window manager) is made by hand.
    void follow_real_size();
    void set_own_fullscreen(bool on);

    subsystem_guard video_;
    subsystem_guard pads_;
    window_ptr window_;
    std::unordered_map<SDL_JoystickID, controller_ptr> controllers_;
    input_translator input_;
    tilt_source tilt_;
    bool mouse_placed_ = false;
    int watch_polls_ = 0, apart_polls_ = 0;
    bool own_fullscreen_ = false;  // covering the display by hand, as a plain window
    SDL_Rect windowed_{};          // where the window stood before

    std::function<void()> save_at_session_end_;
    Uint64 start_;
    double ticks_per_second_;
};

}  // namespace platform::sdl
