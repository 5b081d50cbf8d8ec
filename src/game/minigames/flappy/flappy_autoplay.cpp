#include <limits>

#include "engine/numbers.h"
#include "game/minigames/flappy/flappy.h"
#include "game/minigames/minigame_autoplay.h"

namespace borvash {

void flappy_autoplay(game& g, minigame_wish& w) {
    flappy_player* ufo = g.first<flappy_player>();
    const flappy_control* c = g.first<flappy_control>();
    if (!ufo || !c || minigame_bot_had_enough(c->flappyscore)) return;
    const auto& v = g.view();
    // The next pipe to pass is the lowest one not counted yet.
    double target = v.x + v.w / 2, lowest = -std::numeric_limits<double>::max();
    g.each<flappy_pipe>([&](flappy_pipe& p) {
        if (!engine::truthy(p.durch) && p.y > lowest) lowest = p.y, target = p.x;
    });
    const bool sinking = ufo->hspeed() > 1;
    // A kick lifts it about 100 units: kicking 45 past the middle keeps it inside the opening.
    if ((ufo->x > target + 40 && sinking) || ufo->x > ufo->ground_line() - 60) {
        w.tap = true;
        w.tap_x = v.x + v.w / 2;
        w.tap_y = 300;
    }
}

}  // namespace borvash
