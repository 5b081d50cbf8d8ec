#pragma once
// A phone-form game standing in a minigame room, with helpers to press keys and buttons.
#include <gtest/gtest.h>

#include <string>

#include "game/core/assets.h"
#include "game/game_fixture.h"
#include "game/minigames/shell/minigame_gameover.h"
#include "game/minigames/shell/minigame_intro.h"
#include "game/minigames/shell/minigame_pause.h"
#include "game/minigames/shell/shell_button.h"

inline borvash::settings phone_settings() {
    borvash::settings s;
    s.platform = platform::platform_class::android;
    return s;
}

struct minigame_fixture : ::testing::Test {
    headless_game h{phone_settings()};
    borvash::game& g = *h.g;

    void SetUp() override {
        borvash::register_images(g);
        g.boot();
        h.frames(1);
    }
    // Goes to the room as the shop's row does, and lets it start.
    void enter(int room) {
        g.goto_room(room);
        h.frames(1);
        ASSERT_EQ(g.room(), room);
    }
    void tap_key(int key) { h.tap_key(key); }
    void hold_key(int key, bool down) {
        h.frames(1, {{down ? platform::event_kind::key_down : platform::event_kind::key_up, key}});
    }
    void press_at(double rx, double ry) { h.press_at(rx, ry); }
    void release_at(double rx, double ry) { h.release_at(rx, ry); }
    void click_at(double rx, double ry) {
        press_at(rx, ry);
        release_at(rx, ry);
    }
    // The shell's button with that label (or icon image), or null.
    borvash::shell_button* button(const std::string& label, const char* icon = nullptr) {
        borvash::shell_button* found = nullptr;
        const int img = icon ? g.image(icon) : -1;
        g.each<borvash::shell_button>([&](borvash::shell_button& b) {
            if (icon ? b.icon == img : b.label == label) found = &b;
        });
        return found;
    }
    void click(const borvash::shell_button& b) { click_at(b.x, b.y); }
    template <class F>
    bool run_until(F&& done, int limit) {
        return h.run_until(std::forward<F>(done), limit);
    }
    bool logged(const std::string& line) const {
        for (const auto& l : h.services->log)
            if (l == line) return true;
        return false;
    }
};
