#pragma once
// Draw depths of the run's own layers (larger draws first); world things sit around 0.
namespace borvash::run_depth {

inline constexpr double landscape = 1000;
inline constexpr double ground = 900;
inline constexpr double stone_strip = -500;
inline constexpr double hud = -1000;
inline constexpr double overlay = -2000;
inline constexpr double overlay_buttons = -2100;
inline constexpr double fade = -3000;

}  // namespace borvash::run_depth
