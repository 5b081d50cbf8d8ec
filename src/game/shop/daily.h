#pragma once
// The "Daily bonus!" page: up to three short videos a day, the first two paid in coins and the
// third with a mystery box. The count is refilled on a new day number only.
#include <string>

#include "game/shop/rows.h"

namespace borvash::shop {

inline constexpr double video_coins = 150;  // added and shown alike
inline constexpr double video_wait = 5 * 60;

class upgrade_dailybonus : public shop_row {
  public:
    void create() override;
    void draw() override;
};

class upgrade_dailybonus_button : public shop_row {
  public:
    void step() override;
    void end_step() override;
    void update() override;
    void action() override;
    void draw() override;

    std::string text;
    double _timer = 0;
    bool network() const;
};

// What the phone shows while the (simulated) video service plays: a dark screen with a bar,
// until the service is free again.
class video_standin : public actor {
  public:
    void create() override;
    void step() override;
    void draw() override;
    double shown = 0;
};

}  // namespace borvash::shop
