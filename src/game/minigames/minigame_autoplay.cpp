#include "game/minigames/minigame_autoplay.h"

#include "engine/input.h"
#include "engine/numbers.h"
#include "game/core/minigame_registry.h"
#include "game/minigames/shell/minigame_gameover.h"
#include "game/minigames/shell/minigame_intro.h"
#include "game/minigames/shell/minigame_pause.h"

namespace borvash {

namespace {

constexpr long act_every = 30;  // frames between presses on the screens around a game

// Around the game: start the introduction, close a pause, and leave once the coins are in.
bool screens(game& g, minigame_wish& w) {
    const bool now = g.frame_number() % act_every == 0;
    if (auto* over = g.first<minigame_gameover>()) {
        if (now && engine::truthy(over->done)) w.key = engine::key::escape;
        return true;
    }
    if (g.exists<minigame_pause>()) {
        if (now) w.key = engine::key::space;
        return true;
    }
    if (auto* intro = g.first<minigame_intro>()) {
        if (now && intro->frozen()) w.key = engine::key::enter;
        return true;
    }
    return false;
}

}  // namespace

bool minigame_bot_had_enough(double score) {
    return score >= minigame_bot_enough_points;
}

bool minigame_autoplay(game& g, minigame_wish& w) {
    const int i = minigame_in_room(g, g.room());
    if (i < 0) return false;
    const minigame_entry& m = minigame_table()[static_cast<std::size_t>(i)];
    if (!m.autoplay) return false;
    if (!screens(g, w)) m.autoplay(g, w);
    return true;
}

}  // namespace borvash
