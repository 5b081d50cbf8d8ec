// The minigame screens laid out turned (Vuvazo roz) settle like every kit screen: their focus
// glow, turned with its button, breathes a while after a key and then holds, so an untouched
// pause or game-over screen draws the same frame and the window presents nothing new.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/game_fixture.h"
#include "game/minigames/flappy/flappy.h"
#include "game/minigames/shell/minigame_gameover.h"
#include "game/minigames/shell/minigame_intro.h"
#include "game/minigames/shell/minigame_pause.h"
#include "game/minigames/shell/shell_button.h"
#include "platform/sdl/still_frames.h"

namespace {

using platform::event_kind;

// Vuvazo roz on a phone, drawn through the window's still-frame filter, its game started.
struct still_flappy {
    headless_game h;
    platform::sdl::still_frames front{h.gfx};
    std::unique_ptr<borvash::game> g;

    still_flappy() {
        engine::platform_parts parts;
        parts.gfx = &front;
        parts.audio = &h.audio;
        parts.window = &h.win;
        parts.storage = &h.files;
        parts.services = h.services->api;
        borvash::settings s;
        s.platform = platform::platform_class::android;
        s.fixed_seed = true;
        g = std::make_unique<borvash::game>(parts, s, 12345);
        borvash::load_assets(*g, true);
        g->boot();
        frames(1);
        g->goto_room(g->find_room("flappy"));
        frames(4);
        tap_key(engine::key::enter);  // past the introduction
    }
    void frames(int n, const std::vector<platform::input_event>& first = {}) {
        for (int i = 0; i < n; ++i)
            g->frame(i == 0 ? first : std::vector<platform::input_event>{});
    }
    void tap_key(int key) {
        frames(1, {{event_kind::key_down, key}});
        frames(1, {{event_kind::key_up, key}});
    }
    long presented_of(int n) {
        const long before = front.frames_presented();
        frames(n);
        return front.frames_presented() - before;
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
