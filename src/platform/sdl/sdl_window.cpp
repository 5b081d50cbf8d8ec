#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <SDL2/SDL_syswm.h>
#include <windows.h>
#endif

#include "platform/sdl/os_files.h"

namespace platform::sdl {

namespace {
#ifdef _WIN32
// SDL passes neither message on, and they are sent, not posted, so they reach only the window's
// own handler: it is wrapped to see them first.
constexpr wchar_t self_prop[] = L"borvash.window", handler_prop[] = L"borvash.handler";

LRESULT CALLBACK session_handler(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = static_cast<sdl_window*>(GetPropW(hwnd, self_prop));
    const auto sdl_handler = reinterpret_cast<WNDPROC>(GetPropW(hwnd, handler_prop));
    if (self && msg == WM_QUERYENDSESSION) self->session_ending(false);
    if (self && msg == WM_ENDSESSION && wp) self->session_ending(true);
    if (msg == WM_NCDESTROY && sdl_handler) {
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(sdl_handler));
        RemovePropW(hwnd, self_prop);
        RemovePropW(hwnd, handler_prop);
    }
    return sdl_handler ? CallWindowProcW(sdl_handler, hwnd, msg, wp, lp)
                       : DefWindowProcW(hwnd, msg, wp, lp);
}
#endif

// The OS sleeps coarsely; the last stretch is spun (Windows wakes a millisecond or more
// late, Linux within a tenth of one: spinning longer there only burns a core).
#ifdef _WIN32
constexpr double spin_seconds = 0.0015;
#else
constexpr double spin_seconds = 0.0002;
#endif
}  // namespace

display_size fit_window_size(display_size usable, display_size base) {
    if (base.width <= 0 || base.height <= 0) base = {base_width, base_height};
    const int k = std::max(1, std::min(usable.width / base.width, usable.height / base.height));
    return {base.width * k, base.height * k};
}

sdl_window::sdl_window()
    : video_(SDL_INIT_VIDEO | SDL_INIT_EVENTS),
      pads_(SDL_INIT_GAMECONTROLLER),
      start_(SDL_GetPerformanceCounter()),
      ticks_per_second_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

sdl_window::~sdl_window() = default;

std::unique_ptr<sdl_window> sdl_window::create(const window_options& options) {
    // SDL drops a click that comes within a few milliseconds of the window getting the focus
    // (on X11 and macOS): a tap on a key of a window that has just come back would be lost.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    auto w = std::unique_ptr<sdl_window>(new sdl_window());
    if (!w->video_.ok()) {
        SDL_Log("no video: %s", SDL_GetError());
        return nullptr;
    }
    display_size size{options.width, options.height};
    if (size.width <= 0 || size.height <= 0) {
        SDL_Rect usable{};
        size = SDL_GetDisplayUsableBounds(0, &usable) == 0
                   ? fit_window_size({usable.w, usable.h}, options.base)
                   : options.base;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    w->window_.reset(SDL_CreateWindow("Borvash worm", SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, size.width, size.height, flags));
    if (!w->window_) {
        SDL_Log("no window: %s", SDL_GetError());
        return nullptr;
    }
    w->real_size = x11_window_size(w->window_.get());
    if (options.fullscreen) w->watch_polls_ = size_watch_polls;
    return w;
}

void sdl_window::follow_real_size() {
    if (watch_polls_ <= 0) return;
    --watch_polls_;
    const std::optional<display_size> real = real_size ? real_size() : std::nullopt;
    if (!real) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    if (real->width == w && real->height == h) {
        apart_polls_ = 0;
        return;
    }
    if (++apart_polls_ < size_apart_polls) return;
    apart_polls_ = 0;
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) {
        // Nobody made it full screen: SDL only believes it is.
        SDL_SetWindowFullscreen(window_.get(), 0);
        SDL_SetWindowSize(window_.get(), real->width, real->height);
        set_own_fullscreen(true);
    } else {
        // SDL kept the size it assumed (a full screen left that never was): tell it the truth,
        // which makes it report the change like any resize.
        SDL_SetWindowSize(window_.get(), real->width, real->height);
    }
}

void sdl_window::set_own_fullscreen(bool on) {
    if (on == own_fullscreen_) return;
    own_fullscreen_ = on;
    SDL_Window* win = window_.get();
    if (on) {
        SDL_GetWindowPosition(win, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(win, &windowed_.w, &windowed_.h);
        SDL_Rect screen{};
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(win)), &screen) != 0) return;
        SDL_SetWindowBordered(win, SDL_FALSE);
        SDL_SetWindowPosition(win, screen.x, screen.y);
        SDL_SetWindowSize(win, screen.w, screen.h);
    } else {
        SDL_SetWindowBordered(win, SDL_TRUE);
        SDL_SetWindowSize(win, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(win, windowed_.x, windowed_.y);
    }
    watch_polls_ = size_watch_polls;
}

void sdl_window::poll(std::vector<input_event>& out) {
    follow_real_size();
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &pw, &ph);
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    // The game's pointer belongs where the mouse is: at once when it rests over the window
    // from the start, and where it comes back in.
    const auto place_mouse = [&] {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = mx;
        e.motion.y = my;
        input_.translate(e, out, {pw, ph}, {ww, wh});
    };
    if (!mouse_placed_ && SDL_GetMouseFocus() == window_.get()) {
        mouse_placed_ = true;
        place_mouse();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_CONTROLLERDEVICEADDED) {
            controller_ptr c(SDL_GameControllerOpen(e.cdevice.which));
            if (c) {
                const SDL_JoystickID id =
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c.get()));
                controllers_.try_emplace(id, std::move(c));
            }
            continue;
        }
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            SDL_GetWindowSizeInPixels(window_.get(), &pw, &ph);
            SDL_GetWindowSize(window_.get(), &ww, &wh);
        }
        if (e.type == SDL_WINDOWEVENT && on_exposed &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
             e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
             e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED))
            on_exposed();
        input_.translate(e, out, {pw, ph}, {ww, wh});
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_ENTER) place_mouse();
        if (e.type == SDL_CONTROLLERDEVICEREMOVED) controllers_.erase(e.cdevice.which);
    }
    tilt_.poll(out, SDL_GetWindowDisplayIndex(window_.get()));
}

display_size sdl_window::display() const {
    SDL_DisplayMode mode{};
    const int index = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
    if (SDL_GetDesktopDisplayMode(index, &mode) != 0) return {};
    return {mode.w, mode.h};
}

display_size sdl_window::window_size() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &w, &h);
    return {w, h};
}

void sdl_window::set_window_size(int w, int h) {
    SDL_SetWindowSize(window_.get(), std::max(w, 1), std::max(h, 1));
}

void sdl_window::set_fullscreen(bool on) {
    if (own_fullscreen_) {
        set_own_fullscreen(on);
        return;
    }
    SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    watch_polls_ = size_watch_polls;
    apart_polls_ = 0;
}

void sdl_window::set_system_cursor(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

double sdl_window::seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) / ticks_per_second_;
}

void sdl_window::sleep_until(double t) {
    for (;;) {
        const double left = t - seconds();
        if (left <= 0) return;
#ifdef _WIN32
        if (left > spin_seconds + 0.001)
            SDL_Delay(static_cast<Uint32>((left - spin_seconds) * 1000.0));
#else
        // Slept to the microsecond: whole milliseconds would leave up to one spun each frame.
        if (left > spin_seconds)
            std::this_thread::sleep_for(std::chrono::duration<double>(left - spin_seconds));
#endif
        else
            std::this_thread::yield();
    }
}

void sdl_window::wait_events(double seconds) {
    // Leaves the event in the queue for the next poll.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max(0.0, seconds) * 1000.0));
}

void sdl_window::on_session_end(std::function<void()> save) {
    save_at_session_end_ = std::move(save);
#ifdef _WIN32
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_.get(), &info) || info.subsystem != SDL_SYSWM_WINDOWS) return;
    HWND hwnd = info.info.win.window;
    if (GetPropW(hwnd, self_prop)) return;  // wrapped already
    SetPropW(hwnd, self_prop, this);
    SetPropW(hwnd, handler_prop,
             reinterpret_cast<HANDLE>(SetWindowLongPtrW(
                 hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&session_handler))));
#endif
}

void sdl_window::session_ending(bool final) {
    // Asked first, then told: saved both times, as the end may still be called off after the
    // question; only the end itself stops the game.
    if (save_at_session_end_) save_at_session_end_();
    if (final) os::request_stop();
}

int sdl_window::day_of_month() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return local.tm_mday;
}

}  // namespace platform::sdl
