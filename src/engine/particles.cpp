/*
 * Keeps particle systems and particle types in two tables addressed by index, and moves and draws
 * the particles in them. A particle stores only the index of its type, so burst() rolls the
 * starting values once, while update_system() and draw() read growth, gravity, fade and colour
 * from the type as it is now. This rests on one rule: a stored type index names a live type.
 * burst() refuses others, and destroy_type() erases the particles that use one. Dead slots are
 * reused instead of erased, so destroying one leaves the other indexes as they are.
 */
#include "engine/particles.h"

#include <cmath>

#include "engine/geometry.h"
#include "engine/numbers.h"
#include "engine/painter.h"

namespace engine {

// Takes the first dead slot before growing the table, so an index kept after destroy_system() may
// later name a different system.
int particle_world::create_system(double depth, handle owner) {
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (!systems_[i].alive) {
            systems_[i] = system{true, depth, owner, {}};
            return static_cast<int>(i);
        }
    systems_.push_back(system{true, depth, owner, {}});
    return static_cast<int>(systems_.size() - 1);
}

void particle_world::destroy_system(int sys) {
    if (!system_exists(sys)) return;
    systems_[static_cast<std::size_t>(sys)].alive = false;
    systems_[static_cast<std::size_t>(sys)].parts.clear();
    for (std::size_t t = 0; t < types_.size(); ++t)
        if (type_owner_[t] == sys) destroy_type(static_cast<int>(t));
}

bool particle_world::system_exists(int sys) const {
    return sys >= 0 && sys < static_cast<int>(systems_.size()) &&
           systems_[static_cast<std::size_t>(sys)].alive;
}

int particle_world::create_type(const particle_type& t, int owner_system) {
    // An owner that does not exist counts as none. Such a type survives clear_all() and goes only
    // through destroy_type().
    if (!system_exists(owner_system)) owner_system = -1;
    if (!free_types_.empty()) {
        const int slot = free_types_.back();
        free_types_.pop_back();
        types_[static_cast<std::size_t>(slot)] = t;
        type_free_[static_cast<std::size_t>(slot)] = false;
        type_owner_[static_cast<std::size_t>(slot)] = owner_system;
        return slot;
    }
    types_.push_back(t);
    type_free_.push_back(false);
    type_owner_.push_back(owner_system);
    return static_cast<int>(types_.size() - 1);
}

void particle_world::destroy_type(int t) {
    // The check also keeps a slot from entering free_types_ twice, which would hand the same slot
    // to two callers.
    if (!type_exists(t)) return;
    // Particles still flying with it vanish rather than take the next owner's look.
    for (auto& s : systems_)
        std::erase_if(s.parts, [t](const particle& p) { return p.type == t; });
    free_types_.push_back(t);
    type_free_[static_cast<std::size_t>(t)] = true;
    type_owner_[static_cast<std::size_t>(t)] = -1;
}

bool particle_world::type_exists(int t) const {
    return t >= 0 && t < static_cast<int>(types_.size()) &&
           !type_free_[static_cast<std::size_t>(t)];
}

std::size_t particle_world::live_types() const {
    return types_.size() - free_types_.size();
}

void particle_world::burst(int sys, int type, double x1, double y1, double x2, double y2,
                           double count, random_source& rng) {
    if (!system_exists(sys) || !type_exists(type)) return;
    const particle_type& t = types_[static_cast<std::size_t>(type)];
    const int n = static_cast<int>(round_even(count));
    auto& parts = systems_[static_cast<std::size_t>(sys)].parts;
    for (int i = 0; i < n; ++i) {
        particle p;
        p.type = type;
        // Each particle uses seven draws in this fixed order; reordering them changes what a given
        // seed produces.
        p.x = rng.random_range(x1, x2);
        p.y = rng.random_range(y1, y2);
        p.speed = rng.random_range(t.speed_min, t.speed_max);
        p.dir = rng.random_range(t.dir_min, t.dir_max);
        p.size = rng.random_range(t.size_min, t.size_max);
        p.orient = rng.random_range(t.orient_min, t.orient_max);
        // Lives are whole frames with both ends included: 60 to 60 rolls within [60, 61) and
        // floors to 60. The minimum of 1 keeps draw() from dividing by zero.
        p.life = std::max(1.0, std::floor(rng.random_range(t.life_min, t.life_max + 1)));
        parts.push_back(p);
    }
}

void particle_world::clear_all() {
    // Only types owned by a system go; those with owner -1 keep their index across rooms. System
    // indexes start again from 0.
    for (std::size_t t = 0; t < types_.size(); ++t)
        if (type_owner_[t] >= 0) destroy_type(static_cast<int>(t));
    systems_.clear();
}

void particle_world::update_system(int sys) {
    if (!system_exists(sys)) return;
    auto& parts = systems_[static_cast<std::size_t>(sys)].parts;
    // Survivors are copied down over the dead ones in the same pass, which keeps their order and
    // needs no second list.
    std::size_t keep = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        particle p = parts[i];
        const particle_type& t = types_[static_cast<std::size_t>(p.type)];
        p.age += 1;
        // With a life of 60 the particle is drawn at ages 0 to 59, and the 60th update drops it.
        if (p.age >= p.life) continue;
        p.speed += t.speed_incr;
        if (p.speed < 0) p.speed = 0;  // a braking particle stops, it does not fly back
        // Speed and direction are turned into components to add gravity, then back. At zero speed
        // there is no direction to compute, so the old one stays.
        if (t.gravity != 0) {
            double vx = lengthdir_x(p.speed, p.dir) + lengthdir_x(t.gravity, t.gravity_dir);
            double vy = lengthdir_y(p.speed, p.dir) + lengthdir_y(t.gravity, t.gravity_dir);
            p.speed = std::hypot(vx, vy);
            if (p.speed > 0) p.dir = point_direction(0, 0, vx, vy);
        }
        p.x += lengthdir_x(p.speed, p.dir);
        p.y += lengthdir_y(p.speed, p.dir);
        p.size = std::max(0.0, p.size + t.size_incr);
        parts[keep++] = p;
    }
    parts.resize(keep);
}

void particle_world::draw(int sys, painter& pt, image_bank& images) {
    if (!system_exists(sys)) return;
    platform::blend_mode current = platform::blend_mode::normal;
    for (const particle& p : systems_[static_cast<std::size_t>(sys)].parts) {
        const particle_type& t = types_[static_cast<std::size_t>(p.type)];
        const auto want =
            t.additive ? platform::blend_mode::additive : platform::blend_mode::normal;
        // The blend mode is changed only where neighbouring particles differ, and is put back to
        // normal after the loop.
        if (want != current) pt.set_blend(current = want);
        // The share of life used up: at age 15 of 60, k is 0.25, so a fade from 1 to 0 gives an
        // alpha of 0.75.
        const double k = p.age / p.life;
        const double alpha = t.alpha_start + (t.alpha_end - t.alpha_start) * k;
        // For an image, size is the scale; for a plain dot it is half the side of the square.
        if (t.image >= 0 && t.image < static_cast<int>(images.size()))
            pt.sprite_ext(t.image, 0, p.x, p.y, p.size, p.size, p.orient, t.colour, alpha);
        else
            pt.rectangle_colour(p.x - p.size, p.y - p.size, p.x + p.size, p.y + p.size, t.colour,
                                alpha, false);
    }
    if (current != platform::blend_mode::normal) pt.set_blend(platform::blend_mode::normal);
}

std::size_t particle_world::count(int sys) const {
    return system_exists(sys) ? systems_[static_cast<std::size_t>(sys)].parts.size() : 0;
}

std::size_t particle_world::total() const {
    std::size_t n = 0;
    for (const auto& s : systems_)
        n += s.parts.size();
    return n;
}

}  // namespace engine
