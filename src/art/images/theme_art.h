#pragma once
// Which picture each world role wears in each theme. Many themes borrow Basic's pictures;
// only the owner registers one.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "art/palette.h"
#include "engine/images.h"

namespace art {

// For each role, the theme whose picture each theme wears (itself when it owns one). `alias`
// names the role whose picture is worn when the owner drew one picture for several roles.
struct theme_role_row {
    std::string_view role;
    std::array<std::int8_t, theme_count> owner;
    std::string_view alias = {};
    std::array<bool, theme_count> aliased = {};
};

// Who draws for whom: the theme whose picture each theme wears, in theme order.
namespace theme_sharing {
inline constexpr std::int8_t B = 0, A = 1, H = 2, D = 3, S = 4, R = 5;
inline constexpr std::array<std::int8_t, theme_count> all_own = {B, A, H, D, S, R};
inline constexpr std::array<std::int8_t, theme_count> basic_only = {B, B, B, B, B, B};
inline constexpr std::array<std::int8_t, theme_count> cars = {B, A, H, B, B, R};
inline constexpr std::array<std::int8_t, theme_count> army = {B, A, H, B, B, B};
inline constexpr std::array<std::int8_t, theme_count> robot = {B, B, H, B, B, B};
inline constexpr std::array<std::int8_t, theme_count> beasts = {B, A, H, D, B, R};
inline constexpr std::array<std::int8_t, theme_count> birds = {B, A, H, D, B, B};
inline constexpr std::array<std::int8_t, theme_count> eggs = {B, A, A, B, B, B};
inline constexpr std::array<std::int8_t, theme_count> sky_top = {B, A, H, D, B, R};
inline constexpr std::array<std::int8_t, theme_count> stones = {B, A, H, B, B, R};
// Basic and Alien fire one bullet picture from every gun.
inline constexpr std::array<bool, theme_count> one_bullet = {true, true, false, true, true, true};
}  // namespace theme_sharing

// Every role of the world's theme pictures: what a kind of the run wears (its body, its
// wreck, a gun arm) and the landscape (ground, parallax layers, the three sky layers).
inline constexpr std::array<theme_role_row, 52> theme_role_rows = [] {
    using namespace theme_sharing;
    return std::array<theme_role_row, 52>{{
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
}();
inline constexpr std::size_t theme_role_count = theme_role_rows.size();

// Whether a theme draws its own picture for a role rather than borrowing one.
constexpr bool theme_draws_own(std::string_view role, int theme) {
    for (const theme_role_row& row : theme_role_rows)
        if (row.role == role) return row.owner[static_cast<std::size_t>(theme)] == theme;
    return false;
}

// Where a role stands in the table; a name that is no role does not compile.
consteval std::size_t theme_role_index(std::string_view role) {
    for (std::size_t i = 0; i < theme_role_rows.size(); ++i)
        if (theme_role_rows[i].role == role) return i;
    throw "not a theme role";
}

// Every theme-owned world picture, the ruined parallax layers and the Quorble ball.
void add_world_images(engine::image_bank& bank);

// Name of the picture a role wears in a theme (0..5) after the sharing rules; the Destruction
// gadget swaps in ruined parallax layers where the theme has them, the Quorble gadget turns
// every stone into the ball. Empty for an unknown role or theme.
std::string theme_image_name(std::string_view role, int theme, bool destruction = false,
                             bool quorble = false);

inline constexpr std::string_view quorble_image = "spr_quorble";

}  // namespace art
