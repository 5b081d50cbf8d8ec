#pragma once
// The game-wide record every room reads and writes. The persisted part is listed, in save
// order, by save_table() (save_file.h); the rest lives only as long as the process.
#include <array>
#include <cstdint>
#include <string>

namespace borvash {

inline constexpr int skin_count = 28;
inline constexpr int theme_slots = 7;  // six themes and "Random"
inline constexpr int achievement_count = 14;
inline constexpr int minigame_count = 4;  // the rows of minigame_table()

// The families the shop sells, each an array of one record per article. The save table maps
// every key of the save file onto its element (and gives its default).
struct owned_flag {
    double owned;
};
inline constexpr int max_upgrade_level = 4;
struct upgrade_level {
    double level;  // 0 to max_upgrade_level
};
struct gadget_state {
    double buy, active;
};
struct minigame_record {
    double unlocked, highscore;
};
namespace ability {
enum id : int { health, jump, move, eggs, multitimer, power, earthquake, shoot, count };
}
namespace gadget {
enum id : int {
    blood,
    confetti,
    ballon,
    gem,
    wings,
    shield,
    quorble,
    destroyed,
    material,
    powerjump,
    shoot,
    detector,
    mystery,
    rockets,
    count
};
}

struct globals {
    // Every persisted field starts as its row of save_table() says (its default lives there,
    // with its range).
    globals();

    // --- persisted ("Dailybonus")
    double dailybonus, dailybonus2, dailybonus2count;
    // "Facebook", "Newest", "First"
    double facebookshared, facebookliked, downloadedkz, whichcontrol;
    // "Design": themeN and wurmN are themes[N-1] and wurm[N-1]
    double design, theme;
    std::array<owned_flag, theme_slots> themes;
    std::array<owned_flag, skin_count> wurm;
    // "Upgrade": healthupgrade and the rest, by ability
    std::array<upgrade_level, ability::count> upgrades;
    // "Option"
    double music, sounds, effects, gameplay;
    // "Profil"
    double highestcombo, highscore, airplaneseaten, humaneaten, carseaten, robotsdestroyed,
        satelliteeaten, allcoinsallways, gamesplayed, eggseaten, hour, minu, sec, ballonsbursted,
        gemscollected, lvl, xp, xpend;
    // "Coins"
    double allcoins, mysteryboxen;
    // "Erfolge": erfolgN is erfolg[N-1]
    std::array<double, achievement_count> erfolg;
    // "Minigames": each game's keys are in its row of minigame_table()
    std::array<minigame_record, minigame_count> minigames;
    // "Gadget": gadgetXbuy and gadgetXactive, by gadget
    std::array<gadget_state, gadget::count> gadgets;
    // "Info" (whatinfo is written but never read back), "Missions", "Windows"
    double infoshown, whatinfo, currentinfo;
    double mission1, mission2;
    double fullscreen;

    // --- transient
    double score = 0, health = 0, played = 0, ownad = 0, ownadallow = 1;
    double width = 720, smallration = 0;
    int tempsurface = -1;
    std::string AppId, ZoneId;
    double main = 0, page = 0;  // shop category and page

    // State of the current run.
    double death = 0, grav = 0.3, dir = 270, erdheight = 0, allheight = 500, killmeter = 0,
           helthperunit = 0;
    // Handles of the on-screen key areas (0: none).
    std::uint64_t left = 0, right = 0, up = 0, space = 0, shootbutton = 0;
    double AskedForLogin = 0, Auth = 0;
};

}  // namespace borvash
