/*
 * Picks one random still frame and a steady downward pull at creation, then tests the position
 * every step; the view is read afresh each time, so camera movement can end a clod too.
 */
#include "game/world/dirt.h"

namespace borvash {

void dirt::create() {
    sprite_index = G().pictures["dirtsprite"];
    image_speed = 0;
    if (sprite_index >= 0) image_index = G().rng().irandom(image_number() - 1);
    gravity = 0.2;
    gravity_direction = 270;
}

void dirt::step() {
    const engine::rect v = G().view_rect();
    const bool outside_room = x < 0 || y < 0 || x > G().room_width() || y > G().room_height();
    const bool outside_view = x < v.left || y < v.top || x > v.right || y > v.bottom;
    if (y > gv().run.erdheight || outside_room || outside_view) remove();
}

}  // namespace borvash
