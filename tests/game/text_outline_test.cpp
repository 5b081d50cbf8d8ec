// The shared glide toward a target and the outlined text.
#include <gtest/gtest.h>

#include "engine/numbers.h"
#include "game/core/actor.h"
#include "game/core/text_outline.h"
#include "game_fixture.h"

namespace {

struct glider : borvash::actor {
    void draw() override {}
};

struct shared_routines : ::testing::Test {
    headless_game h;
    borvash::game& g = *h.g;
    void SetUp() override {
        g.boot();
        h.frames(1);
    }
};

TEST_F(shared_routines, cb_move_covers_an_eighth_of_the_way_and_snaps_within_the_minimum) {
    glider& e = g.create<glider>(0, 0);
    // The way left is 100: divided by 4 that is 25, and the speed is half of it, 12.5, hence the
    // eighth in the test's name. Direction 0 points along growing x.
    borvash::cb_move(e, 100, 0, 4, 1);
    EXPECT_DOUBLE_EQ(e.speed(), 12.5);
    EXPECT_NEAR(e.direction(), 0, 1e-9);
    // Within the minimum it lands on the target.
    e.x = 99.2;
    // Only 0.8 is left, less than the minimum of 1, so the position itself is set to the target
    // and the speed cleared.
    borvash::cb_move(e, 100, 0, 4, 1);
    EXPECT_DOUBLE_EQ(e.x, 100);
    EXPECT_DOUBLE_EQ(e.speed(), 0);
    e.x = 98;  // 2 away: 2 / 4 = 0.5 is below the minimum, so it moves at 1 / 2
    borvash::cb_move(e, 100, 0, 4, 1);
    EXPECT_DOUBLE_EQ(e.speed(), 0.5);
    // Driven every frame (the motion applied by hand) it arrives exactly and stops.
    e.x = 0, e.y = 300;
    int frames = 0;
    // No frame runs here, so the loop adds the speed itself. The cap of 200 makes a glide that
    // never arrives fail the check below instead of hanging the test.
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

TEST_F(shared_routines, outlined_text_draws_every_offset_then_the_fill_and_keeps_the_colour) {
    auto& d = g.draw();
    ASSERT_GE(d.add_font("font_test", "test.ttf", 20), 0);
    d.set_font("font_test");
    // Neither the outline's black nor the fill's white, so a colour left behind by a call would
    // show.
    const platform::rgb before{10, 20, 30};
    // For a thickness t rounded down, a letter costs (2t + 1) squared outline copies and one fill.
    // Thickness 2 gives 25 + 1 = 26, and 2.7 counts as 2. "a#b" is two letters at 10 each, as the
    // # adds no draw.
    const struct {
        double thickness;
        const char* text;
        long copies;
    } table[] = {{0, "a", 2}, {1, "a", 10}, {2, "a", 26}, {2.7, "a", 26}, {1, "a#b", 20}};
    for (const auto& row : table) {
        d.set_colour(before);
        const long start = h.gfx.draw_calls();
        borvash::draw_text_outline(d, 50, 50, row.thickness, row.text, 1, 1, platform::c_black,
                                   platform::c_white);
        EXPECT_EQ(h.gfx.draw_calls() - start, row.copies) << row.thickness << row.text;
        EXPECT_EQ(d.colour(), before);
        const long turned = h.gfx.draw_calls();
        borvash::draw_text_outline_angle(d, 50, 50, row.thickness, row.text, 1, 1,
                                         platform::c_black, platform::c_white, 30);
        EXPECT_EQ(h.gfx.draw_calls() - turned, row.copies);
        EXPECT_EQ(d.colour(), before);
    }
}

}  // namespace
