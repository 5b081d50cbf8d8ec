#pragma once
// The run's on-screen keys: touch areas of the screen layer that hold a key down while touched
// (laid on every build), and their pictures, drawn on phones and tablets only.
#include <cstdint>

#include "game/core/actor.h"

namespace borvash {

// Side of a key square: three and a half keys fill the screen's height.
inline constexpr double touch_key_size = 480.0 / 3.5;

struct touch_key_place {
    std::uint64_t run_state::*handle;
    int key;
    bool from_right;  // x is measured from the screen's right edge to the area's left
    double x, y, w, h;
};

// Where each key lies; `width` is the screen's.
void touch_key_area(const touch_key_place& p, double width, double& x, double& y);

// The arrow pair (arrow scheme, and the first run of any scheme).
void lay_arrow_keys(game& g);
void remove_arrow_keys(game& g);
// Every key of the run for the scheme in `gameplay`, and the stick for the stick scheme.
void lay_run_keys(game& g);

// Frame of the shoot key's picture: pressed while X is held, and whenever the gun cannot fire
// (reloading or empty).
double shoot_key_frame(game& g);

// Draws the key pictures over the screen layer; rides on the worm so it is never culled.
class touch_keys : public actor {
  public:
    void create() override;
    void step() override;
    void draw_gui() override;
};

}  // namespace borvash
