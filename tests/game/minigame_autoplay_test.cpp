// The bot in the minigame rooms: it gets past the introduction, scores, and once a game is
// over and paid it goes back to the menu.
#include "game/minigames/flappy/flappy.h"
#include "game/minigames/snake/snake.h"
#include "game/run/autoplay.h"
#include "minigame_fixture.h"

namespace {

struct bot_in_minigame : minigame_fixture {
    borvash::autoplay bot{7};
    void frame() {
        std::vector<platform::input_event> events;
        bot.feed(g, events);
        g.frame(events);
    }
    double score(int room) {
        if (room == g.rooms.snake)
            if (auto* c = g.first<borvash::snake_control>()) return c->snakescore;
        if (room == g.rooms.flappy)
            if (auto* c = g.first<borvash::flappy_control>()) return c->flappyscore;
        return -1;
    }
};

TEST_F(bot_in_minigame, scores_in_each_game_and_leaves_for_the_menu_once_paid) {
    for (int room : {g.rooms.snake, g.rooms.flappy}) {
        const std::string name = g.room_def_of(room).name;
        enter(room);
        int frames = 0;
        while (score(room) < 2 && frames++ < 60 * 60)
            frame();
        EXPECT_GE(score(room), 2) << name;
        // However it ends, the bot takes the coins and goes home.
        if (auto* c = g.first<borvash::snake_control>()) c->end_game();
        if (auto* c = g.first<borvash::flappy_control>()) c->end_game();
        frames = 0;
        while (g.room() == room && frames++ < 60 * 20)
            frame();
        EXPECT_EQ(g.room(), g.rooms.menu) << name;
    }
}

}  // namespace
