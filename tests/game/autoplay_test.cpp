// The bot plays from the title into a run, past the start screens, breaks out, scores and
// dashes.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/assets.h"
#include "game/run/autoplay.h"
#include "game/run/player.h"
#include "game_fixture.h"

namespace {

// Lets the bot play whole games headlessly: in each frame it looks at the game and fills an event
// list, and the game then runs one frame on that list. Images are registered before boot, and boot
// comes before the first frame. The loops stop once the bot's counters reach their goals or a
// frame limit runs out, so a stuck bot ends in failed expectations instead of a hang.
struct bot_run {
    headless_game h;
    // Bound to the game inside h, so h has to be declared first.
    borvash::game& g = *h.g;
    borvash::autoplay bot{11};

    bot_run() {
        borvash::register_images(g);
        g.boot();
    }
    void frame() {
        std::vector<platform::input_event> events;
        bot.feed(g, events);
        g.frame(events);
    }
};

TEST(autoplay, starts_a_run_breaks_out_scores_and_dashes_within_a_minute) {
    bot_run r;
    double best = 0;
    bool played = false;
    auto done = [&] {
        return played && best > 0 && r.bot.seen().breakouts >= 2 && r.bot.seen().powerdashes >= 1;
    };
    // 60 * 60 is 3600 frames, one minute at 60 frames a second.
    for (int i = 0; i < 60 * 60 && !done(); ++i) {
        r.frame();
        // Playing means the worm is there and not frozen under a start screen.
        if (r.g.room() == r.g.rooms.play && r.g.first<borvash::player>()) played = true;
        best = std::max(best, r.g.g.score);
    }
    EXPECT_TRUE(played) << "never got past the title and the start screens";
    EXPECT_GE(r.bot.seen().runs, 1);
    EXPECT_GE(r.bot.seen().breakouts, 2);
    EXPECT_GT(best, 0) << "broke out but never scored";
    EXPECT_GE(r.bot.seen().powerdashes, 1) << "never dashed";
}

}  // namespace
