/*
 * Decides which picture a world role wears in a theme and registers the world pictures family by
 * family. The lookup rests on one constant table: a row gives, for each theme, the theme that owns
 * the picture and, where needed, another role to borrow from. theme_image_name finds the row, lets
 * the gadget swaps win, and only then applies alias and owner to build the name. It returns a name
 * alone and never asks a bank, so table and registered pictures have to be kept in step by hand.
 */
#include "art/images/theme_art.h"

#include <array>
#include <cstdint>

#include "art/images/world_draw.h"
#include "art/images/world_families.h"
#include "art/palette.h"

namespace art {

namespace {

constexpr std::int8_t B = 0, A = 1, H = 2, D = 3, S = 4, R = 5;

// For each role, the theme whose picture each theme wears (itself when it owns one). `alias`
// names the role whose picture is worn when the owner drew one picture for several roles.
struct role_row {
    std::string_view role;
    // Indexed by the theme on show; the value is the theme whose picture is taken.
    std::array<std::int8_t, theme_count> owner;
    std::string_view alias = {};
    // Also indexed by the theme on show, not by the owner. Where it is true, alias replaces the
    // role in the name, so alias must not be empty there.
    std::array<bool, theme_count> aliased = {};
};

// The six values are the indexes 0 to 5 in order, so each theme points at itself.
constexpr std::array<std::int8_t, theme_count> all_own = {B, A, H, D, S, R};
constexpr std::array<std::int8_t, theme_count> basic_only = {B, B, B, B, B, B};
constexpr std::array<std::int8_t, theme_count> cars = {B, A, H, B, B, R};
constexpr std::array<std::int8_t, theme_count> army = {B, A, H, B, B, B};
constexpr std::array<std::int8_t, theme_count> robot = {B, B, H, B, B, B};
constexpr std::array<std::int8_t, theme_count> beasts = {B, A, H, D, B, R};
constexpr std::array<std::int8_t, theme_count> birds = {B, A, H, D, B, B};
// The one list where a theme borrows from a theme other than 0: theme 2 wears theme 1's picture.
constexpr std::array<std::int8_t, theme_count> eggs = {B, A, A, B, B, B};
constexpr std::array<std::int8_t, theme_count> sky_top = {B, A, H, D, B, R};
constexpr std::array<std::int8_t, theme_count> stones = {B, A, H, B, B, R};
// Basic and Alien fire one bullet picture from every gun.
constexpr std::array<bool, theme_count> one_bullet = {true, true, false, true, true, true};

// A role may stand here once, since the lookup stops at the first match. The size must follow the
// rows: too large a number would leave rows with an empty role, which theme_roles would hand out
// too.
constexpr std::array<role_row, 52> rows = {{
    {"car2sprite", cars},
    {"car2spritedestroyed", cars},
    {"car3sprite", cars},
    {"car3spritedestroyed", cars},
    {"car4sprite", army},
    {"car4spritedestroyed", army},
    {"panzersprite", army},
    {"panzerrohr", army},
    {"panzerdestroyed", army},
    {"robotersprite", robot},
    {"roboterrohr", basic_only},
    {"roboterdestroyed", robot},
    {"plane1sprite", army},
    {"plane1spritedestroyed", army},
    {"plane2sprite", army},
    {"plane2spritedestroyed", army},
    {"plane3sprite", cars},
    {"plane3spritedestroyed", cars},
    {"helicopter1sprite", cars},
    {"helicopter1spritedestroyed", cars},
    {"stonesprite", stones},
    {"satellite", basic_only},
    {"animal", beasts},
    {"bird1sprite", birds},
    {"person1sprite", all_own},
    {"person2sprite", army},
    {"person2hand", army},
    {"person3sprite", beasts},
    {"person3hand", beasts},
    {"person4sprite", army},
    {"person4hand", army},
    {"bomb", army},
    {"bomb2", army},
    {"bomb3", robot},
    {"bomb3radius", robot},
    {"eggs", eggs},
    {"eggssplash", eggs},
    {"dekosprite", all_own},
    {"skeletonsprite", army},
    {"dirtsprite", all_own},
    {"bloodsprite", basic_only},
    {"bullet1sprite", army},
    {"bullet2sprite", army, "bullet1sprite", one_bullet},
    {"bullet3sprite", army, "bullet1sprite", one_bullet},
    {"bullet4sprite", basic_only},
    {"bodensprite", all_own},
    {"parallexfront", all_own},
    {"parallexback", all_own},
    {"parallexstone", stones},
    {"background0", all_own},
    {"background1", all_own},
    {"background2", sky_top},
}};

// Themes with ruined landscape layers for the Destruction gadget.
constexpr std::array<bool, theme_count> ruined_front = {true, true, false, true, false, false};
// Theme 4 has a ruined back layer but no ruined front, so under Destruction it shows the ruined
// back with its usual front.
constexpr std::array<bool, theme_count> ruined_back = {true, true, false, true, true, false};

}  // namespace

void add_world_images(engine::image_bank& bank) {
    world::add_car_images(bank);
    world::add_walker_images(bank);
    world::add_aircraft_images(bank);
    world::add_airliner_images(bank);
    world::add_people_images(bank);
    world::add_creature_images(bank);
    world::add_projectile_images(bank);
    world::add_effect_images(bank);
    world::add_deco_images(bank);
    world::add_ground_images(bank);
    world::add_parallax_images(bank);
    world::add_sky_images(bank);
}

std::string theme_image_name(std::string_view role, int theme, bool destruction, bool quorble) {
    if (theme < 0 || theme >= theme_count) return {};
    const auto t = static_cast<std::size_t>(theme);
    for (const role_row& row : rows) {
        if (row.role != role) continue;
        // Comes before the owner rule, so theme 5, which owns its stones, gets the ball even with
        // the gadget off. The role parallexstone is not touched.
        if (role == "stonesprite" && (quorble || row.owner[t] == R))
            return std::string(quorble_image);
        // The ruined name uses the theme itself, not the owner from the row.
        if (destruction && role == "parallexfront" && ruined_front[t])
            return "spr_parallexfront_ruined_" + std::string(theme_names[t]);
        if (destruction && role == "parallexback" && ruined_back[t])
            return "spr_parallexback_ruined_" + std::string(theme_names[t]);
        // For bullet2sprite, theme 3 is aliased and owned by 0, so it asks for theme 0's
        // bullet1sprite; theme 2 is not aliased and keeps its own bullet2sprite.
        const std::string_view worn = row.aliased[t] ? row.alias : row.role;
        return world::owned_name(worn, row.owner[t]);
    }
    return {};
}

// The list is built on the first call and kept, so the reference stays valid. Its views point at
// the literals in the table.
const std::vector<std::string_view>& theme_roles() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> v;
        for (const role_row& row : rows)
            v.push_back(row.role);
        return v;
    }();
    return names;
}

}  // namespace art
