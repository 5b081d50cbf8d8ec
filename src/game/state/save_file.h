#pragma once
// savefile.ini: one table of (section, key, field, default) in save order; the load and the
// save both walk it.
#include <functional>
#include <string>
#include <vector>

#include "game/state/globals.h"

namespace platform {
class storage;
}

namespace borvash {

inline constexpr const char* save_file_name = "savefile.ini";

struct save_field {
    std::string section;
    std::string key;
    double fallback;
    std::function<double&(globals&)> field;
    bool read_on_load = true;  // whatinfo is written but never read back
};

const std::vector<save_field>& save_table();

enum class save_status { ok, failed };

// Keeps the console quiet after the first complaint about an unusable save folder.
class save_store {
  public:
    explicit save_store(platform::storage* storage) : storage_(storage) {}
    // Reads every persisted field (a missing file or key gives the default), sets whatinfo to
    // 3 and brings values that would break the game back into range.
    save_status load(globals& g);
    // Writes every persisted field, in table order, atomically.
    save_status save(const globals& g);
    bool remove_file();

  private:
    void complain(const std::string& what);
    platform::storage* storage_;
    bool complained_ = false;
};

// Brings indices, levels and non-numbers back into range; the rest is used as stored.
void repair(globals& g);

}  // namespace borvash
