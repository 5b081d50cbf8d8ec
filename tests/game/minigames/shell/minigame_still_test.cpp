// The minigame screens laid out turned (Vuvazo roz) settle like every kit screen: their focus
// glow, turned with its button, breathes a while after a key and then holds, so an untouched
// pause or game-over screen draws the same frame and the window presents nothing new.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/numbers.h"
#include "game/minigames/flappy/flappy.h"
#include "game/minigames/shell/minigame_gameover.h"
#include "game/minigames/shell/minigame_intro.h"
#include "game/minigames/shell/minigame_pause.h"
#include "game/minigames/shell/shell_button.h"
#include "game/still_fixture.h"

namespace {

// Vuvazo roz on a phone, drawn through the window's still-frame filter, its game started.
struct still_flappy : still_game {
    still_flappy() : still_game(phone()) {
        g->goto_room(g->find_room("flappy"));
        frames(4);
        tap_key(engine::key::enter);  // past the introduction
    }
    static borvash::settings phone() {
        borvash::settings s;
        s.platform = platform::platform_class::android;
        return s;
    }
    bool turned_focus() {
        bool any = false;
        g->each<borvash::shell_button>(
            [&any](borvash::shell_button& s) { any = any || (s.focused() && s.image_angle != 0); });
        return any;
    }
};

TEST(minigame_still, a_turned_pause_screen_settles_and_a_key_stirs_it) {
    still_flappy r;
    ASSERT_FALSE(r.g->exists<borvash::minigame_intro>());
    r.tap_key(engine::key::escape);
    ASSERT_TRUE(r.g->exists<borvash::minigame_pause>());
    ASSERT_TRUE(r.turned_focus()) << "the focus mark stands on a turned button";
    EXPECT_GE(r.presented_of(30), 25) << "just opened, the mark breathes";
    r.frames(150);
    EXPECT_EQ(r.presented_of(60), 0) << "left alone it holds still";
    r.tap_key(engine::key::down);
    EXPECT_GE(r.presented_of(30), 25) << "a key wakes the breath";
    r.frames(150);
    EXPECT_EQ(r.presented_of(60), 0);
}

TEST(minigame_still, the_turned_game_over_screen_settles_once_the_coins_are_counted) {
    still_flappy r;
    r.g->first<borvash::flappy_control>()->flappyscore = 3;
    r.g->first<borvash::flappy_control>()->end_game();
    auto* over = r.g->first<borvash::minigame_gameover>();
    ASSERT_NE(over, nullptr);
    for (int i = 0; i < 600 && !engine::truthy(over->done); ++i)
        r.frames(1);
    ASSERT_TRUE(engine::truthy(over->done));
    ASSERT_TRUE(r.turned_focus());
    r.frames(150);
    EXPECT_EQ(r.presented_of(60), 0);
}

}  // namespace
