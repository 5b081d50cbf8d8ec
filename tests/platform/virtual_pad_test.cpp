// A pad SDL makes itself reaches the game through the window's events, as a plugged-in one:
// arriving, its buttons and stick as the game's keys, and going away mid-press.
#include "platform/sdl/virtual_pad.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/sdl_window.h"

namespace {

using platform::event_kind;
using platform::input_event;

struct pad_window : ::testing::Test {
    std::unique_ptr<platform::sdl::sdl_window> w;
    platform::sdl::virtual_pad pad;

    void SetUp() override {
        // The dummy driver's window never has the focus, and SDL keeps pads away from a game
        // in the background.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        platform::sdl::window_options o;
        o.width = 720;
        o.height = 480;
        o.hidden = true;
        w = platform::sdl::sdl_window::create(o);
        if (!w) GTEST_SKIP() << "no video driver: " << SDL_GetError();
        poll();
    }
    // The key events of one poll as "+38/1" (down, key, source), the pad's going as "gone".
    std::string poll() {
        std::vector<input_event> out;
        w->poll(out);
        std::string s;
        for (const input_event& e : out) {
            if (e.kind == event_kind::pad_removed) s += "gone ";
            if (e.kind != event_kind::key_down && e.kind != event_kind::key_up) continue;
            s += (e.kind == event_kind::key_down ? "+" : "-") + std::to_string(e.key) + "/" +
                 std::to_string(e.source) + " ";
        }
        return s;
    }
};

TEST_F(pad_window, a_virtual_pad_plays_through_the_window_and_lets_go_when_pulled_out) {
    ASSERT_TRUE(pad.plug()) << SDL_GetError();
    EXPECT_EQ(poll(), "") << "arriving presses nothing";
    struct step {
        const char* name;
        void (*act)(platform::sdl::virtual_pad&);
        std::string keys;
    };
    const step steps[] = {
        {"A: accelerate and the screens' A",
         [](platform::sdl::virtual_pad& p) { p.button(SDL_CONTROLLER_BUTTON_A, true); },
         "+38/1 +200/1 "},
        {"Start: pause",
         [](platform::sdl::virtual_pad& p) { p.button(SDL_CONTROLLER_BUTTON_START, true); },
         "+32/1 "},
        {"Start let go",
         [](platform::sdl::virtual_pad& p) { p.button(SDL_CONTROLLER_BUTTON_START, false); },
         "-32/1 "},
        {"stick left", [](platform::sdl::virtual_pad& p) { p.axis(SDL_CONTROLLER_AXIS_LEFTX, -1); },
         "+37/1 "},
        {"d-pad down",
         [](platform::sdl::virtual_pad& p) { p.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true); },
         "+203/1 "},
        {"pulled out holding A, the stick and the d-pad",
         [](platform::sdl::virtual_pad& p) { p.unplug(); }, "-37/1 -38/1 -200/1 -203/1 gone "},
    };
    for (const step& s : steps) {
        s.act(pad);
        EXPECT_EQ(poll(), s.keys) << s.name;
    }
}

}  // namespace
