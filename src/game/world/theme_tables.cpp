#include "game/world/theme_tables.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "art/images/theme_art.h"
#include "engine/numbers.h"
#include "game/core/assets.h"

namespace borvash {

namespace {

// The sets below are filled by position. Swapping two names still compiles and gives a gun the
// wrong sound.
struct sound_set {
    std::string_view pistol, shotgun, machinegun, rocket, egg_splash;
};

// Shared by four of the six themes: 0, 3, 4 and 5.
constexpr sound_set base_guns = {"snd_pistol_base", "snd_shotgun_base", "snd_machinegun_base",
                                 "snd_rocket_launch", "snd_egg_splash"};
constexpr sound_set alien_guns = {"snd_pistol_alien", "snd_shotgun_alien", "snd_machinegun_alien",
                                  "snd_rocket_launch", "snd_egg_splash"};
// Halloween's farmers and S.S.T men fire the same old gun.
constexpr sound_set halloween_guns = {"snd_pistol_halloween", "snd_gun_halloween",
                                      "snd_gun_halloween", "snd_rocket_launch", "snd_egg_splash"};

// Basic, Alien, Halloween, Desert, Beach, Arctic.
constexpr std::array<const sound_set*, 6> sounds_by_theme = {
    &base_guns, &alien_guns, &halloween_guns, &base_guns, &base_guns, &base_guns};

bool known_theme(int theme) {
    return theme >= 0 && theme < static_cast<int>(sounds_by_theme.size());
}

}  // namespace

void design_sprite(game& g, int theme) {
    if (!known_theme(theme)) return;
    // A theme's pictures are made when a run first wears it.
    ensure_theme_images(g, theme);
    const bool destruction = engine::truthy(g.g.saved.gadgets[gadget::destroyed].active);
    const bool quorble = engine::truthy(g.g.saved.gadgets[gadget::quorble].active);
    auto wear = [&](std::string_view role) {
        return g.image(art::theme_image_name(role, theme, destruction, quorble));
    };
    for (std::size_t i = 0; i < art::theme_role_count; ++i)
        g.pictures.run[i] = wear(art::theme_role_rows[i].role);
    // What it borrows from another theme (much of Basic's) is made now too, not when the first
    // car of the run shows, and alone, not with the lender's whole group.
    g.images().load_pictures(std::vector<int>(g.pictures.run.begin(), g.pictures.run.end()));
}

void design_sound(game& g, int theme) {
    if (!known_theme(theme)) return;
    const sound_set& s = *sounds_by_theme[static_cast<std::size_t>(theme)];
    g.gun_sounds = {g.sound(s.pistol), g.sound(s.shotgun), g.sound(s.machinegun), g.sound(s.rocket),
                    g.sound(s.egg_splash)};
}

}  // namespace borvash
