// Pickups and pop-ups from their own side: the value roll, the mystery box's life, the
// balloon's bob and burst, the power-jump pad's removal, the detector and the pop-ups' lives.
#include <gtest/gtest.h>

#include <functional>

#include "game/core/assets.h"
#include "game/field_fixture.h"
#include "game/run/camera.h"
#include "game/run/control.h"
#include "game/run/generator.h"
#include "game/run/player.h"
#include "game/world/add.h"
#include "game/world/effects.h"
#include "game/world/pickup_notes.h"
#include "game/world/pickups.h"
#include "game/world/shots.h"
#include "game/world/world_entity.h"

namespace {

using namespace borvash;

// The empty play room with a view that stays where a test puts it.
struct empty_field : field_test::empty_play_room {
    // The base set-up runs first because look_at writes into the view of the room it builds. The
    // view then starts 200 units above erdheight, so both air and earth are in sight.
    void SetUp() override {
        empty_play_room::SetUp();
        look_at(1000, g.g.run.erdheight - 200);
    }
    void look_at(double left, double top) {
        g.view().x = left;
        g.view().y = top;
    }
    // Frames until the entity is gone (limit + 1 when it never went).
    template <class T>
    int frames_until_gone(const T& e, int limit) {
        // The handle is taken before any frame runs, because the reference may no longer be usable
        // once the entity has gone. Looking up the handle of a removed entity gives null instead.
        const engine::handle id = e.id();
        for (int i = 1; i <= limit; ++i) {
            h.frames(1);
            if (!g.find(id)) return i;
        }
        return limit + 1;
    }
};

// --- gems and materials --------------------------------------------------------------------

TEST(pickup_values, the_roll_gives_frame_points_and_coins) {
    struct row {
        int draw, frame;
        double gem, material;
    };
    // The draws sit on both sides of each boundary: 49 and 50, then 74 and 75. So 0 to 49 give the
    // first frame, 50 to 74 the second and 75 to 99 the third.
    for (const row& r : {row{0, 0, 50, 5}, row{49, 0, 50, 5}, row{50, 1, 150, 10},
                         row{74, 1, 150, 10}, row{75, 2, 300, 15}, row{99, 2, 300, 15}}) {
        const pickup_value& v = pickup_value_for(r.draw);
        EXPECT_EQ(v.frame, r.frame) << r.draw;
        EXPECT_EQ(v.gem_worth, r.gem) << r.draw;
        EXPECT_EQ(v.material_worth, r.material) << r.draw;
    }
}

TEST_F(empty_field, gems_and_materials_wear_the_frame_of_their_worth_and_stand_still) {
    int seen_gem[3] = {}, seen_material[3] = {};
    // At those odds 200 rolls give roughly 100, 50 and 50. The comparisons after the loop are kept
    // loose, since the exact counts vary with the random numbers.
    for (int i = 0; i < 200; ++i) {
        const gem& a = g.create<gem>(1200, surface() + 100);
        const material& b = g.create<material>(1300, surface() + 100);
        const int fa = static_cast<int>(a.image_index), fb = static_cast<int>(b.image_index);
        // This has to be a fatal check: the frames index pickup_values and both counters next, and
        // a frame outside 0 to 2 would read and write past the arrays.
        ASSERT_TRUE(fa >= 0 && fa < 3 && fb >= 0 && fb < 3);
        EXPECT_EQ(a.worth, pickup_values[fa].gem_worth);
        EXPECT_EQ(b.worth, pickup_values[fb].material_worth);
        // The frame stands for the worth, so an animated gem would soon show a value it does not
        // pay.
        EXPECT_EQ(a.image_speed, 0);
        ++seen_gem[fa];
        ++seen_material[fb];
    }
    // About half, a quarter and a quarter.
    EXPECT_GT(seen_gem[0], seen_gem[1]);
    EXPECT_GT(seen_gem[0], seen_gem[2]);
    EXPECT_GT(seen_material[2], 20);
}

// --- mystery box ---------------------------------------------------------------------------

TEST_F(empty_field, a_mystery_box_lives_25_seconds_or_40_with_the_gadget) {
    for (double gadget : {0.0, 1.0}) {
        g.g.saved.gadgets[borvash::gadget::mystery].active = gadget;
        // The place matters as much as the timer. A box still within range on either axis would
        // outlast its life, and the count below would measure that wait instead.
        const mysterybox& m = g.create<mysterybox>(100, surface() + 300);  // far out of sight
        const int life = gadget > 0.5 ? 40 * 60 : 25 * 60;
        EXPECT_EQ(m.life, life);
        // The box lasts its whole life and goes in the frame after: 1500 frames give 1501, and
        // 2400 give 2401. The limit of 3000 leaves room for both.
        EXPECT_EQ(frames_until_gone(m, 3000), life + 1);
    }
}

TEST_F(empty_field, a_timed_out_mystery_box_waits_until_it_is_out_of_sight_on_both_axes) {
    const engine::rect v = g.view_rect();
    struct where {
        double x, y;
        // True while either coordinate is still in range. At left + 790 the x lies within the 800
        // units and holds the box although its y is below the view; left + 800 is already outside,
        // and with y 10 above the top nothing holds it.
        bool stays;
    };
    // The ranges are the nominal 800 x 480 from the view's corner, the left edge included.
    for (const where& w :
         {where{v.left + 400, v.bottom + 300, true},  // under the view
          where{v.left + 790, v.bottom + 300, true},  // beyond the real width
          where{v.left, v.bottom + 300, true}, where{v.left - 300, v.top + 100, true},  // beside it
          where{v.left - 300, v.bottom + 300, false},  // out on both axes
          where{v.left + 800, v.top - 10, false}}) {
        mysterybox& m = g.create<mysterybox>(w.x, w.y);
        // Ending the life by hand leaves the position as the only thing that decides whether the
        // box stays.
        m.life = 0;
        const engine::handle id = m.id();
        h.frames(2);
        EXPECT_EQ(g.find(id) != nullptr, w.stays) << w.x - v.left << ", " << w.y - v.top;
        // Boxes that stayed are removed by handle and given a frame to go, so that the next row
        // starts with an empty field.
        if (!g.find(id)) continue;
        g.find(id)->remove();
        h.frames(1);
    }
}

// --- balloon -------------------------------------------------------------------------------

TEST_F(empty_field, a_balloon_floats_80_to_128_above_the_surface_and_bobs_in_place) {
    // Creation itself lifts the balloon: it is asked for at the surface, but its y is already 81
    // to 128 units higher before a frame has run. Forty of them sample the random height.
    for (int i = 0; i < 40; ++i) {
        const ballon& b = g.create<ballon>(1200, surface());
        EXPECT_GE(b.y, surface() - 128);
        EXPECT_LE(b.y, surface() - 81);
    }
    ballon& b = g.create<ballon>(1300, surface());
    const double y0 = b.y, x0 = b.x;
    // Since y grows downward, the lowest point is the largest y and the highest point the
    // smallest, which is why max and min look swapped below.
    double lowest = y0, highest = y0;
    for (int i = 0; i < 63; ++i) {
        h.frames(1);
        lowest = std::max(lowest, b.y);
        highest = std::min(highest, b.y);
    }
    EXPECT_NEAR(lowest - y0, 14, 1);  // sinks about 14 units
    EXPECT_NEAR(highest, y0, 0.5);    // and never rises above its start
    EXPECT_NEAR(b.y, y0, 1);          // back after about 63 frames
    EXPECT_EQ(b.x, x0);
    // The phase s stays within one turn, 6.28 being about two pi. The tiny slack allows for
    // floating-point rounding.
    EXPECT_LE(b.s, 6.28 + 1e-9);
}

TEST_F(empty_field, a_bullet_or_a_blast_bursts_a_balloon_for_10_coins_without_a_pop_up) {
    struct shot {
        const char* what;
        std::function<void(double, double)> fire;
        double effects;
    };
    const shot shots[] = {
        {"bullet", [this](double x, double y) { g.create<playerbullet>(x, y); }, 1},
        {"blast", [this](double x, double y) { g.create<bulletkill>(x, y); }, 1},
        {"blast, effects off", [this](double x, double y) { g.create<bulletkill>(x, y); }, 0},
    };
    for (const shot& s : shots) {
        // The saved counters live on from row to row, so each row sets them again. Starting from 7
        // and 2 makes the change exact: 7 + 10 = 17 coins and 2 + 1 = 3 balloons.
        g.g.saved.effects = s.effects;
        g.g.saved.allcoins = 7;
        g.g.saved.ballonsbursted = 2;
        const ballon& b = g.create<ballon>(1300, surface());
        const engine::handle id = b.id();
        // The shot is created right on the balloon, so one frame is enough for the two to meet.
        s.fire(b.x, b.y);
        h.frames(1);
        EXPECT_EQ(g.find(id), nullptr) << s.what;
        EXPECT_EQ(g.g.saved.allcoins, 17) << s.what;
        EXPECT_EQ(g.g.saved.ballonsbursted, 3) << s.what;
        EXPECT_EQ(g.count<coinsadd>(), 0) << s.what;
        const int pieces = g.count<confetti>();
        if (s.effects > 0.5) {
            EXPECT_GE(pieces, 10) << s.what;
            EXPECT_LE(pieces, 19) << s.what;
        } else {
            EXPECT_EQ(pieces, 0) << s.what;
        }
        // Pieces left over would be counted in the next row and spoil the one that expects none.
        // The blasts must end too, because the next balloon appears at the same x.
        g.remove_all<confetti>();
        h.frames(6);  // the blasts end
    }
}

TEST_F(empty_field, a_burst_balloon_throws_confetti_every_way_at_2_to_22) {
    g.g.saved.effects = 1;
    for (int i = 0; i < 10; ++i) {
        ballon& b = g.create<ballon>(1300, surface());
        // Removing the balloon is enough to throw the confetti; no shot is needed. No frame runs
        // before the pieces are read, so their speeds and directions are those they were thrown
        // with.
        b.remove();
    }
    bool downward = false;
    g.each<confetti>([&](confetti& c) {
        EXPECT_GE(c.speed(), 2);
        EXPECT_LT(c.speed(), 22);
        EXPECT_EQ(c.direction(), std::floor(c.direction()));
        // Directions above 180 point down the screen, 270 being straight down. One such piece
        // among ten bursts shows that the confetti is not only thrown upward.
        downward = downward || c.direction() > 180;
    });
    EXPECT_TRUE(downward);
}

// --- power-jump pad ------------------------------------------------------------------------

TEST_F(empty_field, a_removed_power_jump_pad_leaves_an_eaten_pop_up_of_itself) {
    powerjump& p = g.create<powerjump>(1234, surface() + 20);
    p.remove();
    // The pop-up is made inside remove(), so it can be found without running a frame.
    const objectsaten* o = g.first<objectsaten>();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->x, 1234);
    EXPECT_EQ(o->y, surface() + 20);
    EXPECT_EQ(o->sprite_index, g.image("spr_powerjump"));
    EXPECT_EQ(o->image_index, p.image_index);
}

// --- detector ------------------------------------------------------------------------------

TEST(detector, the_marker_shows_for_things_below_the_view_within_800_units) {
    struct row {
        double x, y;
        // The marker needs the whole image out of sight below: 500 + 480 + 8 = 988 is not yet
        // enough, 989 is. Sideways, half the width of 20 is allowed on each side, so the range
        // runs from 990 to 1810, and 989 and 1811 fall outside.
        bool shows;
    };
    // View corner (1000, 500), 480 high; a 20 x 16 image.
    for (const row& r :
         {row{1400, 1000, true}, row{1400, 988, false},  // 8 under the edge
          row{1400, 989, true}, row{989, 1200, false}, row{991, 1200, true}, row{1809, 1200, true},
          row{1811, 1200, false}, row{1400, 700, false}})  // inside the view
        EXPECT_EQ(detectable::marker_shows(r.x, r.y, 20, 16, 1000, 500, 480), r.shows)
            << r.x << ", " << r.y;
}

TEST_F(empty_field, the_detector_keeps_buried_things_visible_and_draws_their_marker) {
    const engine::rect v = g.view_rect();
    for (double on : {0.0, 1.0}) {
        g.g.saved.gadgets[borvash::gadget::detector].active = on;
        // All four lie below the view's bottom edge but within its width, so only the detector can
        // keep them visible.
        gem& deep = g.create<gem>(v.left + 300, v.bottom + 200);
        eggs& e = g.create<eggs>(v.left + 300, v.bottom + 150);
        material& m = g.create<material>(v.left + 300, v.bottom + 150);
        mysterybox& b = g.create<mysterybox>(v.left + 300, v.bottom + 150);
        h.frames(1);
        for (const actor* a : std::initializer_list<const actor*>{&deep, &e, &m, &b})
            EXPECT_EQ(a->visible, on > 0.5);
        // The count of draw calls is compared before and after one direct draw(), so whatever the
        // frame itself drew does not matter.
        const long before = g.draw().calls();
        deep.draw();
        // Itself, and with the detector a copy at the bottom edge and the marker over it.
        EXPECT_EQ(g.draw().calls() - before, on > 0.5 ? 3 : 1);
        for (actor* a : std::initializer_list<actor*>{&deep, &e, &m, &b})
            a->remove();
        h.frames(1);
    }
}

// --- pop-ups -------------------------------------------------------------------------------

TEST_F(empty_field, pop_ups_end_by_themselves) {
    const double x = g.view().x + 300, y = g.view().y + 200;
    struct row {
        const char* what;
        // The lambdas spell out their return type because a deduced one would drop the reference
        // and return a copy instead of the entity in the room.
        std::function<const engine::entity&()> make;
        int gone_at;
    };
    const row rows[] = {
        // Waits half a second, fades over 14 frames, goes on the 15th.
        {"add", [&]() -> const engine::entity& { return g.create<add>(x, y); }, 30 + 14},
        // Rises 32 frames, fades over 10.
        {"coinsadd", [&]() -> const engine::entity& { return g.create<coinsadd>(x, y); }, 42},
        {"objectsaten", [&]() -> const engine::entity& { return g.create<objectsaten>(x, y); }, 21},
    };
    for (const row& r : rows)
        EXPECT_EQ(frames_until_gone(r.make(), 100), r.gone_at) << r.what;
}

TEST_F(empty_field, a_coin_pop_up_rises_then_fades_and_an_eaten_pop_up_grows_as_it_fades) {
    coinsadd& c = g.create<coinsadd>(1300, surface());
    objectsaten& o = g.create<objectsaten>(1300, surface());
    h.frames(10);
    EXPECT_EQ(c.yy, 10);
    EXPECT_EQ(c.alpha, 1);
    EXPECT_NEAR(o.alpha, 0.5, 1e-9);
    // After 35 frames in all, 32 went into the rise and 3 into the fade at 0.1 each, which leaves
    // 0.7. Only the coin pop-up is read here, as the eaten one is gone by frame 21.
    h.frames(25);
    EXPECT_EQ(c.yy, 32);
    EXPECT_NEAR(c.alpha, 0.7, 1e-9);
}

TEST_F(empty_field, a_score_pop_up_goes_at_once_when_a_new_combo_reaches_two) {
    add& a = g.create<add>(0, 0);
    a.scoreadd = 120;
    control& c = *g.first<control>();
    // The pop-up reacts to the control's multiplier, so it is held at 1 first. Three frames are
    // far fewer than the half second it waits, so only the change to 2 can end it.
    c.multiplier = 1;
    h.frames(3);
    ASSERT_TRUE(a.alive());
    EXPECT_EQ(a.alpha, 1);  // still waiting
    const engine::handle id = a.id();
    c.multiplier = 2;
    h.frames(1);
    // One frame is enough: the pop-up skips both the rest of its wait and its fade.
    EXPECT_EQ(g.find(id), nullptr);
}

}  // namespace
