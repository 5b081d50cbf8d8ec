#pragma once
// One big confetti piece of a prize show (the daily bonus, a mystery box): it shoots out,
// brakes hard, drifts down slowly and fades away after about two seconds.
#include "game/core/actor.h"

namespace borvash {

class confetti_big_mystery : public actor {
  public:
    double maxspeed = 1;
    platform::rgb color = platform::c_white;
    double ende = 0;     // 1 once it fades
    double plus = 0.02;  // fade per frame

    void create() override;
    void step() override;
    void timer(int n) override;
    void draw() override;
};

// The burst of a prize: `pieces` from (x, y), each aimed at a whole degree 0..179 and flying at
// 2 plus up to 25 units a frame.
template <class Piece = confetti_big_mystery>
void confetti_burst(game& g, double x, double y, int pieces) {
    auto& rng = g.rng();
    for (int i = 0; i < pieces; ++i) {
        auto& p = g.create<Piece>(x, y);
        p.motion_set(rng.floor_random(180), 2 + rng.random(25));
    }
}

}  // namespace borvash
