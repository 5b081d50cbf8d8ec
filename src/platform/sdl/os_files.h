#pragma once
// The few file operations the standard library cannot do safely on its own: a write that
// reaches the disk and replaces its target in one step, and a lock on a folder. One form per
// operating system (os_files_posix.cpp, os_files_win32.cpp).
#include <filesystem>
#include <memory>
#include <string>

namespace platform::os {

// The file a write of `path` must land in: a symbolic link is followed to its final target,
// so replacing the file updates the target and keeps the link. Anything else is `path`.
std::filesystem::path write_target(const std::filesystem::path& path);

// "<target>.tmp-<process id>": two processes never write the same temp file.
std::filesystem::path temp_path(const std::filesystem::path& target);
// The part of a temp file name that follows the target's name, without the process id.
inline constexpr const char* temp_marker = ".tmp-";
// True for a temp file of `target` left by another process (one that died mid-save).
bool is_foreign_temp(const std::filesystem::path& target, const std::filesystem::path& file);
unsigned long process_id();

// Writes `content` to `tmp` (created or truncated) and waits until it is on the disk. The new
// file gets the permission bits of `like` when that exists. False on any failure; a partial
// temp file is removed.
bool write_durably(const std::filesystem::path& tmp, const std::string& content,
                   const std::filesystem::path& like);

// Puts `tmp` in place of `target` in one step that survives a power cut. False (and `tmp`
// removed) on failure; `target` is then untouched.
bool replace_file(const std::filesystem::path& tmp, const std::filesystem::path& target);

// Renames `from` to `to` in one step, failing when `to` exists.
bool move_file(const std::filesystem::path& from, const std::filesystem::path& to);

// A claim on a folder, held until the object goes (or the process ends, even by a crash).
class folder_lock {
  public:
    enum class result { held, taken_by_another, unavailable };
    folder_lock();
    ~folder_lock();
    folder_lock(const folder_lock&) = delete;
    folder_lock& operator=(const folder_lock&) = delete;

    // Takes the lock file `file` (created when missing); `taken_by_another` when another
    // process holds it, `unavailable` when the file cannot be made (a read-only folder).
    result take(const std::filesystem::path& file);
    bool held() const { return handle_ != nullptr; }

  private:
    struct handle;
    std::unique_ptr<handle> handle_;
};

// SIGINT, SIGTERM (and the console's close on Windows) then only raise a flag the frame loop
// reads, so the game ends through its normal path and saves.
void catch_stop_requests();
bool stop_requested();

}  // namespace platform::os
