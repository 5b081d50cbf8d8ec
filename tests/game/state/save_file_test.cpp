/*
 * Checks how a profile is loaded from the save file, written back and recovered when the file is
 * damaged. Most tests send a profile through a save_store on a temporary folder, then compare what
 * a second profile loads, or the exact bytes on disk. Loops over save_table cover each persisted
 * field, and saved_text supplies complete files that the tests cut, extend or re-encode. Other
 * storages refuse to write or to move files, to show that the game goes on and that a damaged save
 * is not overwritten. The last tests go through the running game: the notice on screen and the
 * switches of the pause screen.
 */
#include "game/state/save_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <set>

#include "engine/ini.h"
#include "game/core/notice.h"
#include "game/run/pause.h"
#include "game/game_fixture.h"
#include "platform/headless/memory_storage.h"
#include "game/run_fixture.h"

namespace {

using borvash::profile;
using borvash::save_store;
using borvash::save_table;

// Each test gets its own folder, so no save, backup or temp file reaches the next one.
struct save_fixture : ::testing::Test {
    temp_folder folder;
    platform::sdl::file_storage files{folder.path};
    save_store store{&files};
};

TEST_F(save_fixture, first_start_gives_every_default_of_the_table) {
    profile g;
    // There is no file yet, so load itself has to overwrite each field. One that it skipped would
    // still show 777.
    for (const auto& f : save_table())
        f.field(g) = 777;  // nothing of this may survive
    store.load(g);
    for (const auto& f : save_table()) {
        const double expect = f.key == "whatinfo" ? 3 : f.fallback;
        EXPECT_EQ(f.field(g), expect) << f.section << "/" << f.key;
    }
    // The loop above compares with the table's own fallbacks and would agree with a wrong one.
    // These literal values pin some of them down.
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
        // The key alone must be unique, whatever its section, since other tests here find a row by
        // f.key only.
        EXPECT_TRUE(keys.insert(f.key).second) << "twice: " << f.key;
        // A change of section closes the one before. For rows in sections A, B, A the third row
        // closes B and finds A already closed, which fails. The empty name at the start stands for
        // no section yet.
        if (f.section != current) {
            EXPECT_TRUE(closed_sections.insert(current).second || current.empty())
                << "section split: " << f.section;
            EXPECT_EQ(closed_sections.count(f.section), 0u) << "section reopened: " << f.section;
            current = f.section;
        }
    }
    // The last numbers of the numbered families, to show that they are in the table to their end.
    EXPECT_EQ(keys.count("wurm28"), 1u);
    EXPECT_EQ(keys.count("erfolg14"), 1u);
    EXPECT_EQ(keys.count("theme7"), 1u);
    EXPECT_EQ(keys.count("gadgetdestroyedactive"), 1u);
}

// Values that differ from key to key, none a default, all inside the ranges of the table's rows.
double distinct_value(const borvash::save_field& f, int i) {
    // Stays within lo + 1 to hi: with a range of 0 to 4 and i = 9 it gives 0 + 1 + 9 % 4 = 2. A
    // whole range needs hi at least one above lo, or the modulo would divide by zero.
    if (f.range.whole) return f.range.lo + 1 + i % static_cast<int>(f.range.hi - f.range.lo);
    // The quarter shows that fractions survive, and it has an exact binary form, so the tests can
    // compare with ==.
    return 1000 + i + 0.25;
}

TEST_F(save_fixture, save_then_load_gives_back_every_persisted_field) {
    profile out;
    int i = 0;
    for (const auto& f : save_table())
        f.field(out) = distinct_value(f, i++);
    ASSERT_EQ(store.save(out), borvash::save_status::ok);
    profile in;
    store.load(in);
    // Counting again over the same table order yields the same value for each field, so the
    // expected values need not be kept. whatinfo is the exception, as it loads as 3 whatever was
    // saved.
    i = 0;
    for (const auto& f : save_table()) {
        const double expect = f.key == "whatinfo" ? 3 : distinct_value(f, i);
        EXPECT_EQ(f.field(in), expect) << f.section << "/" << f.key;
        ++i;
    }
}

TEST_F(save_fixture, eggs_and_cars_are_counted_apart) {
    profile out;
    // Two different numbers, so that a shared or swapped key shows in at least one of them.
    out.eggseaten = 3;
    out.carseaten = 250;
    store.save(out);
    profile in;
    store.load(in);
    EXPECT_EQ(in.eggseaten, 3);
    EXPECT_EQ(in.carseaten, 250);
}

TEST_F(save_fixture, stored_whatinfo_is_ignored_and_currentinfo_kept) {
    files.write("savefile.ini", "[Info]\nwhatinfo=7\ncurrentinfo=3\n");
    profile g;
    store.load(g);
    EXPECT_EQ(g.whatinfo, 3);
    EXPECT_EQ(g.currentinfo, 3);
}

TEST_F(save_fixture, a_deleted_file_is_a_first_start) {
    profile out;
    out.allcoins = 5000;
    out.lvl = 9;
    store.save(out);
    ASSERT_TRUE(store.remove_file());
    profile in;
    // The same store loads again, so neither the disk nor anything the store remembers may bring
    // the 5000 coins back.
    store.load(in);
    EXPECT_EQ(in.allcoins, 0);
    EXPECT_EQ(in.lvl, 1);
}

TEST_F(save_fixture, a_save_cut_off_before_the_rename_keeps_the_old_file) {
    profile first;
    first.allcoins = 100;
    store.save(first);
    const auto before = files.read("savefile.ini");
    // Makes the write fail at its last step, before the new file takes the old one's name. It
    // stays on for the load below as well.
    files.fail_before_rename(true);
    profile second;
    second.allcoins = 999;
    EXPECT_EQ(store.save(second), borvash::save_status::failed);
    EXPECT_EQ(files.read("savefile.ini"), before);
    profile in;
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
    // Fields with a whole range are clamped and rounded: a design of 99 becomes 27, -3 becomes 0
    // and 4.6 becomes 5. nan and inf give 0 here. Coins have no lower limit, so -50 is kept, and
    // so is a highscore of 1e9.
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
        profile g;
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
    profile g;
    // A file that cannot be there counts as a first start, not as an error; only the saves report
    // failure.
    EXPECT_EQ(store.load(g), borvash::save_status::ok);
    EXPECT_EQ(g.lvl, 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(store.save(g), borvash::save_status::failed);
    EXPECT_EQ(store.save(g), borvash::save_status::failed);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot write"), std::string::npos);
    // The first and the last match are at the same place only if the message appears exactly once,
    // although two saves failed.
    EXPECT_EQ(said.find("cannot write"), said.rfind("cannot write")) << "said more than once";
}

namespace fs = std::filesystem;

std::string file_text(const fs::path& p) {
    // Binary mode, so that line endings reach the comparison as they are on disk.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Directory order is unspecified, so the callers take the first entry only after asserting that
// there is just one.
std::vector<fs::path> damaged_copies(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind("savefile.ini.damaged-", 0) == 0)
            out.push_back(e.path());
    return out;
}

// The whole file the game writes for these coins and highscore, everything else default.
std::string saved_text(double coins, double highscore) {
    platform::headless::memory_storage m;
    save_store s(&m);
    profile g;
    // Loading from empty storage makes this a first start, so the fields not set below have their
    // defaults. The storage is in memory and leaves the test's own folder alone.
    s.load(g);
    g.allcoins = coins;
    g.highscore = highscore;
    s.save(g);
    return *m.read("savefile.ini");
}

// The expected coins and highscore have no default, so a row must also spell out both flags before
// them.
struct damaged_case {
    const char* what;
    std::string content;
    bool backup = true;  // a last good copy with 100 coins and a highscore of 200
    bool moved = true;
    double coins, highscore;  // what the game goes on with
};

TEST_F(save_fixture, a_save_that_cannot_be_used_is_moved_aside_whole_and_never_written_over) {
    const std::string good = saved_text(12345, 98765);
    // Profil (the highscore) comes before Coins in the file: a cut between keeps the first.
    const std::string cut = good.substr(0, good.find("allcoins=") + 4);
    std::string crlf, cr;
    for (char c : good) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    std::string binary(3000, '\0');
    // The bytes are computed from their index, so each run tests the same content.
    for (std::size_t i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>((i * 2654435761u) >> 13);
    // The cut leaves "allc" as the last line, so the highscore is still read from the damaged file
    // while the coins come from the copy: 100 and 98765, or 0 and 98765 without a copy. Other line
    // endings or a byte-order mark are no damage: nothing is moved and all values load. The
    // oversized file holds good values, but its size alone rules it out, so both come from the
    // copy.
    const damaged_case cases[] = {
        {"cut short", cut, true, true, 100, 98765},
        {"cut short, no copy", cut, false, true, 0, 98765},
        {"empty", "", true, true, 100, 200},
        {"CR only", cr, true, false, 12345, 98765},
        {"CRLF", crlf, true, false, 12345, 98765},
        {"byte-order mark", "\xEF\xBB\xBF" + good, true, false, 12345, 98765},
        {"oversized", good + std::string(borvash::max_save_bytes, ';') + "\n", true, true, 100,
         200},
        {"binary", binary, true, true, 100, 200},
        {"binary, no copy", binary, false, true, 0, 0},
    };
    for (const damaged_case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for each case, since the fixture's one would gather the moved copies and
        // backups of earlier cases and upset the count below.
        temp_folder dir;
        platform::sdl::file_storage disk(dir.path);
        if (c.backup) disk.write(borvash::save_backup_name, saved_text(100, 200));
        // Written past the store so that the exact bytes land on disk. The temporary stream closes
        // at the end of this statement, before the load reads the file.
        std::ofstream(dir.file("savefile.ini"), std::ios::binary) << c.content;

        save_store s(&disk);
        profile g;
        s.load(g);
        EXPECT_EQ(g.allcoins, c.coins);
        EXPECT_EQ(g.highscore, c.highscore);
        const std::string told = s.take_notice();
        // The player is told exactly when a file was moved; a file that only has other line
        // endings loads silently.
        EXPECT_EQ(told.empty(), !c.moved) << told;
        EXPECT_TRUE(s.take_notice().empty()) << "told once";

        const auto aside = damaged_copies(dir.path);
        ASSERT_EQ(aside.size(), c.moved ? 1u : 0u);
        if (c.moved) {
            EXPECT_EQ(file_text(aside[0]), c.content) << "kept whole";
        }

        // With the damaged file out of the way saving works again, and the values are then read
        // from the disk rather than from the store.
        ASSERT_EQ(s.save(g), borvash::save_status::ok);
        const auto back = engine::ini_file::parse(file_text(dir.file("savefile.ini")));
        EXPECT_EQ(back.read_real("Coins", "allcoins", -1), c.coins);
        EXPECT_EQ(back.read_real("Profil", "highscore", -1), c.highscore);
        if (c.moved) {
            EXPECT_EQ(file_text(aside[0]), c.content) << "not overwritten";
        }
    }
}

TEST_F(save_fixture, keys_and_sections_the_game_does_not_know_survive_a_save) {
    std::string text = saved_text(5, 6);
    // insert throws if find gives npos, so a renamed key or section fails the test instead of
    // leaving the text without its unknown parts.
    text.insert(text.find("[Coins]"), "[Pets]\nname=Brummi\n; fed daily\n");
    text.insert(text.find("mysteryboxen="), "coinsfromnewerversion=42\n");
    files.write("savefile.ini", text);
    profile g;
    store.load(g);
    g.allcoins = 7;
    store.save(g);
    const std::string after = *files.read("savefile.ini");
    std::string expect = text;
    // The 10 characters are the length of "allcoins=5". The rest of the expected text is
    // untouched, so a moved or lost comment, key or section also fails.
    expect.replace(expect.find("allcoins=5"), 10, "allcoins=7");
    EXPECT_EQ(after, expect);
}

TEST_F(save_fixture, a_clean_file_is_written_back_byte_for_byte) {
    // The file as the game always wrote it: every table key in table order, nothing else.
    profile out;
    int i = 0;
    for (const auto& f : save_table())
        f.field(out) = distinct_value(f, i++);
    engine::ini_file built;
    for (const auto& f : save_table())
        built.set_real(f.section, f.key, f.field(out));
    files.write("savefile.ini", built.text());
    profile g;
    store.load(g);
    store.save(g);
    profile expect = out;
    expect.whatinfo = 3;  // read as 3 whatever was stored
    // Built in table order with the same number format, so a reordered, added or dropped key in
    // the saved file shows as a difference.
    engine::ini_file again;
    for (const auto& f : save_table())
        again.set_real(f.section, f.key, f.field(expect));
    EXPECT_EQ(*files.read("savefile.ini"), again.text());
}

TEST_F(save_fixture, a_good_file_leaves_a_last_good_copy_and_a_deleted_save_takes_it_along) {
    files.write("savefile.ini", saved_text(300, 400));
    profile g;
    // The load alone makes the copy; nothing has been saved through this store yet.
    store.load(g);
    EXPECT_EQ(files.read(borvash::save_backup_name), saved_text(300, 400));
    EXPECT_TRUE(store.take_notice().empty());
    ASSERT_TRUE(store.remove_file());
    // A copy that outlived the deleted save could bring the 300 coins back at the next load.
    EXPECT_FALSE(files.read(borvash::save_backup_name).has_value());
    profile fresh;
    store.load(fresh);
    EXPECT_EQ(fresh.allcoins, 0);
}

TEST_F(save_fixture, a_complete_newer_temp_file_stands_in_for_a_damaged_save) {
    const std::string cut = saved_text(1, 2).substr(0, 300);
    files.write("savefile.ini", cut);
    // A save that died between writing its temp file and the rename.
    std::ofstream(folder.file("savefile.ini.tmp-999999999"), std::ios::binary)
        << saved_text(4444, 5555);
    // An incomplete one is not taken.
    std::ofstream(folder.file("savefile.ini.tmp-999999998"), std::ios::binary)
        << saved_text(9, 9).substr(0, 500);
    // Written after the damaged file, and an older complete one that must not win.
    const auto main_time = fs::last_write_time(folder.file("savefile.ini"));
    // The times are set by hand, as files written in quick succession may carry the same time and
    // their order would be left to chance.
    for (const char* pid : {"999999999", "999999998"})
        fs::last_write_time(folder.file(std::string("savefile.ini.tmp-") + pid),
                            main_time + std::chrono::seconds(5));
    std::ofstream(folder.file("savefile.ini.tmp-999999997"), std::ios::binary) << saved_text(3, 3);
    fs::last_write_time(folder.file("savefile.ini.tmp-999999997"),
                        main_time - std::chrono::seconds(60));
    profile g;
    store.load(g);
    // Of the three temp files only one is both complete and newer than the damaged save. The cut
    // one is newer but incomplete, and the one with 3 coins is complete but a minute older.
    EXPECT_EQ(g.allcoins, 4444);
    EXPECT_EQ(g.highscore, 5555);
    ASSERT_EQ(damaged_copies(folder.path).size(), 1u);
    EXPECT_EQ(file_text(damaged_copies(folder.path)[0]), cut);
}

// Storage whose files cannot be moved: a damaged save must then stay untouched.
struct stuck_storage final : platform::storage {
    // Holds the files in memory. Reads, writes and removals pass through to it, so only the moving
    // aside fails.
    platform::headless::memory_storage inner;
    std::string folder() const override { return inner.folder(); }
    std::optional<std::string> read(const std::string& n) const override { return inner.read(n); }
    platform::file_read read_checked(const std::string& n, std::size_t l) const override {
        return inner.read_checked(n, l);
    }
    bool write(const std::string& n, const std::string& c) override { return inner.write(n, c); }
    bool remove(const std::string& n) override { return inner.remove(n); }
    std::string path_of(const std::string& n) const override { return inner.path_of(n); }
    // An empty path tells the store that nothing was moved.
    std::string move_aside(const std::string&, const std::string&) override { return {}; }
    // No leftovers, so no temp file can stand in for the damaged save.
    std::vector<platform::leftover_file> leftovers(const std::string&, std::size_t) const override {
        return {};
    }
    platform::folder_claim claim() override { return platform::folder_claim::held; }
};

TEST(save_store_failure, a_damaged_save_that_cannot_be_moved_is_never_written_over) {
    stuck_storage st;
    // Stops inside a key with no line end, as a cut-off write would, while the coins before it are
    // complete.
    st.write("savefile.ini", "[Coins]\nallcoins=12345\n[Profil]\nhighs");
    save_store s(&st);
    profile g;
    testing::internal::CaptureStderr();
    s.load(g);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot be moved aside"), std::string::npos) << said;
    EXPECT_EQ(g.allcoins, 12345) << "what could be read is used";
    EXPECT_FALSE(s.take_notice().empty());
    // The file could not be moved and is the only copy of the progress, so the save is refused
    // rather than replacing it.
    EXPECT_EQ(s.save(g), borvash::save_status::failed);
    EXPECT_EQ(st.read("savefile.ini"), "[Coins]\nallcoins=12345\n[Profil]\nhighs");
}

TEST(save_store_failure, a_folder_that_cannot_be_written_is_told_once_on_screen) {
    temp_folder folder;
    { std::ofstream(folder.file("not-a-folder")) << "x"; }
    headless_game h;
    h.g->boot();  // frames run in a room
    platform::sdl::file_storage blocked(folder.file("not-a-folder") / "saves");
    // Swapped in after the boot, so the two saves below are the ones that meet the blocked folder.
    h.g->store = save_store(&blocked);
    testing::internal::CaptureStderr();
    h.g->save_variablen();
    h.g->save_variablen();
    // The text is dropped; capturing it only keeps the expected complaints out of the test output.
    testing::internal::GetCapturedStderr();
    int shown = 0;
    // Adds up the messages of all notices, so a second message in one notice and a second notice
    // would both be caught.
    h.g->each<borvash::notice>([&](borvash::notice& n) { shown += int(n.messages.size()); });
    EXPECT_EQ(shown, 1);
    auto* n = h.g->first<borvash::notice>();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->messages[0].rfind("Progress cannot be saved", 0), 0u);
    // One frame more than the notice is shown for, so it must be gone by then.
    h.frames(borvash::notice::shown_frames + 1);
    EXPECT_FALSE(h.g->exists<borvash::notice>()) << "gone after a few seconds";
}

// Adds nothing to run_fixture; it only gives these tests a suite name of their own.
struct setting_saves : run_fixture {};

TEST_F(setting_saves, turning_music_or_sound_off_on_the_pause_screen_is_saved_at_once) {
    // Both start switched on, so a single activate turns each one off and 0 is the value to look
    // for.
    g.g.saved.music = 1;
    g.g.saved.sounds = 1;
    tap_key(engine::key::space);
    auto* music = g.first<borvash::pause_button_music>();
    auto* sounds = g.first<borvash::pause_button_sounds>();
    ASSERT_TRUE(music && sounds);
    music->activate();
    // No frame runs between the press and this read, so the press itself must have saved. The
    // fallback of -1 keeps a missing key from passing as off.
    EXPECT_EQ(engine::ini_file::parse(h.save_text()).read_real("Option", "music", -1), 0);
    sounds->activate();
    EXPECT_EQ(engine::ini_file::parse(h.save_text()).read_real("Option", "sounds", -1), 0);
}

}  // namespace
