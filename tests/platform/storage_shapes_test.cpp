// What may stand in a save folder where a file should be (a folder, a pipe, a device, links to
// them or to nothing), and lock files that cannot be opened: the storage only ever renames,
// replaces or writes regular files, and two copies of the game never both hold one folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "platform/sdl/file_storage.h"
#include "platform/test_support.h"

namespace {

namespace fs = std::filesystem;
using platform::folder_claim;
using platform::sdl::file_storage;
using test_support::scratch_folder;

std::string content_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

enum class shape { folder, pipe, device, link_to_folder, link_to_pipe, link_to_device, dangling };

struct shape_row {
    const char* what;
    shape made;
};

const shape_row shapes[] = {
    {"a folder", shape::folder},
    {"a pipe", shape::pipe},
    {"a device", shape::device},
    {"a link to a folder", shape::link_to_folder},
    {"a link to a pipe", shape::link_to_pipe},
    {"a link to a device", shape::link_to_device},
    {"a link to nothing", shape::dangling},
};

// Makes `at` (and what it links to, under `elsewhere`). A device is a copy of the null device
// made here, never one of the system's; only root can make it: false then.
bool make(shape s, const fs::path& at, const fs::path& elsewhere) {
    fs::create_directories(elsewhere);
    auto node = [](shape kind, const fs::path& p) {
        switch (kind) {
            case shape::folder:
                return fs::create_directory(p);
            case shape::pipe:
                return ::mkfifo(p.c_str(), 0600) == 0;
            default:
                return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        }
    };
    switch (s) {
        case shape::folder:
        case shape::pipe:
        case shape::device:
            return node(s, at);
        case shape::dangling:
            fs::create_symlink(elsewhere / "missing", at);
            return true;
        default: {
            const shape target = s == shape::link_to_folder ? shape::folder
                                 : s == shape::link_to_pipe ? shape::pipe
                                                            : shape::device;
            if (!node(target, elsewhere / "target")) return false;
            fs::create_symlink(elsewhere / "target", at);
            return true;
        }
    }
}

// What a path is, without following it, and what it leads to.
std::string kind_of(const fs::path& p) {
    std::error_code ec;
    const auto own = fs::symlink_status(p, ec).type();
    const auto led = fs::status(p, ec).type();
    return std::to_string(int(own)) + "/" + std::to_string(int(led));
}

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(file_storage_shapes, a_name_that_is_not_a_regular_file_is_never_written_or_moved) {
    for (const shape_row& r : shapes) {
        SCOPED_TRACE(r.what);
        scratch_folder dir;
        const fs::path saves = dir.path() / "saves", elsewhere = dir.path() / "elsewhere";
        fs::create_directories(saves);
        if (!make(r.made, saves / "game.ini", elsewhere)) {
            std::printf("(%s: not made, needs root)\n", r.what);
            continue;
        }
        const std::string before = kind_of(saves / "game.ini");
        const auto around = names_in(elsewhere);
        file_storage s(saves);
        EXPECT_EQ(s.read_checked("game.ini", 100).status, platform::read_status::not_a_file);
        EXPECT_FALSE(s.write("game.ini", "[Coins]\nallcoins=1\n"));
        EXPECT_EQ(s.move_aside("game.ini", ".old"), "");
        EXPECT_EQ(kind_of(saves / "game.ini"), before) << "left as it was";
        EXPECT_EQ(names_in(saves), std::vector<std::string>{"game.ini"}) << "nothing beside it";
        EXPECT_EQ(names_in(elsewhere), around) << "nothing made or moved where it leads";
    }
}

TEST(file_storage_shapes, a_temp_name_taken_by_something_else_is_not_written_through) {
    scratch_folder dir;
    const fs::path saves = dir.path() / "saves", elsewhere = dir.path() / "elsewhere";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "keep.txt") << "keep";
    const std::string temp = "game.ini.tmp-" + std::to_string(::getpid());
    struct row {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const row rows[] = {
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link to a file elsewhere",
         [&](const fs::path& p) { fs::create_symlink(elsewhere / "keep.txt", p); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        fs::remove_all(saves);
        fs::create_directories(saves);
        std::ofstream(saves / "game.ini") << "old";
        r.make(saves / temp);
        const std::string before = kind_of(saves / temp);
        file_storage s(saves);
        EXPECT_FALSE(s.write("game.ini", "new"));
        EXPECT_EQ(content_of(saves / "game.ini"), "old");
        EXPECT_EQ(kind_of(saves / temp), before);
        EXPECT_EQ(content_of(elsewhere / "keep.txt"), "keep");
    }
}

// Another copy of the game in a process of its own, as another user when asked: it claims the
// folder, says what it got and holds it until it is dropped.
class other_copy {
  public:
    other_copy(const fs::path& folder, std::optional<uid_t> as) {
        int said[2], hold[2];
        if (::pipe(said) != 0 || ::pipe(hold) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(said[0]);
            ::close(hold[1]);
            if (as && (::setgroups(0, nullptr) != 0 || ::setgid(*as) != 0 || ::setuid(*as) != 0))
                ::_exit(1);
            file_storage s(folder);
            const char c = static_cast<char>('0' + static_cast<int>(s.claim()));
            if (::write(said[1], &c, 1) != 1) ::_exit(1);
            char x;
            while (::read(hold[0], &x, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(said[1]);
        ::close(hold[0]);
        hold_ = hold[1];
        char c = 0;
        if (::read(said[0], &c, 1) == 1) got_ = static_cast<folder_claim>(c - '0');
        ::close(said[0]);
    }
    ~other_copy() {
        if (hold_ >= 0) ::close(hold_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    std::optional<folder_claim> got() const { return got_; }

  private:
    pid_t pid_ = -1;
    int hold_ = -1;
    std::optional<folder_claim> got_;
};

TEST(file_storage_shapes, a_lock_file_that_cannot_be_used_still_keeps_a_second_copy_out) {
    const bool root = ::geteuid() == 0;
    constexpr uid_t nobody = 65534;
    struct row {
        const char* what;
        std::function<void(const fs::path& lock, const fs::path& elsewhere)> make;
        bool as_another_user;  // both copies run as a user who is not the lock file's owner
    };
    const row rows[] = {
        {"a lock file", [](const fs::path& p, const fs::path&) { std::ofstream(p) << ""; }, false},
        {"a folder in its place",
         [](const fs::path& p, const fs::path&) { fs::create_directory(p); }, false},
        {"a pipe in its place",
         [](const fs::path& p, const fs::path&) { ::mkfifo(p.c_str(), 0600); }, false},
        {"a link to nothing",
         [](const fs::path& p, const fs::path& e) { fs::create_symlink(e / "missing", p); }, false},
        {"a lock file left by a run as root",
         [](const fs::path& p, const fs::path&) { std::ofstream(p) << ""; }, true},
        {"a lock file nobody may read",
         [](const fs::path& p, const fs::path&) {
             std::ofstream(p) << "";
             fs::permissions(p, fs::perms::none);
         },
         true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.as_another_user && !root) {
            std::printf("(%s: needs root to run the copies as another user)\n", r.what);
            continue;
        }
        scratch_folder dir;
        const fs::path saves = dir.path() / "saves", elsewhere = dir.path() / "elsewhere";
        fs::create_directories(saves);
        fs::create_directories(elsewhere);
        r.make(saves / file_storage::lock_name, elsewhere);
        std::optional<uid_t> as;
        if (r.as_another_user) {
            as = nobody;
            ASSERT_EQ(::chown(saves.c_str(), nobody, nobody), 0);  // the player's own folder
        }
        other_copy first(saves, as);
        other_copy second(saves, as);
        EXPECT_EQ(first.got(), folder_claim::held);
        EXPECT_EQ(second.got(), folder_claim::in_use);
        EXPECT_TRUE(names_in(elsewhere).empty()) << "a link is not followed";
    }
}

}  // namespace
