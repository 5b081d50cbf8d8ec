#pragma once
// Text with a thick outline (a copy at every whole offset, then the fill), shared by the menu
// pages, pop-ups and minigames.
#include <string_view>

#include "engine/entity.h"
#include "engine/painter.h"

namespace borvash {

// The text at (x, y) in the outline colour at every whole offset up to `thickness` in both
// directions, then once in the fill colour; the painter's colour is restored afterwards. Font
// and alignment are the caller's.
void draw_text_outline(engine::painter& d, double x, double y, double thickness,
                       std::string_view text, double xscale, double yscale, platform::rgb outline,
                       platform::rgb fill);

// The same with every copy turned by `angle` degrees.
void draw_text_outline_angle(engine::painter& d, double x, double y, double thickness,
                             std::string_view text, double xscale, double yscale,
                             platform::rgb outline, platform::rgb fill, double angle);

}  // namespace borvash
