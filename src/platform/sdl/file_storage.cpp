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

// Reads the regular file `path` stands for (a link to one is followed); anything else in its
// place is not opened at all (a pipe would block, a device never end).
file_read read_path(const fs::path& path, std::size_t limit) {
    const std::optional<fs::path> file = os::file_target(path);
    if (!file) return {read_status::not_a_file, {}};
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(*file, ec))) return {read_status::missing, {}};
    std::ifstream f(*file, std::ios::binary);
    if (!f) return {read_status::unreadable, {}};
    file_read r{read_status::ok, {}};
    char buf[16384];
    while (f) {
        f.read(buf, sizeof buf);
        const auto n = static_cast<std::size_t>(f.gcount());
        // Checked while reading: the size asked beforehand may change.
        if (r.content.size() + n > limit) return {read_status::too_large, {}};
        r.content.append(buf, n);
    }
    if (f.bad()) return {read_status::unreadable, {}};
    return r;
}

// A file aside for one that lies outside the folder: the player's link keeps leading to the
// save, which the next write replaces.
constexpr std::size_t max_copied_aside = 64u << 20;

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
    const std::optional<fs::path> target = os::file_target(folder_ / name);
    if (!target) return false;
    const fs::path tmp = os::temp_path(*target);
    // A temp file of this process id is an earlier one's that died (ids come back); anything
    // else of that name is left alone and the write fails.
    std::error_code ec;
    if (os::is_plain_file(tmp)) fs::remove(tmp, ec);
    if (!os::write_durably(tmp, content, *target)) return false;
    if (fail_before_rename_) return false;  // the crash leaves the temp file behind, as a real one
    if (!os::replace_file(tmp, *target)) return false;
    if (lock_.held()) remove_stale_temps(*target);
    return true;
}

void file_storage::remove_stale_temps(const fs::path& target) const {
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end;
         it.increment(ec))
        if (os::is_foreign_temp(target, it->path()) && os::is_plain_file(it->path()))
            fs::remove(it->path(), ec);
}

bool file_storage::remove(const std::string& name) {
    if (!valid_name(name)) return false;
    std::error_code ec;
    if (!fs::is_directory(folder_, ec)) return false;
    const fs::path p = folder_ / name;
    const fs::file_type t = fs::symlink_status(p, ec).type();
    if (t == fs::file_type::not_found) return true;
    // A link goes, what it leads to stays; a folder, pipe or device is not ours to remove.
    if (t != fs::file_type::regular && t != fs::file_type::symlink) return false;
    fs::remove(p, ec);
    return !ec && !fs::exists(fs::symlink_status(p, ec));
}

std::string file_storage::move_aside(const std::string& name, const std::string& suffix) {
    if (!valid_name(name) || !valid_name(name + suffix)) return {};
    const fs::path at = folder_ / name;
    const std::optional<fs::path> from = os::file_target(at);
    std::error_code ec;
    if (!from || !fs::exists(fs::symlink_status(*from, ec))) return {};
    // Behind a link, the player's file is copied into the folder and stays where it is.
    const bool linked = *from != at;
    file_read copy;
    if (linked) {
        copy = read_path(*from, max_copied_aside);
        if (copy.status != read_status::ok) return {};
    }
    for (int n = 1; n < 100; ++n) {
        fs::path to = at;
        to += suffix + (n == 1 ? std::string() : "-" + std::to_string(n));
        if (fs::exists(fs::symlink_status(to, ec))) continue;
        if (linked ? os::write_durably(to, copy.content, *from) : os::move_file(*from, to))
            return engine::path_utf8(to);
        if (!fs::exists(fs::symlink_status(to, ec))) return {};
    }
    return {};
}

std::vector<leftover_file> file_storage::leftovers(const std::string& name,
                                                   std::size_t limit) const {
    std::vector<leftover_file> out;
    if (!valid_name(name)) return out;
    const std::optional<fs::path> found = os::file_target(folder_ / name);
    if (!found) return out;
    const fs::path& target = *found;
    std::error_code ec;
    const bool target_exists = fs::exists(target, ec);
    const auto target_time = target_exists ? fs::last_write_time(target, ec) : fs::file_time_type{};
    std::vector<std::pair<fs::file_time_type, fs::path>> temps;
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        // Only what a write of the game leaves: a plain file, never a link to elsewhere.
        if (!os::is_foreign_temp(target, it->path()) || !os::is_plain_file(it->path())) continue;
        std::error_code tec;
        const auto t = fs::last_write_time(it->path(), tec);
        if (!tec) temps.emplace_back(t, it->path());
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
        case os::folder_lock::result::no_folder:
            return folder_claim::no_folder;
        default:
            return folder_claim::unavailable;
    }
}

}  // namespace platform::sdl
