// People: being eaten, stoned or blasted, walking about, the crowd fleeing from the worm, and
// the shooters' aim, spread and timing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "engine/numbers.h"
#include "game/field_fixture.h"
#include "game/run/control.h"
#include "game/run/generator.h"
#include "game/world/people.h"
#include "game/world/powerups.h"
#include "game/world/projectiles.h"
#include "game/world/shots.h"
#include "game/world/world_kinds.h"

namespace {

using namespace borvash;

// People are made with their own seed so their walks and shots are the ones the tables expect.
struct field : field_test::quiet_field {
    // Textures stay off unless asked for. Only the drawing test at the end turns them on, because
    // it recognises sprites by the names of their textures.
    explicit field(std::uint64_t seed = 4242, bool textures = false)
        : quiet_field({}, seed, textures) {}
};

// make puts one person at x 2000 and returns it as the base type, so the contact table can run
// over all four kinds.
struct kind {
    const char* name;
    std::function<person&(field&)> make;
};
const kind kinds[] = {
    {"person1", [](field& f) -> person& { return f.make<person1>(2000); }},
    {"person2", [](field& f) -> person& { return f.make<person2>(2000); }},
    {"person3", [](field& f) -> person& { return f.make<person3>(2000); }},
    {"person4", [](field& f) -> person& { return f.make<person4>(2000); }},
};

// --- contacts ------------------------------------------------------------------------

TEST(person_contacts, worm_stones_blasts_and_bullets_follow_the_table) {
    enum hitter { worm_moving, worm_still, slow_stone, fast_stone, blast, bullet };
    // counts covers both the saved number eaten and the run's kill meter, and heals the worm's
    // health. They are separate from dies because a blast kills and scores without being a meal,
    // and a stone counts but does not heal.
    struct row {
        const char* what;
        hitter by;
        bool dies, counts, heals;
    };
    const row rows[] = {
        {"moving worm", worm_moving, true, true, true},
        {"worm at rest", worm_still, false, false, false},
        {"stone at exactly 1", slow_stone, false, false, false},
        {"stone above 1", fast_stone, true, true, false},
        {"blast", blast, true, false, false},
        {"bullet", bullet, false, false, false},
    };
    for (const kind& k : kinds)
        for (const row& r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.what);
            // A fresh field for every pair of kind and hitter, since the checks below expect
            // totals of exactly 0 or 1.
            field f;
            person& p = k.make(f);
            globals& v = f.g().g;
            v.run.health = 50;
            const double health = v.run.health;
            playerbullet* pb = nullptr;
            switch (r.by) {
                case worm_moving:
                    // Even 0.2 is enough to eat: what matters here is that the worm moves at all,
                    // unlike in the next case.
                    f.head().set_speed(0.2);
                    p.hit_player(f.head());
                    break;
                case worm_still:
                    f.head().set_speed(0);
                    p.hit_player(f.head());
                    break;
                case slow_stone:
                    p.hit_stone(f.flying_stone(1));
                    break;
                case fast_stone:
                    p.hit_stone(f.flying_stone(1.2));
                    break;
                case blast:
                    // The contact method is called directly, so it does not matter that the blast
                    // is created far from the person.
                    p.hit_bulletkill(f.g().create<bulletkill>(100, 100));
                    break;
                case bullet:
                    // Kept so its end can be checked below: the bullet is used up on the person
                    // although the person survives.
                    pb = &f.g().create<playerbullet>(p.x, p.y);
                    p.hit_playerbullet(*pb);
                    break;
            }
            EXPECT_EQ(p.alive(), !r.dies);
            EXPECT_DOUBLE_EQ(f.events(), r.dies ? 1 : 0);
            EXPECT_DOUBLE_EQ(f.pending(), r.dies ? p.kind().points : 0);
            EXPECT_DOUBLE_EQ(v.saved.humaneaten, r.counts ? 1 : 0);
            EXPECT_DOUBLE_EQ(v.run.killmeter, r.counts ? 1 : 0);
            // Compared as a difference from the health before the contact, so rows without healing
            // must leave it unchanged.
            EXPECT_NEAR(v.run.health - health, r.heals ? v.run.helthperunit : 0, 1e-9);
            if (pb) {
                EXPECT_FALSE(pb->alive());
            }
        }
}

TEST(person_contacts, a_blast_over_its_whole_life_kills_and_scores_once) {
    field f;
    person4& p = f.make<person4>(2000);
    f.g().create<bulletkill>(p.x, p.y - 10);
    // The blast overlaps the person over several frames, and the score must still equal the points
    // of one kill. The eaten count stays 0, as in the table above.
    f.frames(6);
    EXPECT_FALSE(f.g().exists<person4>());
    EXPECT_DOUBLE_EQ(f.scored(), borvash::world_kind_named("person4")->points);
    EXPECT_DOUBLE_EQ(f.g().g.saved.humaneaten, 0);
}

TEST(person_contacts, the_worm_swimming_through_a_person_eats_it) {
    field f;
    person1& p = f.make<person1>(2000);
    // The worm starts 6 to the left and moves right at 3 a frame, so two frames bring it level
    // with the person. Here the contact comes from the running room, not from a direct call.
    f.place(p.x - 6, p.y - 10, 0, 3);
    f.frames(2);
    EXPECT_FALSE(f.g().exists<person1>());
    EXPECT_DOUBLE_EQ(f.g().g.saved.humaneaten, 1);
    EXPECT_DOUBLE_EQ(f.scored(), borvash::world_kind_named("person1")->points);
}

// --- walking about ---------------------------------------------------------------------

TEST(person_walking, people_stand_where_created_and_decide_to_walk_or_stand) {
    field f;
    std::set<double> speeds;
    bool stood = false;
    // Forty people make it practically certain that some decide to stand and some to walk, and
    // both are required below.
    for (int i = 0; i < 40; ++i) {
        person1& p = f.make<person1>(1000 + i * 40);
        EXPECT_DOUBLE_EQ(p.walkdir, 1);
        EXPECT_TRUE(p.depth == -1 || p.depth == 1);
    }
    f.frames(2);
    f.g().each<person1>([&](person1& p) {
        EXPECT_DOUBLE_EQ(p.y, f.surface());
        if (engine::eq(p.hspeed(), 0)) {
            stood = true;
            EXPECT_DOUBLE_EQ(p.image_speed, 0);
        } else {
            // Rounded to tenths so that tiny floating-point errors at the ends of the range do not
            // fail the limits of 0.5 and 1.0.
            speeds.insert(std::round(std::abs(p.hspeed()) * 10) / 10);
            EXPECT_DOUBLE_EQ(p.image_speed, p.walkspeed / 2);
            EXPECT_EQ(p.image_xscale, engine::sign(p.hspeed()));
        }
        // The timer must be running again after the first decision, or the person would never make
        // another one.
        EXPECT_GT(p.alarm[person::walk_timer], 0);
        EXPECT_LT(p.alarm[person::walk_timer], 240);
    });
    EXPECT_TRUE(stood);
    ASSERT_FALSE(speeds.empty());
    EXPECT_GE(*speeds.begin(), 0.5);
    EXPECT_LE(*speeds.rbegin(), 1.0);
}

TEST(person_walking, at_the_room_edges_people_turn_back_inward) {
    field f;
    person2& l = f.make<person2>(4);
    person2& r = f.make<person2>(f.g().room_width() - 4);
    l.set_hspeed(-1);
    r.set_hspeed(1);
    // Holds off the next walking decision, so a change of direction in this frame can only come
    // from the room's edge.
    l.alarm[person::walk_timer] = r.alarm[person::walk_timer] = 500;
    f.frames(1);
    EXPECT_DOUBLE_EQ(l.hspeed(), 1);
    EXPECT_DOUBLE_EQ(r.hspeed(), -1);
}

// --- the crowd flees -------------------------------------------------------------------

TEST(person_fleeing, the_crowd_flees_the_way_it_last_walked_once_the_worm_is_out_near) {
    // walkdir is the direction of the last walk and keeps its value while the person stands. It
    // starts at 1, so someone who never walked flees to the right.
    struct row {
        const char* what;
        double walkdir;
        bool worm_out;
        bool flees;
    };
    const row rows[] = {
        {"stood all along: right", 1, true, true},
        {"last walked left: left, even toward the worm", -1, true, true},
        {"worm near but in the earth", 1, false, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        field f;
        person1& p = f.make<person1>(2000);
        f.frames(1);
        p.walkdir = r.walkdir;
        // Standing still with a chosen walkdir shows that the flight takes its direction from
        // walkdir and not from the current speed. The worm is put to the left, so in the second
        // row the person runs toward it.
        p.set_hspeed(0);
        if (r.worm_out)
            f.place_in_air(p.x - 80, p.y - 120, 90, 0.1);
        else
            f.place(p.x - 80, p.y + 60, 0, 0.5);
        f.frames(1);
        f.park();
        f.frames(2);
        EXPECT_EQ(engine::truthy(p.run), r.flees);
        if (r.flees) {
            EXPECT_NEAR(p.hspeed(), p.runspeed * r.walkdir, 1e-9);
            EXPECT_GE(p.runspeed, 2);
            EXPECT_LT(p.runspeed, 4);
            EXPECT_DOUBLE_EQ(p.image_speed, 0.5);
            EXPECT_EQ(p.image_xscale, r.walkdir);
            // Its walking timer runs out once more and is not restarted: no more decisions.
            p.x = 2000;
            // A walking timer is below 240, so 241 frames outlast it. At under 4 a frame the run
            // covers less than 964 from x 2000, which keeps it clear of the left edge.
            f.frames(241);
            EXPECT_DOUBLE_EQ(p.alarm[person::walk_timer], 0);
            EXPECT_NEAR(p.hspeed(), p.runspeed * r.walkdir, 1e-9);
        }
    }
}

TEST(person_fleeing, a_fleeing_person_runs_out_of_the_room_and_is_gone) {
    field f;
    person1& p = f.make<person1>(f.g().room_width() - 30);
    // Set by hand, so no worm is needed to start the flight. At 2 a frame or more the 30 to the
    // edge take at most about 15 frames, and unlike a walker the person does not turn back there.
    p.run = 1;
    p.walkdir = 1;
    f.frames(60);
    EXPECT_FALSE(f.g().exists<person1>());
}

// --- shooters --------------------------------------------------------------------------

TEST(shooter_guns, each_shooter_aims_at_the_worm_with_its_own_spread_and_sound) {
    struct row {
        const char* kind;
        int per_shot;
        double lo, hi;  // offsets from the aim
        bool fixed;     // the farmer's pellets do not scatter
    };
    const row rows[] = {
        {"person2", 1, -15, 14, false},
        {"person3", 3, -10, 10, true},
        {"person4", 1, -15, 14, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.kind);
        field f;
        shooter* s = nullptr;
        std::string k = r.kind;
        if (k == "person2") s = &f.make<person2>(2000);
        if (k == "person3") s = &f.make<person3>(2000);
        if (k == "person4") s = &f.make<person4>(2000);
        std::set<double> offsets;
        int volleys = 0;
        for (int i = 0; i < 240; ++i) {
            // The worm is put back at the same offset before every frame and its fall is stopped,
            // so the aim hardly changes and the offsets measure only the spread.
            f.place_in_air(s->x - 120, s->y - 100, 90, 0.1);
            f.head().set_vspeed(0);
            f.frames(1);
            int n = 0;
            f.g().each<enemy_bullet>([&](enemy_bullet& b) {
                // A shot has made its first move by the end of the frame that fired it.
                if (std::hypot(b.x - b.hspeed() - s->x, b.y - b.vspeed() - (s->y - 20)) < 1e-6) {
                    // The condition above takes back one move to find shots that started 20 above
                    // the shooter's y, so only bullets fired in this frame count. Rounding to
                    // whole degrees lets the farmer's three offsets be compared exactly.
                    offsets.insert(std::round(engine::angle_difference(b.direction(), s->armdir)));
                    EXPECT_NEAR(b.image_angle, b.direction(), 1e-9);
                    ++n;
                }
                // Every bullet goes after being looked at, so none is counted again in a later
                // frame.
                b.remove();
            });
            if (n > 0) {
                EXPECT_EQ(n, r.per_shot);
                ++volleys;
            }
        }
        EXPECT_TRUE(engine::truthy(s->shoot));
        EXPECT_DOUBLE_EQ(s->image_xscale, -1);  // the worm is up to the left
        EXPECT_GT(s->armdir, 90);
        EXPECT_LT(s->armdir, 180);
        // The slowest kind has an interval below 60, so 240 frames leave room for at least three
        // volleys.
        EXPECT_GE(volleys, 3);
        ASSERT_FALSE(offsets.empty());
        EXPECT_GE(*offsets.begin(), r.lo);
        EXPECT_LE(*offsets.rbegin(), r.hi);
        if (r.fixed) {
            EXPECT_EQ(offsets, (std::set<double>{-10, 0, 10}));
        } else {
            // A scattering gun must show more than three different offsets, or its shots would
            // look as fixed as the farmer's.
            EXPECT_GT(offsets.size(), 3u);
        }
    }
}

TEST(shooter_guns, a_shot_due_within_10_frames_still_comes_after_the_worm_dives) {
    struct row {
        double countdown;
        bool fires;
    };
    // The two rows sit on either side of the limit: a countdown of 10 still fires and 11 is
    // dropped.
    for (const row r : {row{10, true}, row{11, false}}) {
        SCOPED_TRACE(r.countdown);
        field f;
        person2& p = f.make<person2>(2000);
        f.place(p.x - 100, p.y + 200, 0, 0.5);  // in the earth, down to the left
        // The shooter is set as if it had already been shooting when the worm went under, without
        // playing the scene that leads there.
        p.shoot = 1;
        p.shottimer = r.countdown;
        // Directions are never negative, so -1 stands for no shot yet. Only the first bullet sets
        // it, and 20 frames are enough for either countdown to run out.
        double dir = -1;
        for (int i = 0; i < 20; ++i) {
            f.frames(1);
            if (bullet1* b = f.g().first<bullet1>(); b && dir < 0) dir = b->direction();
        }
        EXPECT_EQ(dir >= 0, r.fires);
        if (r.fires) {
            // Aimed at the worm underground (about 243 degrees), give or take 15.
            EXPECT_GT(dir, 220);
            EXPECT_LT(dir, 265);
        }
        EXPECT_FALSE(engine::truthy(p.shoot));
    }
}

TEST(shooter_guns, intervals_follow_the_kind) {
    struct row {
        const char* kind;
        double base;
    };
    // Each interval lies between the base and twice the base. For person4 that is about 6.67 to
    // 13.33.
    for (const row r : {row{"person2", 20}, row{"person3", 30}, row{"person4", 60.0 / 9}}) {
        SCOPED_TRACE(r.kind);
        field f;
        for (int i = 0; i < 20; ++i) {
            shooter* s = nullptr;
            std::string k = r.kind;
            if (k == "person2") s = &f.make<person2>(2000);
            if (k == "person3") s = &f.make<person3>(2000);
            if (k == "person4") s = &f.make<person4>(2000);
            EXPECT_GE(s->interval, r.base);
            EXPECT_LT(s->interval, 2 * r.base);
            EXPECT_GE(s->shottimer, 0);
            EXPECT_LT(s->shottimer, s->interval);
            // The countdown starts at a whole number below the interval, 0 included, so the first
            // shot may be due at once.
            EXPECT_DOUBLE_EQ(s->shottimer, std::floor(s->shottimer));
        }
    }
}

// --- looks ----------------------------------------------------------------------------

TEST(person_looks, a_shooter_holds_its_arm_at_the_shoulder_turned_to_the_aim) {
    struct row {
        const char* kind;
        double facing, armdir;
    };
    const row rows[] = {
        {"person2", 1, 0},
        {"person3", -1, 180},
        {"person4", -1, 180},
    };
    // One field serves all rows, so each shooter gets its own site 600 further on and is removed
    // at the end of its round.
    field f(4242, true);
    double site = 1000;
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.kind) + " facing " + std::to_string(r.facing));
        // Recording is off while the scene is set up and on for a single frame, which is why
        // exactly one arm and one body are expected.
        f.gfx.recording = false;
        f.gfx.forget();
        site += 600;
        shooter* s = nullptr;
        const std::string k = r.kind;
        if (k == "person2") s = &f.make<person2>(site);
        if (k == "person3") s = &f.make<person3>(site);
        if (k == "person4") s = &f.make<person4>(site);
        f.look_at(s->x);
        // Keeps a walking decision from changing the speed or the facing set by hand in the lines
        // below.
        s->alarm[person::walk_timer] = 1000;
        s->image_xscale = r.facing;
        s->set_hspeed(0);
        f.gfx.recording = true;
        f.frames(1);
        const std::string hand =
            f.g().images().all()[static_cast<std::size_t>(s->picture(s->kind().arm))].name;
        const std::string body =
            f.g().images().all()[static_cast<std::size_t>(s->picture(s->kind().body))].name;
        int arms = 0, bodies = 0;
        for (const auto& c : f.gfx.sprites) {
            const std::string n = f.texture_name(c.texture).first;
            if (n == hand) {
                ++arms;
                EXPECT_NEAR(c.x, s->x, 1e-9);
                EXPECT_NEAR(c.y, s->y - 24, 1e-9);
                EXPECT_NEAR(c.angle, r.armdir, 1e-9);
                // An arm turned to 180 would be drawn upside down, so it is mirrored vertically
                // when the shooter faces left. The body keeps angle 0 and is mirrored horizontally
                // instead.
                EXPECT_EQ(c.yscale < 0, r.facing < 0);  // flipped, not upside down
            } else if (n == body) {
                ++bodies;
                EXPECT_DOUBLE_EQ(c.angle, 0);
                EXPECT_EQ(c.xscale < 0, r.facing < 0);
            }
        }
        EXPECT_EQ(arms, 1);
        EXPECT_EQ(bodies, 1);
        s->remove();
    }
}

}  // namespace
