#pragma once
// The coin animations on the counters' line: they show what a sale took or a prize gave,
// hold a second, fade, and save the game when they are gone.
#include <string>

#include "game/core/actor.h"

namespace borvash::shop {

class coin_anim : public actor {
  public:
    void create() override;
    void timer(int n) override;
    void step() override;
    void draw() override;

    double amount = 0;  // `minus` or `plus`
    double alpha = 1;
    double down = 0;  // 1 while fading

    std::string text() const;
    bool stands_after_boxes() const { return after_boxes(); }

  protected:
    virtual bool after_boxes() const { return false; }
    bool placed();
    virtual bool negative() const { return false; }
};

class minus_upgrade : public coin_anim {
  protected:
    bool negative() const override { return true; }
};
class plus_upgrade : public coin_anim {};
class plusmystery_upgrade : public coin_anim {
  protected:
    bool after_boxes() const override { return true; }
};

// The menu freezes what stands outside the view, so everything of the shop is made in it.
void view_centre(const game& g, double& x, double& y);

template <class T>
T& show_amount(game& g, double amount) {
    double x = 0, y = 0;
    view_centre(g, x, y);
    T& a = g.create<T>(x, y);
    a.amount = amount;
    return a;
}

}  // namespace borvash::shop
