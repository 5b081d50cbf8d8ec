#pragma once
// A game on a chosen platform and display, stopped before the run so a test can set the save's
// options first; touches are given in screen-layer units.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/assets.h"
#include "game/world/powerups.h"
#include "game_fixture.h"

struct touch_game {
    headless_game h;
    borvash::game& g;

    explicit touch_game(platform::platform_class p = platform::platform_class::android,
                        platform::display_size display = {1280, 720})
        : h(on(p), display), g(*h.g) {
        borvash::register_images(g);
        g.boot();
        h.frames(1);
    }

    static borvash::settings on(platform::platform_class p) {
        borvash::settings s;
        s.platform = p;
        return s;
    }
    borvash::globals& v() { return g.g; }

    void enter_run() {
        g.goto_room(g.rooms.play);
        h.frames(1);
    }
    // Steps until the start-of-run overlay has opened (timer 2 of the controller).
    void to_overlay() { h.frames(2); }

    platform::input_event touch(platform::event_kind k, int n, double gx, double gy) const {
        platform::input_event e{k};
        e.touch = n;
        g.gui_to_pixel(gx, gy, e.x, e.y);
        return e;
    }
    // A room position through the view as screen-layer units.
    void room_to_gui(double rx, double ry, double& gx, double& gy) const {
        const auto& vw = g.view();
        gx = (rx - vw.x) / vw.w * g.gui_width();
        gy = (ry - vw.y) / vw.h * g.gui_height();
    }
    void step(std::vector<platform::input_event> events = {}) { h.frames(1, events); }

    // Presses and releases the pointer on an entity, one frame each.
    void click(const engine::entity& e) {
        double gx = 0, gy = 0;
        room_to_gui(e.x, e.y, gx, gy);
        platform::input_event down{platform::event_kind::pointer_down};
        g.gui_to_pixel(gx, gy, down.x, down.y);
        platform::input_event up = down;
        up.kind = platform::event_kind::pointer_up;
        step({down});
        step({up});
    }

    // Takes the power-up offer's Start so the world runs.
    void start_playing() {
        auto* start = g.first<borvash::powerups_start>();
        ASSERT_NE(start, nullptr);
        click(*start);
        h.frames(3);
        ASSERT_FALSE(g.exists<borvash::powerups>());
    }

    template <class T>
    bool present_even_frozen() const {
        for (const auto& e : g.all())
            if (e->alive() && dynamic_cast<const T*>(e.get())) return true;
        return false;
    }
};
