#pragma once
// Every image, font and sound the game makes for itself, registered with the runtime.
namespace borvash {

class game;

struct asset_report {
    int images = 0, frames = 0, fonts = 0, sounds = 0;
    bool fonts_found = false;
};

// Registers all images (rasterised only when `rasterise`), fonts and sounds.
asset_report load_assets(game& g, bool rasterise);
// Images only (logic tests need sizes and collision shapes, not pictures).
void register_images(game& g);

}  // namespace borvash
