#include "game/state/display.h"

#include <algorithm>

#include "game/core/rooms.h"

namespace borvash {

display_metrics measure_display(double dw, double dh) {
    display_metrics m;
    if (dw <= 0 || dh <= 0) return m;
    const double aspect = dw / dh;
    m.width = aspect * 480;
    m.smallration = aspect < 1.4;
    return m;
}

void set_room_views(game& g, double start_room_height) {
    const double w = g.g.ui.width;
    for (const room_row& r : room_table()) {
        engine::room_def& d = g.room_def_of(room_id(g, r));
        auto& v = d.view;
        v.enabled = true;
        v.w = r.view_most > 0 && w > r.view_most ? r.view_most : w;
        v.h = 480;
        v.x = 0;
        v.y = start_room_height - 480;
        v.hborder = v.w / 2;
        v.vborder = v.h / 2;
        if (r.screen_wide) d.width = std::max(w, r.width);
    }
    // The menu's rows hold three pages side by side, each a view wide: on a screen wider
    // than 800 the landscape grows so the outer pages still sit in the middle of the view.
    auto& menu = g.room_def_of(g.rooms.menu);
    menu.width = std::max(menu_room_width, 3 * w);
}

}  // namespace borvash
