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

// One row of the family: what tells the four kinds apart.
struct aircraft_row {
    double height_base;  // flight height above the surface: base + floor(random(span))
    double height_span;
    double anim;        // animation frames per frame
    bool random_frame;  // first frame random, else 0
    double worth;
    double by_blast;      // killmeter when a bullet blast brings it down
    double by_stone;      // ... a flying stone
    double by_thrown;     // ... a thrown tank, robot or car
    bool random_victims;  // passenger plane: + floor(random(50)) on blast and stone
};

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

    virtual const aircraft_row& row() const = 0;

  protected:
    virtual int intact_image() const = 0;
    virtual int wreck_image() const = 0;
    // Where it hits the ground; the planes and the helicopter leave a blast.
    virtual void crash();
    // Called once the kind's own creation (images, speed) is done.
    virtual void created() {}
    void bring_down(double kills);
    void thrown_into(double other_speed);
    void blast_and(bool halloween_parts);
};

class plane1 : public aircraft {
  public:
    const aircraft_row& row() const override;

  protected:
    int intact_image() const override;
    int wreck_image() const override;
};

class helicopter1 : public aircraft {
  public:
    const aircraft_row& row() const override;
    void create() override;

  protected:
    int intact_image() const override;
    int wreck_image() const override;
    void crash() override;
};

class plane2 : public aircraft {
  public:
    int bombkind = 0;  // 0 bomb, 1 bomb2, 2 bomb3; chosen once at creation
    static constexpr int bomb_timer = 1;

    const aircraft_row& row() const override;
    void create() override;
    void timer(int n) override;
    void drop_bomb();

  protected:
    int intact_image() const override;
    int wreck_image() const override;
};

class plane3 : public aircraft {
  public:
    const aircraft_row& row() const override;

  protected:
    int intact_image() const override;
    int wreck_image() const override;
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
