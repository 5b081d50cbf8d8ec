#pragma once
// The analog stick of the stick scheme: a pad at the bottom left of the view that the first
// touch going down on it takes, and a knob that follows that touch within a ring. The worm
// turns toward `lastangle`, which is the worm's own course while nobody holds the stick.
#include "game/core/actor.h"

namespace borvash {

class analog : public actor {
  public:
    int stick_active = -1;    // the touch 0..4 holding the stick, -1 none
    double change_timer = 0;  // frames before another touch may take the stick
    double angle = 0;         // from the pad's centre to the knob, this frame
    double lastangle = 0;     // where the worm turns toward

    static constexpr double pad_dx = 102, pad_dy = 378;  // from the view's corner
    static constexpr double pad_radius = 64, knob_reach = 32;
    static constexpr double lock_frames = 5;

    void create() override;
    void step() override;
    void draw() override;

    double pad_x() const;
    double pad_y() const;
    // Where the knob stands now: the centre, or the holding touch pulled onto its ring.
    void knob(double& kx, double& ky) const;
};

}  // namespace borvash
