#include "art/fonts/fonts.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/utf8_path.h"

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

// Every file of that weight, best first: faces in order of preference, each in every folder.
void add_files(const std::vector<std::string>& folders, bool bold, std::vector<std::string>& out) {
    for (const font_file& f : font_files) {
        if (f.bold != bold) continue;
        for (const std::string& folder : folders) {
            if (folder.empty()) continue;
            const std::filesystem::path p = engine::utf8_path(folder) / f.name;
            std::error_code ec;
            if (std::filesystem::is_regular_file(p, ec)) out.push_back(engine::path_utf8(p));
        }
    }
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

std::vector<std::string> font_folders(const std::string& program_folder) {
    std::vector<std::string> folders;
    if (const char* env = std::getenv("BORVASH_FONT_DIR"); env && *env) folders.emplace_back(env);
    if (!program_folder.empty()) {
        const std::filesystem::path exe = engine::utf8_path(program_folder);
        folders.push_back(engine::path_utf8(exe / "fonts"));  // the Windows zip
        folders.push_back(
            engine::path_utf8((exe / ".." / "share" / "borvash" / "fonts").lexically_normal()));
    }
    for (std::string_view f : system_folders)
        folders.emplace_back(f);
    return folders;
}

std::vector<std::string> font_candidates(bool bold, const std::vector<std::string>& folders) {
    std::vector<std::string> files;
    add_files(folders, bold, files);
    // A regular face stands in for a missing bold one, and the other way round.
    add_files(folders, !bold, files);
    return files;
}

std::string find_font_file(bool bold, const std::vector<std::string>& folders) {
    const std::vector<std::string> files = font_candidates(bold, folders);
    return files.empty() ? std::string() : files.front();
}

std::string find_font_file(bool bold) {
    return find_font_file(bold, font_folders({}));
}

std::string missing_fonts_message(const std::vector<std::string>& folders) {
    std::string m =
        "no usable font file was found. Install the package fonts-comic-neue (or "
        "fonts-dejavu-core), e.g. 'sudo apt-get install fonts-comic-neue fonts-dejavu-core', "
        "or put ComicNeue-Regular.otf and ComicNeue-Bold.otf (or DejaVuSans.ttf and "
        "DejaVuSans-Bold.ttf) into the folder named by BORVASH_FONT_DIR or into one of:";
    for (const std::string& f : folders)
        m += "\n  " + f;
    return m;
}

}  // namespace art
