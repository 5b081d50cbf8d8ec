/*
 * Checks how particles are born, move, age and vanish, and how long their types and systems last.
 * A type describes the particles, a system holds them, and a burst puts particles of one type into
 * one system, so both must exist first. Most tests step a particle world directly; the frozen
 * owner needs a whole runtime, because there the frame decides whether a system is updated.
 */
#include "engine/particles.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"

namespace {

TEST(particles, a_burst_lives_its_life_and_a_braking_particle_stops) {
    engine::particle_world w;
    engine::random_source rng(3);
    engine::particle_type t;
    // Equal minimum and maximum leave nothing to chance, so the position after each update can be
    // worked out.
    t.speed_min = t.speed_max = 5;
    t.speed_incr = -2;
    t.dir_min = t.dir_max = 0;
    t.life_min = t.life_max = 10;
    const int type = w.create_type(t);
    const int sys = w.create_system(0);
    w.burst(sys, type, 100, 100, 100, 100, 30, rng);
    EXPECT_EQ(w.count(sys), 30u);
    w.burst(sys, type, 100, 100, 100, 100, 2.5, rng);  // half counts round to even
    EXPECT_EQ(w.count(sys), 32u);
    for (int i = 0; i < 9; ++i)
        w.update_system(sys);
    ASSERT_EQ(w.count(sys), 32u);
    // 3 + 1 and then it stands: it never flies back.
    EXPECT_DOUBLE_EQ(w.systems()[static_cast<std::size_t>(sys)].parts[0].x, 104);
    // With a life of 10, the particles are still there after nine updates and the tenth removes
    // them.
    w.update_system(sys);
    EXPECT_EQ(w.count(sys), 0u);
}

TEST(particles, a_frozen_owner_freezes_its_particles) {
    struct owner : engine::entity {};
    engine::runtime rt({}, 1);
    engine::room_def r;
    r.name = "r";
    rt.start(rt.add_room(r));
    auto& o = rt.create<owner>(0, 0);
    engine::particle_type t;
    t.gravity = 1;
    t.life_min = t.life_max = 100;
    const int type = rt.particles().create_type(t);
    // Passing the entity's id makes it the owner, and its active state then decides whether the
    // system moves on.
    const int sys = rt.particles().create_system(0, o.id());
    rt.particles().burst(sys, type, 0, 0, 0, 0, 1, rt.rng());
    rt.frame({});
    const double y1 = rt.particles().systems()[static_cast<std::size_t>(sys)].parts[0].y;
    // Shows that gravity did move the particle while its owner was active; without this, the
    // equality below could pass on a particle that never moves.
    EXPECT_GT(y1, 0);
    o.set_active(false);
    rt.frame({});
    EXPECT_EQ(rt.particles().systems()[static_cast<std::size_t>(sys)].parts[0].y, y1);
}

TEST(particles, a_freed_type_is_used_again_and_takes_its_particles_with_it) {
    engine::particle_world w;
    engine::random_source rng(3);
    engine::particle_type t;
    t.life_min = t.life_max = 100;
    const int keep = w.create_type(t);
    const int gone = w.create_type(t);
    const int sys = w.create_system(0);
    w.burst(sys, keep, 0, 0, 0, 0, 3, rng);
    w.burst(sys, gone, 0, 0, 0, 0, 5, rng);
    // The five particles of this type leave the system with it, and the three of the other type
    // stay.
    w.destroy_type(gone);
    w.destroy_type(gone);  // twice is harmless
    EXPECT_EQ(w.count(sys), 3u);
    EXPECT_FALSE(w.type_exists(gone));
    w.burst(sys, gone, 0, 0, 0, 0, 5, rng);  // a freed type bursts nothing
    EXPECT_EQ(w.count(sys), 3u);
    // The freed number is handed out again, so an id kept after destroy_type may later mean a
    // different type.
    EXPECT_EQ(w.create_type(t), gone);
    EXPECT_EQ(w.live_types(), 2u);
    // Creating and destroying in turn must leave the count of live types where it was.
    for (int i = 0; i < 1000; ++i)
        w.destroy_type(w.create_type(t));
    EXPECT_EQ(w.live_types(), 2u);
}

TEST(particles, a_systems_types_go_with_it_and_with_the_room_change) {
    engine::particle_world w;
    engine::particle_type t;
    const int shared = w.create_type(t);
    const int a = w.create_system(0), b = w.create_system(0);
    // The numbers run 0 for shared, 1 and 2 for these two, so the type created next is 3.
    const int of_a = w.create_type(t, a), of_b = w.create_type(t, b);
    EXPECT_EQ(w.create_type(t, 99), 3);  // no such system: a type of its own
    w.destroy_system(a);
    EXPECT_FALSE(w.type_exists(of_a));
    EXPECT_TRUE(w.type_exists(of_b));
    // Types tied to a system go, while those made without one stay, including type 3, whose system
    // 99 never existed.
    w.clear_all();
    EXPECT_FALSE(w.type_exists(of_b));
    EXPECT_TRUE(w.type_exists(shared));
    EXPECT_TRUE(w.type_exists(3));
}

}  // namespace
