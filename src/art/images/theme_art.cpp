/*
 * Registers the world's pictures one family after another, and answers which picture a role wears
 * in a theme. The lookup walks the shared role table and lets the two gadgets override its sharing
 * rules, so the answer depends on the arguments and constant tables alone.
 */
#include "art/images/theme_art.h"

#include <array>

#include "art/images/world_draw.h"
#include "art/images/world_families.h"
#include "art/palette.h"

namespace art {

namespace {

// Themes with ruined landscape layers for the Destruction gadget.
constexpr std::array<bool, theme_count> ruined_front = {true, true, false, true, false, false};
// Theme 4 has a ruined back layer but no ruined front one, so the two lists must stay separate.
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
    for (const theme_role_row& row : theme_role_rows) {
        if (row.role != role) continue;
        if (role == "stonesprite" && (quorble || row.owner[t] == theme_sharing::R))
            return std::string(quorble_image);
        if (destruction && role == "parallexfront" && ruined_front[t])
            return "spr_parallexfront_ruined_" + std::string(theme_names[t]);
        if (destruction && role == "parallexback" && ruined_back[t])
            return "spr_parallexback_ruined_" + std::string(theme_names[t]);
        // For bullet2sprite, theme 1 is aliased and asks for theme 1's bullet1sprite, while theme
        // 2 keeps the role's own name.
        const std::string_view worn = row.aliased[t] ? row.alias : row.role;
        return world::owned_name(worn, row.owner[t]);
    }
    return {};
}

}  // namespace art
