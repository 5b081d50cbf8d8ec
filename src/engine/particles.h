#pragma once
// Particle systems: kinds of particle (image, size, colour, fade, speed, direction, gravity,
// life, blend) burst over a rectangle, updated once a frame and drawn at the system's depth.
#include <vector>

#include "engine/entity.h"
#include "engine/images.h"
#include "engine/random.h"
#include "platform/api/render.h"

namespace engine {

class painter;

struct particle_type {
    int image = -1;  // -1: a plain dot
    double size_min = 1, size_max = 1, size_incr = 0;
    platform::rgb colour = platform::c_white;
    double alpha_start = 1, alpha_end = 0;
    double speed_min = 0, speed_max = 0, speed_incr = 0;
    double dir_min = 0, dir_max = 360;
    double gravity = 0, gravity_dir = 270;
    double life_min = 60, life_max = 60;
    bool additive = false;
    double orient_min = 0, orient_max = 0;
};

struct particle {
    int type = 0;
    double x = 0, y = 0, speed = 0, dir = 0, size = 1, orient = 0;
    double life = 1, age = 0;
};

class particle_world {
  public:
    int create_system(double depth, handle owner = 0);
    void destroy_system(int sys);
    bool system_exists(int sys) const;
    // Types are slots: a freed one is used again, so an effect that makes its own types for
    // each burst does not grow the table for the whole process. A type made for a system goes
    // with it: when the system is destroyed, and at the room change that clears every system.
    int create_type(const particle_type& t, int owner_system = -1);
    void destroy_type(int t);
    bool type_exists(int t) const;
    std::size_t live_types() const;
    particle_type& type(int t) { return types_[static_cast<std::size_t>(t)]; }
    // Spreads count particles uniformly over the rectangle.
    void burst(int sys, int type, double x1, double y1, double x2, double y2, double count,
               random_source& rng);
    void clear_all();  // at room change
    void draw(int sys, painter& p, image_bank& images);
    std::size_t count(int sys) const;
    std::size_t total() const;

    struct system {
        bool alive = false;
        double depth = 0;
        handle owner = 0;
        std::vector<particle> parts;
    };
    const std::vector<system>& systems() const { return systems_; }
    void update_system(int sys);

  private:
    std::vector<system> systems_;
    std::vector<particle_type> types_;
    std::vector<int> free_types_;
    std::vector<bool> type_free_;  // by slot
    std::vector<int> type_owner_;  // by slot: the system it goes with, or -1
};

}  // namespace engine
