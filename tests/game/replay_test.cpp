// A new player's first round replayed from scripts/first_run.script: the title, the daily
// bonus, the news pop-up, the main page, tutorial, power-ups with nothing chosen, End from the
// pause screen, results, level screen, menu. Once inside the test process (to follow the rooms and
// screens on the way) and once through the game binary with --script (to read the save file it
// leaves).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ini.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/run/firsttut.h"
#include "game/run/pause.h"
#include "game/screens/gameoverroom.h"
#include "game/screens/lvlroom.h"
#include "game/screens/menu.h"
#include "game/screens/popups.h"
#include "game/shop/dailybonus_popup.h"
#include "game/state/save_file.h"
#include "game/world/powerups.h"
#include "game_fixture.h"

namespace {

const std::filesystem::path script_path =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "scripts" /
    "first_run.script";
// Past the last line of the script, with time to arrive in the menu.
constexpr long replay_frames = 1420;

std::string read_text(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// What the replay went through, in order, each named once when it first appeared.
std::vector<std::string> replay_in_process(headless_game& h) {
    const engine::script_result script = engine::parse_script(read_text(script_path));
    EXPECT_EQ(script.error, "");
    borvash::game& g = *h.g;
    borvash::register_images(g);
    g.boot();
    const std::map<int, std::string> rooms = {{g.rooms.menu, "menu"},
                                              {g.rooms.play, "play"},
                                              {g.rooms.gameover, "gameover"},
                                              {g.rooms.lvl, "lvl"}};
    std::vector<std::string> seen;
    auto note = [&](const std::string& what) {
        if (seen.empty() || seen.back() != what) seen.push_back(what);
    };
    std::size_t next = 0;
    int room = -1;
    while (g.frame_number() < replay_frames) {
        // Fed as the game's own loop feeds a script: by frame, positions through the screen.
        std::vector<platform::input_event> events;
        const long frame = g.frame_number() + 1;
        while (next < script.events.size() && script.events[next].frame <= frame) {
            platform::input_event e = script.events[next++].event;
            if (e.kind == platform::event_kind::pointer_down ||
                e.kind == platform::event_kind::pointer_up ||
                e.kind == platform::event_kind::pointer_move)
                g.gui_to_pixel(e.x, e.y, e.x, e.y);
            events.push_back(e);
        }
        h.frames(1, events);
        if (g.room() != room) {
            room = g.room();
            if (auto it = rooms.find(room); it != rooms.end()) note(it->second);
        }
        if (g.exists<borvash::dailybonus>()) note("daily bonus");
        if (g.exists<borvash::info>()) note("info");
        if (auto* m = g.first<borvash::menu>();
            m && engine::eq(m->page, borvash::menu_page::main) && !engine::truthy(m->change))
            note("main page");
        if (g.exists<borvash::firsttut>()) note("tutorial");
        if (g.exists<borvash::powerups>()) note("power-ups");
        if (g.exists<borvash::pause>()) note("pause");
        if (auto* r = g.first<borvash::gameoverroom>(); r && engine::eq(r->which, 4))
            note("count over");
        if (auto* l = g.first<borvash::lvlroom>(); l && engine::truthy(l->finish))
            note("xp counted");
    }
    return seen;
}

TEST(replay, the_first_round_passes_every_screen_in_order) {
    ASSERT_TRUE(std::filesystem::exists(script_path)) << script_path;
    headless_game h;
    const std::vector<std::string> expected = {
        "menu",  "daily bonus", "info",       "main page", "play",       "tutorial", "power-ups",
        "pause", "gameover",    "count over", "lvl",       "xp counted", "menu",     "main page"};
    EXPECT_EQ(replay_in_process(h), expected);
    EXPECT_EQ(h.g->room(), h.g->rooms.menu);
}

TEST(replay, the_binary_leaves_the_save_of_a_first_round) {
    if (game_binary().empty()) GTEST_SKIP() << "the game binary is unknown (set BORVASH_BINARY)";
    temp_folder dir;
    const std::string cmd = "'" + game_binary() + "' --headless --seed 1 --today 5 --save-dir '" +
                            dir.path.string() + "' --script '" + script_path.string() +
                            "' --frames " + std::to_string(replay_frames) + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const auto ini = engine::ini_file::parse(read_text(dir.file("savefile.ini")));

    const std::map<std::string, double> changed = {
        {"gamesplayed", 1}, {"whichcontrol", 1}, {"allcoins", 260}, {"allcoinsallways", 5},
        {"highscore", 0},   {"lvl", 1},          {"xp", 0},         {"xpend", 100},
        {"hour", 0},        {"minu", 0},         {"dailybonus", 5}, {"currentinfo", 3}};
    for (const auto& f : borvash::save_table()) {
        SCOPED_TRACE(f.key);
        const auto value = ini.get_real(f.section, f.key);
        ASSERT_TRUE(value.has_value());
        const double v = *value;
        if (f.key == "sec") {
            // From Start on the power-ups to the results: a second of play and the end.
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 6);
        } else if (auto it = changed.find(f.key); it != changed.end()) {
            EXPECT_DOUBLE_EQ(v, it->second);
        } else {
            EXPECT_DOUBLE_EQ(v, f.fallback);
        }
    }
}

}  // namespace
