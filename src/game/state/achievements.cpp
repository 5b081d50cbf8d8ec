/*
 * Decides which achievements a profile has earned and posts the new ones to the platform's game
 * service. Each table row joins a test on the profile with the two stores' identifiers;
 * achievement_holds runs a test by its number, and achievements_test walks through the numbers and
 * marks what it has posted in the saved erfolg flags.
 */
#include "game/state/achievements.h"

#include <algorithm>

#include "engine/numbers.h"

namespace borvash {

namespace {

// Skins from the 24th on come from the mystery boxes and do not count.
bool owns_a_bought_skin(const profile& g) {
    // These are indexes 1 to 22, so wurm2 to wurm23; the first skin does not count either.
    return std::any_of(g.wurm.begin() + 1, g.wurm.begin() + 23,
                       [](const owned_flag& w) { return engine::truthy(w.owned); });
}

std::array<double, ability::count> upgrades(const profile& g) {
    std::array<double, ability::count> levels{};
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = g.upgrades[i].level;
    return levels;
}

bool any_upgrade(const profile& g) {
    const auto u = upgrades(g);
    return std::any_of(u.begin(), u.end(), [](double v) { return engine::gt(v, 0); });
}

// One ability at level 4 is enough; levels are not added up, so two at 3 do not count.
bool any_upgrade_full(const profile& g) {
    const auto u = upgrades(g);
    return std::any_of(u.begin(), u.end(), [](double v) { return engine::ge(v, 4); });
}

// The order is tied to the save file: row i answers for achievement i + 1 and its flag erfolg[i],
// so a row moved or put in between would take over another's flag. Each test stands alone: 5200
// humans eaten meet achievements 11 and 12 but not 13.
const std::array<achievement_row, achievement_count> table = {{
    {owns_a_bought_skin, "borvash.achievement.skin", "borvash_ios_skin"},
    {any_upgrade, "borvash.achievement.upgrade", "borvash_ios_upgrade"},
    {any_upgrade_full, "borvash.achievement.upgrade_full", "borvash_ios_upgrade_full"},
    {[](const profile& g) { return engine::ge(g.hour, 1); }, "borvash.achievement.hour1",
     "borvash_ios_hour1"},
    {[](const profile& g) { return engine::ge(g.highscore, 15000); },
     "borvash.achievement.score15000", "borvash_ios_score15000"},
    {[](const profile& g) { return engine::ge(g.satelliteeaten, 2); },
     "borvash.achievement.satellites", "borvash_ios_satellites"},
    {[](const profile& g) { return engine::ge(g.lvl, 5); }, "borvash.achievement.level5",
     "borvash_ios_level5"},
    {[](const profile& g) { return engine::ge(g.lvl, 10); }, "borvash.achievement.level10",
     "borvash_ios_level10"},
    {[](const profile& g) { return engine::ge(g.highestcombo, 5000); },
     "borvash.achievement.combo5000", "borvash_ios_combo5000"},
    {[](const profile& g) { return engine::ge(g.robotsdestroyed, 5); },
     "borvash.achievement.robots", "borvash_ios_robots"},
    {[](const profile& g) { return engine::ge(g.humaneaten, 1000); },
     "borvash.achievement.humans1000", "borvash_ios_humans1000"},
    {[](const profile& g) { return engine::ge(g.humaneaten, 5000); },
     "borvash.achievement.humans5000", "borvash_ios_humans5000"},
    {[](const profile& g) { return engine::ge(g.humaneaten, 10000); },
     "borvash.achievement.humans10000", "borvash_ios_humans10000"},
    {[](const profile& g) { return engine::ge(g.hour, 2); }, "borvash.achievement.hour2",
     "borvash_ios_hour2"},
}};

}  // namespace

const std::array<achievement_row, achievement_count>& achievement_table() {
    return table;
}

bool achievement_holds(int n, const profile& g) {
    // Numbers start at 1, so 0 and 15 give false instead of reading outside the table.
    if (n < 1 || n > achievement_count) return false;
    return table[static_cast<std::size_t>(n - 1)].holds(g);
}

void achievements_test(game& g) {
    platform::game_service* svc = g.services().games;
    if (!svc || !svc->logged_in()) return;
    for (int n = 1; n <= achievement_count; ++n) {
        double& flag = g.g.saved.erfolg[static_cast<std::size_t>(n - 1)];
        // A flag still down is tried again on the next call, so what was earned while the service
        // was away is posted later, as long as its test still holds.
        if (engine::truthy(flag) || !svc->available() || !achievement_holds(n, g.g.saved)) continue;
        const achievement_row& row = table[static_cast<std::size_t>(n - 1)];
        svc->post_achievement(
            g.cfg.platform == platform::platform_class::ios ? row.ios_id : row.android_id, 100);
        flag = 1;  // a post is never confirmed; it is not repeated
    }
}

}  // namespace borvash
