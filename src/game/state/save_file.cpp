#include "game/state/save_file.h"

#include <cmath>
#include <cstdio>

#include "engine/ini.h"
#include "engine/numbers.h"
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
    add("Minigames", "minigame1", 0, member(&globals::minigame1));
    add("Minigames", "minigame1highscore", 0, member(&globals::minigame1highscore));
    add("Minigames", "minigame2", 0, member(&globals::minigame2));
    add("Minigames", "minigame2highscore", 0, member(&globals::minigame2highscore));
    add("Minigames", "minigame3", 0, member(&globals::minigame3));
    add("Minigames", "minigame3highscore", 0, member(&globals::minigame3highscore));
    add("Minigames", "minigame4", 0, member(&globals::minigame4));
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

void save_store::complain(const std::string& what) {
    if (complained_) return;
    complained_ = true;
    std::fprintf(stderr, "borvash: %s (the game goes on; progress may not be kept)\n",
                 what.c_str());
}

save_status save_store::load(globals& g) {
    engine::ini_file ini;
    if (storage_) {
        if (auto text = storage_->read(save_file_name)) ini = engine::ini_file::parse(*text);
    }
    for (const auto& f : save_table())
        if (f.read_on_load) f.field(g) = ini.read_real(f.section, f.key, f.fallback);
    g.whatinfo = 3;
    repair(g);
    return save_status::ok;
}

save_status save_store::save(const globals& g) {
    engine::ini_file ini;
    globals& mutable_g = const_cast<globals&>(g);  // the table hands out references
    for (const auto& f : save_table())
        ini.set_real(f.section, f.key, f.field(mutable_g));
    if (!storage_ || !storage_->write(save_file_name, ini.text())) {
        complain("cannot write " + std::string(save_file_name) +
                 (storage_ ? " in " + storage_->folder() : std::string()));
        return save_status::failed;
    }
    return save_status::ok;
}

bool save_store::remove_file() {
    return storage_ && storage_->remove(save_file_name);
}

}  // namespace borvash
