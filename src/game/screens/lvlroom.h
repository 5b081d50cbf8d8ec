#pragma once
// The level screen after the results: the run's score becomes experience that counts into the
// level bar; every completed level opens a pop-up with rays and confetti that pays its coin
// reward when tapped away. When the count is over a release goes back to the menu. Enter and
// A do what a tap does.
#include <string>

#include "game/core/confetti.h"
#include "game/ui/screen.h"

namespace borvash {

// The level's name for the profile.
std::string lvl_name(double lvl);
// Experience needed to complete a level, and the coins for reaching it.
double lvl_xpend(double lvl);
double lvl_reward(double lvl);

class lvlroom : public ui::screen {
  public:
    double xpget = 0;  // experience still to count in
    double maxxp = 0;  // experience of this run, shown
    double finish = 0;

    void create() override;
    void step() override;

  private:
    void count();
    void draw_lines(double cx, double cy);  // the level, the xp and the bar on the panel
    void leave();  // a release, Enter or A: to the menu once the count is over
};

class newlvlback;

// The level-up pop-up: the screen holds the reward and takes the tap (or Enter, A); its
// backdrop and its text are its children, and the backdrop closes it once it has faded.
class newlvlmain : public ui::screen {
  public:
    double reward = 0;
    void create() override;
    void draw() override {}
    newlvlback* backdrop() const;

  private:
    void take();
    engine::handle back_ = 0;
};

// The pop-up's backdrop: a colour wash with turning rays that opens, then closes.
class newlvlback : public actor {
  public:
    double back = 0;  // 0 opening or open, 1 closing
    double angle = 0, length = 32;
    platform::rgb colour{255, 255, 255};
    double alpha = 0.01;
    bool burst = false;  // the confetti has flown
    engine::handle show = 0;  // its newlvlmain

    void create() override;
    void step() override;
    bool never_culled() const override { return true; }
    void draw() override;
};

class newlvltext : public actor {
  public:
    double prompt = 0;  // 1 once the continue prompt may show
    engine::handle show = 0;  // its newlvlmain
    void create() override;
    void timer(int n) override;
    void draw() override;
};

// The level-up's confetti: the prize shows' piece, drawn over the level panel.
class confetti_big : public confetti_big_mystery {
  public:
    void create() override;
};

}  // namespace borvash
