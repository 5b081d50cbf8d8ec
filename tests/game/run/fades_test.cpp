// The fades between rooms cover the whole view, however wide the screen is: drawn for real on
// the phone form, 854 units wide.
#include <gtest/gtest.h>

#include "game/drawn_fixture.h"
#include "game/run/fades.h"

namespace {

TEST(fade_cover, the_menus_fade_in_darkens_every_column_of_a_wide_phone) {
    drawn_game d(platform::platform_class::android, 854, 480);
    ASSERT_TRUE(d.g) << "no offscreen renderer";
    borvash::game& g = *d.g;
    g.g.session.played = true;  // back from a run: the menu fades in on its main page
    g.goto_room(g.rooms.menu);
    d.frames(2);
    ASSERT_TRUE(g.exists<borvash::fadein>());
    auto s = d.shot();
    ASSERT_TRUE(s) << IMG_GetError();
    const int right = static_cast<int>(s->w * 810.0 / g.gui_width());
    // The cover is still nearly black all across: the classic 800 units and the strip past them.
    EXPECT_LT(mean_brightness(*s, 0, s->w / 2, 0, s->h), 40);
    EXPECT_LT(mean_brightness(*s, right, s->w, 0, s->h), 40) << "a bright strip at the right";
}

TEST(fade_cover, the_fade_out_to_a_room_covers_the_whole_view) {
    drawn_game d(platform::platform_class::android, 854, 480);
    ASSERT_TRUE(d.g) << "no offscreen renderer";
    borvash::game& g = *d.g;
    const auto& v = g.view();
    auto& f = g.create<borvash::fadeouttoroom>(v.x, v.y);
    f.alpha = 0.9;
    d.frames(1);
    auto s = d.shot();
    ASSERT_TRUE(s) << IMG_GetError();
    const int right = static_cast<int>(s->w * 810.0 / g.gui_width());
    EXPECT_LT(mean_brightness(*s, right, s->w, 0, s->h), 40) << "a bright strip at the right";
}

}  // namespace
