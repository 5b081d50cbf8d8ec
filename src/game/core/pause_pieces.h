#pragma once
// What every pause screen of the game shares, the run's and the minigames': where its four
// buttons stand, the two settings it switches, and its heading.
#include <array>

#include "game/core/game.h"

namespace borvash {

enum class pause_slot { back, exit, music, sounds };

// Offsets from the view's middle, in the player's frame: "Return" left and "End" right, the
// music toggle under "Return" and the sound toggle under "End".
struct pause_place {
    pause_slot slot;
    double dx, dy;
};
inline constexpr std::array<pause_place, 4> pause_places = {{
    {pause_slot::back, -120, 60},
    {pause_slot::exit, 120, 60},
    {pause_slot::music, -120, 140},
    {pause_slot::sounds, 120, 140},
}};

// The two settings the toggles switch between 1 and 0; music plays only in the menu, so the
// pause only records it.
void toggle_setting(double& setting);
// A toggle pressed by the player: switched and on disk at once, so a game closed right after
// keeps the choice. The pause screens and the options page all switch settings this way.
void switch_setting(game& g, double& setting);
// The icon's frame on a toggle: 0 while the setting is on, 1 (struck out) while it is off.
double toggle_frame(double setting);

// A soft shade over a still picture, so the lines over it read on any field.
void draw_dim(game& g);

// "Pause" in the headline font and under it "Score: " and the score, centred above (cx, cy),
// turned by `angle` about that point.
void draw_pause_heading(game& g, double cx, double cy, double score, double angle);

}  // namespace borvash
