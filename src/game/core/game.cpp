#include "game/core/game.h"

#include "engine/numbers.h"
#include "game/core/notice.h"
#include "game/core/rooms.h"

namespace borvash {

game::game(engine::platform_parts parts, settings s, std::uint64_t seed)
    : engine::runtime(parts, seed), cfg(s), store(parts.storage) {
    rooms = register_rooms(*this);
    // Whatever entity is frozen at the moment: the choice follows a full screen the system
    // left (a browser's Escape), so the next F11 goes full screen again.
    on_app_event = [this](engine::app_event e) {
        if (e == engine::app_event::fullscreen_left && engine::truthy(g.saved.fullscreen)) {
            g.saved.fullscreen = 0;
            save_variablen();
        }
    };
}

int game::today() const {
    if (cfg.today) return *cfg.today;
    // Without a window there is no clock to ask, so the day is 1.
    return parts().window ? parts().window->day_of_month() : 1;
}

void game::snd_play(int snd) {
    if (engine::truthy(g.saved.sounds)) sounds().play(snd, false);
}

void game::snd_playloop(int snd) {
    if (engine::truthy(g.saved.sounds) && !sounds().playing(snd)) sounds().play(snd, true);
}

void game::snd_distance_play(int snd, double x, double y) {
    const auto& v = view();
    if (engine::truthy(g.saved.sounds) && x > v.x - 64 && x < v.x + 864 && y > v.y - 64 &&
        y < v.y + 544)
        sounds().play(snd, false);
}

void game::save_variablen() {
    store.save(g.saved);
    show_notice(*this, store.take_notice());
}

void game::boot() {
    start(rooms.init);
}

void game::before_restart() {
    sounds().stop_all();
    activate_all();
}

}  // namespace borvash
