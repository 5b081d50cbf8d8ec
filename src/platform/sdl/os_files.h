#pragma once
// The few file operations the standard library cannot do safely on its own: a write that
// reaches the disk and replaces its target in one step, and a lock on a folder. One form per
// operating system (os_files_posix.cpp, os_files_win32.cpp).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform::os {

// The regular file `path` stands for: itself when it is one or is missing (a new file), the
// final target when it is a link to an existing regular file. Nothing when it is anything else
// (a folder, a pipe, a device, a link to one of them or to nothing, a loop of links): such a
// name is neither read, written, replaced nor moved.
std::optional<std::filesystem::path> file_target(const std::filesystem::path& path);
// True when `path` itself (not what it links to) is a regular file.
bool is_plain_file(const std::filesystem::path& path);

// "<target>.tmp-<process id>": two processes never write the same temp file.
std::filesystem::path temp_path(const std::filesystem::path& target);
// The part of a temp file name that follows the target's name, without the process id.
inline constexpr const char* temp_marker = ".tmp-";
// True for a temp file of `target` left by another process (one that died mid-save).
bool is_foreign_temp(const std::filesystem::path& target, const std::filesystem::path& file);
unsigned long process_id();

// Creates `tmp`, which must not exist, writes `content` and waits until it is on the disk. The
// new file gets the permission bits of `like` when that exists. False on any failure; a
// partial file is removed.
bool write_durably(const std::filesystem::path& tmp, const std::string& content,
                   const std::filesystem::path& like);

// Puts `tmp` in place of `target` (a regular file or none) in one step that survives a power
// cut. False (and `tmp` removed) on failure; `target` is then untouched.
bool replace_file(const std::filesystem::path& tmp, const std::filesystem::path& target);

// Renames `from` to `to` in one step, failing when `to` exists.
bool move_file(const std::filesystem::path& from, const std::filesystem::path& to);

// A claim on a folder, held until the object goes (or the process ends, even by a crash).
class folder_lock {
  public:
    // no_folder: the folder is not there (nothing can be saved in it, so nothing to guard).
    enum class result { held, taken_by_another, unavailable, no_folder };
    folder_lock();
    ~folder_lock();
    folder_lock(const folder_lock&) = delete;
    folder_lock& operator=(const folder_lock&) = delete;

    // Takes the lock file `file` (created when missing, when it is a regular file the process
    // can open) and, beside it, the folder `file` lies in, so a copy that cannot use the file
    // (a folder in its place, another user's, unreadable) still meets one that holds the
    // folder. `taken_by_another` when another process holds either, `unavailable` when
    // neither can be taken.
    result take(const std::filesystem::path& file);
    bool held() const { return handle_ != nullptr; }

  private:
    struct handle;
    std::unique_ptr<handle> handle_;
};

// SIGINT, SIGTERM, SIGHUP (a closed terminal), and on Windows the console's close, log-off
// and shut-down, then only raise a flag the frame loop reads, so the game ends through its
// normal path and saves.
void catch_stop_requests();
bool stop_requested();
// The same flag raised from inside the program (the window told that the session ends).
void request_stop();

}  // namespace platform::os
