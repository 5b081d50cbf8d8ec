#pragma once
// Where the shop's pieces stand, relative to the centre of its panel.
namespace borvash::shop {

inline constexpr double panel_w = 600, panel_h = 440;
inline constexpr double row_w = 500, row_h = 100;
inline constexpr double arrow_dx = 268, arrow_dy = 190;
inline constexpr double heading_dy = -194;
inline constexpr double counters_dy = 192;
inline constexpr double buy_dx = 168;  // the buy button's centre right of the row's centre

// The tall rows of the Mystery and Daily bonus! pages and what stands on them.
inline constexpr double tall_h = 320;
inline constexpr double mystery_row_dy = 5, infobutton_dy = 112, infobutton_h = 90;
inline constexpr double mysteryinfo_h = 255;  // the prize list rises this far above its button
inline constexpr double video_row_dy = 5, video_button_dy = 118;

inline double slot_dy(int slot) {
    return -105 + 110.0 * slot;
}

}  // namespace borvash::shop
