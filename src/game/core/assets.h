#pragma once
// Every image, font and sound the game makes for itself, registered with the runtime.
#include <functional>
#include <string>
#include <vector>

#include "art/fonts/fonts.h"

namespace borvash {

class game;

struct asset_report {
    int images = 0, frames = 0, fonts = 0, sounds = 0;
    bool fonts_found = false;
};

// Registers all images, fonts and sounds. With `rasterise`, the pictures every screen needs
// are made now; each theme's when a run first wears it. Fonts are looked for in
// `font_folders` (art::font_folders); `progress` hears the share done (0..1) between the long
// steps.
asset_report load_assets(game& g, bool rasterise,
                         const std::vector<std::string>& font_folders = art::font_folders(),
                         const std::function<void(double)>& progress = {});
// Pixels per unit the pictures are made at: 2 where a GPU draws, else what the output needs.
double picture_density(game& g);
// After the window's size settles: makes the pictures again if the output now needs another
// density. True when it did.
bool refresh_picture_density(game& g);
// Images only (logic tests need sizes and collision shapes, not pictures).
void register_images(game& g);
// Makes the pictures of theme 0..5 if they are not made yet (nothing when not rasterising).
void ensure_theme_images(game& g, int theme);

// Screens whose pictures are made when they first open, not at start-up.
namespace image_groups {
inline constexpr const char* tutorial = "tutorial";        // tutorial pages, control choice
inline constexpr const char* results = "results";          // newspaper pages, level panel
inline constexpr const char* level_bar = "level_bar";      // the level bar, also on the profile
inline constexpr const char* confetti = "confetti";        // thrown by a box, a bonus, a level
inline constexpr const char* menu = "menu";                // logos, page icons, the changelog
inline constexpr const char* menu_popups = "menu_popups";  // news, promotion, share picture
inline constexpr const char* shop = "shop";                // the shop's panel, rows, icons, boxes
inline constexpr const char* minigame = "minigame";        // every minigame's panel and icons
inline constexpr const char* touch_keys = "touch_keys";    // the on-screen keys and the stick
// and a group per minigame, named after its room (minigame_table())
}  // namespace image_groups
void ensure_images(game& g, const char* group);
// The menu's own pictures and its landscape in theme 0..5 (what it borrows of Basic's is made
// as it is worn).
void ensure_menu_images(game& g, int theme);
// The group of the menu's landscape pictures theme 0..5 draws itself.
std::string menu_images_group(int theme);

}  // namespace borvash
