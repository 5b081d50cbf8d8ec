#pragma once
// Where the shop's pieces stand, relative to the shop controller at the centre of the shop
// page. The panel sits a little high: the menu's Back button stands under it.
namespace borvash::shop {

inline constexpr double panel_w = 600, panel_h = 400, panel_dy = -38;
inline constexpr double row_w = 500, row_h = 92;
inline constexpr double arrow_dx = 268, arrow_top_dy = -200, arrow_bottom_dy = 138;
inline constexpr double heading_dy = -200;
inline constexpr double counters_dy = 138;
inline constexpr double buy_dx = 168;  // the buy button's centre right of the row's centre

// The tall rows of the Mystery and Daily bonus! pages and what stands on them.
inline constexpr double tall_h = 288;
inline constexpr double mystery_row_dy = -30, infobutton_dy = 64, infobutton_h = 84;
inline constexpr double mysteryinfo_h = 230;  // the prize list rises this far above its button
inline constexpr double video_row_dy = -30, video_button_dy = 76;

inline double slot_dy(int slot) {
    return -128 + 98.0 * slot;
}

}  // namespace borvash::shop
