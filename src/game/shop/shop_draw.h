#pragma once
// Drawing pieces the shop's rows and panel share.
#include <string>

#include "engine/painter.h"

namespace borvash::shop {

inline constexpr platform::rgb shop_ink{42, 29, 26};

// The card of a tall row and its heading at the top left, in ink, left-aligned on the middle
// line, in the button font; gives where the lines under it start.
struct tall_lines {
    double left, top;
};
tall_lines draw_tall_heading(engine::painter& d, int image, double x, double y,
                             const char* heading);

}  // namespace borvash::shop
