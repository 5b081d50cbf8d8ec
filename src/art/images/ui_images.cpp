/*
 * Fills one image bank with four groups of pictures, for the HUD, controls, kit and panels, one
 * call each.
 */
#include "art/images/ui_images.h"

#include "art/images/hud_controls.h"
#include "art/images/hud_images.h"
#include "art/images/ui_kit.h"
#include "art/images/ui_panels.h"

namespace art {

void add_ui_images(engine::image_bank& bank) {
    add_hud_images(bank);
    add_control_images(bank);
    add_kit_images(bank);
    add_panel_images(bank);
}

}  // namespace art
