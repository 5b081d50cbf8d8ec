// The window's size as the windowing system really has it: a full screen that no window
// manager makes, and a size SDL only assumes, under SDL's dummy driver with the X server
// played by the test.
#include <gtest/gtest.h>

#include <optional>

#include "platform/sdl/sdl_window.h"

namespace {

using platform::display_size;
using platform::sdl::sdl_window;
using platform::sdl::size_apart_polls;

struct window_size_fixture : ::testing::Test {
    std::unique_ptr<sdl_window> w;
    std::optional<display_size> real;  // what the "X server" says the window has
    std::vector<platform::input_event> events;

    void SetUp() override {
        platform::sdl::window_options o;
        o.width = 720;
        o.height = 480;
        o.hidden = true;
        w = sdl_window::create(o);
        if (!w) GTEST_SKIP() << "no video driver: " << SDL_GetError();
        real = display_size{720, 480};
        w->real_size = [this] { return real; };
        poll(1);
    }
    void poll(int n) {
        for (int i = 0; i < n; ++i) {
            events.clear();
            w->poll(events);
        }
    }
    display_size sdl_size() const {
        display_size s;
        SDL_GetWindowSize(w->handle(), &s.width, &s.height);
        return s;
    }
    bool sdl_full() const { return SDL_GetWindowFlags(w->handle()) & SDL_WINDOW_FULLSCREEN; }
    SDL_Rect screen() const {
        SDL_Rect r{};
        SDL_GetDisplayBounds(0, &r);
        return r;
    }
};

bool same(display_size a, display_size b) {
    return a.width == b.width && a.height == b.height;
}

TEST_F(window_size_fixture, a_full_screen_nobody_makes_is_made_by_hand_and_undone) {
    w->set_fullscreen(true);
    ASSERT_TRUE(sdl_full());
    // SDL takes the window for full screen; the window really stays as it was.
    real = display_size{700, 470};
    poll(size_apart_polls - 1);
    EXPECT_TRUE(sdl_full()) << "a window manager gets its moment";
    poll(1);
    EXPECT_FALSE(sdl_full());
    const SDL_Rect s = screen();
    EXPECT_TRUE(same(sdl_size(), {s.w, s.h})) << "the window covers the screen";
    EXPECT_TRUE(same(w->window_size(), {s.w, s.h}));
    int x = -1, y = -1;
    SDL_GetWindowPosition(w->handle(), &x, &y);
    EXPECT_EQ(x, s.x);
    EXPECT_EQ(y, s.y);
    real = sdl_size();  // a plain resize is done at once
    poll(size_apart_polls * 2);
    EXPECT_TRUE(same(sdl_size(), {s.w, s.h}));

    w->set_fullscreen(true);  // already full: nothing to do
    EXPECT_TRUE(same(sdl_size(), {s.w, s.h}));
    w->set_fullscreen(false);
    EXPECT_TRUE(same(sdl_size(), {700, 470})) << "back to the size it really had";
    real = sdl_size();
    poll(size_apart_polls * 2);
    EXPECT_TRUE(same(w->window_size(), {700, 470}));
}

TEST_F(window_size_fixture, a_size_sdl_only_assumes_gives_way_to_the_real_one) {
    w->set_fullscreen(true);
    real = sdl_size();  // a window manager made it full screen
    poll(size_apart_polls * 2);
    EXPECT_TRUE(sdl_full());
    w->set_fullscreen(false);
    // SDL assumes the size it had in full screen; the window is back at another one.
    real = display_size{640, 400};
    poll(size_apart_polls);
    EXPECT_TRUE(same(w->window_size(), {640, 400}));
    bool told = false;
    for (const auto& e : events)
        told = told || (e.kind == platform::event_kind::resized && e.x == 640 && e.y == 400);
    EXPECT_TRUE(told) << "the game hears of it as of any resize";
}

TEST_F(window_size_fixture, sizes_that_agree_or_cannot_be_asked_change_nothing) {
    struct row {
        const char* name;
        std::optional<display_size> real;
        int apart_polls;  // then agreeing again
    };
    const row rows[] = {
        {"agree", display_size{720, 480}, 0},
        {"a window manager a few frames late", display_size{500, 300}, size_apart_polls - 1},
        {"no real size to ask for", std::nullopt, size_apart_polls * 2},
    };
    for (const row& r : rows) {
        w->set_fullscreen(true);
        const display_size before = sdl_size();
        real = r.real;
        poll(r.apart_polls);
        if (r.real) real = before;
        poll(size_apart_polls);
        EXPECT_TRUE(sdl_full()) << r.name;
        EXPECT_TRUE(same(sdl_size(), before)) << r.name;
        w->set_fullscreen(false);
        real = sdl_size();
        poll(2);
    }
}

}  // namespace
