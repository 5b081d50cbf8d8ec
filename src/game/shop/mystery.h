#pragma once
// Mystery boxes: the row that opens one, the prize list, the prize table, and the opening
// show (the overlay `mysteryback`, the box `mysterymain` with its stages, the prize
// `mysteryprice`). The prize is credited and saved the moment the box is opened; the show
// changes nothing more.
#include <string>

#include "engine/numbers.h"
#include "engine/random.h"
#include "game/shop/rows.h"

namespace borvash::shop {

class upgrade_mystery : public shop_row {
  public:
    void update() override;
    void action() override;
    void draw() override;
};

class mysteryinfobutton : public shop_row {
  public:
    void update() override;
    void action() override;
    void draw() override;
    double open = 0;
};

class mysteryinfo : public actor {
  public:
    void create() override;
    void draw() override;
};

// What a box gives.
struct prize {
    double coins = 0;  // added to allcoins
    int skin = -1;     // the skin now owned, or -1
    std::string name;  // "Nothing", the amount, or the skin's name
    int frame = 0;     // prize strip frame (when skin is -1)
};
// The prize of a draw `whatprice` in [0, 100); `pick` chooses the entry of the coin or skin
// list the draw falls in (taken modulo the list's length). An owned skin turns into 500 coins.
prize prize_for(double whatprice, int pick, const globals& g);
prize draw_prize(engine::random_source& r, const globals& g);
void credit(globals& g, const prize& p);

class mysterymain;
class mysteryprice;
class mysteryback;

// The show that is still opening a box, if any (one that fades out after its prize no longer
// counts: the shop's arrows, its rows and Back answer again).
mysteryback* box_being_opened(game& g);

// A modal screen of the kit: the shop's buttons ignore the pointer under it, and a press
// anywhere, Enter, Space, a pad's A or Back skip or end the show. The box and the prize are
// its children.
class mysteryback : public ui::screen {
  public:
    void create() override;
    void step() override;
    void draw() override;

    double plus = 0, _length = 32, alpha = 0.01, finish = 0, back = 0;
    platform::rgb _color{};
    double full_length() const;
    void press();
    // The prize is taken: the show fades out and lets go of the pointer and the keys at once,
    // so the first press after it reaches the shop (the fade is only a look).
    void start_closing();
    bool closing_down() const { return engine::truthy(back); }
    mysterymain* box() const;
    mysteryprice* price() const;
    mysteryprice& add_price(double px, double py);

  private:
    engine::handle box_ = 0, price_ = 0;
};

// The box and its stages: it drops a little, its lid lifts and fades, a white flash, the beam
// and the prize rising out of it, then box and beam fade.
class mysterymain : public actor {
  public:
    void create() override;
    void step() override;
    void timer(int n) override;
    void draw() override;
    // The show's press: skips to the prize before it rises.
    void press();

    double stage = 0;
    double lid_lift = 0, lid_alpha = 1;
    double flash_alpha = 0;
    double box_drop = 0, box_alpha = 1;
    double prize_rise = 0, beam_alpha = 0.3;
    double whatprice = 0, priceplus = 0;
    int pricesprite = -1, priceindex = 0;
    std::string pricename;
    engine::handle show = 0;  // the mysteryback it belongs to
    double box_y() const;

  private:
    mysteryback* owner_show() const;
    void make_price(double px, double py);
};

// The show's words ("< Press anywhere to skip >", the congratulation), drawn over the confetti
// the show throws so they stay readable.
class mystery_captions : public actor {
  public:
    void create() override;
    void draw() override;
    engine::handle show = 0;
};

class mysteryprice : public actor {
  public:
    void create() override;
    void step() override;
    void timer(int n) override;
    void draw() override;
    // The show's press: ends the show once the prize stands and may be taken.
    void press();
    // It has come down to the centre after the show: the congratulation shows.
    bool shown() const;

    std::string unlock;
    double ready = 0;
    double grow = 1;  // drawn this much larger than its image
    engine::handle show = 0, box = 0;

  private:
    mysterymain* owner_box() const;
};

}  // namespace borvash::shop
