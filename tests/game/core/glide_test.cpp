// The glide toward a target the menu's pages and the slot machine's prize list share.
#include <gtest/gtest.h>

#include "engine/numbers.h"
#include "game/core/actor.h"
#include "game/core/glide.h"
#include "game/game_fixture.h"

namespace {

struct glider : borvash::actor {
    void draw() override {}
};

struct glide : ::testing::Test {
    headless_game h;
    borvash::game& g = *h.g;
    void SetUp() override {
        g.boot();
        h.frames(1);
    }
};

TEST_F(glide, cb_move_covers_an_eighth_of_the_way_and_snaps_within_the_minimum) {
    glider& e = g.create<glider>(0, 0);
    borvash::cb_move(e, 100, 0, 4, 1);
    EXPECT_DOUBLE_EQ(e.speed(), 12.5);
    EXPECT_NEAR(e.direction(), 0, 1e-9);
    // Within the minimum it lands on the target.
    e.x = 99.2;
    borvash::cb_move(e, 100, 0, 4, 1);
    EXPECT_DOUBLE_EQ(e.x, 100);
    EXPECT_DOUBLE_EQ(e.speed(), 0);
    e.x = 98;  // 2 away: 2 / 4 = 0.5 is below the minimum, so it moves at 1 / 2
    borvash::cb_move(e, 100, 0, 4, 1);
    EXPECT_DOUBLE_EQ(e.speed(), 0.5);
    // Driven every frame (the motion applied by hand) it arrives exactly and stops.
    e.x = 0, e.y = 300;
    int frames = 0;
    while ((engine::ne(e.x, 100) || engine::ne(e.y, 0)) && frames < 200) {
        borvash::cb_move(e, 100, 0, 4, 1);
        e.x += e.hspeed();
        e.y += e.vspeed();
        ++frames;
    }
    EXPECT_LT(frames, 200);
    borvash::cb_move(e, 100, 0, 4, 1);
    EXPECT_DOUBLE_EQ(e.x, 100);
    EXPECT_DOUBLE_EQ(e.y, 0);
    EXPECT_DOUBLE_EQ(e.speed(), 0);
}

}  // namespace
