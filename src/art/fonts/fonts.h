#pragma once
// The named fonts of the screens and where their files are found. Sizes are logical units
// of the 480-high screen; the renderer scales them with the window.
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct font_def {
    std::string_view name;
    bool bold;
    double size;
};

const std::vector<font_def>& font_table();
// nullptr for an unknown name.
const font_def* find_font(std::string_view name);

// Folders searched for font files, most specific first: $BORVASH_FONT_DIR, "fonts" beside
// the executable, then the system's usual font folders.
std::vector<std::string> font_folders();

// The best face found for that weight: Comic Neue, else DejaVu Sans, else the other weight
// of either. Empty when nothing is found.
std::string find_font_file(bool bold);
// The same search in the given folders only.
std::string find_font_file(bool bold, const std::vector<std::string>& folders);

}  // namespace art
