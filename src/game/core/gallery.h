#pragma once
// A contact sheet of every image (all frames, labelled), for reviewing the art.
#include <string>

namespace engine {
class image_bank;
}

namespace borvash {

class game;

struct gallery_layout {
    int columns = 20;
    int cell = 140;     // pixels per cell, the two label lines included
    int picture = 100;  // the picture's box inside a cell
    int width = 0, height = 0;
};
gallery_layout plan_gallery(const engine::image_bank& images);
// Draws the sheet with the game's renderer (which must be at least the plan's size).
bool write_gallery(game& g, const std::string& path);

}  // namespace borvash
