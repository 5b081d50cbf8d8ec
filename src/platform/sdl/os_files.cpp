// The parts of the file operations that are the same on every system.
#include <system_error>

#include "platform/sdl/os_files.h"

namespace platform::os {

namespace fs = std::filesystem;

std::optional<fs::path> file_target(const fs::path& path) {
    fs::path p = path;
    // A bounded walk: a loop of links leads nowhere.
    for (int hops = 0; hops < 32; ++hops) {
        std::error_code ec;
        const fs::file_type t = fs::symlink_status(p, ec).type();
        if (t == fs::file_type::regular) return p;
        // Missing at the name itself: a new file; missing behind a link: a link to nothing.
        if (t == fs::file_type::not_found) return hops == 0 ? std::optional(p) : std::nullopt;
        if (t != fs::file_type::symlink) return std::nullopt;
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) return std::nullopt;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return std::nullopt;
}

bool is_plain_file(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::regular;
}

fs::path temp_path(const fs::path& target) {
    fs::path t = target;
    t += temp_marker + std::to_string(process_id());
    return t;
}

bool is_foreign_temp(const fs::path& target, const fs::path& file) {
    const std::string prefix = target.filename().string() + temp_marker;
    const std::string name = file.filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string pid = name.substr(prefix.size());
    if (pid.find_first_not_of("0123456789") != std::string::npos) return false;
    return pid != std::to_string(process_id());
}

}  // namespace platform::os
