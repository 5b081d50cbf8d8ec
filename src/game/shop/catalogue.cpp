/*
 * Holds the shop's contents as two constant tables, the categories and the rows on their pages,
 * and answers questions about them. Callers read the rows through catalogue() or look one up by
 * its kind or its skin index, then pass that row to owned_field() to reach the matching number in
 * the player's profile. For upgrade rows that number is the level, which ladder_price() turns into
 * the price of the next one. The tables hold no player state; what is bought lives in the profile
 * alone.
 */
#include "game/shop/catalogue.h"

#include <cmath>

#include "game/core/minigame_registry.h"

namespace borvash::shop {

namespace {

// The rows must stand in the order of enum category, because info() uses the enum's value as the
// index. The neighbours' labels are written out by hand, so moving or adding a category means
// changing the labels of the rows beside it too. The page counts must cover the articles below: 27
// worms at three slots a page need 9 pages.
constexpr category_info categories[] = {
    {"Upgrades", "Daily bonus", "Worms", 3, 3, false},
    {"Worms", "Upgrades", "Themes", 9, 9, false},
    {"Themes", "Worms", "Minigames", 3, 3, false},
    {"Minigames", "Themes", "Gadgets", 2, 1, true},
    {"Gadgets", "Minigames", "Mystery", 5, 5, false},
    {"Mystery", "Gadgets", "Daily bonus!", 2, 2, false},  // second page: the missions
    {"Daily bonus!", "Mystery", "Upgrades", 1, 1, true},
};

using rk = row_kind;
using ct = category;

// Fields go by position: kind, row, category, page, slot, name, two description lines, icon, cost,
// field. The kind is a lookup key and has to be unique. Its number is not the index:
// upgrade_worm15 has field 14 and stands on page 1. Page and slot are written by hand, so a new
// row must take a free pair within its category's page count. Icon and field can differ, as for
// the Destruction gadget with icon 13, so neither may be derived from the other.
constexpr article articles[] = {
    // Upgrades: the field is the ability; the price comes from the ladder.
    {"upgrade_health", rk::upgrade, ct::upgrades, 0, 0, "Health", "", "", 0, 0, ability::health},
    {"upgrade_jump", rk::upgrade, ct::upgrades, 0, 1, "Jumphigh", "", "", 1, 0, ability::jump},
    {"upgrade_move", rk::upgrade, ct::upgrades, 0, 2, "Movespeed", "", "", 2, 0, ability::move},
    {"upgrade_eggs", rk::upgrade, ct::upgrades, 1, 0, "Eggs", "", "", 3, 0, ability::eggs},
    {"upgrade_multitimer", rk::upgrade, ct::upgrades, 1, 1, "Multipliertimer", "", "", 4, 0,
     ability::multitimer},
    {"upgrade_power", rk::upgrade, ct::upgrades, 1, 2, "Powerdashradius", "", "", 5, 0,
     ability::power},
    {"upgrade_earthquake", rk::upgrade, ct::upgrades, 2, 0, "Earthquake", "", "", 6, 0,
     ability::earthquake},
    {"upgrade_shoot", rk::upgrade, ct::upgrades, 2, 1, "Shooting", "", "", 7, 0, ability::shoot},

    // Worms: the field and the icon are the skin's index.
    {"upgrade_worm1", rk::skin, ct::worms, 0, 0, "Basicworm", "Go and buy a new one.", "", 0, 0, 0},
    {"upgrade_worm2", rk::skin, ct::worms, 0, 1, "Roboworm", "Created for researches.", "", 1, 1000,
     1},
    {"upgrade_worm3", rk::skin, ct::worms, 0, 2, "Earthworm", "Please no giant mole...", "", 2,
     1000, 2},
    {"upgrade_worm15", rk::skin, ct::worms, 1, 0, "Ghostworm", "Boohooooo... scared?", "", 14, 1000,
     14},
    {"upgrade_worm4", rk::skin, ct::worms, 1, 1, "Skeletalworm", "That's how a worm looks like.",
     "", 3, 1500, 3},
    {"upgrade_worm5", rk::skin, ct::worms, 1, 2, "Worminator", "You're worminated, human!", "", 4,
     1500, 4},
    {"upgrade_worm6", rk::skin, ct::worms, 2, 0, "Plagueworm", "The plague is back, hide!", "", 5,
     1500, 5},
    {"upgrade_worm7", rk::skin, ct::worms, 2, 1, "Stoneworm", "Harder than a normal stone.", "", 6,
     2000, 6},
    {"upgrade_worm8", rk::skin, ct::worms, 2, 2, "Iceworm", "I'm so cold, I'm shivering.", "", 7,
     2000, 7},
    {"upgrade_worm9", rk::skin, ct::worms, 3, 0, "Wormbo", "A real warrior.", "", 8, 2000, 8},
    {"upgrade_worm10", rk::skin, ct::worms, 3, 1, "Spaceworm", "A small step for a worm.", "", 9,
     2500, 9},
    {"upgrade_worm11", rk::skin, ct::worms, 3, 2, "Sambaworm", "It's samba in Rio!", "", 10, 2500,
     10},
    {"upgrade_worm12", rk::skin, ct::worms, 4, 0, "Graboid", "Dangerous, very dangerous.", "", 11,
     2500, 11},
    {"upgrade_worm13", rk::skin, ct::worms, 4, 1, "Warworm", "Booom. Target destroyed!", "", 12,
     2500, 12},
    {"upgrade_worm16", rk::skin, ct::worms, 4, 2, "Chainworm", "I...am...a...SUPER CHAIN!", "", 15,
     3000, 15},
    {"upgrade_worm17", rk::skin, ct::worms, 5, 0, "Demonworm", "Raaaaw... I come from hell!", "",
     16, 3000, 16},
    {"upgrade_worm18", rk::skin, ct::worms, 5, 1, "Blockworm", "Simple colored squares.", "", 17,
     3000, 17},
    {"upgrade_worm24", rk::skin, ct::worms, 5, 2, "Dinosaur worm", "RAAAAAWWWR.", "", 23, 4000, 23},
    {"upgrade_worm26", rk::skin, ct::worms, 6, 0, "Sir Wormelord", "A real knight.", "", 25, 4000,
     25},
    {"upgrade_worm23", rk::skin, ct::worms, 6, 1, "Lawn mower", "Wrooooooooom.", "", 22, 5000, 22},
    {"upgrade_worm22", rk::skin, ct::worms, 6, 2, "Alien worm", "An alien... + alien technology.",
     "", 21, 5000, 21},
    {"upgrade_worm19", rk::skin, ct::worms, 7, 0, "Tazerworm", "A police tazer.", "", 18, 5000, 18},
    {"upgrade_worm28", rk::skin, ct::worms, 7, 1, "Retro worm", "A real 8-bit worm.", "", 27, 5000,
     27},
    {"upgrade_worm21", rk::skin, ct::worms, 7, 2, "Spiderworm", "Spiders... are... scary...", "",
     20, 6000, 20},
    {"upgrade_worm25", rk::skin, ct::worms, 8, 0, "Chainsaw worm", "W.O.W. A massive chainsaw.", "",
     24, 6000, 24},
    {"upgrade_worm20", rk::skin, ct::worms, 8, 1, "Goldworm", "For the rich ones.", "", 19, 10000,
     19},
    {"upgrade_worm14", rk::skin, ct::worms, 8, 2, "Mixworm", "Random body and head.", "", 13, 15000,
     13},

    // Themes: the field and the icon are the theme's index.
    {"upgrade_theme1", rk::theme, ct::themes, 0, 0, "Basic theme", "", "", 0, 0, 0},
    {"upgrade_theme4", rk::theme, ct::themes, 0, 1, "Desert theme", "", "", 3, 1500, 3},
    {"upgrade_theme5", rk::theme, ct::themes, 0, 2, "Beach theme", "", "", 4, 1500, 4},
    {"upgrade_theme2", rk::theme, ct::themes, 1, 0, "Alien theme", "", "", 1, 4500, 1},
    {"upgrade_theme3", rk::theme, ct::themes, 1, 1, "Halloween theme", "", "", 2, 4500, 2},
    {"upgrade_theme6", rk::theme, ct::themes, 1, 2, "Arctic theme", "", "", 5, 2000, 5},
    {"upgrade_theme7", rk::theme, ct::themes, 2, 0, "Random theme", "", "", 6, 20000, 6},
    {"upgrade_comingsoon_theme", rk::filler, ct::themes, 2, 1, "'More coming soon'", "", "", 0, 0,
     0},
    {"upgrade_comingsoon_theme2", rk::filler, ct::themes, 2, 2, "'More coming soon'", "", "", 0, 0,
     0},

    // Minigames: the game's row in minigame_table() names its line.
    {"upgrade_minigame4", rk::minigame, ct::minigames, 0, 0, "Slot Machine",
     "How much can you win?", "Higher bet, higher prizes!", 3, 1000, 0},
    {"upgrade_minigame1", rk::minigame, ct::minigames, 0, 1, "Didaz 360",
     "A 360 degree snake clon.", "", 0, 1000, 0},
    {"upgrade_minigame2", rk::minigame, ct::minigames, 0, 2, "Vuvazo roz", "A flappy bird clon.",
     "", 1, 1000, 0},
    {"upgrade_minigame3", rk::minigame, ct::minigames, 1, 0, "Zozodoziri",
     "Avoid the incoming blocks.", "", 2, 1000, 0},
    {"upgrade_comingsoon_minigame", rk::filler, ct::minigames, 1, 1, "'More coming soon'", "", "",
     0, 0, 0},
    {"upgrade_comingsoon_minigame2", rk::filler, ct::minigames, 1, 2, "'More coming soon'", "", "",
     0, 0, 0},

    // Gadgets: the field and the order are gadget's.
    {"upgrade_gadget_blood", rk::gadget, ct::gadgets, 0, 0, "More blood", "More blood and gore.",
     "", 0, 1000, gadget::blood},
    {"upgrade_gadget_confetti", rk::gadget, ct::gadgets, 0, 1, "Confetti",
     "Confettis instead of blood.", "", 1, 1000, gadget::confetti},
    {"upgrade_gadget_ballon", rk::gadget, ct::gadgets, 0, 2, "Balloon",
     "Spawn balloons. (+10 coins)", "", 2, 1250, gadget::ballon},
    {"upgrade_gadget_gem", rk::gadget, ct::gadgets, 1, 0, "Gems", "Spawn 3 different gems.",
     "(+50/150/300 score)", 3, 1500, gadget::gem},
    {"upgrade_gadget_wings", rk::gadget, ct::gadgets, 1, 1, "Wings", "More rotation in the air.",
     "", 4, 1500, gadget::wings},
    {"upgrade_gadget_shield", rk::gadget, ct::gadgets, 1, 2, "Shield", "Shield that blocks bombs.",
     "Cooldown: 30 seconds.", 5, 1500, gadget::shield},
    {"upgrade_gadget_quorble", rk::gadget, ct::gadgets, 2, 0, "Quorble",
     "Change the rocks with the", "balls from Quorble.", 6, 1500, gadget::quorble},
    {"upgrade_gadget_destroyed", rk::gadget, ct::gadgets, 2, 1, "Destruction",
     "Destroyed backgrounds.", "", 13, 1500, gadget::destroyed},
    {"upgrade_gadget_material", rk::gadget, ct::gadgets, 2, 2, "Raw materials",
     "Spawn 3 raw materials.", "(+5/10/15 coins)", 8, 2500, gadget::material},
    {"upgrade_gadget_powerjump", rk::gadget, ct::gadgets, 3, 0, "Powerjumps",
     "There are powerjumps which", "gives you extra jumphigh.", 11, 2500, gadget::powerjump},
    {"upgrade_gadget_shoot", rk::gadget, ct::gadgets, 3, 1, "Extrabullets",
     "You now shoot 3 bullets", "instead of one.", 12, 2500, gadget::shoot},
    {"upgrade_gadget_detector", rk::gadget, ct::gadgets, 3, 2, "Detector", "Detects all kinds of",
     "objects under you.", 7, 4000, gadget::detector},
    {"upgrade_gadget_mystery", rk::gadget, ct::gadgets, 4, 0, "Mystery boxes",
     "Higher chances to get", "a mystery box.", 9, 4000, gadget::mystery},
    {"upgrade_gadget_rockets", rk::gadget, ct::gadgets, 4, 1, "Rockets", "Rockets that will fly",
     "anywhere on the ground.", 10, 5000, gadget::rockets},
    {"upgrade_gadget_ideas", rk::filler, ct::gadgets, 4, 2, "'You have some gadgets-ideas?'",
     "Send them to us!", "", 0, 0, 0},

    // Mystery: the box and its prize list; the missions on the second page (field: mission).
    {"upgrade_mystery", rk::mystery, ct::mystery, 0, 0, "Mystery boxes", "", "", 0, 0, 0},
    {"mysteryinfobutton", rk::prize_list, ct::mystery, 0, 2, "", "", "", 0, 0, 0},
    {"mission_1", rk::mission, ct::mystery, 1, 0, "Kills", "Eat more than 1000 people.", "", 0, 100,
     0},
    {"mission_2", rk::mission, ct::mystery, 1, 1, "Kills", "Destroy more than 250 cars.", "", 1,
     100, 1},

    // Daily bonus!: the video row and its button.
    {"upgrade_dailybonus", rk::video, ct::dailybonus, 0, 0, "Daily bonus!", "", "", 0, 0, 0},
    {"upgrade_dailybonus_button", rk::video_button, ct::dailybonus, 0, 2, "", "", "", 0, 0, 0},
};

}  // namespace

const category_info& info(category c) {
    // There is no range check, so c must be one of the seven named categories. The reference
    // points into the constant table and stays valid.
    return categories[static_cast<int>(c)];
}

std::span<const article> catalogue() {
    // The span takes its length from the array, so a new row needs no count changed elsewhere. It
    // views the table itself and copies nothing.
    return articles;
}

// Compares the text and not the pointers, so a kind built at run time is found as well.
// "upgrade_worm3" gives the Earthworm row with field 2 and cost 1000. The first match wins, so a
// repeated kind would hide the later row. An unknown kind gives null, which the caller must check
// before use.
const article* find_article(std::string_view kind) {
    for (const auto& a : articles)
        if (kind == a.kind) return &a;
    return nullptr;
}

const article* skin_article(int skin) {
    // The row kind has to be tested along with the field, because each family counts its fields
    // from its own start: field 2 is the Earthworm but also the Halloween theme, and skin 0 shares
    // its number with the Basic theme. Skin 13 is found on the last worm page, while skin 26 has
    // no row and ends in null.
    for (const auto& a : articles)
        if (a.row == row_kind::skin && a.field == skin) return &a;
    return nullptr;
}

// Gives a pointer into g itself, so writing through it changes the profile, and it must not be
// used after g is gone. What the number means depends on the row: a level, a flag or a count.
// Callers have to look at a.row before they treat it as ownership.
double* owned_field(profile& g, const article& a) {
    // This index is meant for the families whose rows carry a real field; the minigame, mystery
    // and video cases below do not use it.
    const auto i = static_cast<std::size_t>(a.field);
    switch (a.row) {
        case row_kind::upgrade:
            return &g.upgrades[i].level;
        case row_kind::skin:
            return &g.wurm[i].owned;
        case row_kind::theme:
            return &g.themes[i].owned;
        case row_kind::gadget:
            return &g.gadgets[i].buy;
        case row_kind::minigame:
            // All the minigame rows carry field 0, so the index is looked up by kind; going by the
            // field would make the four games share one unlock. A negative result means no such
            // game and leads to null, before the cast could turn it into a huge index.
            if (const int m = minigame_index_of_article(a.kind); m >= 0)
                return &g.minigames[static_cast<std::size_t>(m)].unlocked;
            break;
        case row_kind::mission:
            return &g.missions[i].done;
        case row_kind::mystery:
            return &g.mysteryboxen;
        case row_kind::video:
        case row_kind::video_button:
            // Both rows of the daily bonus share the one count of videos left today.
            return &g.dailybonus2count;
        // The prize list and the fillers own nothing and end in null. A new row kind lands here as
        // well until it gets a case, without a compile error.
        default:
            break;
    }
    return nullptr;
}

double ladder_price(double level) {
    // The level is stored as a double, so it is rounded to the nearest whole number before it
    // serves as an index: 0.9999 counts as 1 and costs 500, where a plain cast would give 0 and
    // 200.
    const int l = static_cast<int>(std::floor(level + 0.5));
    // A level below zero costs the same as level 0, which is 200.
    if (l < 0) return upgrade_ladder[0];
    // This test must come before the lookup, as a full ability has no next entry. The ladder needs
    // one price for each level below max_level, so raising that limit means adding prices too. The
    // 0 stands for no price, not for a free level, so callers must tell the two apart.
    if (l >= max_level) return 0;
    return upgrade_ladder[l];
}

}  // namespace borvash::shop
