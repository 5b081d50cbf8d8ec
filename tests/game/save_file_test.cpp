/*
 * Runs the save store on a temporary folder and checks what a load gives with no file, what comes
 * back after a save, which stored values are corrected, and what is left when writing fails.
 * Several tests walk save_table(), whose rows tie a section and key to a fallback and to an
 * accessor for the field in a globals, so a new row joins those walks by itself. One key stands
 * apart: whatinfo loads as 3 whatever the file says.
 */
#include "game/state/save_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <set>

#include "engine/ini.h"
#include "game_fixture.h"

namespace {

using borvash::globals;
using borvash::save_store;
using borvash::save_table;

// The order of the members matters: files takes the folder's path and store is handed the address
// of files, so each must be built after the one it leans on.
struct save_fixture : ::testing::Test {
    temp_folder folder;
    platform::sdl::file_storage files{folder.path};
    save_store store{&files};
};

TEST_F(save_fixture, first_start_gives_every_default_of_the_table) {
    globals g;
    // A field the load skipped would still hold 777; a fresh globals might already hold the right
    // default and hide the gap.
    for (const auto& f : save_table())
        f.field(g) = 777;  // nothing of this may survive
    store.load(g);
    for (const auto& f : save_table()) {
        const double expect = f.key == "whatinfo" ? 3 : f.fallback;
        EXPECT_EQ(f.field(g), expect) << f.section << "/" << f.key;
    }
    // Fixed numbers beside the walk: a wrong fallback in the table would agree with itself above,
    // but not with these.
    EXPECT_EQ(g.allcoins, 0);
    EXPECT_EQ(g.lvl, 1);
    EXPECT_EQ(g.xpend, 100);
    EXPECT_EQ(g.themes[0].owned, 1);
    EXPECT_EQ(g.wurm[0].owned, 1);
    EXPECT_EQ(g.music, 1);
    EXPECT_EQ(g.fullscreen, 0);
}

TEST_F(save_fixture, table_keys_are_unique_and_in_section_blocks) {
    std::set<std::string> keys, closed_sections;
    std::string current;
    for (const auto& f : save_table()) {
        // Keys must be unique over the whole table, not just within a section, since these tests
        // look rows up by key alone.
        EXPECT_TRUE(keys.insert(f.key).second) << "twice: " << f.key;
        if (f.section != current) {
            // On the first row current is still empty, which is let through. For sections A, B, A
            // the change to B closes A, and the check below then finds A closed when it comes
            // back.
            EXPECT_TRUE(closed_sections.insert(current).second || current.empty())
                << "section split: " << f.section;
            EXPECT_EQ(closed_sections.count(f.section), 0u) << "section reopened: " << f.section;
            current = f.section;
        }
    }
    EXPECT_EQ(keys.count("wurm28"), 1u);
    EXPECT_EQ(keys.count("erfolg14"), 1u);
    EXPECT_EQ(keys.count("theme7"), 1u);
    EXPECT_EQ(keys.count("gadgetdestroyedactive"), 1u);
}

// Distinct values that are all inside the ranges the load keeps.
double distinct_value(const borvash::save_field& f, int i) {
    static const std::set<std::string> levels = {
        "healthupgrade", "jumpupgrade",  "moveupgrade",       "eggupgrades",
        "multiupgrade",  "powerupgrade", "earthquakeupgrade", "shootupgrade"};
    // 17 and 5 lie inside the limits the range test below shows, 0 to 27 for design and 0 to 6 for
    // theme, so the load leaves them alone.
    if (f.key == "design") return 17;
    if (f.key == "theme") return 5;
    if (levels.count(f.key)) return 1 + i % 4;
    // A different number for each row shows up two fields that were swapped, and the quarter shows
    // a lost fraction: row 7 gives 1007.25.
    return 1000 + i + 0.25;
}

TEST_F(save_fixture, save_then_load_gives_back_every_persisted_field) {
    globals out;
    int i = 0;
    for (const auto& f : save_table())
        f.field(out) = distinct_value(f, i++);
    ASSERT_EQ(store.save(out), borvash::save_status::ok);
    globals in;
    store.load(in);
    // Counts again from 0 in the same table order, so each row is compared with the value it was
    // given before the save.
    i = 0;
    for (const auto& f : save_table()) {
        const double expect = f.key == "whatinfo" ? 3 : distinct_value(f, i);
        EXPECT_EQ(f.field(in), expect) << f.section << "/" << f.key;
        ++i;
    }
}

TEST_F(save_fixture, eggs_and_cars_are_counted_apart) {
    globals out;
    out.eggseaten = 3;
    out.carseaten = 250;
    store.save(out);
    globals in;
    store.load(in);
    EXPECT_EQ(in.eggseaten, 3);
    EXPECT_EQ(in.carseaten, 250);
}

TEST_F(save_fixture, stored_whatinfo_is_ignored_and_currentinfo_kept) {
    files.write("savefile.ini", "[Info]\nwhatinfo=7\ncurrentinfo=3\n");
    globals g;
    store.load(g);
    EXPECT_EQ(g.whatinfo, 3);
    EXPECT_EQ(g.currentinfo, 3);
}

TEST_F(save_fixture, a_deleted_file_is_a_first_start) {
    globals out;
    out.allcoins = 5000;
    out.lvl = 9;
    store.save(out);
    ASSERT_TRUE(store.remove_file());
    globals in;
    store.load(in);
    EXPECT_EQ(in.allcoins, 0);
    EXPECT_EQ(in.lvl, 1);
}

TEST_F(save_fixture, a_save_cut_off_before_the_rename_keeps_the_old_file) {
    globals first;
    first.allcoins = 100;
    store.save(first);
    // The whole text is kept, so the check after the failed save covers the file itself and not
    // just the coins read from it.
    const auto before = files.read("savefile.ini");
    files.fail_before_rename(true);
    globals second;
    second.allcoins = 999;
    EXPECT_EQ(store.save(second), borvash::save_status::failed);
    EXPECT_EQ(files.read("savefile.ini"), before);
    globals in;
    store.load(in);
    EXPECT_EQ(in.allcoins, 100);
}

TEST_F(save_fixture, values_that_would_break_the_game_come_back_into_range) {
    struct row {
        const char* section;
        const char* key;
        const char* stored;
        double loaded;
    };
    // Numbers outside a range go to its nearest end, 4.6 rounds to 5, and nan and inf become 0.
    // Coins may be negative and the highscore large, so -50 and 1e9 stay.
    const row rows[] = {
        {"Design", "design", "99", 27},      {"Design", "design", "-3", 0},
        {"Design", "design", "4.6", 5},      {"Design", "theme", "12", 6},
        {"Upgrade", "jumpupgrade", "9", 4},  {"Upgrade", "shootupgrade", "-1", 0},
        {"Profil", "lvl", "0", 1},           {"Coins", "allcoins", "nan", 0},
        {"Profil", "xp", "inf", 0},          {"Coins", "allcoins", "-50", -50},
        {"Profil", "highscore", "1e9", 1e9}, {"Option", "gameplay", "2", 2},
    };
    for (const auto& r : rows) {
        files.write("savefile.ini",
                    std::string("[") + r.section + "]\n" + r.key + "=" + r.stored + "\n");
        globals g;
        store.load(g);
        for (const auto& f : save_table()) {
            if (f.key == r.key) {
                EXPECT_EQ(f.field(g), r.loaded) << r.key << "=" << r.stored;
            }
        }
    }
}

TEST(save_store_failure, an_unusable_folder_does_not_stop_the_game) {
    temp_folder folder;
    const auto blocker = folder.file("not-a-folder");
    { std::ofstream(blocker) << "x"; }
    platform::sdl::file_storage files(blocker / "saves");  // cannot exist under a file
    save_store store(&files);
    globals g;
    // A missing file counts as a first start, so the load reports ok and gives defaults even
    // though the folder can't exist.
    EXPECT_EQ(store.load(g), borvash::save_status::ok);
    EXPECT_EQ(g.lvl, 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(store.save(g), borvash::save_status::failed);
    EXPECT_EQ(store.save(g), borvash::save_status::failed);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot write"), std::string::npos);
    // The first and the last place of the text are the same only if it stands there once. Two
    // missing texts would match as well, which is why the check above comes first.
    EXPECT_EQ(said.find("cannot write"), said.rfind("cannot write")) << "said more than once";
}

}  // namespace
