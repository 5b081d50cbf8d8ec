#pragma once
// The game-wide record every room reads and writes: the saved profile, the run, the screens and
// the session, each a record of its own.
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
inline constexpr int mission_count = 2;
struct mission_record {
    double done;  // paid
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

// The saved progress: every field is a key of the save file, listed in save order by
// save_table() (save_file.h), which gives each its default and range. Values are kept as the
// file held them (a yes/no is true above 0.5), so a file comes back as it was read.
struct profile {
    profile();  // every field at its row's default

    // "Dailybonus"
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
    // "Info" (whatinfo is written but never read back)
    double infoshown, whatinfo, currentinfo;
    // "Missions": missionN is missions[N-1]
    std::array<mission_record, mission_count> missions;
    // "Windows"
    double fullscreen;
};

// One run of the worm, from its start to the results; the run's controller sets it up.
struct run_state {
    double score = 0, health = 0;
    bool death = false;
    // "End" taken on the pause screen: the run ends even if the worm eats in that frame.
    bool ended = false;
    double grav = 0.3, dir = 270, erdheight = 0, allheight = 500, killmeter = 0, helthperunit = 0;
    // Handles of the on-screen key areas (0: none).
    std::uint64_t left = 0, right = 0, up = 0, space = 0, shootbutton = 0;
};

// The screens' own state, kept while the process runs.
struct ui_state {
    double main = 0, page = 0;  // shop category and page
    double width = 720;         // the screen's width
    bool smallration = false;   // a narrow screen (an aspect below 1.4)
    int tempsurface = -1;       // the share picture's off-screen surface
};

// What this start of the game has done with the platform's services.
struct session_state {
    bool played = false;  // a run or a minigame since the start
    bool ownad = false, ownadallow = true;
    std::string AppId, ZoneId;
    bool AskedForLogin = false, Auth = false;
};

// The game-wide record every room reads and writes, by lifetime.
struct globals {
    profile saved;
    run_state run;
    ui_state ui;
    session_state session;
};

}  // namespace borvash
