// The bot in the minigame rooms: it gets past the introduction, scores, and once a game is
// over and paid it goes back to the menu.
#include <algorithm>

#include "game/minigames/flappy/flappy.h"
#include "game/minigames/minigame_fixture.h"
#include "game/minigames/snake/snake.h"
#include "game/run/autoplay.h"

namespace {

struct bot_in_minigame : minigame_fixture {
    borvash::autoplay bot{7};
    void frame() {
        std::vector<platform::input_event> events;
        bot.feed(g, events);
        g.frame(events);
    }
    double score(int room) {
        if (room == g.find_room("snake"))
            if (auto* c = g.first<borvash::snake_control>()) return c->snakescore;
        if (room == g.find_room("flappy"))
            if (auto* c = g.first<borvash::flappy_control>()) return c->flappyscore;
        return -1;
    }
};

TEST_F(bot_in_minigame, scores_plays_each_game_to_its_end_and_leaves_for_the_menu_once_paid) {
    for (int room : {g.find_room("snake"), g.find_room("flappy")}) {
        const std::string name = g.room_def_of(room).name;
        enter(room);
        double best = 0;
        int frames = 0;
        // However it ends (the bot lets it end past 15 points), it takes the coins and goes.
        while (g.room() == room && frames++ < 60 * 60 * 3) {
            frame();
            best = std::max(best, score(room));
        }
        EXPECT_GE(best, 2) << name;
        EXPECT_EQ(g.room(), g.rooms.menu) << name;
    }
}

}  // namespace

namespace {

TEST(bot_from_the_shop, starts_each_unlocked_minigame_in_turn_with_a_run_between) {
    headless_game h(phone_settings());
    borvash::game& g = *h.g;
    borvash::register_images(g);
    g.boot();
    h.frames(1);
    g.g.saved.minigames[0].unlocked = g.g.saved.minigames[1].unlocked =
        1;  // Didaz 360 and Vuvazo roz
    borvash::autoplay bot{3};
    bot.end_runs_after(300);
    std::vector<int> rooms;  // the rooms it went to, in order, each once a visit
    for (int i = 0; i < 60 * 60 * 6 && rooms.size() < 12; ++i) {
        std::vector<platform::input_event> events;
        bot.feed(g, events);
        g.frame(events);
        if (rooms.empty() || rooms.back() != g.room()) rooms.push_back(g.room());
    }
    auto first = [&](int room) {
        return std::find(rooms.begin(), rooms.end(), room) - rooms.begin();
    };
    const auto snake = first(g.find_room("snake")), flappy = first(g.find_room("flappy")),
               play = first(g.rooms.play);
    ASSERT_LT(snake, static_cast<long>(rooms.size()));
    ASSERT_LT(flappy, static_cast<long>(rooms.size()));
    // In the rows' order, with a run between them.
    EXPECT_LT(snake, play);
    EXPECT_LT(play, flappy);
    EXPECT_GT(g.g.saved.minigames[0].highscore + g.g.saved.minigames[1].highscore, 0);
}

}  // namespace

namespace {

// A run pays a few hundred coins; bought upgrades first, the minigames would wait for hours.
TEST(bot_from_the_shop, a_phone_saves_its_coins_for_a_minigame_before_anything_else) {
    headless_game h(phone_settings());
    h.files.write("savefile.ini", "[Coins]\nallcoins=1200\n[Profil]\ngamesplayed=1\n");
    borvash::game& g = *h.g;
    borvash::register_images(g);
    g.boot();
    borvash::autoplay bot{3};
    const borvash::globals& v = g.g;
    auto unlocked = [&v] {
        double n = 0;
        for (const auto& m : v.saved.minigames)
            n += m.unlocked;
        return n;
    };
    for (int i = 0; i < 60 * 60 * 3 && unlocked() < 1; ++i) {
        std::vector<platform::input_event> events;
        bot.feed(g, events);
        g.frame(events);
    }
    EXPECT_EQ(unlocked(), 1);
    EXPECT_EQ(v.saved.upgrades[0].level + v.saved.upgrades[1].level + v.saved.upgrades[2].level, 0);
    EXPECT_EQ(v.saved.allcoins, 200);
}

}  // namespace
