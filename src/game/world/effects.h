#pragma once
// Effects of the run: blood and confetti pieces, flying wreck parts, the explosions, the egg
// splash, the shield flash and the decoration of the surface and the earth. None of them
// scores or hurts. Dirt clods are in dirt.h; the blood burst routine in effects_api.h.
#include "game/core/actor.h"
#include "platform/api/render.h"

namespace borvash {

// A drop of blood. Its creator gives it direction and speed; it lies on the surface line for a
// second once it lands.
class blood : public actor {
  public:
    double landed = 0;  // 1 once it lies on the surface

    void create() override;
    void step() override;
    void timer(int n) override;

  protected:
    // Puts a piece that fell below the surface onto the line; true while it lies there.
    bool land();
    bool left_sight() const;
};

// A confetti piece: brakes hard after its launch, then floats down at its top speed.
class confetti : public blood {
  public:
    double maxspeed = 1;  // top speed, 1..3
    double braking = 1;   // 1 until its speed first fell below the top speed

    void create() override;
    void step() override;
};

// A flying wreck part of the Halloween theme. The creator sets its image and frame.
class explosionparts : public actor {
  public:
    double spin = 0;  // degrees a frame

    void create() override;
    void step() override;
};

// One row of the explosion table: what an explosion bursts once, over its own image.
struct explosion_look {
    double dir_min, dir_max;
    platform::rgb fire;
    double fire_count, smoke_count;
    double life_min, life_max;
    double fire_speed_min, fire_speed_max, fire_brake;
    double smoke_speed_min, smoke_speed_max;
    double fire_size_min, fire_size_max;
    const char* fire_image;
    const char* smoke_image;
    double depth;  // 0: the world's depth of effects
};

inline constexpr platform::rgb explosion_orange{255, 128, 64};
inline constexpr platform::rgb explosion_green{0, 128, 0};
inline constexpr platform::rgb explosion_smoke{64, 64, 64};
inline constexpr double explosion_frames = 1.5 * 60;
inline constexpr double explosion_gravity = 0.05;
inline constexpr double explosion_front_depth = -4;

// Every explosion kind: one particle system of fire and smoke, burst at creation, gone with
// the entity after a second and a half.
class explosion_effect : public actor {
  public:
    int ps = -1;  // its particle system
    int fire_type = -1, smoke_type = -1;

    void create() override;
    void timer(int n) override;
    void destroyed() override;
    void draw() override {}

    virtual explosion_look look() const = 0;
};

class explosion : public explosion_effect {
  public:
    explosion_look look() const override;
};
class explosion_hal : public explosion_effect {
  public:
    explosion_look look() const override;
};
class explosion_in : public explosion_effect {
  public:
    explosion_look look() const override;
};
class explosion_in_hal : public explosion_effect {
  public:
    explosion_look look() const override;
};
class explosion_big : public explosion_effect {
  public:
    void create() override;
    explosion_look look() const override;
};
class bulletexplosion : public explosion_effect {
  public:
    explosion_look look() const override;
};

// Size factor of the bullet explosion by shooting level 1..4 (level 0 and out-of-range
// levels are kept in range).
double bulletexplosion_k(double shootupgrade);

// The look of an explosion kind, for its creator and the tests.
explosion_look explosion_row(int kind, double k = 1);
enum explosion_kind_index { ex_normal, ex_hal, ex_in, ex_in_hal, ex_big, ex_bullet };

class eggs_splash : public actor {
  public:
    double fading = 0;  // 1 once its two opaque seconds are over

    void create() override;
    void step() override;
    void timer(int n) override;
};

inline constexpr double shield_frames = 60;

class shield : public actor {
  public:
    double life = shield_frames;  // frames left

    void create() override;
    void step() override;
    void end_step() override;
};

class deko : public actor {
  public:
    void create() override;
};

class skeleton : public actor {
  public:
    void create() override;
    void hit_skeleton(skeleton& other);
};

}  // namespace borvash
