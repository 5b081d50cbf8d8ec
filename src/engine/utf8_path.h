#pragma once
// The game keeps paths as UTF-8 text (the command line, SDL's folders, the font list). A
// plain std::string given to std::filesystem is read in the system's narrow encoding, which
// on Windows is not UTF-8, so every crossing between the two goes through these.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

inline std::filesystem::path utf8_path(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string path_utf8(const std::filesystem::path& p) {
    const std::u8string u = p.u8string();
    return std::string(u.begin(), u.end());
}

}  // namespace engine
