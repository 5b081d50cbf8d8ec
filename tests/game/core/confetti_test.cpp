// The prize shows' confetti piece: it brakes to its cruising speed and keeps to it, fades once
// its time is up, and never outlives the room it flew out of.
#include <gtest/gtest.h>

#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/core/confetti.h"
#include "game/game_fixture.h"

namespace {

using borvash::confetti_big_mystery;

struct confetti : ::testing::Test {
    headless_game h;
    borvash::game& g = *h.g;
    void SetUp() override {
        borvash::register_images(g);
        g.boot();
        h.frames(2);
        g.goto_room(g.find_room("snake"));  // a room that freezes nothing
        h.frames(1);
    }
};

TEST_F(confetti, brakes_then_never_beats_its_cruising_speed) {
    auto& p = g.create<confetti_big_mystery>(100, 300);
    p.motion_set(0, 20);
    p.gravity = 0;  // only the brake and the cap are under test here
    const double cap = p.maxspeed;
    bool braked = false;
    for (int i = 0; i < 60 && p.alive(); ++i) {
        h.frames(1);
        if (engine::eq(p.friction, 0)) braked = true;
        if (braked) {
            EXPECT_LE(p.speed(), cap + 1e-5) << "frame " << i;
        }
    }
    EXPECT_TRUE(braked);
}

TEST_F(confetti, fades_after_its_time_and_goes) {
    auto& p = g.create<confetti_big_mystery>(400, 300);
    p.gravity = 0;
    const double life = p.alarm[0];
    h.frames(static_cast<int>(life) - 1);
    EXPECT_DOUBLE_EQ(p.image_alpha, 1);
    EXPECT_FALSE(engine::truthy(p.ende));
    h.frames(2);
    EXPECT_TRUE(engine::truthy(p.ende));
    EXPECT_LT(p.image_alpha, 1);
    const engine::handle id = p.id();
    h.frames(60);  // the slowest fade takes 50 frames
    EXPECT_EQ(g.find(id), nullptr);
}

TEST_F(confetti, leaving_the_room_removes_it) {
    auto& p = g.create<confetti_big_mystery>(1, 300);
    p.friction = 0;
    p.gravity = 0;
    p.motion_set(180, 5);  // capped at 1 to 3 a frame
    const engine::handle id = p.id();
    h.frames(4);
    EXPECT_EQ(g.find(id), nullptr);
}

TEST_F(confetti, a_burst_throws_every_piece_upward_or_sideways) {
    borvash::confetti_burst(g, 400, 400, 30);
    int n = 0;
    g.each<confetti_big_mystery>([&n](confetti_big_mystery& p) {
        ++n;
        EXPECT_GE(p.direction(), 0);
        EXPECT_LT(p.direction(), 180);
        EXPECT_GE(p.speed(), 2);
        EXPECT_LT(p.speed(), 27);
    });
    EXPECT_EQ(n, 30);
}

}  // namespace
