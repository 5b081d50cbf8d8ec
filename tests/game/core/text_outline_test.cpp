// The outlined text.
#include <gtest/gtest.h>

#include "engine/numbers.h"
#include "game/core/actor.h"
#include "game/core/text_outline.h"
#include "game/game_fixture.h"

namespace {

// Checks the outlined text, straight and turned by 30 degrees, by counting the draw calls it makes
// on a headless game. SetUp boots the game and runs one frame before the test body asks it for its
// drawing object.
struct shared_routines : ::testing::Test {
    headless_game h;
    borvash::game& g = *h.g;
    void SetUp() override {
        g.boot();
        h.frames(1);
    }
};

TEST_F(shared_routines, outlined_text_draws_every_offset_then_the_fill_and_keeps_the_colour) {
    auto& d = g.draw();
    ASSERT_GE(d.add_font("font_test", "test.ttf", 20), 0);
    d.set_font("font_test");
    const platform::rgb before{10, 20, 30};
    // The counts fit (2n + 1) squared outline copies plus one fill, n being the thickness without
    // its fraction: 2.7 gives 25 + 1 = 26, as 2 does. The text with # costs two such sets, 2 * 10
    // = 20.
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
