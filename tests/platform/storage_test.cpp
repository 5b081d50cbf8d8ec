#include <gtest/gtest.h>

#include <fstream>

#include "platform/headless/memory_storage.h"
#include "platform/sdl/file_storage.h"
#include "platform/test_support.h"

namespace {

using platform::sdl::file_storage;
using test_support::scratch_folder;

TEST(file_storage, writes_reads_and_replaces_whole_files) {
    scratch_folder dir;
    file_storage s(dir.path() / "saves");  // made when missing
    EXPECT_FALSE(s.read("game.sav").has_value());
    ASSERT_TRUE(s.write("game.sav", std::string("level=3\n\0binary", 15)));
    EXPECT_EQ(s.read("game.sav"), std::string("level=3\n\0binary", 15));
    ASSERT_TRUE(s.write("game.sav", "level=4"));
    EXPECT_EQ(s.read("game.sav"), "level=4");
    EXPECT_EQ(s.path_of("game.sav"), (dir.path() / "saves" / "game.sav").string());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "saves" / "game.sav.tmp"));

    EXPECT_TRUE(s.remove("game.sav"));
    EXPECT_FALSE(s.read("game.sav").has_value());
    EXPECT_TRUE(s.remove("game.sav")) << "nothing left to remove is no failure";
}

TEST(file_storage, a_crash_before_the_rename_leaves_the_old_file) {
    scratch_folder dir;
    {
        file_storage s(dir.path());
        ASSERT_TRUE(s.write("game.sav", "old and good"));
        s.fail_before_rename(true);
        EXPECT_FALSE(s.write("game.sav", "new"));
        EXPECT_EQ(s.read("game.sav"), "old and good");
    }
    // What the next start of the game finds on disk.
    file_storage after(dir.path());
    EXPECT_EQ(after.read("game.sav"), "old and good");
    EXPECT_TRUE(after.write("game.sav", "new")) << "a stale NAME.tmp must not block writing";
    EXPECT_EQ(after.read("game.sav"), "new");
}

TEST(file_storage, refuses_names_that_leave_the_folder) {
    scratch_folder dir;
    file_storage s(dir.path() / "inner");
    std::ofstream(dir.file("outside.txt")) << "secret";
    const std::string refused[] = {
        "../outside.txt", "..",     "a/b", "a\\b", ".hidden", "",
        "/etc/passwd",    "x/../y", "C:x", "a\nb",
    };
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(s.write(name, "x"));
        EXPECT_FALSE(s.read(name).has_value());
        EXPECT_FALSE(s.remove(name));
        EXPECT_EQ(s.path_of(name), "");
    }
    std::ifstream in(dir.file("outside.txt"));
    std::string content;
    in >> content;
    EXPECT_EQ(content, "secret");
    EXPECT_TRUE(s.write("fine-name_1.json", "{}"));
}

TEST(file_storage, a_folder_that_cannot_be_used_fails_without_crashing) {
    scratch_folder dir;
    std::ofstream(dir.file("not-a-folder")) << "x";
    file_storage s(dir.path() / "not-a-folder");
    EXPECT_FALSE(s.write("game.sav", "data"));
    EXPECT_FALSE(s.read("game.sav").has_value());
    EXPECT_FALSE(s.remove("game.sav"));

    // A name that is a folder cannot be read as a file.
    file_storage ok(dir.path());
    std::filesystem::create_directory(dir.path() / "sub");
    EXPECT_FALSE(ok.read("sub").has_value());
    EXPECT_FALSE(ok.write("sub", "x"));
}

TEST(memory_storage, refuses_the_same_names_as_the_disk) {
    platform::headless::memory_storage m;
    EXPECT_FALSE(m.write("../x", "1"));
    EXPECT_TRUE(m.write("x", "1"));
    EXPECT_EQ(m.read("x"), "1");
    EXPECT_TRUE(m.remove("x"));
    EXPECT_FALSE(m.read("x").has_value());
}

}  // namespace
