#pragma once
// The slot machine: bet coins on three reels that stop one second apart, each later reel
// weighted toward the symbol of the reel before. Three equal symbols win coins or, at the
// higher bets for the rarer symbols, mystery boxes; every win is saved at once.
#include <array>
#include <functional>

#include "engine/random.h"
#include "game/ui/button.h"
#include "game/ui/screen.h"

namespace borvash {

inline constexpr int slot_symbols = 6;  // 0 (common) .. 5 (rare); 6 is the blank
inline constexpr int slot_blank = 6;

// One bet and which of its prizes are mystery boxes (0: coins by the rule).
struct slot_bet_row {
    double bet;
    std::array<double, slot_symbols> boxes;
};
// The bet button walks these in order and wraps.
inline constexpr std::array<slot_bet_row, 6> slot_bets = {{
    {5, {0, 0, 0, 0, 0, 0}},
    {25, {0, 0, 0, 0, 0, 0}},
    {50, {0, 0, 0, 0, 0, 1}},
    {100, {0, 0, 0, 0, 1, 2}},
    {250, {0, 0, 0, 1, 2, 4}},
    {500, {0, 0, 1, 2, 4, 8}},
}};

struct slot_prize {
    double amount = 0;
    bool boxes = false;  // mystery boxes, else coins
};
// The prize for three of `symbol` at `bet`: half the bet (to the nearest, ties to even), the
// bet and a half, then 2, 5, 10 and 20 times the bet, unless the bet's row gives boxes.
slot_prize slot_prize_for(double bet, int symbol);
double slot_next_bet(double bet);

// A later reel's weighting: `same` places for the symbol of the reel before, `other` places
// for a fresh draw of any symbol 0 to 5.
struct slot_weight {
    int same, other;
};
inline constexpr std::array<slot_weight, slot_symbols> slot_reel2_weights = {
    {{4, 1}, {3, 1}, {2, 1}, {1, 1}, {1, 2}, {1, 3}}};
inline constexpr std::array<slot_weight, slot_symbols> slot_reel3_weights = {
    {{4, 1}, {3, 1}, {2, 1}, {1, 2}, {1, 4}, {1, 5}}};

// Reel 1 stops on choose(0, 0, 1, 1, 2, 3, 3, 4, 5, 6).
int slot_stop_reel1(engine::random_source& rng);
// A later reel after `before`; after the blank it keeps what it `showed` while spinning.
int slot_stop_after(int before, int showed, const std::array<slot_weight, slot_symbols>& weights,
                    engine::random_source& rng);

void layout_slotmachine(engine::runtime& rt);

class slotmachine_price;
class slot_button;
struct minigame_wish;

// The autoplay bot at the machine: a few spins at the lowest bet, each win's show closed,
// then Back to the menu (also when the coins run short).
inline constexpr int slot_bot_spins = 5;
void slotmachine_autoplay(game& g, minigame_wish& w);

class slotmachine_control : public ui::screen {
  public:
    double currentbet = 5;
    double isspinning = 0;
    std::array<double, 3> pos{};    // pos1..pos3
    std::array<double, 3> posok{};  // pos1ok..pos3ok
    std::array<slot_prize, slot_symbols> win{};
    double slotspeed = 60;
    int spins = 0;  // made since the room opened
    static constexpr int stop_timer = 0;

    void create() override;
    void step() override;
    void timer(int n) override;
    void draw() override;

    // Each press of a button comes here; false when it may not act now.
    bool can_spin();
    bool not_enough_coins() const;
    void spin();
    void next_bet();
    void back();

    slotmachine_price* price_list() const;
    slot_button* spin_button() const;

  protected:
    bool own_keys() override;

  private:
    void stop_reel();
    void layout_buttons();
    void draw_balance();
    engine::handle back_ = 0, spin_ = 0, bet_ = 0, price_ = 0;
};

// A button of the machine with its own face: the frame shown (-1: the kit's look) and what
// the machine writes over it.
class slot_button : public ui::button {
  public:
    int frame = -1;
    std::function<void(slot_button&)> extra;

  protected:
    void draw_face() override;
};

// The prize list: only its corner shows at the top right until a release (or the focus keys)
// opens it into the view; it glides there and back.
class slotmachine_price : public ui::button {
  public:
    bool open = false;
    void create() override;
    void step() override;
    void target(double& tx, double& ty) const;

  protected:
    void action() override;
    void draw_face() override;
};

// The win: credits and saves at once, then shows the overlay until a release closes it.
class slotmachine_won_main : public ui::screen {
  public:
    int symbol = 0;
    slot_prize reward;
    double age = 0;  // frames since the win
    void create() override;
    void step() override;
    void open(int sym, slot_prize prize);
    void start_closing();
    bool closing_started() const { return closing_; }
    engine::handle back_id = 0;

  private:
    bool closing_ = false;
};

class slotmachine_won_back : public actor {
  public:
    platform::rgb colour{};
    double opacity = 0.01;
    double raylength = 32;
    double rayangle = 0;
    bool closing = false;
    bool confetti_sent = false;
    engine::handle owner = 0;  // the win

    void create() override;
    void step() override;
    void draw() override;
};

class slotmachine_won_text : public actor {
  public:
    engine::handle back = 0;
    void draw() override;
};

class slotmachine_confetti : public actor {
  public:
    double spin = 0, flutter = 0;
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace borvash
