#pragma once
// Runs of the play room with nothing on the field but what a test creates.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "game/core/assets.h"
#include "game/run/camera.h"
#include "game/run/control.h"
#include "game/run/generator.h"
#include "game/run/player.h"
#include "game/world/effects.h"
#include "game/world/powerups.h"
#include "game/world/projectiles.h"
#include "game/world/world_entity.h"
#include "game_fixture.h"
#include "worm_fixture.h"

namespace field_test {

// The spawner stands still and the worm is parked deep in the earth at the far left, away from
// everything; the worm and the field run as in a real run.
struct quiet_field : worm_test::worm_run {
    explicit quiet_field(const std::function<void(borvash::globals&)>& setup = {},
                         std::uint64_t seed = 777, bool textures = false)
        : worm_run(setup, seed, textures) {
        frames(3);
        if (auto* s = g().first<borvash::generator>()) s->set_active(false);
        g().remove_all<borvash::world_entity>();
        park();
        frames(1);
    }
    void park() { place(100, surface() + 300, 0, 0.5); }
    // Brings the view to x by putting the worm just under the surface there (things outside
    // the view are not drawn).
    void look_at(double x, double below = 60) {
        place(x, surface() + below, 0, 0.5);
        frames(2);
    }
    borvash::control& ctl() { return *g().first<borvash::control>(); }
    double pending() { return ctl().scoreadd; }
    double events() { return ctl().multiplier; }
    // Points scored so far, cashed or pending (the worm sits in the earth, so every combo is
    // cashed one event at a time).
    double scored() { return g().g.run.score + ctl().scoreadd; }
    template <class T>
    T& make(double x) {
        return g().create<T>(x, surface());
    }
    // A stone flying at the given speed, for handlers to be handed directly.
    borvash::stone& flying_stone(double spd) {
        borvash::stone& s = g().create<borvash::stone>(100, surface() - 200);
        s.motion_set(90, spd);
        return s;
    }
};

// The play room on the bare headless game: no spawner, no crowd, no start overlay, the head
// frozen away, and a view that stays where a test puts it.
struct empty_play_room : ::testing::Test {
    headless_game h;
    borvash::game& g = *h.g;

    void SetUp() override {
        using namespace borvash;
        register_images(g);
        g.boot();
        h.frames(1);
        g.goto_room(g.rooms.play);
        h.frames(1);
        g.first<control>()->alarm[control::overlay_timer] = 0;
        for (const auto& e : g.all())
            if (dynamic_cast<generator*>(e.get()) || dynamic_cast<camera*>(e.get()) ||
                dynamic_cast<world_entity*>(e.get()) || dynamic_cast<deko*>(e.get()) ||
                dynamic_cast<skeleton*>(e.get()))
                e->remove();
        if (player* p = g.first<player>()) p->set_active(false);
        h.frames(1);
    }
    double surface() const { return g.g.run.erdheight; }
};

}  // namespace field_test
