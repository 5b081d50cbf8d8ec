#include "engine/input.h"
#include "engine/numbers.h"
#include "game/minigames/minigame_autoplay.h"
#include "game/minigames/slotmachine/slotmachine.h"

namespace borvash {

namespace {
constexpr long act_every = 30;  // frames between the bot's presses
}

void slotmachine_autoplay(game& g, minigame_wish& w) {
    auto* c = g.first<slotmachine_control>();
    if (!c || g.frame_number() % act_every != 0) return;
    if (auto* win = g.first<slotmachine_won_main>()) {
        if (!win->closing_started()) w.key = engine::key::enter;
        return;
    }
    if (engine::truthy(c->isspinning)) return;
    // Focus starts on Spin, so Enter spins; Escape is Back.
    const bool done = c->spins >= slot_bot_spins || c->not_enough_coins();
    w.key = done ? engine::key::escape : engine::key::enter;
}

}  // namespace borvash
