#pragma once
// The daily bonus pop-up of the main menu: once per day number, a short wait, confetti and a
// prize (250 coins before the first run ever, otherwise one mystery box).
#include "game/ui/screen.h"

namespace borvash {

class dailybonus : public ui::screen {
  public:
    double ok = 0;        // 1 once the prize is shown
    double price = 0;     // 0 coins, 1 mystery box
    double subprice = 0;  // coins given

    static constexpr double reveal_frames = 1.5 * 60;

    void create() override;
    void timer(int n) override;
    void draw() override;

    // Closes the pop-up once the prize is shown; returns whether it closed.
    bool close();

  private:
    void draw_words();
};

}  // namespace borvash
