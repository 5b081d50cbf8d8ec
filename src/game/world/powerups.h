#pragma once
// The pre-run power-up offer: over a still picture of the freshly laid run the player may buy
// four one-run boosts. "Start" pays and lets the world run (the boosts land two frames later),
// "Back" fades to the menu without playing.
#include <string>

#include "game/core/frozen_scene.h"
#include "game/ui/screen.h"

namespace borvash {

class powerups : public ui::screen {
  public:
    double puphealth = 0, pupscore = 0, pupshoot = 0, pupbomb = 0;
    double allcost = 0;
    double healthcost = 200, scorecost = 200, shootcost = 150, bombcost = 150;
    std::string description = "Press at any image for informations.";
    int which = 0;  // 1 health, 2 bullets, 3 score, 4 bombs; 0 none
    frozen_scene picture;
    bool started = false;  // "Start" taken: the world runs, the boosts land with timer 0

    static constexpr int apply_timer = 0;

    void create() override;
    void step() override;
    void draw() override;
    void timer(int n) override;

    // What "Start" does when the coins suffice; false (and nothing changes) when they don't.
    bool start();
    // Applies every chosen boost to the worm and the score (timer 0).
    void apply_boosts();
    // Room position of an offer's symbol (1 health, 2 bullets, 3 score, 4 bombs).
    void symbol_centre(int offer, double& sx, double& sy) const;
    // Switches an offer on or off and its cost in or out of the sum.
    void flip(int offer);
    bool chosen(int offer);

  protected:
    void closing() override;

  private:
    void draw_lines(double cx, double cy);
    void refresh();
};

// One toggle per offer; reads "Activate" until switched on.
class powerups_toggle : public ui::button {
  public:
    int offer = 0;  // 1 health, 2 bullets, 3 score, 4 bombs
};
class powerups_health : public powerups_toggle {};
class powerups_bullets : public powerups_toggle {};
class powerups_score : public powerups_toggle {};
class powerups_bomb : public powerups_toggle {};

// An offer's symbol: a press on it shows what the offer does.
class powerups_symbol : public ui::button {
  public:
    int offer = 0;
    double symbol_frame = 0;

  protected:
    void draw_face() override;
    double face_frame() const override { return symbol_frame; }
};

class powerups_start : public ui::button {};
class powerups_back : public ui::button {};

}  // namespace borvash
