#pragma once
// A whole game drawn through the window's still-frame filter, its pictures made: a frame like
// the last is not presented, so a test can tell a screen that holds still from one that moves.
#include <memory>
#include <vector>

#include "game/core/assets.h"
#include "game/game_fixture.h"
#include "platform/sdl/still_frames.h"

struct still_game {
    headless_game h;
    platform::sdl::still_frames front{h.gfx};
    std::unique_ptr<borvash::game> g;

    explicit still_game(borvash::settings s = {}) {
        engine::platform_parts parts;
        parts.gfx = &front;
        parts.audio = &h.audio;
        parts.window = &h.win;
        parts.storage = &h.files;
        parts.services = h.services->api;
        s.fixed_seed = true;
        g = std::make_unique<borvash::game>(parts, s, 12345);
        borvash::load_assets(*g, true);
        g->boot();
        frames(1);
    }
    void frames(int n, const std::vector<platform::input_event>& first = {}) {
        for (int i = 0; i < n; ++i)
            g->frame(i == 0 ? first : std::vector<platform::input_event>{});
    }
    void tap_key(int key) {
        frames(1, {{platform::event_kind::key_down, key}});
        frames(1, {{platform::event_kind::key_up, key}});
    }
    // Frames presented out of the next n.
    long presented_of(int n) {
        const long before = front.frames_presented();
        frames(n);
        return front.frames_presented() - before;
    }
};
