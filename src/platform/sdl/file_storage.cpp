#include "platform/sdl/file_storage.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <memory>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform::sdl {

namespace {

struct file_closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using file_ptr = std::unique_ptr<std::FILE, file_closer>;

bool to_disk(std::FILE* f) {
    if (std::fflush(f) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

// So the rename itself survives a power cut.
void sync_folder(const std::filesystem::path& folder) {
#ifndef _WIN32
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        ::close(fd);
    }
#else
    (void)folder;
#endif
}

}  // namespace

file_storage::file_storage(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
}

std::filesystem::path file_storage::default_folder() {
    std::unique_ptr<char, decltype(&SDL_free)> p(SDL_GetPrefPath("borvash", "borvash"), SDL_free);
    return p ? std::filesystem::path(p.get()) : std::filesystem::path();
}

bool file_storage::valid_name(const std::string& name) {
    if (name.empty() || name.size() > 200 || name.front() == '.') return false;
    if (name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) return false;
    return true;
}

std::string file_storage::path_of(const std::string& name) const {
    return valid_name(name) ? (folder_ / name).string() : std::string();
}

std::optional<std::string> file_storage::read(const std::string& name) const {
    if (!valid_name(name)) return std::nullopt;
    const std::filesystem::path path = folder_ / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    file_ptr f(std::fopen(path.string().c_str(), "rb"));
    if (!f) return std::nullopt;
    std::string content;
    char buf[16384];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f.get())) > 0;)
        content.append(buf, n);
    if (std::ferror(f.get())) return std::nullopt;
    return content;
}

bool file_storage::write(const std::string& name, const std::string& content) {
    if (!valid_name(name)) return false;
    const std::filesystem::path path = folder_ / name;
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    std::error_code ec;
    {
        file_ptr f(std::fopen(tmp.string().c_str(), "wb"));
        if (!f) return false;
        const bool ok = std::fwrite(content.data(), 1, content.size(), f.get()) == content.size() &&
                        to_disk(f.get());
        if (!ok || std::fclose(f.release()) != 0) {
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    if (fail_before_rename_) return false;  // the crash leaves NAME.tmp behind, as a real one
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    sync_folder(folder_);
    return true;
}

bool file_storage::remove(const std::string& name) {
    if (!valid_name(name)) return false;
    std::error_code ec;
    std::filesystem::remove(folder_ / name, ec);
    return !ec && !std::filesystem::exists(folder_ / name, ec);
}

}  // namespace platform::sdl
