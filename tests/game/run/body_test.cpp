// The worm's chain: how it is built from the skin, how it follows, the Mixworm, the legs and
// the scattering at the death in the air.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "art/images/worm_images.h"
#include "engine/geometry.h"
#include "engine/random.h"
#include "game/run/body.h"
#include "game/run/player.h"
#include "game/worm_fixture.h"

namespace {

using borvash::body;
using worm_test::worm_run;

// A negative index means no picture, and it gives an empty name instead of reading outside the
// image list.
std::string image_name(worm_run& w, int image) {
    return image >= 0 ? w.g().images()[image].name : "";
}

TEST(body_chain, segment_count_and_spacing_follow_the_skin_and_the_health_upgrade) {
    struct row {
        double design, healthupgrade;
        int segments;
        double body_spacing, tail_spacing;
        const char *body_image, *tail_image;
    };
    // The chain has five segments plus one for each health level: level 4 gives 9, level 2 gives
    // 7. Design 26 shows that a skin may borrow another skin's tail, so the tail's picture has to
    // be looked up apart from the body's.
    const row rows[] = {
        {0, 0, 5, 20, 24, "spr_worm_basic_body", "spr_worm_basic_tail"},
        {15, 0, 5, 16, 12, "spr_worm_chain_body", "spr_worm_chain_tail"},
        {8, 4, 9, 20, 28, "spr_worm_rambo_body", "spr_worm_rambo_tail"},
        {12, 2, 7, 20, 20, "spr_worm_war_body", "spr_worm_war_tail"},
        {26, 1, 6, 20, 20, "spr_worm_borvash_body", "spr_worm_knight_tail"},
    };
    for (const row& r : rows) {
        worm_run w([&](borvash::globals& v) {
            v.saved.design = r.design;
            v.saved.upgrades[borvash::ability::health].level = r.healthupgrade;
        });
        auto segs = w.segments();
        // Fatal on a mismatch, because the spacing checks below take the last element for the
        // tail.
        ASSERT_EQ(static_cast<int>(segs.size()), r.segments) << "design " << r.design;
        EXPECT_EQ(w.head().bodyamount, r.segments);
        // Swim straight for a while so the chain has stretched out.
        w.steer_to(0, 0.5);
        w.frames(20);
        // Starts at the head and moves down the chain, so each distance is measured to the direct
        // neighbour. For design 0 that is four gaps of 20 and one of 24, a chain 104 long.
        const engine::entity* in_front = &w.head();
        for (std::size_t i = 0; i < segs.size(); ++i) {
            const bool tail = i + 1 == segs.size();
            const double want = tail ? r.tail_spacing : r.body_spacing;
            EXPECT_EQ(segs[i]->bodyabstand, want) << "design " << r.design << " segment " << i;
            EXPECT_NEAR(engine::point_distance(in_front->x, in_front->y, segs[i]->x, segs[i]->y),
                        want, 1e-6)
                << "design " << r.design << " segment " << i;
            EXPECT_EQ(image_name(w, segs[i]->sprite_index), tail ? r.tail_image : r.body_image)
                << "design " << r.design << " segment " << i;
            // One variant of its picture, maybe mirrored.
            EXPECT_GE(segs[i]->image_index, 0);
            EXPECT_LT(segs[i]->image_index, segs[i]->image_number());
            // The vertical scale is 1 or -1. Mirroring may flip a segment but must not resize it.
            EXPECT_EQ(std::fabs(segs[i]->image_yscale), 1);
            in_front = segs[i];
        }
    }
}

TEST(body_chain, segments_trail_behind_the_head_as_it_turns) {
    worm_run w;
    w.steer_to(0, 4);
    // The key goes down once and no release is sent, so the worm keeps turning through the 30
    // frames that follow.
    w.frames(1, {{platform::event_kind::key_down, engine::key::left, 0, 0, 0}});
    w.frames(30);
    auto segs = w.segments();
    const engine::entity* in_front = &w.head();
    for (body* s : segs) {
        // Each one points back at the one in front (the head as it stood when the segment
        // moved), and is drawn turned by the art's offset.
        const bool first = in_front == &w.head();
        // The first segment moved before the head's latest step was visible to it, so it is
        // compared with the head's previous position. Later segments follow a neighbour that has
        // already moved this frame and use its current one.
        const double fx = first ? in_front->xprevious : in_front->x;
        const double fy = first ? in_front->yprevious : in_front->y;
        // Measured from the neighbour to the segment, so the direction points toward the tail:
        // behind a head swimming at 0 it is 180.
        const double back = engine::point_direction(fx, fy, s->x, s->y);
        // Compares by angle difference, so that 359.9999999 and 0 count as equal.
        EXPECT_NEAR(engine::angle_difference(s->direction(), back), 0, 1e-6);
        EXPECT_NEAR(engine::angle_difference(s->image_angle, back + art::segment_angle_turn), 0,
                    1e-6);
        in_front = s;
    }
}

// A fresh generator per seed makes each choice independent and repeatable, and a failure names the
// seed that caused it.
TEST(body_skins, the_mixworm_never_shows_skin_13_and_its_tail_matches_its_body) {
    std::set<int> heads, bodies;
    int differ = 0;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        engine::random_source rng(seed);
        const borvash::skin_choice c = borvash::choose_skins(art::mix_skin, rng);
        ASSERT_NE(c.head, art::mix_skin) << "seed " << seed;
        ASSERT_NE(c.body, art::mix_skin) << "seed " << seed;
        ASSERT_GE(c.head, 0);
        ASSERT_LT(c.head, art::skin_count);
        ASSERT_GE(c.body, 0);
        ASSERT_LT(c.body, art::skin_count);
        // The head may differ from the body, but the tail has no draw of its own.
        ASSERT_EQ(c.tail, c.body) << "seed " << seed;
        heads.insert(c.head);
        bodies.insert(c.body);
        differ += c.head != c.body;
    }
    // Every skin but the random one turns up, the legged 26 included.
    EXPECT_EQ(heads.size(), static_cast<std::size_t>(art::skin_count - 1));
    EXPECT_EQ(bodies.size(), static_cast<std::size_t>(art::skin_count - 1));
    EXPECT_TRUE(bodies.count(26));
    // Separate draws for head and body seldom agree. If one were copied from the other, this count
    // would be 0.
    EXPECT_GT(differ, 2000);
}

TEST(body_skins, any_other_design_wears_one_skin_and_odd_values_fall_back_to_the_basic) {
    engine::random_source rng(7);
    for (int d = 0; d < art::skin_count; ++d) {
        // The mix skin is the one design that does not map to itself, so it is left to the tests
        // around this one.
        if (d == art::mix_skin) continue;
        const borvash::skin_choice c = borvash::choose_skins(d, rng);
        EXPECT_EQ(c.head, d);
        EXPECT_EQ(c.body, d);
        EXPECT_EQ(c.tail, d);
    }
    // The values cover below the range, just past its end, far beyond it, and not a number. The
    // last needs care in a range check, since comparisons with it are false and converting it to
    // an integer is undefined.
    for (double odd : {-3.0, 28.0, 1e9, std::nan("")})
        EXPECT_EQ(borvash::choose_skins(odd, rng).body, 0) << odd;
}

TEST(body_skins, a_mixworm_run_builds_its_chain_from_the_body_skin) {
    // The choice is random, so the expected pictures and spacings are read from the skins the head
    // reports having chosen, not from fixed names.
    for (std::uint64_t seed : {3u, 11u, 29u, 57u, 101u}) {
        worm_run w([](borvash::globals& v) { v.saved.design = art::mix_skin; }, seed);
        const borvash::player& h = w.head();
        // Body and tail come from this skin and the head picture from the next one. Mixing up the
        // two would show on any seed where they differ.
        const auto& skin = art::skins()[static_cast<std::size_t>(h.body)];
        const auto& head_skin = art::skins()[static_cast<std::size_t>(h.head)];
        auto segs = w.segments();
        ASSERT_FALSE(segs.empty());
        EXPECT_EQ(h.tail, h.body);
        EXPECT_EQ(image_name(w, h.sprite_index), art::worm_image_name(head_skin.head_key, "head"));
        EXPECT_EQ(image_name(w, segs.front()->sprite_index),
                  art::worm_image_name(skin.body_key, "body"));
        EXPECT_EQ(segs.front()->bodyabstand, skin.body_spacing);
        EXPECT_EQ(image_name(w, segs.back()->sprite_index),
                  art::worm_image_name(skin.tail_key, "tail"));
        EXPECT_EQ(segs.back()->bodyabstand, skin.tail_spacing);
    }
}

TEST(body_legs, legged_skins_walk_their_frames_in_the_earth_and_wrap) {
    struct row {
        double design;
        double last;  // the index goes back to 0 once past this
    };
    // Design 20 wraps past 4 and design 26 past 5, so the limit belongs to the skin and is not
    // shared.
    for (const row r : {row{20, 4}, row{26, 5}}) {
        worm_run w([&](borvash::globals& v) { v.saved.design = r.design; });
        // A legged skin must have a legs image; without one the index would have nothing to
        // animate and the checks below would mean little.
        ASSERT_GE(borvash::legs_image(w.g(), static_cast<int>(r.design)), 0);
        body* s = w.segments().front();
        w.steer_to(0, 6);
        w.frames(1, {{platform::event_kind::key_down, engine::key::up, 0, 0, 0}});
        double top = 0;
        int wraps = 0;
        double last = s->index;
        for (int i = 0; i < 60; ++i) {
            w.frames(1);
            // The index rises while the worm moves, so a smaller value than in the frame before
            // marks a wrap.
            if (s->index < last) ++wraps;
            last = s->index;
            top = std::max(top, s->index);
        }
        // At top speed the legs move half a frame a frame.
        EXPECT_NEAR(s->indexspd, 0.5, 1e-9) << "design " << r.design;
        // At half a step a frame, design 20 needs about ten frames for a cycle, or about six
        // cycles in 60 frames. Asking for three leaves room for the time spent speeding up.
        EXPECT_GE(wraps, 3) << "design " << r.design;
        // The wrap comes after the limit has been passed, not on reaching it. With a limit of 4
        // and steps of 0.5 the highest value seen lies above 4 and at most at 4.5.
        EXPECT_LE(top, r.last + 0.5 + 1e-9) << "design " << r.design;
        EXPECT_GT(top, r.last) << "design " << r.design;
    }
    worm_run plain;
    // A skin without legs answers with a negative image index, and its segments keep a leg speed
    // of 0 even while the worm swims.
    EXPECT_LT(borvash::legs_image(plain.g(), 0), 0);
    plain.frames(30);
    for (body* s : plain.segments())
        EXPECT_EQ(s->indexspd, 0);
}

TEST(body_legs, a_mirrored_segment_draws_its_legs_mirrored_too) {
    worm_run w([](borvash::globals& v) { v.saved.design = 20; }, 12345, true);
    w.frames(2);
    const auto segs = w.segments();
    // Old calls are dropped and recording is on for a single frame, so the final count holds one
    // draw of the chain.
    w.gfx.forget();
    w.gfx.recording = true;
    w.frames(1);
    w.gfx.recording = false;
    int legs = 0;
    for (const auto& call : w.gfx.sprites) {
        const auto [name, frame] = w.texture_name(call.texture);
        if (name != "spr_worm_spider_legs") continue;
        ++legs;
        // The segment drawn at the same spot carries the same vertical scale.
        bool matched = false;
        // The draw call does not say which segment it belongs to, so it is matched by position.
        // The pointers were taken before the frame but read after it, when they hold the place
        // just drawn.
        for (const body* s : segs)
            if (std::fabs(s->x - call.x) < 1e-9 && std::fabs(s->y - call.y) < 1e-9) {
                EXPECT_EQ(call.yscale, s->image_yscale);
                EXPECT_EQ(call.xscale, 1);
                // The fractional index is cut down to a whole frame: 3.5 draws frame 3. The
                // remainder keeps it inside the image's frames.
                EXPECT_EQ(frame, static_cast<int>(std::floor(s->index)) %
                                     w.g().images()[w.g().image("spr_worm_spider_legs")].frames);
                matched = true;
            }
        EXPECT_TRUE(matched);
    }
    // One legs picture per segment, the tail included.
    EXPECT_EQ(legs, static_cast<int>(segs.size()));
}

TEST(body_death, in_the_earth_the_segments_stay_where_they_are) {
    worm_run w;
    w.steer_to(20, 5);
    w.frames(10);
    std::vector<std::pair<double, double>> before;
    w.g().g.run.death = true;
    // The first segment closes up by the head's last speed once, then nothing moves.
    w.frames(2);
    for (body* s : w.segments())
        before.emplace_back(s->x, s->y);
    w.frames(60);
    auto segs = w.segments();
    for (std::size_t i = 0; i < segs.size(); ++i) {
        // Exact equality is meant here: a segment that is not moved keeps the very same number,
        // and even a tiny creep over 60 frames would fail.
        EXPECT_EQ(segs[i]->x, before[i].first);
        EXPECT_EQ(segs[i]->y, before[i].second);
        // The flag stays 0 in the earth; the death in the air sets it to 1.
        EXPECT_EQ(segs[i]->changed, 0);
    }
}

TEST(body_death, in_the_air_the_segments_fly_apart_spin_and_come_to_rest_on_the_surface) {
    worm_run w;
    borvash::player& h = w.head();
    // y grows downward, so 150 less than the surface is above it.
    w.place_in_air(2000, w.surface() - 150, 70, 8);
    w.frames(20);  // let the chain climb out after the head
    // The death flag is set directly, so the scattering depends on where the chain is and not on
    // what killed the worm.
    w.g().g.run.death = true;
    w.frames(1);
    auto segs = w.segments();
    std::vector<double> angle0;
    for (body* s : segs) {
        EXPECT_EQ(s->changed, 1);
        EXPECT_EQ(s->depth, -2);
        // The spin is drawn per segment from -4 to 3 and can be 0, which matters for the angle
        // check further down.
        EXPECT_GE(s->rotadd, -4);
        EXPECT_LE(s->rotadd, 3);
        angle0.push_back(s->image_angle);
    }
    // Long enough, 15 seconds at 60 frames a second, for the segments to fall and settle before
    // their rest is checked.
    w.frames(900);
    std::set<long> spots;
    for (std::size_t i = 0; i < segs.size(); ++i) {
        body* s = segs[i];
        EXPECT_EQ(s->speed(), 0) << "segment " << i;
        EXPECT_EQ(s->gravity, 0) << "segment " << i;
        // Exactly on the surface, so a landing segment has to be set to that height and not left
        // wherever its last step ended.
        EXPECT_EQ(s->y, w.surface()) << "segment " << i;
        // A segment that drew a spin of 0 rightly keeps its angle, so it is left out of the
        // comparison.
        if (s->rotadd != 0) {
            EXPECT_NE(s->image_angle, angle0[i]) << "segment " << i;
        }
        // Rounding to whole units stops tiny differences from passing for scattering.
        spots.insert(std::lround(s->x));
    }
    EXPECT_GT(spots.size(), 1u) << "they scatter";
    EXPECT_EQ(h.speed(), 0);
}

}  // namespace
