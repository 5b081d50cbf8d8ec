#include "platform/sdl/file_storage.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <memory>
#include <system_error>

#include "engine/utf8_path.h"

namespace platform::sdl {

namespace fs = std::filesystem;

namespace {

file_read read_path(const fs::path& path, std::size_t limit) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);  // follows a symbolic link
    if (st.type() == fs::file_type::not_found) return {read_status::missing, {}};
    if (ec || st.type() != fs::file_type::regular) return {read_status::unreadable, {}};
    std::ifstream f(path, std::ios::binary);
    if (!f) return {read_status::unreadable, {}};
    file_read r{read_status::ok, {}};
    char buf[16384];
    while (f) {
        f.read(buf, sizeof buf);
        const auto n = static_cast<std::size_t>(f.gcount());
        // Checked while reading: the size asked beforehand may change, and a device has none.
        if (r.content.size() + n > limit) return {read_status::too_large, {}};
        r.content.append(buf, n);
    }
    if (f.bad()) return {read_status::unreadable, {}};
    return r;
}

}  // namespace

file_storage::file_storage(fs::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
}

fs::path file_storage::default_folder() {
    std::unique_ptr<char, decltype(&SDL_free)> p(SDL_GetPrefPath("borvash", "borvash"), SDL_free);
    return p ? engine::utf8_path(p.get()) : fs::path();
}

fs::path file_storage::program_folder() {
    std::unique_ptr<char, decltype(&SDL_free)> p(SDL_GetBasePath(), SDL_free);
    return p ? engine::utf8_path(p.get()) : fs::path();
}

bool file_storage::valid_name(const std::string& name) {
    return valid_file_name(name);
}

std::string file_storage::folder() const {
    return engine::path_utf8(folder_);
}

std::string file_storage::path_of(const std::string& name) const {
    return valid_name(name) ? engine::path_utf8(folder_ / name) : std::string();
}

std::optional<std::string> file_storage::read(const std::string& name) const {
    file_read r = read_checked(name, std::numeric_limits<std::size_t>::max());
    if (r.status != read_status::ok) return std::nullopt;
    return std::move(r.content);
}

file_read file_storage::read_checked(const std::string& name, std::size_t limit) const {
    if (!valid_name(name)) return {read_status::unreadable, {}};
    return read_path(folder_ / name, limit);
}

bool file_storage::write(const std::string& name, const std::string& content) {
    if (!valid_name(name)) return false;
    std::error_code ec;
    if (fs::is_directory(folder_ / name, ec)) return false;
    const fs::path target = os::write_target(folder_ / name);
    const fs::path tmp = os::temp_path(target);
    if (!os::write_durably(tmp, content, target)) return false;
    if (fail_before_rename_) return false;  // the crash leaves the temp file behind, as a real one
    if (!os::replace_file(tmp, target)) return false;
    if (lock_.held()) remove_stale_temps(target);
    return true;
}

void file_storage::remove_stale_temps(const fs::path& target) const {
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end;
         it.increment(ec))
        if (os::is_foreign_temp(target, it->path())) fs::remove(it->path(), ec);
}

bool file_storage::remove(const std::string& name) {
    if (!valid_name(name)) return false;
    std::error_code ec;
    fs::remove(folder_ / name, ec);
    return !ec && !fs::exists(folder_ / name, ec);
}

std::string file_storage::move_aside(const std::string& name, const std::string& suffix) {
    if (!valid_name(name) || !valid_name(name + suffix)) return {};
    // The player's data is in a link's target: that is what goes aside, beside itself.
    const fs::path from = os::write_target(folder_ / name);
    for (int n = 1; n < 100; ++n) {
        fs::path to = from;
        to += suffix + (n == 1 ? std::string() : "-" + std::to_string(n));
        std::error_code ec;
        if (fs::exists(fs::symlink_status(to, ec))) continue;
        if (os::move_file(from, to)) return engine::path_utf8(to);
        if (!fs::exists(fs::symlink_status(to, ec))) return {};
    }
    return {};
}

std::vector<leftover_file> file_storage::leftovers(const std::string& name,
                                                   std::size_t limit) const {
    std::vector<leftover_file> out;
    if (!valid_name(name)) return out;
    const fs::path target = os::write_target(folder_ / name);
    std::error_code ec;
    const bool target_exists = fs::exists(target, ec);
    const auto target_time = target_exists ? fs::last_write_time(target, ec) : fs::file_time_type{};
    std::vector<std::pair<fs::file_time_type, fs::path>> temps;
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code tec;
        const auto t = fs::last_write_time(it->path(), tec);
        if (!tec && os::is_foreign_temp(target, it->path())) temps.emplace_back(t, it->path());
    }
    std::sort(temps.begin(), temps.end());  // oldest first
    for (const auto& [t, path] : temps) {
        file_read r = read_path(path, limit);
        if (r.status != read_status::ok) continue;
        // A tie is a save of the same moment: file times are coarser than a save.
        out.push_back({std::move(r.content), !target_exists || t >= target_time});
    }
    return out;
}

folder_claim file_storage::claim() {
    if (lock_.held()) return folder_claim::held;
    switch (lock_.take(folder_ / lock_name)) {
        case os::folder_lock::result::held:
            return folder_claim::held;
        case os::folder_lock::result::taken_by_another:
            return folder_claim::in_use;
        default:
            return folder_claim::unavailable;
    }
}

}  // namespace platform::sdl
