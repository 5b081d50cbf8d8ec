#pragma once
// The ground vehicles: the standing car, the three cars that drive in and let their people out,
// and the two armed walkers, the tank and the robot. Each kind here is its own side of every
// contact; what the worm does on touching them lives with the worm.
#include "engine/geometry.h"
#include "game/world/world_entity.h"

namespace borvash {

// Gap between an entity's box and the worm head's, 0 when they touch; large without a head.
double gap_to_head(game& g, const engine::entity& e);

class stone;
class playerbullet;
class bulletkill;

// Shared by all six kinds: the thrown flight, the spin and the wreck on the surface.
class ground_vehicle : public world_entity {
  public:
    double angle = 0;  // spin of a thrown vehicle, degrees a frame
    // Facing is the image's horizontal scale: 1 right, -1 left.

    // The removal timer of every vehicle (the walkers walk on timer 0).
    static constexpr int removal_timer = 1;
    static constexpr double wreck_frames = 120;  // 2 seconds

    // Height at which the image stands on the surface.
    double standing_y() const;
    // Shows the wreck: the row's wreck picture or frame.
    void show_wreck();
    // Makes it a wreck waiting for removal; false (and nothing done) when it already was one.
    bool wreck();
    // Removal at the end of the wreck timer.
    virtual void finish() { remove(); }
    // Leaving the room ends a car (its box wholly outside the room).
    bool outside_room() const;

    // The image a wreck wears (the theme's, for every kind but the standing car).
    int wreck_image() const;

  protected:
    // Flight while thrown, and the stop on the surface once it comes down.
    void thrown_flight(bool straight);
    void roll_spin(bool allow_zero);
    void draw_body();
};

// A car left standing by the room layout: it never drives and nothing creates it.
class car1 : public ground_vehicle {
  public:
    void create() override;
    void step() override;
    void timer(int n) override;

    void hit_stone(stone& s);
};

// A car that drives to its stop, brakes and lets its occupants out.
class car : public ground_vehicle {
  public:
    double position = 0;     // x where the car stops
    double site = 0;         // 1: drives left
    double occupants = 1;    // how many ride in it
    double createcount = 0;  // occupants let out so far
    double stay = 0, stayfinish = 0;
    double slowdown = 0.05;

    void create() override;
    void step() override;
    void timer(int n) override;
    void draw() override;
    void finish() override;

    void hit_stone(stone& s);
    void hit_playerbullet(playerbullet& b);
    void hit_bulletkill(bulletkill& k);

    // Wrecks flung by a blast: the police and armoured cars rise and fall straight.
    virtual bool falls_straight() const { return true; }
};

class car2 : public car {  // farmer's car
  public:
    bool falls_straight() const override { return false; }
    void draw() override;
};

class car3 : public car {};  // police car
class car4 : public car {};  // S.S.T armoured vehicle

// The tank and the robot: walk about, fire at the worm out of the earth, carry armour.
class walker : public ground_vehicle {
  public:
    double shoot = 0;
    double shootradius = 350;
    double shoottimer = 0;  // frames to the next shot
    double interval = 150;  // frames between shots
    double armdir = 0;
    double spread = 25;
    double walkspeed = 0.5, walkdir = 1;
    int gauge = -1;  // armour gauge image, looked up once

    static constexpr int walk_timer = 0;

    void create() override;
    void step() override;
    void timer(int n) override;

    void hit_stone(stone& s);
    void hit_playerbullet(playerbullet& b);
    void hit_bulletkill(bulletkill& k);

    // Armour hit by a stone or a blast; protect: frames of protection after a point is taken.
    void armour_hit(double protect);
    // Fires one shot at the aim.
    virtual void fire() = 0;
    // The machine-gun robot leaves firing mode at once.
    virtual bool leaves_fire_at_once() const { return false; }
    virtual bool turns_to_worm() const { return false; }
    virtual double gauge_height() const = 0;
    virtual int gauge_image() const = 0;

  protected:
    void draw_gauge();
};

class panzer : public walker {  // tank
  public:
    void create() override;
    void draw() override;
    void fire() override;
    double gauge_height() const override { return 32; }
    int gauge_image() const override;
};

class roboter : public walker {  // robot
  public:
    double arm = 0;  // 0 rocket arm, 1 machine-gun arm, for life

    void create() override;
    void draw() override;
    void fire() override;
    bool leaves_fire_at_once() const override { return arm > 0.5; }
    bool turns_to_worm() const override { return true; }
    double gauge_height() const override { return 64; }
    int gauge_image() const override;
};

}  // namespace borvash
