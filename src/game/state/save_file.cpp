#include "game/state/save_file.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/ini.h"
#include "engine/numbers.h"
#include "game/core/minigame_registry.h"
#include "platform/api/storage.h"

namespace borvash {

namespace {

std::function<double&(globals&)> member(double globals::*m) {
    return [m](globals& g) -> double& { return g.*m; };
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
constexpr gadget_key gadget_keys[] = {
    {"blood", gadget::blood},       {"confetti", gadget::confetti},
    {"ballon", gadget::ballon},     {"gem", gadget::gem},
    {"wings", gadget::wings},       {"shield", gadget::shield},
    {"quorble", gadget::quorble},   {"detector", gadget::detector},
    {"material", gadget::material}, {"mystery", gadget::mystery},
    {"rockets", gadget::rockets},   {"powerjump", gadget::powerjump},
    {"shoot", gadget::shoot},       {"destroyed", gadget::destroyed},
};

std::vector<save_field> build_table() {
    std::vector<save_field> t;
    auto add = [&t](const char* section, std::string key, double fallback,
                    std::function<double&(globals&)> f) {
        t.push_back({section, std::move(key), fallback, std::move(f), true});
    };
    add("Dailybonus", "dailybonus", -1, member(&globals::dailybonus));
    add("Dailybonus", "dailybonus2", -1, member(&globals::dailybonus2));
    add("Dailybonus", "dailybonus2count", 3, member(&globals::dailybonus2count));
    add("Facebook", "facebookshared", 0, member(&globals::facebookshared));
    add("Facebook", "facebookliked", 0, member(&globals::facebookliked));
    add("Newest", "downloadedkz", 0, member(&globals::downloadedkz));
    add("First", "whichcontrol", 0, member(&globals::whichcontrol));
    add("Design", "design", 0, member(&globals::design));
    add("Design", "theme", 0, member(&globals::theme));
    for (int i = 0; i < theme_slots; ++i)
        add("Design", "theme" + std::to_string(i + 1), i == 0 ? 1 : 0,
            [i](globals& g) -> double& { return g.themes[static_cast<std::size_t>(i)].owned; });
    for (int i = 0; i < skin_count; ++i)
        add("Design", "wurm" + std::to_string(i + 1), i == 0 ? 1 : 0,
            [i](globals& g) -> double& { return g.wurm[static_cast<std::size_t>(i)].owned; });
    for (const auto& [key, id] : upgrade_keys)
        add("Upgrade", key, 0, [id](globals& g) -> double& { return g.upgrades[id].level; });
    add("Option", "music", 1, member(&globals::music));
    add("Option", "sounds", 1, member(&globals::sounds));
    add("Option", "effects", 1, member(&globals::effects));
    add("Option", "gameplay", 0, member(&globals::gameplay));
    add("Profil", "highestcombo", 0, member(&globals::highestcombo));
    add("Profil", "highscore", 0, member(&globals::highscore));
    add("Profil", "airplaneseaten", 0, member(&globals::airplaneseaten));
    add("Profil", "humaneaten", 0, member(&globals::humaneaten));
    add("Profil", "carseaten", 0, member(&globals::carseaten));
    add("Profil", "robotsdestroyed", 0, member(&globals::robotsdestroyed));
    add("Profil", "satelliteeaten", 0, member(&globals::satelliteeaten));
    add("Profil", "allcoinsallways", 0, member(&globals::allcoinsallways));
    add("Profil", "gamesplayed", 0, member(&globals::gamesplayed));
    add("Profil", "eggseaten", 0, member(&globals::eggseaten));
    add("Profil", "hour", 0, member(&globals::hour));
    add("Profil", "minu", 0, member(&globals::minu));
    add("Profil", "sec", 0, member(&globals::sec));
    add("Profil", "ballonsbursted", 0, member(&globals::ballonsbursted));
    add("Profil", "gemscollected", 0, member(&globals::gemscollected));
    add("Profil", "lvl", 1, member(&globals::lvl));
    add("Profil", "xp", 0, member(&globals::xp));
    add("Profil", "xpend", 100, member(&globals::xpend));
    add("Coins", "allcoins", 0, member(&globals::allcoins));
    add("Coins", "mysteryboxen", 0, member(&globals::mysteryboxen));
    for (int i = 0; i < achievement_count; ++i)
        add("Erfolge", "erfolg" + std::to_string(i + 1), 0,
            [i](globals& g) -> double& { return g.erfolg[static_cast<std::size_t>(i)]; });
    const auto games = minigame_table();
    for (std::size_t i = 0; i < games.size(); ++i) {
        add("Minigames", games[i].unlock_key, 0,
            [i](globals& g) -> double& { return g.minigames[i].unlocked; });
        if (games[i].highscore_key)
            add("Minigames", games[i].highscore_key, 0,
                [i](globals& g) -> double& { return g.minigames[i].highscore; });
    }
    for (const auto& [word, id] : gadget_keys) {
        add("Gadget", "gadget" + std::string(word) + "buy", 0,
            [id](globals& g) -> double& { return g.gadgets[id].buy; });
        add("Gadget", "gadget" + std::string(word) + "active", 0,
            [id](globals& g) -> double& { return g.gadgets[id].active; });
    }
    add("Info", "infoshown", 0, member(&globals::infoshown));
    add("Info", "whatinfo", 3, member(&globals::whatinfo));
    t.back().read_on_load = false;
    add("Info", "currentinfo", 0, member(&globals::currentinfo));
    add("Missions", "mission1", 0, member(&globals::mission1));
    add("Missions", "mission2", 0, member(&globals::mission2));
    add("Windows", "fullscreen", 0, member(&globals::fullscreen));
    return t;
}

double whole_in(double v, double lo, double hi) {
    return engine::clamp(std::round(v), lo, hi);
}

}  // namespace

const std::vector<save_field>& save_table() {
    static const std::vector<save_field> table = build_table();  // constant data, built once
    return table;
}

void repair(globals& g) {
    for (const auto& f : save_table()) {
        double& v = f.field(g);
        if (!engine::finite(v)) v = f.fallback;
    }
    // These index tables (skins, themes, upgrade tiers): out of range would read past them.
    g.design = whole_in(g.design, 0, skin_count - 1);
    g.theme = whole_in(g.theme, 0, theme_slots - 1);
    for (auto& u : g.upgrades)
        u.level = whole_in(u.level, 0, 4);
    if (g.lvl < 1) g.lvl = 1;
}

std::string save_damage(const engine::ini_file& parsed, std::size_t bytes) {
    const engine::ini_notes& n = parsed.notes();
    if (bytes == 0) return "it is empty";
    if (n.binary_lines > 0) return "it holds bytes that are not text";
    if (n.unterminated) return "it was cut short";
    if (n.keys == 0) return "nothing in it could be read";
    return {};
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
    std::snprintf(buf, sizeof buf, ".damaged-%04d%02u%02u-%02ld%02ld%02ld", int(ymd.year()),
                  unsigned(ymd.month()), unsigned(ymd.day()), long(hms.hours().count()),
                  long(hms.minutes().count()), long(hms.seconds().count()));
    return buf;
}

std::string why_unreadable(platform::read_status s) {
    return s == platform::read_status::too_large
               ? "it is larger than " + std::to_string(max_save_bytes >> 20) + " MB"
               : "it cannot be read";
}

// Keys of `newer` win over those of `older`; sections and keys of both are kept.
engine::ini_file overlay(engine::ini_file older, const engine::ini_file& newer) {
    for (const auto& f : save_table())
        if (auto v = newer.get(f.section, f.key)) older.set(f.section, f.key, *v);
    return older;
}

}  // namespace

void save_store::complain(const std::string& what) {
    if (complained_) return;
    complained_ = true;
    std::fprintf(stderr, "borvash: %s (the game goes on; progress may not be kept)\n",
                 what.c_str());
    notice_ = "Progress cannot be saved\nThe save folder cannot be written" +
              (storage_ ? ": " + storage_->folder() : std::string("."));
}

std::string save_store::take_notice() {
    return std::exchange(notice_, std::string());
}

// The file is there but cannot be used whole. The best of what is left: a complete temp file
// newer than it (a save that died just before its rename), else the last good copy with
// whatever keys the damaged file still gives.
void save_store::recover(engine::ini_file damaged, const std::string& why) {
    damaged.drop_unread_lines();
    engine::ini_file best;
    bool from_leftover = false;
    for (auto& left : storage_->leftovers(save_file_name, max_save_bytes)) {
        engine::ini_file t = engine::ini_file::parse(left.content);
        if (left.newer && save_damage(t, left.content.size()).empty()) {
            best = std::move(t);
            from_leftover = true;
        }
    }
    if (!from_leftover) {
        const platform::file_read bak = storage_->read_checked(save_backup_name, max_save_bytes);
        if (bak.status == platform::read_status::ok) {
            engine::ini_file b = engine::ini_file::parse(bak.content);
            if (save_damage(b, bak.content.size()).empty()) best = std::move(b);
        }
        best = overlay(std::move(best), damaged);
    }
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
    std::fprintf(stderr,
                 "borvash: %s cannot be used (%s); it was kept as %s and the game goes on %s\n",
                 where.c_str(), why.c_str(), moved.c_str(),
                 from_leftover ? "with the save that was being written when it stopped"
                               : "with what could be read");
    notice_ =
        "The save file could not be used\nThe game goes on with what could be read.\nThe "
        "old file was kept as " +
        moved.substr(moved.find_last_of("/\\") + 1) + ".";
}

save_status save_store::load(globals& g) {
    base_ = {};
    blocked_ = false;
    if (storage_) {
        const platform::file_read main = storage_->read_checked(save_file_name, max_save_bytes);
        if (main.status == platform::read_status::ok) {
            engine::ini_file parsed = engine::ini_file::parse(main.content);
            if (const std::string why = save_damage(parsed, main.content.size()); !why.empty()) {
                recover(std::move(parsed), why);
            } else {
                base_ = std::move(parsed);
                const platform::file_read bak =
                    storage_->read_checked(save_backup_name, max_save_bytes);
                if (bak.status != platform::read_status::ok || bak.content != main.content)
                    storage_->write(save_backup_name, main.content);
            }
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

save_status save_store::save(const globals& g) {
    if (blocked_) return save_status::failed;
    engine::ini_file ini = base_;
    globals& mutable_g = const_cast<globals&>(g);  // the table hands out references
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
    base_ = {};
    storage_->remove(save_backup_name);
    return storage_->remove(save_file_name);
}

}  // namespace borvash
