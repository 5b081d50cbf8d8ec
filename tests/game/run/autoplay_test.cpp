// The bot plays from the title into a run, past the start screens, breaks out, scores and
// dashes.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/assets.h"
#include "game/game_fixture.h"
#include "game/run/autoplay.h"
#include "game/run/player.h"

namespace {

// Couples a headless game with the bot. The game reference is bound from h, so h must stay
// declared before it.
struct bot_run {
    headless_game h;
    borvash::game& g = *h.g;
    borvash::autoplay bot{11};

    bot_run() {
        // The images are registered before the boot, and the bot's first frame comes after both.
        borvash::register_images(g);
        g.boot();
    }
    // The bot looks at the game as the last frame left it and fills a fresh event list, which the
    // next frame then consumes.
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
    // All four goals must have been met at some time, not at the same moment, which is why played
    // and best are remembered across frames.
    auto done = [&] {
        return played && best > 0 && r.bot.seen().breakouts >= 2 && r.bot.seen().powerdashes >= 1;
    };
    // The bound is 3600 frames, a minute at 60 frames a second; reaching the goals ends the loop
    // sooner.
    for (int i = 0; i < 60 * 60 && !done(); ++i) {
        r.frame();
        // Playing means the worm is there and not frozen under a start screen.
        if (r.g.room() == r.g.rooms.play && r.g.first<borvash::player>()) played = true;
        best = std::max(best, r.g.g.run.score);
    }
    EXPECT_TRUE(played) << "never got past the title and the start screens";
    EXPECT_GE(r.bot.seen().runs, 1);
    EXPECT_GE(r.bot.seen().breakouts, 2);
    EXPECT_GT(best, 0) << "broke out but never scored";
    EXPECT_GE(r.bot.seen().powerdashes, 1) << "never dashed";
}

}  // namespace

namespace {

TEST(autoplay, shops_every_family_before_its_runs_and_ends_a_long_run_from_the_pause) {
    headless_game h;
    // The save is written before the boot so that the game starts with 20000 coins to spend and
    // one mystery box to open.
    h.files.write("savefile.ini",
                  "[Coins]\nallcoins=20000\nmysteryboxen=1\n[Profil]\ngamesplayed=1\n");
    borvash::register_images(*h.g);
    h.g->boot();
    borvash::autoplay bot{5};
    bot.end_runs_after(20 * 60);
    auto frame = [&] {
        std::vector<platform::input_event> events;
        bot.feed(*h.g, events);
        h.g->frame(events);
    };
    // A reference, so the loop condition sees the bot's counts change as it plays.
    const auto& seen = bot.seen();
    // Runs until one run has been ended and the shop visited twice, or for at most 144000 frames,
    // 40 minutes at 60 a second.
    for (int i = 0; i < 40 * 60 * 60 && (seen.runs_ended < 1 || seen.shop_visits < 2); ++i)
        frame();
    const borvash::globals& v = h.g->g;
    EXPECT_GE(seen.shop_visits, 2) << "a visit before each run";
    EXPECT_GE(seen.runs_ended, 1);
    EXPECT_GE(seen.rooms, 5) << "menu, run, results, levels, menu";
    EXPECT_GE(seen.boxes_opened, 1);
    // Counts the owned entries from index 1 on. Entry 0 is left out, so it cannot pass for a
    // purchase.
    auto any = [](const auto& family, auto owned) {
        int n = 0;
        for (std::size_t i = 1; i < family.size(); ++i)
            n += owned(family[i]) > 0.5 ? 1 : 0;
        return n;
    };
    EXPECT_GT(v.saved.upgrades[0].level + v.saved.upgrades[1].level + v.saved.upgrades[2].level, 0);
    EXPECT_GE(any(v.saved.wurm, [](const borvash::owned_flag& f) { return f.owned; }), 1);
    EXPECT_GE(any(v.saved.themes, [](const borvash::owned_flag& f) { return f.owned; }), 1);
    EXPECT_GE(v.saved.gadgets[borvash::gadget::blood].buy, 1);
    EXPECT_NE(v.saved.design, 0) << "wears a skin it bought";
    EXPECT_NE(v.saved.theme, 0) << "shows a theme it bought";
    // Upgrades, worm skins, themes and gadgets each need at least one purchase above, which makes
    // four.
    EXPECT_GE(seen.purchases, 4);
}

}  // namespace
