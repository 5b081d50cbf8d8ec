#pragma once
// The run's status in the corners of the view: health, pause icon, chase-o-meter stars, kill
// meter, earthquakes, ammunition and shield. It also lays the controller's score line and
// combo display over the world.
#include <string>
#include <string_view>

#include "game/core/actor.h"

namespace borvash {

// What the HUD writes this frame; a text left empty is not shown.
struct hud_texts {
    std::string health;       // "87 / 100"
    std::string kills;        // "x12"
    std::string earthquakes;  // "5x"
    std::string bullets;      // "24x", "0x" below zero; empty without shooting
    std::string shield;       // "Ready :" or seconds ":"; empty without a shield
    double health_share = 0;  // filled part of the bar, 0..1
    int stars = 0;            // chase-o-meter frame 0..6
};

// White text with an ink rim, in the current font and alignment: readable on sky and earth.
void outlined_text(game& g, double x, double y, std::string_view text);

// Frame of the stars image for a wave count.
int chase_stars(double welle);
hud_texts hud_lines(game& g);

class hud : public actor {
  public:
    void create() override;
    void step() override;
    bool never_culled() const override { return true; }  // drawn relative to the view
    void draw() override;
};

}  // namespace borvash
