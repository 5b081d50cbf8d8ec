#include "game/minigames/zozodoziri/zozodoziri.h"

namespace borvash {

void layout_zozodoziri(engine::runtime& rt) {
    // The control first: it centres the view the piece and the introduction are placed in.
    auto& g = static_cast<game&>(rt);
    g.create<zozodoziri_floor>(0, 0);
    g.create<zozodoziri_control>(0, 0);
    const auto& v = g.view();
    g.create<zozodoziri_player>(v.x + v.w / 2, g.room_height() / 2);
    open_minigame_intro(g, zozodoziri_def);
}

}  // namespace borvash
