#pragma once
// The hostile save corpus: one case is a save folder as the game finds it; the kinds of damage
// are lists of cases. See main.cpp.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corpus {

namespace fs = std::filesystem;
using key_id = std::pair<std::string, std::string>;  // section, key

// An INI reader of its own, so the game's parser is not its own judge.
struct plain_ini {
    std::map<key_id, std::string> values;  // a repeated key: the last one
    std::optional<key_id> cut_tail;        // the key on a last line without a line end
    bool binary = false;                   // a line holds control bytes
};
plain_ini read_ini(std::string text);
// A value the game can use: a number, all of it, and finite.
std::optional<double> number(const std::string& v);
std::string file_text(const fs::path& p);
void put(const fs::path& p, const std::string& text);

// The keys of the save table the load reads, and questions about any key.
const std::vector<key_id>& table_keys();
bool in_table(const key_id& k);
// Written but never read back (whatinfo): what the file holds there has no effect.
bool written_only(const key_id& k);
// A value the load brings back into range on purpose (a skin index of 99): not counted.
bool repaired_on_load(const key_id& k, double v);

// One case: the folder as the game finds it.
struct temp_spec {
    std::string content;
    bool newer = true;  // written after the main file
};

struct case_spec {
    std::string what;
    std::optional<std::string> main, bak;
    std::vector<temp_spec> temps;
    // Shapes made in the folder and beside it (links, pipes, devices); run in the child before
    // the game starts, so a temp name can carry its process id. False: not made (no root).
    std::function<bool(const fs::path& saves, const fs::path& elsewhere)> shape;
    // The truth before the damage, to tell a silent change (a digit flipped into a digit).
    std::optional<std::string> truth;
};

struct result {
    bool made = true, hang = false, crash = false;
    int lost = 0;  // values gone
    std::string first_lost;
    bool moved = false, told = false, outside_touched = false, silent_change = false;
};

// Runs the case in a process of its own under `work` (made afresh).
result run_case(const case_spec& c, const fs::path& work);

using category = std::pair<std::string, std::vector<case_spec>>;
// Cuts, flips, broken values, text forms, temp files (a sample of them with `quick`).
std::vector<category> content_categories(const std::string& save, bool quick);
// Folders, pipes, devices and links where the save, its copy and its temp files should be.
std::vector<category> shape_categories(const std::string& save);

struct binary_tally {
    int cases = 0, failures = 0, skipped = 0;
    std::vector<std::string> lines;
};
// Two copies of the game binary on lock files that cannot be used.
binary_tally two_copies(const std::string& binary, const fs::path& work);
// The game stopped by signals: it must save and leave no temp file.
binary_tally stop_signals(const std::string& binary, const fs::path& work);

}  // namespace corpus
