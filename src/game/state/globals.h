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
// every key of the save file onto its element.
struct owned_flag {
    double owned = 0;
};
struct upgrade_level {
    double level = 0;  // 0 to 4
};
struct gadget_state {
    double buy = 0, active = 0;
};
struct minigame_record {
    double unlocked = 0, highscore = 0;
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
    // --- persisted ("Dailybonus")
    double dailybonus = -1, dailybonus2 = -1, dailybonus2count = 3;
    // "Facebook", "Newest", "First"
    double facebookshared = 0, facebookliked = 0, downloadedkz = 0, whichcontrol = 0;
    // "Design": themeN and wurmN are themes[N-1] and wurm[N-1]
    double design = 0, theme = 0;
    std::array<owned_flag, theme_slots> themes{{{1}}};
    std::array<owned_flag, skin_count> wurm{{{1}}};
    // "Upgrade": healthupgrade and the rest, by ability
    std::array<upgrade_level, ability::count> upgrades{};
    // "Option"
    double music = 1, sounds = 1, effects = 1, gameplay = 0;
    // "Profil"
    double highestcombo = 0, highscore = 0, airplaneseaten = 0, humaneaten = 0, carseaten = 0,
           robotsdestroyed = 0, satelliteeaten = 0, allcoinsallways = 0, gamesplayed = 0,
           eggseaten = 0, hour = 0, minu = 0, sec = 0, ballonsbursted = 0, gemscollected = 0,
           lvl = 1, xp = 0, xpend = 100;
    // "Coins"
    double allcoins = 0, mysteryboxen = 0;
    // "Erfolge": erfolgN is erfolg[N-1]
    std::array<double, achievement_count> erfolg{};
    // "Minigames": each game's keys are in its row of minigame_table()
    std::array<minigame_record, minigame_count> minigames{};
    // "Gadget": gadgetXbuy and gadgetXactive, by gadget
    std::array<gadget_state, gadget::count> gadgets{};
    // "Info" (whatinfo is written but never read back), "Missions", "Windows"
    double infoshown = 0, whatinfo = 3, currentinfo = 0;
    double mission1 = 0, mission2 = 0;
    double fullscreen = 0;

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
