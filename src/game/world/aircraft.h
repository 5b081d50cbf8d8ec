#pragma once
// The aircraft that cross the field at a fixed height: the plane, the news helicopter, the
// military plane (it drops bombs) and the passenger plane. A hit one falls as a spinning wreck
// and crashes on the surface. The worm's side of a contact (flinging, bouncing) is the worm's.
#include "game/world/world_entity.h"

namespace borvash {

class player;
class playerbullet;
class bulletkill;
class stone;

class aircraft : public world_entity {
  public:
    double angle = 0;      // spin of the falling wreck, degrees a frame
    double dir = 1;        // -1 flying left, +1 right
    double flyheight = 0;  // the y of its flight

    static constexpr int removal_timer = 0;  // started by the worm's bounce

    void create() override;
    void step() override;
    void timer(int n) override;

    void hit_playerbullet(playerbullet& b);
    void hit_bulletkill(bulletkill& b);
    void hit_stone(stone& s);
    // A driving car, a tank or a robot thrown into it (the standing car never is).
    template <class Vehicle>
    void hit_thrown(Vehicle& v);

  protected:
    // Where it hits the ground: a blast, or with Halloween equipped the kind's parts (blood
    // for a kind without).
    virtual void crash();
    // Called once the kind's own creation (images, speed) is done.
    virtual void created() {}
    void bring_down(double kills);
    void thrown_into(double other_speed);
};

class plane1 : public aircraft {};

class helicopter1 : public aircraft {
  public:
    void create() override;
};

class plane2 : public aircraft {
  public:
    int bombkind = 0;  // 0 bomb, 1 bomb2, 2 bomb3; chosen once at creation
    static constexpr int bomb_timer = 1;

    void create() override;
    void timer(int n) override;
    void drop_bomb();
};

class plane3 : public aircraft {
  protected:
    void crash() override;
};

// A small bird bobbing low over the ground; eaten or killed at a touch.
class car1;
class car;
class bird1 : public world_entity {
  public:
    double flightspeed = 1;
    double dir = 1;
    double flyheight = 0;
    double bob = 0;       // bobbing speed now
    double bobmax = 0.5;  // top bobbing speed: half the flight speed
    double rising = 1;    // 1 rising, 0 sinking
    static constexpr double bob_half = 18, bob_acc = 0.01;

    void create() override;
    void step() override;

    void hit_player(player& p);
    void hit_bulletkill(bulletkill& b);
    void hit_playerbullet(playerbullet& b);
    void hit_stone(stone& s);
    void hit_car1(car1& c);
    void hit_car(car& c);

  private:
    void die(bool squish, int squishes);
};

}  // namespace borvash
