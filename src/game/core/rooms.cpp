#include "game/core/rooms.h"

#include "game/core/minigame_registry.h"

namespace borvash {

namespace {

constexpr platform::rgb sky{94, 200, 255};

const room_row own_rows[] = {
    // The title's sky: the one frame of start-up shows between loading and the title.
    {"init", &room_ids::init, start_room_width, start_room_height, sky, layout_init},
    {"menu", &room_ids::menu, menu_room_width, menu_room_height, sky, layout_menu},
    {"play", &room_ids::play, play_room_width, play_room_height, sky, layout_play},
    {"gameover",
     &room_ids::gameover,
     start_room_width,
     start_room_height,
     {40, 30, 30},
     layout_gameover,
     true},
    {"lvl", &room_ids::lvl, start_room_width, start_room_height, {40, 30, 50}, layout_lvl, true},
};

// A field is a minigame room of 800 x 480 seen at most 800 wide; a screen is as wide as the
// window, like the results.
room_row minigame_room(const minigame_entry& m, int index) {
    room_row r{m.room, nullptr, minigame_room_width, minigame_room_height, m.colour, m.layout};
    if (m.screen_wide) {
        r.width = start_room_width;
        r.height = start_room_height;
        r.screen_wide = true;
    } else {
        r.view_most = minigame_view_most;
    }
    r.minigame = index;
    return r;
}

std::vector<room_row> build_table() {
    std::vector<room_row> t(std::begin(own_rows), std::end(own_rows));
    const auto games = minigame_table();
    for (std::size_t i = 0; i < games.size(); ++i)
        t.push_back(minigame_room(games[i], static_cast<int>(i)));
    return t;
}

}  // namespace

const std::vector<room_row>& room_table() {
    static const std::vector<room_row> table = build_table();  // constant data, built once
    return table;
}

int room_id(const game& g, const room_row& r) {
    if (r.id) return g.rooms.*r.id;
    return g.rooms.minigames[static_cast<std::size_t>(r.minigame)];
}

room_ids register_rooms(game& g) {
    room_ids ids;
    for (const room_row& r : room_table()) {
        engine::room_def d;
        d.name = r.name;
        d.width = r.width;
        d.height = r.height;
        d.background = r.colour;
        d.layout = r.layout;
        const int id = g.add_room(std::move(d));
        if (r.id)
            ids.*r.id = id;
        else
            ids.minigames[static_cast<std::size_t>(r.minigame)] = id;
    }
    return ids;
}

}  // namespace borvash
