// The minigame table is the only list of minigames: each row's room, pictures, save keys and
// shop line are there and belong to it alone, and the game finds each game from its room.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/assets.h"
#include "game/core/minigame_registry.h"
#include "game/game_fixture.h"
#include "game/minigames/minigame_autoplay.h"
#include "game/shop/catalogue.h"
#include "game/state/save_file.h"

namespace {

using borvash::minigame_table;

TEST(minigame_registry, every_game_has_its_own_room_pictures_and_keys) {
    headless_game h;
    borvash::game& g = *h.g;
    borvash::register_images(g);
    std::set<std::string> keys;
    for (const auto& f : borvash::save_table())
        keys.insert(f.section + "/" + f.key);
    std::set<std::string> rooms, boards;
    const auto games = minigame_table();
    for (std::size_t i = 0; i < games.size(); ++i) {
        const auto& m = games[i];
        EXPECT_TRUE(rooms.insert(m.room).second) << "room named twice: " << m.room;
        const int room = g.find_room(m.room);
        ASSERT_GE(room, 0) << m.room;
        EXPECT_EQ(g.rooms.minigames[i], room) << m.room;
        EXPECT_EQ(borvash::minigame_in_room(g, room), static_cast<int>(i)) << m.room;
        EXPECT_EQ(borvash::minigame_index(m.room), static_cast<int>(i)) << m.room;

        int pictures = 0;
        for (const auto& im : g.images().all())
            pictures += im.group == m.room;
        EXPECT_GT(pictures, 0) << m.room << ": its picture group is empty";

        EXPECT_EQ(keys.count(std::string("Minigames/") + m.unlock_key), 1u) << m.room;
        // A highscore is kept, shown on the profile and posted to a board, or none of them.
        const bool best = m.highscore_key != nullptr;
        if (best) {
            EXPECT_EQ(keys.count(std::string("Minigames/") + m.highscore_key), 1u) << m.room;
        }
        EXPECT_EQ(m.profile_line != nullptr, best) << m.room;
        EXPECT_EQ(m.board.android != nullptr && m.board.ios != nullptr, best) << m.room;
        for (const char* board : {m.board.android, m.board.ios})
            if (board) {
                EXPECT_TRUE(boards.insert(board).second) << m.room << ": board shared";
            }
    }
    EXPECT_EQ(borvash::minigame_in_room(g, g.rooms.play), -1);
    EXPECT_EQ(borvash::minigame_index("play"), -1);
}

// Each game's line in the shop is a minigame line, and each minigame line belongs to a game.
TEST(minigame_registry, the_shop_sells_every_game_once_and_nothing_else_as_one) {
    std::set<std::string> lines;
    for (const auto& m : minigame_table()) {
        const auto* a = borvash::shop::find_article(m.shop_kind);
        ASSERT_NE(a, nullptr) << m.room;
        EXPECT_EQ(a->row, borvash::shop::row_kind::minigame) << m.room;
        EXPECT_TRUE(lines.insert(m.shop_kind).second) << m.room;
    }
    borvash::profile g;
    for (const auto& a : borvash::shop::catalogue()) {
        if (a.row != borvash::shop::row_kind::minigame) continue;
        EXPECT_EQ(lines.count(a.kind), 1u) << a.kind << " opens no game";
        const int i = borvash::minigame_index_of_article(a.kind);
        ASSERT_GE(i, 0) << a.kind;
        EXPECT_EQ(borvash::shop::owned_field(g, a),
                  &g.minigames[static_cast<std::size_t>(i)].unlocked)
            << a.kind;
    }
}

// The save table writes a game's record under its own keys, so the file reads back into the
// same game.
TEST(minigame_registry, each_record_is_saved_under_its_own_games_keys) {
    const auto games = minigame_table();
    for (std::size_t i = 0; i < games.size(); ++i) {
        borvash::profile g;
        g.minigames[i].unlocked = 1;
        g.minigames[i].highscore = 17;
        for (const auto& f : borvash::save_table()) {
            if (f.section != "Minigames") continue;
            borvash::profile copy = g;
            const double v = f.field(copy);
            if (f.key == games[i].unlock_key)
                EXPECT_EQ(v, 1) << f.key;
            else if (games[i].highscore_key && f.key == games[i].highscore_key)
                EXPECT_EQ(v, 17) << f.key;
            else
                EXPECT_EQ(v, 0) << f.key << " belongs to another game than " << games[i].room;
        }
    }
}

}  // namespace
