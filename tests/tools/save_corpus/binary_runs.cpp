// The game binary itself: two copies on one folder, and the ways to stop it.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "game/state/save_file.h"
#include "platform/sdl/file_storage.h"
#include "save_corpus/corpus.h"

namespace corpus {

namespace {

// The child reports its own trouble through its exit code: 126 if it cannot become the other user,
// 127 if the binary cannot be started. Neither is the 0 or 4 looked for below, so such a run
// counts as a failure.
pid_t spawn(const std::string& binary, const std::vector<std::string>& args,
            std::optional<uid_t> as) {
    const pid_t pid = ::fork();
    // Groups go before the user: once setuid has given up root, the process may no longer change
    // its groups. The same number serves as user and group.
    if (pid == 0) {
        if (as && (::setgroups(0, nullptr) != 0 || ::setgid(*as) != 0 || ::setuid(*as) != 0))
            ::_exit(126);
        // execv wants writable char pointers, so the arguments are copied. The copy must not
        // change once the pointers are taken, or they would dangle.
        std::vector<std::string> own = args;
        std::vector<char*> argv{const_cast<char*>(binary.c_str())};
        for (auto& a : own)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

// Waits up to `seconds` for the process: its exit code, or -1 (still running), or 128+signal.
int wait_for(pid_t pid, double seconds) {
    // One poll every 10 ms, so 0.01 seconds gives one poll and 10 seconds a thousand.
    for (int i = 0; i < seconds * 100; ++i) {
        int status = 0;
        // WNOHANG makes waitpid return 0 while the process runs. Once it returns the pid, the
        // process is reaped and must not be waited for or signalled again.
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        ::usleep(10000);
    }
    return -1;
}

// Ten seconds for SIGTERM to work, then SIGKILL and five more. A killed process gives 137 (128 +
// 9), so it cannot pass for a normal exit.
int stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    int code = wait_for(pid, 10);
    if (code < 0) {
        ::kill(pid, SIGKILL);
        code = wait_for(pid, 5);
    }
    return code;
}

}  // namespace

// Each row puts something at the lock's name, starts a long-running copy, then a short one on the
// same folder, and judges the two exit codes. A row adds to either cases or skipped.
binary_tally two_copies(const std::string& binary, const fs::path& work) {
    binary_tally t;
    const bool root = ::geteuid() == 0;
    constexpr uid_t nobody = 65534;
    struct row {
        std::string what;
        std::function<void(const fs::path& lock, const fs::path& elsewhere)> make;
        bool as_user;        // the copies run as a user who is not the lock file's owner
        bool folder_closed;  // the folder cannot be read by that user either: no lock at all
    };
    const std::vector<row> rows = {
        {"a lock file", [](const fs::path& p, const fs::path&) { put(p, ""); }, false, false},
        {"a folder as the lock",
         [](const fs::path& p, const fs::path&) { fs::create_directory(p); }, false, false},
        {"a pipe as the lock",
         [](const fs::path& p, const fs::path&) { ::mkfifo(p.c_str(), 0600); }, false, false},
        {"a link to nothing as the lock",
         [](const fs::path& p, const fs::path& e) { fs::create_symlink(e / "missing", p); }, false,
         false},
        {"a link to a file elsewhere as the lock",
         [](const fs::path& p, const fs::path& e) {
             put(e / "other", "keep");
             fs::create_symlink(e / "other", p);
         },
         false, false},
        {"a lock file left by a run as root",
         [](const fs::path& p, const fs::path&) { put(p, ""); }, true, false},
        {"a lock file nobody may read",
         [](const fs::path& p, const fs::path&) {
             put(p, "");
             fs::permissions(p, fs::perms::none);
         },
         true, false},
        {"a lock file nobody may read, in a folder they may not read",
         [](const fs::path& p, const fs::path&) {
             put(p, "");
             fs::permissions(p, fs::perms::none);
         },
         true, true},
    };
    for (const row& r : rows) {
        if (r.as_user && !root) {
            ++t.skipped;
            t.lines.push_back(r.what + ": skipped (needs root to run as another user)");
            continue;
        }
        std::error_code ec;
        // Every row starts from an empty tree, so work must hold nothing worth keeping.
        fs::remove_all(work, ec);
        const fs::path saves = work / "saves", elsewhere = work / "elsewhere";
        fs::create_directories(saves);
        fs::create_directories(elsewhere);
        fs::permissions(work,
                        fs::perms::owner_all | fs::perms::others_exec | fs::perms::others_read);
        // Made before the chown below, which changes only the folder, so the lock file stays with
        // the user running the tool.
        r.make(saves / platform::sdl::file_storage::lock_name, elsewhere);
        std::optional<uid_t> as;
        if (r.as_user) {
            as = nobody;
            // With others_exec alone the other user can pass through saves but neither list it nor
            // create files in it. Otherwise the folder is handed over, so the first copy can save
            // beside a lock file it does not own.
            if (r.folder_closed) {
                fs::permissions(saves, fs::perms::owner_all | fs::perms::others_exec);
            } else if (::chown(saves.c_str(), nobody, nobody) != 0) {
                ++t.skipped;
                continue;
            }
        }
        ++t.cases;
        const std::vector<std::string> args = {"--headless", "--frames", "1000000000", "--save-dir",
                                               saves.string()};
        const pid_t first = spawn(binary, args, as);
        // The first copy holds the folder once it has saved (or has given up at once).
        int first_code = -1;
        // Up to 300 polls of 10 ms, about 3 seconds. Starting the second copy at once would leave
        // open which of the two got the folder.
        for (int i = 0;
             i < 300 && first_code < 0 && !fs::exists(saves / borvash::save_file_name, ec); ++i)
            first_code = wait_for(first, 0.01);
        // With 60 frames the second copy ends by itself even if it is let in.
        const pid_t second =
            spawn(binary, {"--headless", "--frames", "60", "--save-dir", saves.string()}, as);
        const int second_code = wait_for(second, 20);
        // Only a copy still running is stopped; one that has exited was already reaped in the
        // loop, and its code stands.
        if (first_code < 0) first_code = stop(first);
        std::string line = r.what + ": first copy exit " + std::to_string(first_code) +
                           ", second copy exit " + std::to_string(second_code);
        // Good: the second copy refused (4), or, with no lock to be had, both refused.
        const bool good = r.folder_closed ? first_code == 4 && second_code == 4
                                          : first_code == 0 && second_code == 4;
        if (!good) {
            ++t.failures;
            line += "  <- two copies ran, or the one alone did not";
        }
        // Opening a dangling link for creation makes its target, so this file shows that the link
        // was followed. It is counted apart from the exit codes: one row can add two failures.
        if (fs::exists(elsewhere / "missing", ec)) {
            ++t.failures;
            line += "  <- a file was made where the link led";
        }
        t.lines.push_back(line);
    }
    return t;
}

// The folder is rebuilt for each signal, so a save found there comes from this run and not from
// the one before.
binary_tally stop_signals(const std::string& binary, const fs::path& work) {
    binary_tally t;
    for (const auto& [name, sig] : std::vector<std::pair<std::string, int>>{
             {"SIGHUP", SIGHUP}, {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}}) {
        std::error_code ec;
        fs::remove_all(work, ec);
        fs::create_directories(work);
        put(work / "s.txt", "3 keydown shift\n4 keyup shift\n");
        const pid_t game = spawn(binary,
                                 {"--headless", "--dev", "--frames", "1000000000", "--script",
                                  (work / "s.txt").string(), "--save-dir", work.string()},
                                 std::nullopt);
        // Waits up to 5 seconds for the first save, then 300 ms more, so that the signal normally
        // reaches a game already running.
        for (int i = 0; i < 500 && !fs::exists(work / borvash::save_file_name, ec); ++i)
            ::usleep(10000);
        ::usleep(300000);
        ::kill(game, sig);
        const int code = wait_for(game, 10);
        // A missing save reads as empty text, so the coins are not found and the case fails with
        // coins none.
        const plain_ini saved = read_ini(file_text(work / borvash::save_file_name));
        const auto coins = saved.values.find({"Coins", "allcoins"});
        bool temp_left = false;
        for (const auto& e : fs::directory_iterator(work))
            temp_left |= e.path().filename().string().find(".tmp-") != std::string::npos;
        const bool good =
            code == 0 && coins != saved.values.end() && coins->second == "100000" && !temp_left;
        ++t.cases;
        t.failures += !good;
        t.lines.push_back(name + ": exit " + std::to_string(code) + ", coins " +
                          (coins == saved.values.end() ? "none" : coins->second) +
                          (temp_left ? ", a temp file left" : "") + (good ? "" : "  <- lost"));
    }
    return t;
}

}  // namespace corpus
