#pragma once
// savefile.ini: one table of (section, key, field, default) in save order; the load and the
// save both walk it.
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/ini.h"
#include "game/state/globals.h"

namespace platform {
class storage;
}

namespace borvash {

inline constexpr const char* save_file_name = "savefile.ini";
// The last good file as this process found it at start-up.
inline constexpr const char* save_backup_name = "savefile.ini.bak";
// A save over this is taken for damaged: no honest save comes near it.
inline constexpr std::size_t max_save_bytes = 4u << 20;

// What a field may hold for the game to use it: a value outside is brought back to the
// nearest end (rounded first when only whole numbers will do).
struct save_range {
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    bool whole = false;
    double keep(double v) const;
};

struct save_field {
    std::string section;
    std::string key;
    double fallback;  // a fresh profile's value, and the value of a key the file lacks
    std::function<double&(profile&)> field;
    bool read_on_load = true;  // whatinfo is written but never read back
    save_range range{};
};

const std::vector<save_field>& save_table();

enum class save_status { ok, failed };

// Reads and writes savefile.ini. A damaged or unreadable file is never written over: it is
// moved aside whole and the game goes on with what could be read (and the last good copy).
// Sections and keys the table does not know stay in the file as they were.
class save_store {
  public:
    explicit save_store(platform::storage* storage) : storage_(storage) {}
    // Reads every persisted field (a missing file or key gives the default), sets whatinfo to
    // 3 and brings values that would break the game back into range.
    save_status load(profile& g);
    // Writes every persisted field atomically, in place in the file as it was read.
    save_status save(const profile& g);
    // Also the last good copy, so a deleted save stays deleted.
    bool remove_file();
    // What the player must be told (a damaged file moved aside, a folder that cannot be
    // written), once: empty when nothing new happened.
    std::string take_notice();

  private:
    void complain(const std::string& what);
    void recover(engine::ini_file damaged, const std::string& why);
    void refuse();
    platform::storage* storage_;
    engine::ini_file base_;  // the file as last read or written
    bool blocked_ = false;   // saving would lose or harm what stands there: a damaged file that
                             // could not be moved aside, or something that is not a file
    bool complained_ = false;
    std::string notice_;
};

// Why a save text cannot be trusted whole ("cut short", a value of the table missing or not a
// number, ...), or empty when it can.
std::string save_damage(const engine::ini_file& parsed, std::size_t bytes);

// Brings every field into its row's range (a non-number to its default); the rest is used as
// stored.
void repair(profile& g);

}  // namespace borvash
