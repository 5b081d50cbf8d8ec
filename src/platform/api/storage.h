#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What reading a file found: a first start (missing) is not a damaged or locked-away file.
// not_a_file: the name is taken by something else (a folder, a pipe, a device, or a link to
// one of them or to nothing), which the storage neither reads, writes nor moves.
enum class read_status { ok, missing, unreadable, too_large, not_a_file };

struct file_read {
    read_status status = read_status::missing;
    std::string content;  // only with ok
};

// A temp file of an earlier write that never replaced its target (the process died mid-save).
struct leftover_file {
    std::string content;
    bool newer = false;  // written after the target's last change (or the target is missing)
};

// Who may write the folder: this process alone, or another copy of the game already does;
// unavailable: no lock can be had on it (a second copy could not be kept out); no_folder: the
// folder is not there and cannot be made, so nothing can be saved in it.
enum class folder_claim { held, in_use, unavailable, no_folder };

// A plain file name inside the folder: no way out of it, nothing hidden, nothing a system
// reads as a device or a stream. Every form of storage refuses the same names.
inline bool valid_file_name(const std::string& name) {
    if (name.empty() || name.size() > 200 || name.front() == '.') return false;
    if (name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) return false;
    return true;
}

// The application's own folder of files. Writes are atomic: a file is either the old one or
// the complete new one.
class storage {
  public:
    virtual ~storage() = default;
    virtual std::string folder() const = 0;
    virtual std::optional<std::string> read(const std::string& name) const = 0;
    // Files over `limit` bytes are not read (too_large).
    virtual file_read read_checked(const std::string& name, std::size_t limit) const = 0;
    virtual bool write(const std::string& name, const std::string& content) = 0;
    virtual bool remove(const std::string& name) = 0;
    virtual std::string path_of(const std::string& name) const = 0;
    // Renames the file to NAME + suffix (never over an existing file) and returns where it
    // went, or "" when it could not be moved.
    virtual std::string move_aside(const std::string& name, const std::string& suffix) = 0;
    // Temp files of NAME left by processes that died while saving (each up to `limit`),
    // oldest first.
    virtual std::vector<leftover_file> leftovers(const std::string& name,
                                                 std::size_t limit) const = 0;
    // Claims the folder for this process until it ends; stale temp files are only cleared
    // by the process that holds the claim.
    virtual folder_claim claim() = 0;
};

}  // namespace platform
