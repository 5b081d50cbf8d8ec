#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

#include "platform/sdl/os_files.h"

namespace platform::os {

namespace {

namespace fs = std::filesystem;

// A signal handler can only touch a lock-free atomic flag; this is the one piece of process
// state the game keeps outside its objects.
volatile std::sig_atomic_t stop_flag = 0;

void on_stop_signal(int) {
    stop_flag = 1;
}

bool write_all(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// So a rename survives a power cut.
void sync_folder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

unsigned long process_id() {
    return static_cast<unsigned long>(::getpid());
}

bool write_durably(const fs::path& tmp, const std::string& content, const fs::path& like) {
    struct stat st {};
    const bool keep_mode = ::stat(like.c_str(), &st) == 0;
    // A new file gets what the umask allows, as any other program's would. Made here and now:
    // whatever has the name already (a pipe, a link) is never opened.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return false;
    // Set after the open so the umask does not narrow what the player chose.
    bool ok = !keep_mode || ::fchmod(fd, st.st_mode & 07777) == 0;
    ok = write_all(fd, content) && ok;
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

bool replace_file(const fs::path& tmp, const fs::path& target) {
    // Asked again at the last moment: what took the name since is not replaced.
    struct stat st {};
    const bool free_or_file =
        ::lstat(target.c_str(), &st) != 0 ? errno == ENOENT : S_ISREG(st.st_mode);
    if (!free_or_file || ::rename(tmp.c_str(), target.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    sync_folder(target.parent_path());
    return true;
}

bool move_file(const fs::path& from, const fs::path& to) {
    // link + unlink refuses an existing `to`, which a plain rename would overwrite.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        sync_folder(to.parent_path());
        return true;
    }
    std::error_code ec;
    if (errno == EEXIST || fs::exists(to, ec)) return false;
    // Some file systems have no hard links; the name was checked to be free just now.
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    sync_folder(to.parent_path());
    return true;
}

struct folder_lock::handle {
    int file = -1, folder = -1;
    ~handle() {
        // Closing drops the lock.
        if (file >= 0) ::close(file);
        if (folder >= 0) ::close(folder);
    }
};

folder_lock::folder_lock() = default;
folder_lock::~folder_lock() = default;

namespace {

// The lock file when it is a regular file this process may open: for writing when it can
// (created when missing), else for reading (another user's, left by a run as root), which
// locks as well. Anything else in its place is not opened at all.
int open_lock_file(const fs::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return -1;
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | flags);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

folder_lock::result folder_lock::take(const fs::path& file) {
    handle_.reset();
    auto h = std::make_unique<handle>();
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    h->folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool no_folder = h->folder < 0 && (errno == ENOENT || errno == ENOTDIR);
    h->file = open_lock_file(file);
    bool any = false;
    for (int* fd : {&h->file, &h->folder}) {
        if (*fd < 0) continue;
        if (::flock(*fd, LOCK_EX | LOCK_NB) == 0) {
            any = true;
        } else if (errno == EWOULDBLOCK) {
            return result::taken_by_another;
        } else {
            // No locks here (a folder on some network file systems): the other one must do.
            ::close(*fd);
            *fd = -1;
        }
    }
    if (!any) return no_folder ? result::no_folder : result::unavailable;
    handle_ = std::move(h);
    return result::held;
}

void catch_stop_requests() {
    struct sigaction sa {};
    sa.sa_handler = on_stop_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;  // a save in progress goes on undisturbed
    for (const int sig : {SIGINT, SIGTERM, SIGHUP})
        sigaction(sig, &sa, nullptr);
}

bool stop_requested() {
    return stop_flag != 0;
}

void request_stop() {
    stop_flag = 1;
}

}  // namespace platform::os
