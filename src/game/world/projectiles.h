#pragma once
// What the field throws back at the worm: four kinds of bullet that fly straight and die
// quickly, three kinds of bomb that fall from the military plane and go off after a fuse, and
// the stones on the surface that the worm can throw. The damage to the worm is the worm's side.
#include "game/core/game.h"
#include "game/world/world_entity.h"

namespace borvash {

// Bullets: the shooter sets direction and image angle right after creation.
class enemy_bullet : public actor {
  public:
    static constexpr double bullet_speed = 8;
    static constexpr int life_timer = 0;

    void create() override;
    void step() override;
    void timer(int n) override;

  protected:
    virtual int image() const = 0;
    virtual double life() const = 0;  // frames
};

class bullet1 : public enemy_bullet {  // policeman's pistol
  protected:
    int image() const override;
    double life() const override { return 60; }
};

class bullet2 : public enemy_bullet {  // farmer's shotgun pellet
  protected:
    int image() const override;
    double life() const override { return 30; }
};

class bullet3 : public enemy_bullet {  // machine-gun bullet
  protected:
    int image() const override;
    double life() const override { return 48; }
};

class bullet4 : public enemy_bullet {  // rocket of the tank and the robot
  public:
    void destroyed() override;  // every end of a rocket is an explosion

  protected:
    int image() const override;
    double life() const override { return 48; }
};

// Bombs: dropped with the plane's horizontal speed and gravity 0.3 down.
class falling_bomb : public actor {
  public:
    double ok = 0;  // 1 once the fuse runs
    double d = 0;   // resting depth below the surface line (burrowing bombs)
    static constexpr int fuse_timer = 0;

    void create() override;
    void step() override;
    void timer(int n) override;
    void destroyed() override;  // removal by any cause makes the explosion

  protected:
    virtual int image() const = 0;
    virtual double fuse() const { return 10 * 60; }
    virtual bool burrows() const { return true; }
    virtual void explode() = 0;
};

class bomb : public falling_bomb {  // lies on the surface
  protected:
    int image() const override;
    bool burrows() const override { return false; }
    void explode() override;
};

class bomb2 : public falling_bomb {  // sinks into the earth
  public:
    void create() override;

  protected:
    int image() const override;
    void explode() override;
};

class bomb3 : public falling_bomb {  // the electro bomb: its field hurts the worm nearby
  public:
    int marker = -1;  // where it will stop, shown while it sinks

    void create() override;
    // Its field must show even when the bomb lies outside the view.
    bool never_culled() const override { return true; }
    void draw() override;

  protected:
    int image() const override;
    double fuse() const override { return 15 * 60; }
    void explode() override;
};

// A stone on the surface; the worm throws it by hitting it from below.
class stone : public world_entity {
  public:
    double angle = 0;  // spin, degrees a frame

    void create() override;
    void step() override;

    void hit_bullet1(bullet1& b);
    void hit_bullet2(bullet2& b);
    void hit_bullet3(bullet3& b);
};

// A shot of kind B leaving (px, py) towards dir, its picture turned the same way.
template <class B>
B& fire_bullet(game& g, double px, double py, double dir) {
    B& b = g.create<B>(px, py);
    b.set_direction(dir);
    b.image_angle = dir;
    return b;
}

}  // namespace borvash
