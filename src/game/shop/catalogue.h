#pragma once
// Everything the shop shows, as data: the seven categories and one line per row of a page
// (article, mystery box, daily video, filler). A row's behaviour comes from its kind; the
// rest of what it shows and sells is its line here.
#include <span>
#include <string_view>

#include "game/state/globals.h"

namespace borvash::shop {

enum class category : int { upgrades, worms, themes, minigames, gadgets, mystery, dailybonus };
inline constexpr int category_count = 7;
inline constexpr int slots_per_page = 3;

struct category_info {
    const char* heading;
    const char* left;  // the neighbours' labels beside the heading
    const char* right;
    int pages;          // on phones
    int desktop_pages;  // the desktop shows one notice page where a phone service is needed
    bool mobile_only;   // its first page is the mobile-only notice on the desktop
};
const category_info& info(category c);

enum class row_kind {
    upgrade,     // a level of an ability, on the price ladder
    skin,        // worm skin: buy, then equip
    theme,       // world theme: buy, then equip
    gadget,      // buy, then switch on and off
    minigame,    // unlock, then play
    mystery,     // opens a mystery box
    prize_list,  // the button that shows what a box holds
    mission,     // pays once its goal is reached
    video,       // the daily videos' explanation
    video_button,
    filler,  // fills a free slot
};

// What a mission asks of the lifetime statistics, by its field (its record in the profile).
struct mission_goal {
    double profile::*counter;
    double at_least;
};
inline constexpr mission_goal mission_goals[mission_count] = {
    {&profile::humaneaten, 1000},
    {&profile::carseaten, 250},
};

// Where a price comes from: one fixed price, or the ladder of the next level.
inline constexpr double upgrade_ladder[] = {200, 500, 1000, 2500};
inline constexpr int max_level = max_upgrade_level;

struct article {
    const char* kind;  // the row's own name, e.g. "upgrade_worm3"
    row_kind row;
    category cat;
    int page;  // from 0
    int slot;  // 0 top, 1 middle, 2 bottom
    const char* name;
    const char* small1;  // description lines ("" for none)
    const char* small2;
    int icon;     // frame of the category's icon strip
    double cost;  // price in coins; 0 when owned from the start or priced by the ladder
    int field;    // element of its family in the profile (ability, skin, theme, gadget, game,
                  // mission)
};

std::span<const article> catalogue();
const article* find_article(std::string_view kind);
// The line of a skin or theme (by its index in the family); null for skin 26, which is not sold.
const article* skin_article(int skin);

// The field the row owns in the profile: the level, the ownership, the bought flag, the unlock,
// the mission's record, the box count or today's videos; null for the prize list and fillers.
double* owned_field(profile& g, const article& a);
// Price of the next level, or none (0) once the ability is full.
double ladder_price(double level);

}  // namespace borvash::shop
