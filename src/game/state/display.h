#pragma once
// Logical screen size from the display's shape, and the views of the nine rooms.
#include "game/core/game.h"

namespace borvash {

struct display_metrics {
    double width = 720;      // logical width; the height is always 480
    bool smallration = false;  // below an aspect of 1.4
};

display_metrics measure_display(double dw, double dh);

// The view each room starts with: 480 high, left edge at 0, following with half-view
// borders; the rooms the table narrows (the minigames) show at most that much and stretch it.
void set_room_views(game& g, double start_room_height);

}  // namespace borvash
