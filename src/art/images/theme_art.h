#pragma once
// Which picture each world role wears in each theme. Many themes borrow Basic's pictures;
// only the owner registers one.
#include <string>
#include <string_view>
#include <vector>

#include "engine/images.h"

namespace art {

// Every theme-owned world picture, the ruined parallax layers and the Quorble ball.
void add_world_images(engine::image_bank& bank);

// Name of the picture a role wears in a theme (0..5) after the sharing rules; the Destruction
// gadget swaps in ruined parallax layers where the theme has them, the Quorble gadget turns
// every stone into the ball. Empty for an unknown role or theme.
std::string theme_image_name(std::string_view role, int theme, bool destruction = false,
                             bool quorble = false);

// Every role name, in table order.
const std::vector<std::string_view>& theme_roles();

inline constexpr std::string_view quorble_image = "spr_quorble";

}  // namespace art
