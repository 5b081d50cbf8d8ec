#include "art/fonts/fonts.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

namespace art {

namespace {

// File names only: a folder is chosen at run time, the name never comes from outside.
struct font_file {
    std::string_view name;
    bool bold;
};

// In order of preference for each weight: the comic face first, the plain one as a fallback.
constexpr std::array<font_file, 6> font_files = {{
    {"ComicNeue-Bold.otf", true},
    {"ComicNeue-Bold.ttf", true},
    {"DejaVuSans-Bold.ttf", true},
    {"ComicNeue-Regular.otf", false},
    {"ComicNeue-Regular.ttf", false},
    {"DejaVuSans.ttf", false},
}};

constexpr std::array<std::string_view, 10> system_folders = {
    "/usr/share/fonts/opentype/comic-neue",
    "/usr/share/fonts/truetype/comic-neue",
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/TTF",
    "/usr/share/fonts/dejavu",
    "/usr/share/fonts/dejavu-sans-fonts",
    "/usr/local/share/fonts",
    "/Library/Fonts",
    "/System/Library/Fonts/Supplemental",
    "C:/Windows/Fonts",
};

std::filesystem::path executable_dir() {
#if defined(_WIN32)
    wchar_t buf[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, buf, MAX_PATH);
    if (n == 0 || n == MAX_PATH) return {};
    return std::filesystem::path(std::wstring(buf, n)).parent_path();
#elif defined(__APPLE__)
    char buf[4096];
    std::uint32_t size = sizeof buf;
    if (_NSGetExecutablePath(buf, &size) != 0) return {};
    std::error_code ec;
    return std::filesystem::weakly_canonical(buf, ec).parent_path();
#else
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : exe.parent_path();
#endif
}

std::string first_file(const std::vector<std::string>& folders, bool bold) {
    for (const font_file& f : font_files) {
        if (f.bold != bold) continue;
        for (const std::string& folder : folders) {
            if (folder.empty()) continue;
            const std::filesystem::path p = std::filesystem::path(folder) / f.name;
            std::error_code ec;
            if (std::filesystem::is_regular_file(p, ec)) return p.string();
        }
    }
    return {};
}

}  // namespace

const std::vector<font_def>& font_table() {
    // Constant data; kept in a function so it is ready for callers during start-up.
    static const std::vector<font_def> table = {
        {"font_ingame", false, 20},          // score line, coin pop-ups
        {"font_ingame_small", false, 15},    // HUD counts, "press anywhere" hints
        {"font_very_small", false, 12},      // descriptions under shop rows
        {"font_button", true, 24},           // menu buttons, row names
        {"font_header", true, 30},           // panel headings
        {"font_headline", true, 44},         // "Pause"
        {"font_results", false, 22},         // results page lines
        {"font_results_big", true, 40},      // newspaper headline
        {"font_result_heading", true, 34},   // minigame and daily-bonus result panels
        {"font_big", true, 56},              // minigame scores and "Get ready"
        {"font_newlvl", true, 40},           // "New level!", "Congratulation!"
        {"font_level", true, 64},            // the level number
        {"font_powerups", false, 18},        // offer labels
        {"font_powerups_button", true, 18},  // "Activate" / "Deactivate"
        {"font_picture", true, 26},          // the share picture's highscore
        {"font_gameover", true, 36},         // minigame "Game Over!"
        {"font_shop_header", true, 28},
        {"font_shop_small", false, 14},
    };
    return table;
}

const font_def* find_font(std::string_view name) {
    for (const font_def& f : font_table())
        if (f.name == name) return &f;
    return nullptr;
}

std::vector<std::string> font_folders() {
    std::vector<std::string> folders;
    if (const char* env = std::getenv("BORVASH_FONT_DIR"); env && *env) folders.emplace_back(env);
    if (const std::filesystem::path exe = executable_dir(); !exe.empty())
        folders.push_back((exe / "fonts").string());
    for (std::string_view f : system_folders)
        folders.emplace_back(f);
    return folders;
}

std::string find_font_file(bool bold, const std::vector<std::string>& folders) {
    std::string found = first_file(folders, bold);
    // A regular face stands in for a missing bold one, and the other way round.
    return found.empty() ? first_file(folders, !bold) : found;
}

std::string find_font_file(bool bold) {
    return find_font_file(bold, font_folders());
}

}  // namespace art
