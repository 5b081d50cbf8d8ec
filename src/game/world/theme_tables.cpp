/*
 * Fills the shared fields in globals that entities read for their pictures and gun sounds, one
 * theme at a time. Picture roles are turned into image names by art::theme_image_name and then
 * looked up with g.image, while sound names come from a fixed table and go through g.sound. The
 * picture half and the sound half do not depend on each other, but both use the same range check,
 * so an unknown theme leaves the fields as they were. An entity that copies a field into its
 * sprite_index at creation keeps that picture even if the fields are written again later.
 */
#include "game/world/theme_tables.h"

#include <array>
#include <string_view>

#include "art/images/theme_art.h"
#include "engine/numbers.h"
#include "game/core/assets.h"

namespace borvash {

namespace {

// Ties a role name to the globals member that takes its image number. The loop in design_sprite
// writes through the member pointer, so a new role needs only a row in the table.
struct image_role {
    std::string_view role;
    int globals::*field;
};

// The size must equal the number of rows. An extra row does not compile, but a missing one leaves
// an entry with a null member pointer, and design_sprite writes through every entry.
constexpr std::array<image_role, 49> image_roles = {{
    {"car2sprite", &globals::car2sprite},
    {"car2spritedestroyed", &globals::car2spritedestroyed},
    {"car3sprite", &globals::car3sprite},
    {"car3spritedestroyed", &globals::car3spritedestroyed},
    {"car4sprite", &globals::car4sprite},
    {"car4spritedestroyed", &globals::car4spritedestroyed},
    {"panzersprite", &globals::panzersprite},
    {"panzerrohr", &globals::panzerrohr},
    {"panzerdestroyed", &globals::panzerdestroyed},
    {"robotersprite", &globals::robotersprite},
    {"roboterrohr", &globals::roboterrohr},
    {"roboterdestroyed", &globals::roboterdestroyed},
    {"plane1sprite", &globals::plane1sprite},
    {"plane1spritedestroyed", &globals::plane1spritedestroyed},
    {"plane2sprite", &globals::plane2sprite},
    {"plane2spritedestroyed", &globals::plane2spritedestroyed},
    {"plane3sprite", &globals::plane3sprite},
    {"plane3spritedestroyed", &globals::plane3spritedestroyed},
    {"helicopter1sprite", &globals::helicopter1sprite},
    {"helicopter1spritedestroyed", &globals::helicopter1spritedestroyed},
    {"stonesprite", &globals::stonesprite},
    {"satellite", &globals::satellite},
    {"animal", &globals::animal},
    {"bird1sprite", &globals::bird1sprite},
    {"person1sprite", &globals::person1sprite},
    {"person2sprite", &globals::person2sprite},
    {"person2hand", &globals::person2hand},
    {"person3sprite", &globals::person3sprite},
    {"person3hand", &globals::person3hand},
    {"person4sprite", &globals::person4sprite},
    {"person4hand", &globals::person4hand},
    {"bomb", &globals::bomb},
    {"bomb2", &globals::bomb2},
    {"bomb3", &globals::bomb3},
    {"bomb3radius", &globals::bomb3radius},
    {"eggs", &globals::eggs},
    {"eggssplash", &globals::eggssplash},
    {"dekosprite", &globals::dekosprite},
    {"skeletonsprite", &globals::skeletonsprite},
    {"dirtsprite", &globals::dirtsprite},
    {"bloodsprite", &globals::bloodsprite},
    {"bullet1sprite", &globals::bullet1sprite},
    {"bullet2sprite", &globals::bullet2sprite},
    {"bullet3sprite", &globals::bullet3sprite},
    {"bullet4sprite", &globals::bullet4sprite},
    {"bodensprite", &globals::bodensprite},
    {"parallexfront", &globals::parallexfront},
    {"parallexback", &globals::parallexback},
    {"parallexstone", &globals::parallexstone},
}};

// The position here is the index in globals' background array, so the order matters.
constexpr std::array<std::string_view, 3> background_roles = {"background0", "background1",
                                                              "background2"};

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
constexpr std::array<const sound_set*, 6> theme_sounds = {&base_guns, &alien_guns, &halloween_guns,
                                                          &base_guns, &base_guns,  &base_guns};

// The length of theme_sounds sets the range for pictures as well as sounds: 0 to 5 pass, while -1
// and random_theme (6) do not.
bool known_theme(int theme) {
    return theme >= 0 && theme < static_cast<int>(theme_sounds.size());
}

}  // namespace

void design_sprite(game& g, int theme) {
    if (!known_theme(theme)) return;
    // A theme's pictures are made when a run first wears it.
    ensure_theme_images(g, theme);
    // Both gadgets are read once, before the lookups, so every role and background is chosen under
    // the same settings.
    const bool destruction = engine::truthy(g.g.gadgets[gadget::destroyed].active);
    const bool quorble = engine::truthy(g.g.gadgets[gadget::quorble].active);
    auto wear = [&](std::string_view role) {
        return g.image(art::theme_image_name(role, theme, destruction, quorble));
    };
    for (const image_role& r : image_roles)
        g.g.*r.field = wear(r.role);
    for (std::size_t i = 0; i < background_roles.size(); ++i)
        g.g.background[i] = wear(background_roles[i]);
}

void design_sound(game& g, int theme) {
    if (!known_theme(theme)) return;
    // known_theme has already turned away negative values, so the cast cannot wrap round to a huge
    // index.
    const sound_set& s = *theme_sounds[static_cast<std::size_t>(theme)];
    g.g.pistolesound = g.sound(s.pistol);
    g.g.shotgunsound = g.sound(s.shotgun);
    g.g.machinegunsound = g.sound(s.machinegun);
    g.g.panzersound = g.sound(s.rocket);
    g.g.eggssplashsound = g.sound(s.egg_splash);
}

}  // namespace borvash
