#pragma once
// A panel: an image with a header line, and the screen's own lines drawn over it. One drawing
// routine for every panel of the game.
#include <functional>
#include <string>

#include "game/core/actor.h"

namespace borvash::ui {

class panel : public actor {
  public:
    std::string header;
    std::string header_font = "font_header";
    platform::rgb header_colour = platform::c_white;
    bool header_outline = false;  // a dark outline round the header (cartoon titles)
    platform::rgb outline_colour{42, 29, 26};
    double header_dy = -150;  // from the panel's centre
    // The screen's own lines, drawn after the image and the header.
    std::function<void(panel&)> content;

    void create() override;
    void draw() override;
};

}  // namespace borvash::ui
