#include "game/state/display.h"

#include <algorithm>

namespace borvash {

display_metrics measure_display(double dw, double dh) {
    display_metrics m;
    if (dw <= 0 || dh <= 0) return m;
    const double aspect = dw / dh;
    m.width = aspect * 480;
    m.smallration = aspect < 1.4 ? 1 : 0;
    return m;
}

void set_room_views(game& g, double start_room_height) {
    const double w = g.g.width;
    const int minigames[] = {g.rooms.snake, g.rooms.flappy, g.rooms.zozodoziri};
    for (int r : {g.rooms.init, g.rooms.menu, g.rooms.play, g.rooms.gameover, g.rooms.lvl,
                  g.rooms.snake, g.rooms.flappy, g.rooms.zozodoziri, g.rooms.slotmachine}) {
        engine::room_def& d = g.room_def_of(r);
        const bool minigame =
            std::find(std::begin(minigames), std::end(minigames), r) != std::end(minigames);
        auto& v = d.view;
        v.enabled = true;
        v.w = minigame && w > 800 ? 800 : w;
        v.h = 480;
        v.x = 0;
        v.y = start_room_height - 480;
        v.hborder = v.w / 2;
        v.vborder = v.h / 2;
    }
    // Screens without a camera are as wide as the view, so nothing shows past their edge.
    for (int r : {g.rooms.gameover, g.rooms.lvl, g.rooms.slotmachine})
        g.room_def_of(r).width = std::max(w, 720.0);
}

}  // namespace borvash
