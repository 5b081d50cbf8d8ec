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
    // A new file gets what the umask allows, as any other program's would.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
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
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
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
    int fd = -1;
    ~handle() {
        if (fd >= 0) ::close(fd);  // closing drops the lock
    }
};

folder_lock::folder_lock() = default;
folder_lock::~folder_lock() = default;

folder_lock::result folder_lock::take(const fs::path& file) {
    handle_.reset();
    auto h = std::make_unique<handle>();
    h->fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (h->fd < 0) return result::unavailable;
    if (::flock(h->fd, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? result::taken_by_another : result::unavailable;
    handle_ = std::move(h);
    return result::held;
}

void catch_stop_requests() {
    struct sigaction sa {};
    sa.sa_handler = on_stop_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;  // a save in progress goes on undisturbed
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

bool stop_requested() {
    return stop_flag != 0;
}

}  // namespace platform::os
