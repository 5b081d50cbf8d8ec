#pragma once
// The main menu's landscape in each theme: sky, ground, hills, walkers, animals, birds, ground
// decoration and buried skeletons. The pictures are the run's, registered again under menu
// names so the menu makes only its own few when it opens, not a whole theme.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/images.h"

namespace art {

// The nine roles of the menu's theme pictures.
enum class menu_role { back, boden, paralback, paralfront, person, animal, bird, deko, skeleton };
inline constexpr std::size_t menu_role_count = 9;

// Registers every theme's menu pictures (after the world's, whose drawings they share) and the
// deep earth under the options row.
void add_menu_landscape(engine::image_bank& bank);

// The picture a role wears in a theme 0..5 (after the sharing rules; Destruction swaps in the
// ruined hills where the theme has them).
std::string menu_image_name(menu_role role, int theme, bool destruction);
// The deep earth under the options row of a theme.
std::string menu_deep_name(int theme);

inline constexpr std::string_view menu_prefix = "spr_menu_";

}  // namespace art
