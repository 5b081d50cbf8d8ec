#pragma once
// The pre-run power-up offer: over a still picture of the freshly laid run the player may buy
// four one-run boosts. "Start" pays and lets the world run (the boosts land two frames later),
// "Back" fades to the menu without playing.
#include <string>

#include "game/core/actor.h"
#include "game/core/button.h"
#include "game/core/frozen_scene.h"

namespace borvash {

class powerups : public actor {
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
    void destroyed() override;

    // What "Start" does when the coins suffice; false (and nothing changes) when they don't.
    bool start();
    // Applies every chosen boost to the worm and the score (timer 0).
    void apply_boosts();
    // Room position of an offer's symbol (1 health, 2 bullets, 3 score, 4 bombs).
    void symbol_centre(int offer, double& sx, double& sy) const;
};

// One toggle per offer; reads "Activate" until switched on.
class powerups_toggle : public button {
  public:
    void create() override;
    void draw() override;
    void action() override;
    bool on() const;
    // The offer this toggle flips: 1 health, 2 bullets, 3 score, 4 bombs.
    virtual int offer() const = 0;
};

class powerups_health : public powerups_toggle {
  public:
    int offer() const override { return 1; }
};
class powerups_bullets : public powerups_toggle {
  public:
    int offer() const override { return 2; }
};
class powerups_score : public powerups_toggle {
  public:
    int offer() const override { return 3; }
};
class powerups_bomb : public powerups_toggle {
  public:
    int offer() const override { return 4; }
};

class powerups_start : public button {
  public:
    void create() override;
    void draw() override;
    void released() override;
};

class powerups_back : public button {
  public:
    void create() override;
    void draw() override;
    void action() override;
};

}  // namespace borvash
