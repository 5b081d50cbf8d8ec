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

// Folders searched for font files, most specific first: $BORVASH_FONT_DIR, then "fonts" and
// "../share/borvash/fonts" beside the program (its folder given, empty for none), then the
// system's usual font folders.
std::vector<std::string> font_folders(const std::string& program_folder = {});

// Every font file found for that weight, best first: Comic Neue, else DejaVu Sans, then the
// other weight of either. A file may still turn out broken: try the next one.
std::vector<std::string> font_candidates(bool bold, const std::vector<std::string>& folders);
// The first candidate, or empty when nothing is found.
std::string find_font_file(bool bold, const std::vector<std::string>& folders);
// The same in the folders of the environment and the system.
std::string find_font_file(bool bold);

// What to install or where to put files when no candidate opens.
std::string missing_fonts_message(const std::vector<std::string>& folders);

}  // namespace art
