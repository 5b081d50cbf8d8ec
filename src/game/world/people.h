#pragma once
// The people of the field: the normal person, who flees from the worm, and the three shooters
// (policeman, farmer, S.S.T man), who stand and fire at it while it is out of the earth. Every
// kind here handles its own contacts, the worm's bite included.
#include "game/world/world_entity.h"

namespace borvash {

class player;
class stone;
class playerbullet;
class bulletkill;

class person : public world_entity {
  public:
    double walkspeed = 0.5;
    double walkdir = 1;  // -1 left, +1 right; right before the first decision
    // Facing is the image's horizontal scale: 1 right, -1 left.

    static constexpr int walk_timer = 0;

    void create() override;
    void timer(int n) override;

    void hit_player(player& p);
    void hit_stone(stone& s);
    void hit_bulletkill(bulletkill& k);
    void hit_playerbullet(playerbullet& b);

    // Whether the walking decision is skipped this time (fleeing, firing).
    virtual bool busy() const = 0;
    // Whether the walking timer restarts after a decision.
    virtual bool keeps_deciding() const { return true; }

  protected:
    void decide();
    void killed(bool counts);
    void face_motion();
    void bounce_at_edges();
};

class person1 : public person {  // normal person or animal
  public:
    double type = 0;  // 0 a person, 1 an animal
    double run = 0;   // 1 once fleeing
    double fear = 100;
    double runspeed = 2;

    void create() override;
    void step() override;
    void draw() override;
    bool busy() const override { return run > 0.5; }
    bool keeps_deciding() const override { return run < 0.5; }
};

class shooter : public person {
  public:
    double shoot = 0;
    double shootradius = 200;
    double armdir = 0;
    double shottimer = 0;  // frames to the next shot
    double interval = 20;  // frames between shots, drawn anew after each

    void create() override;
    void step() override;
    void draw() override;
    bool busy() const override { return shoot > 0.5; }

    // The kind's base interval in frames: a shot comes after base + floor(random(base)).
    virtual double base_interval() const = 0;
    virtual void fire() = 0;
    void draw_interval();
};

class person2 : public shooter {  // policeman
  public:
    double base_interval() const override { return 20; }
    void fire() override;
};

class person3 : public shooter {  // farmer
  public:
    double base_interval() const override { return 30; }
    void fire() override;
};

class person4 : public shooter {  // S.S.T man
  public:
    person4() { shootradius = 250; }
    double base_interval() const override { return 60.0 / 9.0; }
    void fire() override;
};

}  // namespace borvash
