#pragma once
// The run's status pictures: health bar frame, pause icon, chase-o-meter stars, kill skull,
// ability icons and the combo badge with its timer bar.
#include "engine/images.h"

namespace art {

// Where the run draws the health fill under "spr_healthbar", from the image's top-left
// corner; the frame's rim covers the fill's edges.
struct hud_box {
    double x, y, w, h;
};
inline constexpr hud_box healthbar_fill{32, 8, 162, 16};

void add_hud_images(engine::image_bank& bank);

}  // namespace art
