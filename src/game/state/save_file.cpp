#include "game/state/save_file.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

#include "engine/ini.h"
#include "engine/numbers.h"
#include "game/core/minigame_registry.h"
#include "platform/api/storage.h"

namespace borvash {

namespace {

std::function<double&(profile&)> member(double profile::*m) {
    return [m](profile& g) -> double& { return g.*m; };
}

// Keys of the shop's families in the order the save file has always listed them.
struct upgrade_key {
    const char* key;
    ability::id id;
};
constexpr upgrade_key upgrade_keys[] = {
    {"healthupgrade", ability::health},
    {"jumpupgrade", ability::jump},
    {"moveupgrade", ability::move},
    {"eggupgrades", ability::eggs},
    {"multiupgrade", ability::multitimer},
    {"powerupgrade", ability::power},
    {"earthquakeupgrade", ability::earthquake},
    {"shootupgrade", ability::shoot},
};
struct gadget_key {
    const char* word;  // gadget<word>buy and gadget<word>active
    gadget::id id;
};
// The order differs from the enum's (detector is eighth here and twelfth there), so each entry
// carries its id and its position must not be used as an index.
constexpr gadget_key gadget_keys[] = {
    {"blood", gadget::blood},       {"confetti", gadget::confetti},
    {"ballon", gadget::ballon},     {"gem", gadget::gem},
    {"wings", gadget::wings},       {"shield", gadget::shield},
    {"quorble", gadget::quorble},   {"detector", gadget::detector},
    {"material", gadget::material}, {"mystery", gadget::mystery},
    {"rockets", gadget::rockets},   {"powerjump", gadget::powerjump},
    {"shoot", gadget::shoot},       {"destroyed", gadget::destroyed},
};

// Indices into the skins, the themes and the upgrade tiers: out of range would read past them.
constexpr save_range index_below(int count) {
    return {0, double(count - 1), true};
}

std::vector<save_field> build_table() {
    std::vector<save_field> t;
    auto add = [&t](const char* section, std::string key, double fallback,
                    std::function<double&(profile&)> f, save_range range = {}) {
        t.push_back({section, std::move(key), fallback, std::move(f), true, range});
    };
    add("Dailybonus", "dailybonus", -1, member(&profile::dailybonus));
    add("Dailybonus", "dailybonus2", -1, member(&profile::dailybonus2));
    add("Dailybonus", "dailybonus2count", 3, member(&profile::dailybonus2count));
    add("Facebook", "facebookshared", 0, member(&profile::facebookshared));
    add("Facebook", "facebookliked", 0, member(&profile::facebookliked));
    add("Newest", "downloadedkz", 0, member(&profile::downloadedkz));
    add("First", "whichcontrol", 0, member(&profile::whichcontrol));
    add("Design", "design", 0, member(&profile::design), index_below(skin_count));
    add("Design", "theme", 0, member(&profile::theme), index_below(theme_slots));
    for (int i = 0; i < theme_slots; ++i)
        add("Design", "theme" + std::to_string(i + 1), i == 0 ? 1 : 0,
            [i](profile& g) -> double& { return g.themes[static_cast<std::size_t>(i)].owned; });
    for (int i = 0; i < skin_count; ++i)
        add("Design", "wurm" + std::to_string(i + 1), i == 0 ? 1 : 0,
            [i](profile& g) -> double& { return g.wurm[static_cast<std::size_t>(i)].owned; });
    for (const auto& [key, id] : upgrade_keys)
        add(
            "Upgrade", key, 0, [id = id](profile& g) -> double& { return g.upgrades[id].level; },
            index_below(max_upgrade_level + 1));
    add("Option", "music", 1, member(&profile::music));
    add("Option", "sounds", 1, member(&profile::sounds));
    add("Option", "effects", 1, member(&profile::effects));
    add("Option", "gameplay", 0, member(&profile::gameplay));
    add("Profil", "highestcombo", 0, member(&profile::highestcombo));
    add("Profil", "highscore", 0, member(&profile::highscore));
    add("Profil", "airplaneseaten", 0, member(&profile::airplaneseaten));
    add("Profil", "humaneaten", 0, member(&profile::humaneaten));
    add("Profil", "carseaten", 0, member(&profile::carseaten));
    add("Profil", "robotsdestroyed", 0, member(&profile::robotsdestroyed));
    add("Profil", "satelliteeaten", 0, member(&profile::satelliteeaten));
    add("Profil", "allcoinsallways", 0, member(&profile::allcoinsallways));
    add("Profil", "gamesplayed", 0, member(&profile::gamesplayed));
    add("Profil", "eggseaten", 0, member(&profile::eggseaten));
    add("Profil", "hour", 0, member(&profile::hour));
    add("Profil", "minu", 0, member(&profile::minu));
    add("Profil", "sec", 0, member(&profile::sec));
    add("Profil", "ballonsbursted", 0, member(&profile::ballonsbursted));
    add("Profil", "gemscollected", 0, member(&profile::gemscollected));
    add("Profil", "lvl", 1, member(&profile::lvl), {.lo = 1});
    add("Profil", "xp", 0, member(&profile::xp));
    add("Profil", "xpend", 100, member(&profile::xpend));
    add("Coins", "allcoins", 0, member(&profile::allcoins));
    add("Coins", "mysteryboxen", 0, member(&profile::mysteryboxen));
    for (int i = 0; i < achievement_count; ++i)
        add("Erfolge", "erfolg" + std::to_string(i + 1), 0,
            [i](profile& g) -> double& { return g.erfolg[static_cast<std::size_t>(i)]; });
    const auto games = minigame_table();
    for (std::size_t i = 0; i < games.size(); ++i) {
        add("Minigames", games[i].unlock_key, 0,
            [i](profile& g) -> double& { return g.minigames[i].unlocked; });
        if (games[i].highscore_key)
            add("Minigames", games[i].highscore_key, 0,
                [i](profile& g) -> double& { return g.minigames[i].highscore; });
    }
    for (const auto& [word, id] : gadget_keys) {
        add("Gadget", "gadget" + std::string(word) + "buy", 0,
            [id = id](profile& g) -> double& { return g.gadgets[id].buy; });
        add("Gadget", "gadget" + std::string(word) + "active", 0,
            [id = id](profile& g) -> double& { return g.gadgets[id].active; });
    }
    add("Info", "infoshown", 0, member(&profile::infoshown));
    add("Info", "whatinfo", 3, member(&profile::whatinfo));
    t.back().read_on_load = false;
    add("Info", "currentinfo", 0, member(&profile::currentinfo));
    for (int i = 0; i < mission_count; ++i)
        add("Missions", "mission" + std::to_string(i + 1), 0,
            [i](profile& g) -> double& { return g.missions[static_cast<std::size_t>(i)].done; });
    add("Windows", "fullscreen", 0, member(&profile::fullscreen));
    return t;
}

}  // namespace

const std::vector<save_field>& save_table() {
    static const std::vector<save_field> table = build_table();  // constant data, built once
    return table;
}

double save_range::keep(double v) const {
    return engine::clamp(whole ? std::round(v) : v, lo, hi);
}

profile::profile() {
    for (const auto& f : save_table())
        f.field(*this) = f.fallback;
}

void repair(profile& g) {
    for (const auto& f : save_table()) {
        double& v = f.field(g);
        v = f.range.keep(engine::finite(v) ? v : f.fallback);
    }
}

namespace {

// A value of the table the game can use: a number, all of it, and finite.
bool usable(const engine::ini_file& f, std::string_view section, std::string_view key) {
    const auto v = f.get_real(section, key);
    return v && engine::finite(*v);
}
bool usable(const engine::ini_file& f, const save_field& k) {
    return usable(f, k.section, k.key);
}

// The value on a last line without a line end, in a file that is not whole: it may be cut.
bool on_cut_tail(const engine::ini_file& f, std::string_view section, std::string_view key) {
    const engine::ini_notes& n = f.notes();
    return n.unterminated && n.tail_key == key && n.tail_section == section;
}

bool in_table(std::string_view section, std::string_view key) {
    for (const auto& k : save_table())
        if (k.key == key && k.section == section) return true;
    return false;
}

// A whole file whose last line has no line end is a hand edit, or a cut inside its last value:
// the second when that value is the beginning of what the last good copy holds there.
bool cut_in_last_value(const engine::ini_file& parsed, const engine::ini_file& copy) {
    const engine::ini_notes& n = parsed.notes();
    if (!n.unterminated || n.tail_key.empty()) return false;
    const auto cut = parsed.get(n.tail_section, n.tail_key);
    const auto whole = copy.get(n.tail_section, n.tail_key);
    return cut && whole && whole->size() > cut->size() && whole->compare(0, cut->size(), *cut) == 0;
}

}  // namespace

std::string save_damage(const engine::ini_file& parsed, std::size_t bytes) {
    const engine::ini_notes& n = parsed.notes();
    if (bytes == 0) return "it is empty";
    if (n.binary_lines > 0) return "it holds bytes that are not text";
    if (n.keys == 0) return "nothing in it could be read";
    // Every save writes every key of the table: a file without one was cut or broken after
    // the game wrote it. A last line without a line end is no harm by itself (a hand edit).
    std::size_t lacking = 0;
    const save_field* first = nullptr;
    for (const auto& k : save_table()) {
        if (usable(parsed, k)) continue;
        if (!first) first = &k;
        ++lacking;
    }
    if (lacking == 0) return {};
    if (n.unterminated) return "it was cut short";
    if (lacking == 1) return "the value of " + first->key + " is missing or not a number";
    return std::to_string(lacking) + " of its values are missing or not numbers, " + first->key +
           " first";
}

namespace {

// "-20261225-010203": when it went aside, in UTC, so the names sort by age.
std::string damaged_suffix() {
    using namespace std::chrono;
    const auto now = floor<seconds>(system_clock::now());
    const auto day = floor<days>(now);
    const year_month_day ymd{day};
    const hh_mm_ss hms{now - day};
    char buf[48];
    // Fields are padded with zeros, which the sorting relies on: 3 February 2026, 04:05:06 gives
    // .damaged-20260203-040506.
    std::snprintf(buf, sizeof buf, ".damaged-%04d%02u%02u-%02ld%02ld%02ld", int(ymd.year()),
                  unsigned(ymd.month()), unsigned(ymd.day()), long(hms.hours().count()),
                  long(hms.minutes().count()), long(hms.seconds().count()));
    return buf;
}

std::string why_unreadable(platform::read_status s) {
    // The shift by 20 turns bytes into whole megabytes.
    return s == platform::read_status::too_large
               ? "it is larger than " + std::to_string(max_save_bytes >> 20) + " MB"
               : "it cannot be read";
}

// The last good copy, as far as it can be read.
engine::ini_file last_good_copy(platform::storage& files) {
    const platform::file_read bak = files.read_checked(save_backup_name, max_save_bytes);
    if (bak.status != platform::read_status::ok) return {};
    engine::ini_file b = engine::ini_file::parse(bak.content);
    if (b.notes().binary_lines == 0) return b;
    engine::ini_file values_only;  // junk must not travel into the next save
    for (const auto& k : save_table())
        if (usable(b, k)) values_only.set(k.section, k.key, *b.get(k.section, k.key));
    return values_only;
}

// What a damaged file still gives, over the last good copy (which is older): its values where
// they can be read, the copy's where they cannot. A value on a last line cut short counts only
// where the copy has none. Keys the game does not know come along unless the file is binary.
engine::ini_file fill_in(engine::ini_file older, const engine::ini_file& damaged) {
    const bool text = damaged.notes().binary_lines == 0;
    damaged.each_key(
        [&](const std::string& section, const std::string& key, const std::string& value) {
            const bool ours = in_table(section, key);
            auto readable = [&](const engine::ini_file& f) {
                return ours ? usable(f, section, key) : f.get(section, key).has_value();
            };
            if (!readable(damaged) || (!ours && !text)) return;
            if (on_cut_tail(damaged, section, key) && readable(older)) return;
            older.set(section, key, value);
        });
    return older;
}

}  // namespace

void save_store::complain(const std::string& what) {
    // Saving can fail again and again; only the first failure is printed and leaves a notice.
    if (complained_) return;
    complained_ = true;
    std::fprintf(stderr, "borvash: %s (the game goes on; progress may not be kept)\n",
                 what.c_str());
    notice_ = "Progress cannot be saved\nThe save folder cannot be written" +
              (storage_ ? ": " + storage_->folder() : std::string("."));
}

std::string save_store::take_notice() {
    // Taking the notice empties it, so each one is handed out once.
    return std::exchange(notice_, std::string());
}

// The file is there but cannot be used whole. The best of what is left: a complete temp file
// newer than it (a save that died just before its rename), else what the damaged file still
// gives over the last good copy.
void save_store::recover(engine::ini_file damaged, const std::string& why) {
    engine::ini_file best;
    bool from_leftover = false;
    for (auto& left : storage_->leftovers(save_file_name, max_save_bytes)) {
        engine::ini_file t = engine::ini_file::parse(left.content);
        if (left.newer && save_damage(t, left.content.size()).empty()) {
            best = std::move(t);
            from_leftover = true;
        }
    }
    engine::ini_file copy = from_leftover ? engine::ini_file{} : last_good_copy(*storage_);
    const bool had_copy = !copy.empty();
    if (!from_leftover) best = fill_in(std::move(copy), damaged);
    base_ = std::move(best);

    const std::string moved = storage_->move_aside(save_file_name, damaged_suffix());
    const std::string where = storage_->path_of(save_file_name);
    if (moved.empty()) {
        blocked_ = true;
        std::fprintf(stderr,
                     "borvash: %s cannot be used (%s) and cannot be moved aside; nothing is saved "
                     "until it is repaired or removed\n",
                     where.c_str(), why.c_str());
        notice_ =
            "The save file cannot be used\nIt could not be moved aside, so nothing is saved "
            "until it is repaired or removed.";
        return;
    }
    const char* with = from_leftover ? "the save that was being written when it stopped"
                       : had_copy    ? "what it still held and the last good copy"
                                     : "what could be read";
    std::fprintf(stderr,
                 "borvash: %s cannot be used (%s); it was kept as %s and the game goes on with "
                 "%s\n",
                 where.c_str(), why.c_str(), moved.c_str(), with);
    notice_ = "The save file could not be used\nThe game goes on with " + std::string(with) +
              ".\nThe old file was kept as " + moved.substr(moved.find_last_of("/\\") + 1) + ".";
}

// Something that is not a file stands where the save should be (a folder, a pipe, a device,
// a link to one of them or to nothing): it is not followed, moved or written over.
void save_store::refuse() {
    blocked_ = true;
    const std::string where = storage_->path_of(save_file_name);
    std::fprintf(stderr,
                 "borvash: %s is not a regular file (a folder, a pipe, a device, or a link to one "
                 "of them or to nothing); the game goes on from the start and saves nothing until "
                 "it is removed\n",
                 where.c_str());
    notice_ = "The save file cannot be used\n" + std::string(save_file_name) +
              " is not a regular file: nothing is saved\nuntil it is removed from " +
              storage_->folder() + ".";
}

save_status save_store::load(profile& g) {
    base_ = {};
    blocked_ = false;
    if (storage_) {
        const platform::file_read main = storage_->read_checked(save_file_name, max_save_bytes);
        if (main.status == platform::read_status::ok) {
            engine::ini_file parsed = engine::ini_file::parse(main.content);
            const platform::file_read bak =
                storage_->read_checked(save_backup_name, max_save_bytes);
            std::string why = save_damage(parsed, main.content.size());
            if (why.empty() && bak.status == platform::read_status::ok &&
                cut_in_last_value(parsed, engine::ini_file::parse(bak.content)))
                why = "it was cut short inside its last value";
            if (!why.empty()) {
                recover(std::move(parsed), why);
            } else {
                // Only a whole file ever becomes the last good copy.
                base_ = std::move(parsed);
                if ((bak.status != platform::read_status::ok || bak.content != main.content) &&
                    !storage_->write(save_backup_name, main.content))
                    std::fprintf(stderr, "borvash: cannot keep the last good copy %s\n",
                                 storage_->path_of(save_backup_name).c_str());
            }
        } else if (main.status == platform::read_status::not_a_file) {
            refuse();
        } else if (main.status != platform::read_status::missing) {
            recover({}, why_unreadable(main.status));
        }  // missing: a first start (or a deleted save), all defaults
    }
    for (const auto& f : save_table())
        if (f.read_on_load) f.field(g) = base_.read_real(f.section, f.key, f.fallback);
    g.whatinfo = 3;
    repair(g);
    return save_status::ok;
}

save_status save_store::save(const profile& g) {
    if (blocked_) return save_status::failed;
    engine::ini_file ini = base_;
    profile& mutable_g = const_cast<profile&>(g);  // the table hands out references
    for (const auto& f : save_table())
        ini.set_real(f.section, f.key, f.field(mutable_g));
    if (!storage_ || !storage_->write(save_file_name, ini.text())) {
        complain("cannot write " + std::string(save_file_name) +
                 (storage_ ? " in " + storage_->folder() : std::string()));
        return save_status::failed;
    }
    base_ = std::move(ini);
    return save_status::ok;
}

bool save_store::remove_file() {
    if (!storage_) return false;
    // Emptied as well, or the next save would bring back unlisted keys of the removed file.
    base_ = {};
    storage_->remove(save_backup_name);
    // The result speaks for the main file alone; whether the backup could be removed is not
    // reported.
    return storage_->remove(save_file_name);
}

}  // namespace borvash
