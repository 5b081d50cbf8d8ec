#include "engine/numbers.h"
#include "game/minigames/slotmachine/slotmachine.h"

namespace borvash {

namespace {

// Coins for three of each symbol, in bets (the first in half bets, to the nearest).
constexpr std::array<double, slot_symbols> coin_times = {0, 1, 2, 5, 10, 20};

const slot_bet_row* row_of(double bet) {
    for (const slot_bet_row& r : slot_bets)
        if (engine::eq(r.bet, bet)) return &r;
    return nullptr;
}

}  // namespace

slot_prize slot_prize_for(double bet, int symbol) {
    if (symbol < 0 || symbol >= slot_symbols) return {};
    const auto s = static_cast<std::size_t>(symbol);
    if (const slot_bet_row* r = row_of(bet); r && r->boxes[s] > 0) return {r->boxes[s], true};
    const double half = engine::round_even(bet / 2);
    if (symbol == 0) return {half, false};
    if (symbol == 1) return {bet + half, false};
    return {bet * coin_times[s], false};
}

double slot_next_bet(double bet) {
    for (std::size_t i = 0; i < slot_bets.size(); ++i)
        if (engine::eq(slot_bets[i].bet, bet)) return slot_bets[(i + 1) % slot_bets.size()].bet;
    return slot_bets.front().bet;
}

int slot_stop_reel1(engine::random_source& rng) {
    return rng.choose({0, 0, 1, 1, 2, 3, 3, 4, 5, 6});
}

int slot_stop_after(int before, int showed, const std::array<slot_weight, slot_symbols>& weights,
                    engine::random_source& rng) {
    if (before < 0 || before >= slot_symbols) return showed;
    const slot_weight w = weights[static_cast<std::size_t>(before)];
    // One of same + other places, each as likely; an "other" place is a fresh draw.
    const double place = rng.floor_random(w.same + w.other);
    if (place < w.same) return before;
    return static_cast<int>(rng.floor_random(slot_symbols));
}

}  // namespace borvash
