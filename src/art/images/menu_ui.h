#pragma once
// Pictures of the main menu's pages and pop-ups: the logos, the page icons, the floating note,
// the changelog, the promotion and info pictures and the share picture's backdrop.
#include "engine/images.h"

namespace art {

void add_menu_ui_images(engine::image_bank& bank);
// The pictures of the news pop-up, the promotion panel and the share picture.
void add_menu_popup_images(engine::image_bank& bank);

}  // namespace art
