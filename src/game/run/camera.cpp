/*
 * Keeps the view's camera on the head and adds a shake offset that wanders while shake counts
 * down, then is stepped back to zero.
 */
#include "game/run/camera.h"

#include "engine/numbers.h"
#include "game/run/control.h"

namespace borvash {

void camera::begin_step() {
    if (engine::gt(shake, 0)) {
        // Four draws in a fixed order, so a seed always gives the same shake.
        auto& r = G().rng();
        // Each difference lies between -intensity and intensity, and adds to the offset already
        // reached.
        const double r1 = r.random(intensity), r2 = r.random(intensity);
        const double r3 = r.random(intensity), r4 = r.random(intensity);
        xnew += engine::round_even(r1 - r2);
        ynew += engine::round_even(r3 - r4);
        shake -= 1;
    } else {
        shake = 0;
        if (engine::ne(xnew, 0) || engine::ne(ynew, 0))
            for (int pass = 0; pass < 8; ++pass) {
                // With back at 1, an offset of 20 shrinks to 12, 4 and 0 over three frames.
                if (engine::lt(xnew, 0)) xnew += back;
                if (engine::gt(xnew, 0)) xnew -= back;
                if (engine::lt(ynew, 0)) ynew += back;
                if (engine::gt(ynew, 0)) ynew -= back;
            }
    }
    // Without a head the offset must not be added, or the camera would drift.
    if (ride_on_head(G(), *this)) {
        x += xnew;
        y += ynew;
    }
}

void screen_shake(game& g, double frames, double intensity, double back) {
    if (camera* c = g.first<camera>()) {
        c->shake = frames;
        c->intensity = intensity;
        c->back = back;
    }
}

}  // namespace borvash
