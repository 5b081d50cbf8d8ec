#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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
    for (const auto& e : std::filesystem::directory_iterator(dir.path() / "saves"))
        EXPECT_EQ(e.path().filename(), "game.sav") << "no temp file is left";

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

namespace fs = std::filesystem;

std::string content_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(file_storage, a_linked_save_updates_the_target_and_keeps_the_link) {
    scratch_folder dir;
    fs::create_directories(dir.path() / "saves");
    fs::create_directories(dir.path() / "elsewhere");
    std::ofstream(dir.path() / "elsewhere" / "real.ini") << "old";
    fs::create_symlink("../elsewhere/real.ini", dir.path() / "saves" / "game.ini");
    file_storage s(dir.path() / "saves");
    ASSERT_TRUE(s.write("game.ini", "new"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "saves" / "game.ini"));
    EXPECT_EQ(content_of(dir.path() / "elsewhere" / "real.ini"), "new");
    EXPECT_EQ(s.read("game.ini"), "new");

    // A damaged linked file is kept aside in the folder, a copy; the link keeps leading to the
    // player's file, which the next write replaces.
    const std::string moved = s.move_aside("game.ini", ".damaged");
    EXPECT_EQ(moved, (dir.path() / "saves" / "game.ini.damaged").string());
    EXPECT_EQ(content_of(moved), "new");
    EXPECT_EQ(content_of(dir.path() / "elsewhere" / "real.ini"), "new");
    ASSERT_TRUE(s.write("game.ini", "fresh"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "saves" / "game.ini"));
    EXPECT_EQ(content_of(dir.path() / "elsewhere" / "real.ini"), "fresh");
}

TEST(file_storage, a_write_keeps_the_mode_the_player_gave_the_file) {
    scratch_folder dir;
    file_storage s(dir.path());
    ASSERT_TRUE(s.write("game.ini", "1"));
    for (mode_t mode : {0600, 0640, 0444}) {
        ::chmod(dir.file("game.ini").c_str(), mode);
        ASSERT_TRUE(s.write("game.ini", "2"));
        struct stat st {};
        ASSERT_EQ(::stat(dir.file("game.ini").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
}

TEST(file_storage, reads_tell_a_missing_file_from_one_that_cannot_be_used) {
    scratch_folder dir;
    file_storage s(dir.path());
    fs::create_directory(dir.path() / "a_folder");
    std::ofstream(dir.file("big")) << std::string(5000, 'x');
    std::ofstream(dir.file("small")) << "abc";
    fs::create_symlink("nowhere", dir.path() / "dangling");
    struct row {
        const char* name;
        std::size_t limit;
        platform::read_status status;
    };
    for (const row r : {row{"none", 100, platform::read_status::missing},
                        {"dangling", 100, platform::read_status::not_a_file},
                        {"a_folder", 100, platform::read_status::not_a_file},
                        {"../x", 100, platform::read_status::unreadable},
                        {"big", 4999, platform::read_status::too_large},
                        {"big", 5000, platform::read_status::ok},
                        {"small", 100, platform::read_status::ok}}) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(s.read_checked(r.name, r.limit).status, r.status);
    }
    EXPECT_EQ(s.read_checked("small", 3).content, "abc");
    EXPECT_EQ(s.read_checked("/dev/zero", 100).status, platform::read_status::unreadable)
        << "not a name of the folder";
}

TEST(file_storage, moving_aside_never_overwrites) {
    scratch_folder dir;
    file_storage s(dir.path());
    ASSERT_TRUE(s.write("game.ini", "first"));
    EXPECT_EQ(s.move_aside("game.ini", ".old"), dir.file("game.ini.old"));
    ASSERT_TRUE(s.write("game.ini", "second"));
    EXPECT_EQ(s.move_aside("game.ini", ".old"), dir.file("game.ini.old-2"));
    EXPECT_EQ(content_of(dir.file("game.ini.old")), "first");
    EXPECT_EQ(content_of(dir.file("game.ini.old-2")), "second");
    EXPECT_EQ(s.move_aside("game.ini", ".old"), "") << "nothing left to move";
}

TEST(file_storage, temp_files_are_per_process_and_stale_ones_go_with_the_claim) {
    scratch_folder dir;
    file_storage s(dir.path());
    ASSERT_TRUE(s.write("game.ini", "saved"));
    // What a copy that died mid-save leaves; and one of ours, which is never stale.
    const std::string stale = dir.file("game.ini.tmp-999999999"),
                      foreign = dir.file("game.ini.tmp-x");
    std::ofstream(stale) << "newer";
    std::ofstream(foreign) << "not ours";
    const auto left = s.leftovers("game.ini", 1000);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].content, "newer");
    EXPECT_TRUE(left[0].newer);
    EXPECT_TRUE(s.leftovers("game.ini", 2).empty()) << "over the limit";

    ASSERT_TRUE(s.write("game.ini", "again"));
    EXPECT_TRUE(fs::exists(stale)) << "without the claim another copy may be writing it";
    ASSERT_EQ(s.claim(), platform::folder_claim::held);
    ASSERT_TRUE(s.write("game.ini", "claimed"));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(foreign)) << "only temp files of a process id";
    EXPECT_FALSE(fs::exists(dir.file("game.ini.tmp-" + std::to_string(::getpid()))));
}

TEST(file_storage, one_folder_is_claimed_by_one_storage_at_a_time) {
    scratch_folder dir;
    auto first = std::make_unique<file_storage>(dir.path());
    file_storage second(dir.path());
    EXPECT_EQ(first->claim(), platform::folder_claim::held);
    EXPECT_EQ(first->claim(), platform::folder_claim::held) << "asking again keeps it";
    EXPECT_EQ(second.claim(), platform::folder_claim::in_use);
    first.reset();  // the process ends
    EXPECT_EQ(second.claim(), platform::folder_claim::held);

    std::ofstream(dir.file("not-a-folder")) << "x";
    file_storage nowhere(dir.path() / "not-a-folder");
    EXPECT_EQ(nowhere.claim(), platform::folder_claim::no_folder);
}

TEST(memory_storage, refuses_the_same_names_as_the_disk) {
    platform::headless::memory_storage m;
    EXPECT_FALSE(m.write("../x", "1"));
    EXPECT_TRUE(m.write("x", "1"));
    EXPECT_EQ(m.read("x"), "1");
    EXPECT_TRUE(m.remove("x"));
    EXPECT_FALSE(m.read("x").has_value());
    EXPECT_EQ(m.read_checked("x", 10).status, platform::read_status::missing);
    ASSERT_TRUE(m.write("x", "12345"));
    EXPECT_EQ(m.read_checked("x", 4).status, platform::read_status::too_large);
    EXPECT_EQ(m.move_aside("x", ".old"), "memory:x.old");
    EXPECT_EQ(m.read("x.old"), "12345");
    EXPECT_FALSE(m.read("x").has_value());
}

}  // namespace
