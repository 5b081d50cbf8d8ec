#pragma once
// A game standing in a fresh run of the play room, with helpers to press keys and buttons.
#include <gtest/gtest.h>

#include "game/core/assets.h"
#include "game/run/control.h"
#include "game/world/powerups.h"
#include "game_fixture.h"

struct run_fixture : ::testing::Test {
    headless_game h;
    borvash::game& g = *h.g;

    void SetUp() override {
        borvash::register_images(g);
        g.boot();
        h.frames(1);
        enter_run();
    }
    // Leaves whatever room for a new run and takes "Start" on the power-up offer with nothing
    // chosen, so the world runs on return. A fresh save would first show the tutorial.
    void enter_run() {
        open_offer();
        ASSERT_TRUE(g.first<borvash::powerups>()->start());
        ASSERT_TRUE(run_until([&] { return !g.exists<borvash::powerups>(); }, 5));
    }
    // Stops on the power-up offer of a later run (the first-run screens behind the player).
    void open_offer() {
        g.g.saved.whichcontrol = 1;
        g.goto_room(g.rooms.play);
        h.frames(1);
        ASSERT_TRUE(run_until([&] { return g.exists<borvash::powerups>(); }, 5));
    }
    borvash::control& ctl() { return *g.first<borvash::control>(); }

    void tap_key(int key) { h.tap_key(key); }
    void send(platform::event_kind kind) { h.frames(1, {{kind}}); }

    // A room position as output pixels through the view.
    platform::input_event pointer(platform::event_kind kind, double rx, double ry) {
        return room_pointer(g, kind, rx, ry);
    }
    void press_at(double rx, double ry) { h.press_at(rx, ry); }
    void release_at(double rx, double ry) { h.release_at(rx, ry); }
    template <class T>
    void click(const T& b) {
        const double bx = b.x, by = b.y;
        press_at(bx, by);
        release_at(bx, by);
    }
    template <class F>
    bool run_until(F&& done, int limit) {
        return h.run_until(std::forward<F>(done), limit);
    }
};
