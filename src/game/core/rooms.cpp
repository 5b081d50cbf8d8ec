#include "game/core/rooms.h"

#include "game/screens/gameoverroom.h"
#include "game/screens/lvlroom.h"

namespace borvash {

room_ids register_rooms(game& g) {
    auto add = [&g](const char* name, double w, double h, platform::rgb bg,
                    std::function<void(engine::runtime&)> layout) {
        engine::room_def d;
        d.name = name;
        d.width = w;
        d.height = h;
        d.background = bg;
        d.layout = std::move(layout);
        return g.add_room(std::move(d));
    };
    room_ids r;
    // The title's sky: the one frame of start-up shows between loading and the title.
    r.init = add("init", start_room_width, start_room_height, {94, 200, 255}, layout_init);
    r.menu = add("menu", menu_room_width, menu_room_height, {94, 200, 255}, layout_menu);
    r.play = add("play", play_room_width, play_room_height, {94, 200, 255}, layout_play);
    r.gameover =
        add("gameover", start_room_width, start_room_height, {40, 30, 30}, layout_gameover);
    r.lvl = add("lvl", start_room_width, start_room_height, {40, 30, 50}, layout_lvl);
    r.snake = add("snake", minigame_room_width, minigame_room_height, {30, 40, 30}, nullptr);
    r.flappy = add("flappy", minigame_room_width, minigame_room_height, {94, 200, 255}, nullptr);
    r.zozodoziri =
        add("zozodoziri", minigame_room_width, minigame_room_height, {20, 20, 60}, nullptr);
    r.slotmachine = add("slotmachine", start_room_width, start_room_height, {60, 20, 40}, nullptr);
    return r;
}

}  // namespace borvash
