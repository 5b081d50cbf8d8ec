#pragma once
// Shared colours: one palette per theme plus the fixed colours every theme uses. Images pick
// from here so the six themes stay recognisable and the game keeps one look.
#include <array>
#include <string_view>

#include "art/svg.h"

namespace art {

enum class theme_id { basic, alien, halloween, desert, beach, arctic };
inline constexpr int theme_count = 6;
inline constexpr std::array<std::string_view, theme_count> theme_names = {
    "basic", "alien", "halloween", "desert", "beach", "arctic"};

struct theme_palette {
    colour sky_top, sky_bottom;  // background gradient
    colour hill_far, hill_near;  // parallax layers
    colour grass, grass_dark;    // the surface band
    colour earth, earth_dark, earth_deep;
    colour stone, stone_dark;
    colour accent, accent2;  // theme signature colours (vehicles, props)
    colour metal, metal_dark;
};

inline constexpr std::array<theme_palette, theme_count> palettes = {{
    // basic: green fields, blue sky
    {rgb(0x5ec8ff), rgb(0xc9f0ff), rgb(0x8fcf6a), rgb(0x5fae45), rgb(0x6bc43a), rgb(0x3f8f24),
     rgb(0x9b6a3c), rgb(0x6e4526), rgb(0x4a2d18), rgb(0x9a958e), rgb(0x5f5a55), rgb(0xe8443a),
     rgb(0xffc93c), rgb(0xb8c4cc), rgb(0x68747c)},
    // alien: violet sky, teal ground, glowing green
    {rgb(0x2a1050), rgb(0x8a4fd0), rgb(0x5a3a8c), rgb(0x3b2466), rgb(0x3fe0b0), rgb(0x1f8f78),
     rgb(0x4a3a6e), rgb(0x30244c), rgb(0x1c1430), rgb(0x7d6fa6), rgb(0x4b3f70), rgb(0x7cff4f),
     rgb(0xff5fd2), rgb(0xa8b8e0), rgb(0x56608a)},
    // halloween: orange dusk, purple hills, black soil
    {rgb(0x2b1740), rgb(0xf08a3c), rgb(0x4a2a5c), rgb(0x2e1a3a), rgb(0x5a7a2a), rgb(0x34481a),
     rgb(0x4a3428), rgb(0x2e1f18), rgb(0x1a110c), rgb(0x77707a), rgb(0x45404a), rgb(0xff7a1a),
     rgb(0x9be04a), rgb(0x9a94a6), rgb(0x504a5a)},
    // desert: pale hot sky, sand dunes
    {rgb(0x7fc4f0), rgb(0xfff0c8), rgb(0xf0c27a), rgb(0xd89a52), rgb(0xf2cf7c), rgb(0xc99a4a),
     rgb(0xd6a05a), rgb(0xa8743a), rgb(0x7a4e22), rgb(0xc8a27a), rgb(0x8a6a48), rgb(0xd0542e),
     rgb(0x2e9a8a), rgb(0xc8bca8), rgb(0x7a6e5c)},
    // beach: turquoise sea, white sand
    {rgb(0x3fb8f0), rgb(0xb8f4ff), rgb(0x2fc0c8), rgb(0x1f98b0), rgb(0xfbe3a0), rgb(0xe0bc6a),
     rgb(0xe8c684), rgb(0xc09a58), rgb(0x8a6a3a), rgb(0xd8cfc0), rgb(0x9a9080), rgb(0xff6f61),
     rgb(0x2fd0a0), rgb(0xc0ccd4), rgb(0x6a7884)},
    // arctic: cold pale sky, snow and ice
    {rgb(0x9ad0f0), rgb(0xeaf8ff), rgb(0xd8ecf8), rgb(0xb0d4ec), rgb(0xf4fbff), rgb(0xb8d8ec),
     rgb(0x8aa4b8), rgb(0x5e7890), rgb(0x3a5068), rgb(0xc4dcec), rgb(0x7a98b0), rgb(0x2a7ad0),
     rgb(0xff5a5a), rgb(0xc8d4dc), rgb(0x6a7884)},
}};

inline const theme_palette& palette_of(theme_id t) {
    return palettes[static_cast<int>(t)];
}

// Colours shared by every theme.
inline constexpr colour skin_light = rgb(0xf5c9a0);
inline constexpr colour skin_mid = rgb(0xd9965f);
inline constexpr colour skin_dark = rgb(0x8a5a3a);
inline constexpr colour blood_red = rgb(0xc8102e);
inline constexpr colour highlight = rgb(0xffffff);
inline constexpr colour ui_panel = rgb(0xfff4d6);
inline constexpr colour ui_panel_edge = rgb(0xc98a3a);
inline constexpr colour ui_button = rgb(0x4cc34a);
inline constexpr colour ui_button_dark = rgb(0x2c8a2e);
inline constexpr colour gold = rgb(0xffc93c);
inline constexpr colour gold_dark = rgb(0xc98a14);

}  // namespace art
