// The worm's track: painting into the two halves of the earth band, the hand-over between the
// two track entities and a fresh start when the pictures are lost.
#include <gtest/gtest.h>

#include <cmath>

#include "game/run/wormtrack.h"
#include "game/worm_fixture.h"

namespace {

using borvash::track_base;
using borvash::wormtrack;
using borvash::wormtrack2;
using worm_test::worm_run;

struct painted {
    int target;
    double x, y;
};

// The brush dabs of one frame with the head held at (x, y) the frame before.
std::vector<painted> dabs_at(worm_run& w, double x, double y) {
    w.place(x, y, 0, 0);
    w.frames(1);  // the track moves to the head
    w.place(x, y, 0, 0);
    w.gfx.forget();
    w.gfx.recording = true;
    w.frames(1);
    w.gfx.recording = false;
    std::vector<painted> out;
    for (const auto& c : w.gfx.sprites)
        if (c.target != 0 && w.texture_name(c.texture).first == "spr_track_circle")
            out.push_back({c.target, c.x, c.y});
    return out;
}

TEST(wormtrack, a_circle_lands_in_the_half_it_lies_in_and_in_both_near_the_middle) {
    worm_run w({}, 12345, true);
    auto* t = w.g().first<wormtrack>();
    ASSERT_NE(t, nullptr);
    const double mid = t->width / 2, yy = 200;
    const double y = t->t_y + yy;
    struct row {
        const char* what;
        double x;
        bool left, right;
    };
    const row rows[] = {
        {"far left", 400, true, false},
        {"far right", 6000, false, true},
        {"just left of the middle", mid - 4, true, true},
        {"just right of the middle", mid + 4, true, true},
        {"a brush radius right of the middle", mid + 12, true, true},
        {"clear of the middle", mid + 40, false, true},
    };
    for (const row& r : rows) {
        const auto d = dabs_at(w, r.x, y);
        bool left = false, right = false;
        for (const painted& p : d) {
            EXPECT_NEAR(p.y, yy * t->scale, 1e-9) << r.what;
            if (p.target == t->sur1) {
                left = true;
                EXPECT_NEAR(p.x, r.x * t->scale, 1e-9) << r.what;
            } else if (p.target == t->sur2) {
                right = true;
                EXPECT_NEAR(p.x, (r.x - mid) * t->scale, 1e-9) << r.what;
            } else {
                ADD_FAILURE() << r.what << ": painted into a picture that is not the track's";
            }
        }
        EXPECT_EQ(left, r.left) << r.what;
        EXPECT_EQ(right, r.right) << r.what;
    }
}

TEST(wormtrack, pictures_are_half_resolution_halves_of_the_earth_band) {
    worm_run w;
    auto* t = w.g().first<wormtrack>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, w.g().room_width());
    EXPECT_EQ(t->t_y, w.surface());
    EXPECT_TRUE(w.g().draw().surface_exists(t->sur1));
    EXPECT_TRUE(w.g().draw().surface_exists(t->sur2));
    EXPECT_NE(t->sur1, t->sur2);
    EXPECT_EQ(t->alpha, 0.3);
}

TEST(wormtrack, after_ten_seconds_the_twin_takes_over_and_the_old_one_fades_out) {
    worm_run w;
    auto* first = w.g().first<wormtrack>();
    ASSERT_NE(first, nullptr);
    const engine::handle first_id = first->id();
    w.frames(590);
    EXPECT_FALSE(w.g().exists<wormtrack2>());
    EXPECT_EQ(first->alpha, 0.3);
    w.frames(20);
    ASSERT_TRUE(w.g().exists<wormtrack2>());
    EXPECT_LT(first->alpha, 0.3);
    EXPECT_EQ(w.g().count<wormtrack2>(), 1);
    // About 300 frames of fading, then it is gone; the twin stays fully shown.
    w.frames(280);
    ASSERT_NE(w.g().find(first_id), nullptr);
    w.frames(40);
    EXPECT_EQ(w.g().find(first_id), nullptr);
    auto* second = w.g().first<wormtrack2>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->alpha, 0.3);
    // Ten seconds after its start the twin hands back to a fresh first track.
    w.frames(300);
    EXPECT_EQ(w.g().count<wormtrack>(), 1);
    EXPECT_NE(w.g().first<wormtrack>()->id(), first_id);
    EXPECT_LT(second->alpha, 0.3);
}

TEST(wormtrack, lost_pictures_are_made_again_and_start_transparent) {
    worm_run w;
    auto* t = w.g().first<wormtrack>();
    ASSERT_NE(t, nullptr);
    w.frames(5);
    w.gfx.device_lost();
    ASSERT_FALSE(w.g().draw().surface_exists(t->sur1));
    w.gfx.created.clear();
    w.gfx.forget();
    w.gfx.recording = true;
    w.frames(1);
    w.gfx.recording = false;
    EXPECT_TRUE(w.g().draw().surface_exists(t->sur1));
    EXPECT_TRUE(w.g().draw().surface_exists(t->sur2));
    // Each new picture was cleared before anything was painted into it.
    for (int s : {t->sur1, t->sur2}) {
        EXPECT_NE(std::find(w.gfx.created.begin(), w.gfx.created.end(), s), w.gfx.created.end());
        EXPECT_NE(std::find(w.gfx.clears.begin(), w.gfx.clears.end(), s), w.gfx.clears.end());
    }
}

}  // namespace
