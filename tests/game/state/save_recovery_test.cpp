// What the load makes of a save file that is not whole: cut at a line end or inside one,
// values that cannot be read, temp files left by a crash, hand edits. Every case goes through
// the real load and save on disk; the fixture is a save with every field set apart from its
// default, so a field that falls back to its default shows.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "engine/ini.h"
#include "game/state/save_file.h"
#include "game/game_fixture.h"
#include "platform/headless/memory_storage.h"

namespace {

namespace fs = std::filesystem;
using borvash::profile;
using borvash::save_table;

// Every field apart from its default (whatinfo reads as 3 whatever is stored).
const std::string& full_save() {
    static const std::string text = test_data("savefile_every_field.ini");
    return text;
}

// The same save with one key's value replaced (the line must be there).
std::string with_value(std::string text, const std::string& key, const std::string& value) {
    const auto at = text.find("\n" + key + "=");
    EXPECT_NE(at, std::string::npos) << key;
    const auto from = at + key.size() + 2;
    text.replace(from, text.find('\n', from) - from, value);
    return text;
}

std::string first_lines(const std::string& text, int n) {
    std::size_t at = 0;
    for (int i = 0; i < n; ++i)
        at = text.find('\n', at) + 1;
    return text.substr(0, at);
}

int line_count(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::string replace_all(std::string s, const std::string& from, const std::string& to) {
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

profile values_of(const std::string& text) {
    platform::headless::memory_storage m;
    m.write(borvash::save_file_name, text);
    borvash::save_store s(&m);
    profile g;
    s.load(g);
    return g;
}

// One start of the game on a folder: the load, what it told, what it left on disk.
struct folder {
    temp_folder dir;
    platform::sdl::file_storage files{dir.path};
    borvash::save_store store{&files};
    profile g;
    std::string told;

    void put(const std::string& name, const std::string& text) {
        std::ofstream(dir.file(name), std::ios::binary) << text;
    }
    std::string text(const std::string& name) const {
        std::ifstream in(dir.file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void load() {
        store.load(g);
        told = store.take_notice();
    }
    std::vector<std::string> kept_aside() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir.path))
            if (e.path().filename().string().find(".damaged-") != std::string::npos)
                out.push_back(e.is_regular_file() ? text(e.path().filename().string())
                                                  : "(not a file)");
        return out;
    }
};

void expect_fields(const profile& got, const profile& want) {
    profile& a = const_cast<profile&>(got);
    profile& b = const_cast<profile&>(want);
    for (const auto& f : save_table())
        EXPECT_EQ(f.field(a), f.field(b)) << f.section << "/" << f.key;
}

TEST(save_recovery, a_save_cut_after_any_line_is_filled_from_the_last_good_copy) {
    const std::string& whole = full_save();
    const profile want = values_of(whole);
    ASSERT_EQ(want.allcoins, 1074.25);
    // Line 0 is an empty file, which was always called damaged.
    for (int n = 1; n < line_count(whole); ++n) {
        SCOPED_TRACE("the first " + std::to_string(n) + " lines");
        folder f;
        const std::string cut = first_lines(whole, n);
        f.put(borvash::save_file_name, cut);
        f.put(borvash::save_backup_name, whole);
        f.load();
        expect_fields(f.g, want);
        EXPECT_NE(f.told, "") << "the player is told";
        EXPECT_EQ(f.kept_aside(), std::vector<std::string>{cut}) << "kept aside whole";
        EXPECT_EQ(f.text(borvash::save_backup_name), whole) << "the good copy stays";
        ASSERT_EQ(f.store.save(f.g), borvash::save_status::ok);
        EXPECT_EQ(f.text(borvash::save_file_name), whole) << "the save is whole again";
    }
}

TEST(save_recovery, a_cut_save_without_a_good_copy_keeps_what_it_holds_and_goes_aside) {
    const std::string cut = first_lines(full_save(), 70);  // up to the middle of [Profil]
    folder f;
    f.put(borvash::save_file_name, cut);
    f.load();
    EXPECT_EQ(f.g.highscore, 1057.25);
    EXPECT_EQ(f.g.allcoins, 0) << "nothing anywhere holds it";
    EXPECT_NE(f.told, "");
    EXPECT_EQ(f.kept_aside(), std::vector<std::string>{cut});
    EXPECT_FALSE(fs::exists(f.dir.file(borvash::save_backup_name)))
        << "an incomplete file never becomes the good copy";
}

// The damaged file is newer than the last good copy: what it still holds wins, what it
// cannot give (the coins here) comes from the copy.
TEST(save_recovery, a_value_that_cannot_be_read_never_beats_the_good_copy) {
    const std::string bak = with_value(full_save(), "highscore", "500");
    const std::string newer = full_save();  // highscore 1057.25, allcoins 1074.25
    const std::string coins_line = "allcoins=1074.25\n";
    const std::size_t coins_at = newer.find(coins_line);
    struct row {
        const char* what;
        std::string main;
    };
    const row rows[] = {
        {"a cut file with a value that is not a number",
         first_lines(with_value(newer, "allcoins", "%6"), 90)},
        {"a file cut right after the equals sign", newer.substr(0, coins_at + 9)},
        {"a file cut inside the value", newer.substr(0, coins_at + 11)},
        {"a whole file with a value that is not a number", with_value(newer, "allcoins", "%6")},
        {"a whole file with an empty value", with_value(newer, "allcoins", "")},
        {"a whole file with a number followed by junk", with_value(newer, "allcoins", "10#4.25")},
        {"a whole file with a value that is not finite", with_value(newer, "allcoins", "nan")},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        folder f;
        f.put(borvash::save_backup_name, with_value(bak, "allcoins", "777"));
        f.put(borvash::save_file_name, r.main);
        f.load();
        EXPECT_EQ(f.g.allcoins, 777) << "from the good copy";
        EXPECT_EQ(f.g.highscore, 1057.25) << "from the newer file";
        EXPECT_NE(f.told, "");
        EXPECT_EQ(f.kept_aside(), std::vector<std::string>{r.main});
    }
}

// The game ends every file with a line end: a whole file without one was edited by hand, or
// cut inside its last value, which the last good copy tells apart.
TEST(save_recovery, a_whole_file_cut_inside_its_last_value_takes_it_from_the_copy) {
    const std::string& whole = full_save();  // ends "fullscreen=1130.25\n"
    struct row {
        const char* what;
        std::string main;
        double fullscreen;
        bool aside;
    };
    const row rows[] = {
        {"cut inside the last value", whole.substr(0, whole.size() - 3), 1130.25, true},
        {"the last value edited by hand",
         with_value(whole, "fullscreen", "2").substr(0, whole.size() - 7), 2, false},
        // Shortened to its own beginning it cannot be told from a cut: kept aside and told.
        {"the last value shortened by hand",
         with_value(whole, "fullscreen", "11").substr(0, whole.size() - 6), 1130.25, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        folder f;
        f.put(borvash::save_backup_name, whole);
        f.put(borvash::save_file_name, r.main);
        f.load();
        EXPECT_EQ(f.g.fullscreen, r.fullscreen);
        EXPECT_EQ(f.g.allcoins, 1074.25);
        EXPECT_EQ(f.told.empty(), !r.aside);
        EXPECT_EQ(f.kept_aside().size(), r.aside ? 1u : 0u);
    }
}

TEST(save_recovery, only_a_complete_temp_file_stands_in_for_a_damaged_save) {
    const std::string& whole = full_save();
    const std::string bak = with_value(with_value(whole, "allcoins", "100"), "highscore", "200");
    const std::string temp = with_value(with_value(whole, "allcoins", "4444"), "highscore", "5555");
    const std::string damaged = whole.substr(0, 300);
    struct row {
        std::string temp;
        double coins, highscore;
    };
    std::vector<row> rows;
    for (int n = 1; n < line_count(temp); n += 7)
        rows.push_back({first_lines(temp, n), 100, 200});
    rows.push_back({temp.substr(0, temp.size() - 1), 4444, 5555});  // only the last line end
    rows.push_back({temp, 4444, 5555});
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(line_count(r.temp)) + " lines of the temp file");
        folder f;
        f.put(borvash::save_backup_name, bak);
        f.put(borvash::save_file_name, damaged);
        const std::string left = std::string(borvash::save_file_name) + ".tmp-999999999";
        f.put(left, r.temp);
        // Written after the damaged file: the save that was being made when it stopped.
        fs::last_write_time(
            f.dir.file(left),
            fs::last_write_time(f.dir.file(borvash::save_file_name)) + std::chrono::seconds(5));
        f.load();
        EXPECT_EQ(f.g.allcoins, r.coins);
        EXPECT_EQ(f.g.highscore, r.highscore);
        EXPECT_EQ(f.kept_aside(), std::vector<std::string>{damaged});
    }
}

TEST(save_recovery, a_whole_file_read_in_any_text_form_is_used_as_it_is) {
    std::string hand = full_save();
    hand.insert(hand.find("[Coins]"), "[Mine]\nnote=1\n");
    hand.insert(hand.find("mysteryboxen="), "fromnewer=42\n");
    struct row {
        const char* what;
        std::string text;
    };
    auto no_last_newline = [](std::string s) { return s.substr(0, s.size() - 1); };
    const row rows[] = {
        {"LF without the last line end", no_last_newline(hand)},
        {"CRLF without the last line end", no_last_newline(replace_all(hand, "\n", "\r\n"))},
        {"CR only without the last line end", no_last_newline(replace_all(hand, "\n", "\r"))},
        {"a hand-added section last, without a line end", full_save() + "[Mine]\nnote=1"},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + hand},
        {"a byte-order mark and CR only", "\xEF\xBB\xBF" + replace_all(hand, "\n", "\r")},
    };
    const profile want = values_of(full_save());
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        folder f;
        f.put(borvash::save_file_name, r.text);
        f.load();
        expect_fields(f.g, want);
        EXPECT_EQ(f.told, "");
        EXPECT_TRUE(f.kept_aside().empty());
        ASSERT_EQ(f.store.save(f.g), borvash::save_status::ok);
        const auto back = engine::ini_file::parse(f.text(borvash::save_file_name));
        EXPECT_EQ(back.get("Mine", "note"), "1") << "keys written by hand stay";
        EXPECT_EQ(back.read_real("Dailybonus", "dailybonus", 0), 1000.25) << "the first section";
        for (const auto& k : save_table())
            EXPECT_TRUE(back.get(k.section, k.key).has_value()) << k.key;
        EXPECT_EQ(f.text(borvash::save_backup_name), r.text) << "a whole file is the good copy";
    }
}

}  // namespace

// What stands where savefile.ini should be is not a file the game may touch: it goes on with
// the defaults, says why, and saves nothing over it (nor anything where a link leads).
TEST(save_recovery, a_save_name_taken_by_something_that_is_not_a_file_is_left_alone) {
    struct row {
        const char* what;
        std::function<bool(const fs::path& at, const fs::path& elsewhere)> make;
    };
    const row rows[] = {
        {"a folder", [](const fs::path& p, const fs::path&) { return fs::create_directory(p); }},
        {"a pipe",
         [](const fs::path& p, const fs::path&) { return ::mkfifo(p.c_str(), 0600) == 0; }},
        {"a link to a folder",
         [](const fs::path& p, const fs::path& e) {
             fs::create_directory(e / "dir");
             fs::create_symlink(e / "dir", p);
             return true;
         }},
        {"a link to a device",
         [](const fs::path& p, const fs::path& e) {
             // A null device of our own: the system's stay out of tests.
             if (::mknod((e / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) return false;
             fs::create_symlink(e / "null", p);
             return true;
         }},
        {"a link to nothing",
         [](const fs::path& p, const fs::path& e) {
             fs::create_symlink(e / "missing", p);
             return true;
         }},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        folder f;
        const fs::path elsewhere = f.dir.file("elsewhere");
        fs::create_directory(elsewhere);
        f.put(borvash::save_backup_name, full_save());
        if (!r.make(f.dir.file(borvash::save_file_name), elsewhere)) {
            std::printf("(%s: not made, needs root)\n", r.what);
            continue;
        }
        const auto type = fs::symlink_status(f.dir.file(borvash::save_file_name)).type();
        std::vector<std::string> around;
        for (const auto& e : fs::directory_iterator(elsewhere))
            around.push_back(e.path().filename().string());
        testing::internal::CaptureStderr();
        f.load();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("not a regular file"), std::string::npos) << said;
        EXPECT_NE(f.told, "");
        EXPECT_EQ(f.g.allcoins, 0) << "the defaults";
        EXPECT_EQ(f.store.save(f.g), borvash::save_status::failed);
        EXPECT_TRUE(f.kept_aside().empty());
        EXPECT_EQ(fs::symlink_status(f.dir.file(borvash::save_file_name)).type(), type);
        EXPECT_EQ(f.text(borvash::save_backup_name), full_save());
        std::vector<std::string> after;
        for (const auto& e : fs::directory_iterator(elsewhere))
            after.push_back(e.path().filename().string());
        EXPECT_EQ(after, around) << "nothing made or moved where a link leads";
    }
}
