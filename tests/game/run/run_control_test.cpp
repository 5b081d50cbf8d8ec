// The run's controller: run start, combo and cash-in, play clock, culling, camera shake, HUD
// texts and the end of a run.
#include <cmath>
#include <cstdlib>

#include "engine/input.h"
#include "game/run/camera.h"
#include "game/run/fades.h"
#include "game/run/gameover.h"
#include "game/run/generator.h"
#include "game/run/hud.h"
#include "game/run/parallax.h"
#include "game/run/pause.h"
#include "game/run/player.h"
#include "game/run_fixture.h"
#include "game/world/add.h"
#include "game/world/projectiles.h"
#include "game/worm_fixture.h"

namespace {

using borvash::control;

// Scores from inside a frame, as a world entity does when it is eaten.
struct scorer : borvash::actor {
    double points = 0;
    int times = 0;
    void step() override {
        for (int i = 0; i < times; ++i)
            borvash::scoreadd(G(), points);
        remove();
    }
    void draw() override {}
};

// A still thing with an image, for the culling.
struct prop : borvash::actor {};

template <class T>
engine::entity& make(borvash::game& gm, double x, double y) {
    return gm.create<T>(x, y);
}

struct run_start : run_fixture {};

TEST_F(run_start, lays_out_the_room_and_sets_the_run_constants) {
    EXPECT_EQ(g.count<control>(), 1);
    EXPECT_EQ(g.count<borvash::camera>(), 1);
    EXPECT_EQ(g.count<borvash::player>(), 1);
    EXPECT_EQ(g.count<borvash::generator>(), 1);
    EXPECT_EQ(g.count<borvash::hud>(), 1);
    EXPECT_EQ(g.count<borvash::parallax_back>(), 1);
    EXPECT_EQ(g.count<borvash::parallax_front>(), 1);
    // The world has run a few frames since: where the head was made is what counts.
    const auto* head = g.first<borvash::player>();
    EXPECT_DOUBLE_EQ(head->xstart, g.room_width() / 2);
    EXPECT_DOUBLE_EQ(head->ystart, g.room_height() - 250);
    EXPECT_DOUBLE_EQ(g.g.run.erdheight, g.room_height() - 500);
    EXPECT_TRUE(g.g.session.played);
    EXPECT_EQ(g.g.saved.gamesplayed, 1);
    EXPECT_FALSE(g.g.run.death);
    EXPECT_GT(g.g.run.health, 0);
    EXPECT_GE(g.pictures["bodensprite"], 0);  // dressed in the theme
    EXPECT_EQ(g.backgrounds()[0].image, g.pictures["background0"]);

    // The view follows the camera.
    h.frames(5);
    const auto* cam = g.first<borvash::camera>();
    EXPECT_NEAR(g.view().x + g.view().w / 2, cam->x, 1);
}

TEST_F(run_start, effects_off_makes_no_parallax_and_the_combo_window_follows_the_upgrade) {
    struct row {
        double multiupgrade, frames;
    };
    for (const row r : {row{0, 60}, {1, 120}, {2, 180}, {3, 240}, {4, 300}}) {
        g.g.saved.effects = 0;
        g.g.saved.upgrades[borvash::ability::multitimer].level = r.multiupgrade;
        enter_run();
        EXPECT_EQ(g.count<borvash::parallax_back>() + g.count<borvash::parallax_front>(), 0);
        EXPECT_DOUBLE_EQ(ctl().multipliertimer, r.frames) << r.multiupgrade;
    }
    EXPECT_EQ(g.g.saved.gamesplayed, 6);
}

struct combo : run_fixture {
    void score(double points, int times) {
        auto& s = g.create<scorer>(0, 0);
        s.points = points;
        s.times = times;
    }
    // Lets the pending combo end (the worm in the earth ends it at once; the timer at worst).
    void settle() {
        ASSERT_TRUE(run_until([&] { return ctl().multiplier == 0; }, 400));
    }
};

TEST_F(combo, ten_events_cash_eight_times_their_sum) {
    score(10, 10);
    h.frames(1);
    EXPECT_EQ(ctl().multiplier, 8);  // capped at the end of the frame
    EXPECT_EQ(ctl().scoreadd, 100);
    settle();
    EXPECT_EQ(g.g.run.score, 800);
    ASSERT_EQ(g.count<borvash::add>(), 1);
    EXPECT_EQ(g.first<borvash::add>()->scoreadd, 800);
}

TEST_F(combo, a_lone_event_cashes_with_multiplier_one_and_advances_the_wave) {
    const double welle = g.first<borvash::generator>()->welle;
    score(45, 1);
    h.frames(1);
    settle();
    EXPECT_EQ(g.g.run.score, 45);
    EXPECT_EQ(g.first<borvash::generator>()->welle, welle + 1);
    EXPECT_EQ(g.first<borvash::add>()->scoreadd, 45);
}

TEST_F(combo, a_lone_event_in_the_earth_is_cashed_within_two_frames) {
    h.frames(3);
    ASSERT_EQ(g.first<borvash::player>()->erdetouched, 1);
    // The window of a strong upgrade would otherwise hold it five seconds.
    ctl().multipliertimer = 300;
    score(30, 1);
    h.frames(1);  // the frame it scores in
    EXPECT_EQ(ctl().multiplier, 1);
    h.frames(2);
    EXPECT_EQ(ctl().multiplier, 0);
    EXPECT_EQ(g.g.run.score, 30);
    ASSERT_EQ(g.count<borvash::add>(), 1);
    EXPECT_EQ(g.first<borvash::add>()->scoreadd, 30);
}

TEST_F(combo, an_empty_cash_in_changes_nothing_and_shows_nothing) {
    g.g.saved.highestcombo = 30;
    const double welle = g.first<borvash::generator>()->welle;
    // The worm forces a cash-in every frame in the earth; events worth 0 still count.
    h.frames(20);
    score(0, 3);
    h.frames(1);
    settle();
    h.frames(5);
    ctl().cash_in();
    EXPECT_EQ(g.g.run.score, 0);
    EXPECT_EQ(g.g.saved.highestcombo, 30);
    EXPECT_EQ(g.count<borvash::add>(), 0);
    EXPECT_EQ(g.first<borvash::generator>()->welle, welle + 3);
}

TEST_F(combo, a_new_cash_in_replaces_the_pop_up) {
    score(5, 1);
    h.frames(1);
    settle();
    score(7, 1);
    h.frames(1);
    settle();
    ASSERT_EQ(g.count<borvash::add>(), 1);
    EXPECT_EQ(g.first<borvash::add>()->scoreadd, 7);
    EXPECT_EQ(g.g.run.score, 12);
}

TEST_F(combo, a_combo_of_two_clears_the_pop_up_until_it_is_cashed) {
    score(5, 1);
    h.frames(1);
    settle();
    ASSERT_EQ(g.count<borvash::add>(), 1);
    ctl().alarm[control::combo_timer] = 0;  // hold the next combo open: no cash-in by timer
    ctl().scoreadd = 4;
    ctl().multiplier = 2;
    h.frames(1);
    EXPECT_EQ(g.count<borvash::add>(), 0);
}

TEST_F(combo, highestcombo_is_raised_by_a_single_big_event_only_when_beaten) {
    g.g.saved.highestcombo = 50;
    struct row {
        double points, best;
    };
    for (const row r : {row{80, 80}, {30, 80}, {81, 81}}) {
        score(r.points, 1);
        h.frames(1);
        settle();
        EXPECT_EQ(g.g.saved.highestcombo, r.best) << r.points;
    }
}

TEST_F(combo, the_pop_up_fades_after_half_a_second_and_goes) {
    score(5, 1);
    h.frames(1);
    settle();
    const auto id = g.first<borvash::add>()->id();
    h.frames(25);
    ASSERT_NE(g.find(id), nullptr);
    EXPECT_EQ(g.find_as<borvash::add>(id)->alpha, 1);
    EXPECT_TRUE(run_until([&] { return g.find(id) == nullptr; }, 30));
}

TEST(combo_display, shows_from_the_second_event_with_a_bar_that_shrinks_with_the_window) {
    worm_test::worm_run w({}, 12345, true);
    auto& c = *w.g().first<control>();
    // In the air nothing forces the cash-in, so the combo stays open as set.
    w.place_in_air(3200, 300, 90, 0);
    struct row {
        double multiplier, left;  // events so far, frames left of a 60-frame window
        int badge;                // frame of the badge, -1: no badge
        double bar_share;
    };
    for (const row r : {row{1, 60, -1, 0}, {2, 60, 0, 1}, {5, 30, 3, 0.5}, {8, 15, 6, 0.25}}) {
        c.multipliertimer = 60;
        c.scoreadd = 10;
        c.multiplier = r.multiplier;
        // The timer counts down once more before the drawing of the frame.
        c.alarm[control::combo_timer] = r.left + 1;
        w.gfx.forget();
        w.gfx.recording = true;
        w.frames(1);
        w.gfx.recording = false;
        int badge = -1;
        double bar = -1;
        for (const auto& call : w.gfx.sprites) {
            const auto [name, frame] = w.texture_name(call.texture);
            if (name == "spr_combo") badge = frame;
            if (name == "spr_combo_bar") bar = call.xscale;
        }
        EXPECT_EQ(badge, r.badge) << r.multiplier;
        if (r.badge < 0) {
            EXPECT_EQ(bar, -1) << r.multiplier;
        } else {
            const double full = 160.0 / w.g().images()[w.g().image("spr_combo_bar")].width;
            EXPECT_NEAR(bar, full * r.bar_share, 1e-9) << r.multiplier;
        }
    }
}

struct play_clock : run_fixture {
    void set_clock(double hour, double minu, double sec) {
        g.g.saved.hour = hour;
        g.g.saved.minu = minu;
        g.g.saved.sec = sec;
    }
    // Frames until the next tick (at most a second).
    bool next_tick() {
        const double s = g.g.saved.sec, m = g.g.saved.minu, hr = g.g.saved.hour;
        return run_until(
            [&] { return g.g.saved.sec != s || g.g.saved.minu != m || g.g.saved.hour != hr; }, 61);
    }
};

TEST_F(play_clock, ticks_once_a_second_and_carries) {
    struct row {
        double h0, m0, s0, h1, m1, s1;
    };
    for (const row r : {row{0, 59, 59, 1, 0, 0},
                        {0, 0, 59, 0, 1, 0},
                        {3, 12, 30, 3, 12, 31},
                        {7, 58, 59, 7, 59, 0}}) {
        set_clock(r.h0, r.m0, r.s0);
        ASSERT_TRUE(next_tick());
        EXPECT_EQ(g.g.saved.hour, r.h1) << r.h0 << ":" << r.m0 << ":" << r.s0;
        EXPECT_EQ(g.g.saved.minu, r.m1);
        EXPECT_EQ(g.g.saved.sec, r.s1);
    }
    // The next tick is a full second later.
    int frames = 0;
    const double s = g.g.saved.sec;
    while (g.g.saved.sec == s && frames < 100) {
        h.frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 60);
}

TEST_F(play_clock, stands_still_while_paused) {
    set_clock(0, 59, 59);
    tap_key(engine::key::space);
    ASSERT_EQ(g.count<borvash::pause>(), 1);
    h.frames(300);
    EXPECT_EQ(g.g.saved.minu, 59);
    EXPECT_EQ(g.g.saved.sec, 59);
    auto* back = g.first<borvash::pause_button_back>();
    ASSERT_NE(back, nullptr);
    click(*back);
    EXPECT_EQ(g.count<borvash::pause>(), 0);
    ASSERT_TRUE(next_tick());
    EXPECT_EQ(g.g.saved.hour, 1);
    EXPECT_EQ(g.g.saved.sec, 0);
}

struct culling : run_fixture {};

TEST_F(culling, hides_outside_the_view_grown_by_the_image_size_whatever_the_mirror) {
    const int img = g.image("spr_healthbar");  // 200 x 32: the two margins differ
    ASSERT_GE(img, 0);
    const double w = g.images()[img].width, ht = g.images()[img].height;
    struct row {
        double right, below;  // beyond the view's right or bottom edge, in image sizes
        double xscale, yscale;
        bool visible;
    };
    const row rows[] = {
        {0.9, 0, 1, 1, true},    {0.9, 0, -1, 1, true},  {1.1, 0, 1, 1, false},
        {1.1, 0, -1, 1, false},  {3.9, 0, 2, 1, true},   {4.1, 0, -2, 1, false},
        {0.5, 0, 0.5, 1, false}, {0, 0.9, 1, -1, true},  {0, 1.1, 1, -1, false},
        {0, 1.1, 1, 1, false},   {0, 2.2, 1, 1.5, true}, {0, 2.3, -1, -1.5, false},
    };
    for (const row& r : rows) {
        const auto& v = g.view();
        const double px = r.right != 0 ? v.x + v.w + r.right * w : v.x + v.w / 2;
        const double py = r.below != 0 ? v.y + v.h + r.below * ht : v.y + v.h / 2;
        auto& p = g.create<prop>(px, py);
        p.sprite_index = img;
        p.image_xscale = r.xscale;
        p.image_yscale = r.yscale;
        p.visible = !r.visible;
        h.frames(1);
        EXPECT_EQ(p.visible, r.visible)
            << r.right << " " << r.below << " " << r.xscale << " " << r.yscale;
        p.remove();
    }
}

TEST_F(culling, an_entity_without_an_image_shows_exactly_inside_the_view) {
    for (const double dx : {-1.0, 1.0}) {
        const auto& v = g.view();
        auto& p = g.create<prop>(v.x + v.w + dx, v.y + 10);
        h.frames(1);
        EXPECT_EQ(p.visible, dx < 0) << dx;
        p.remove();
    }
}

// What is pinned to the view or covers the screen says so once, and the culler leaves it shown
// however far from the view it stands; an ordinary thing at the same place is hidden.
TEST_F(culling, kinds_that_are_never_culled_show_far_outside_the_view) {
    struct row {
        const char* what;
        engine::entity& (*make)(borvash::game&, double, double);
        bool shown;
    };
    const row rows[] = {
        {"score pop-up", &make<borvash::add>, true},
        {"hud", &make<borvash::hud>, true},
        {"end of the run", &make<borvash::gameover>, true},
        {"fade in", &make<borvash::fadein>, true},
        {"fade out", &make<borvash::fadeouttoroom>, true},
        {"electro bomb", &make<borvash::bomb3>, true},
        {"an ordinary thing", &make<prop>, false},
    };
    for (const row& r : rows) {
        const auto& v = g.view();
        engine::entity& e = r.make(g, v.x + v.w + 5000, v.y + v.h + 3000);
        e.visible = !r.shown;
        g.first<control>()->step();  // the culler
        EXPECT_EQ(e.visible, r.shown) << r.what;
        e.remove();
    }
}

struct shake : run_fixture {};

TEST_F(shake, wanders_at_most_the_intensity_a_frame_then_returns_four_a_frame_to_zero) {
    h.frames(3);
    auto* cam = g.first<borvash::camera>();
    borvash::screen_shake(g, 18, 16, 0.5);
    double px = cam->xnew, py = cam->ynew, largest = 0;
    for (int i = 0; i < 18; ++i) {
        h.frames(1);
        EXPECT_LE(std::abs(cam->xnew - px), 16);
        EXPECT_LE(std::abs(cam->ynew - py), 16);
        EXPECT_EQ(cam->xnew, std::round(cam->xnew));  // whole steps
        px = cam->xnew;
        py = cam->ynew;
        largest = std::max({largest, std::abs(px), std::abs(py)});
    }
    EXPECT_GT(largest, 0);
    EXPECT_EQ(cam->shake, 0);
    for (int i = 0; i < 200 && (px != 0 || py != 0); ++i) {
        h.frames(1);
        EXPECT_EQ(std::abs(cam->xnew), std::max(0.0, std::abs(px) - 4));
        EXPECT_EQ(std::abs(cam->ynew), std::max(0.0, std::abs(py) - 4));
        px = cam->xnew;
        py = cam->ynew;
    }
    EXPECT_EQ(cam->xnew, 0);
    EXPECT_EQ(cam->ynew, 0);
    const auto* head = g.first<borvash::player>();
    EXPECT_DOUBLE_EQ(cam->x, head->xprevious);  // rides on the head once still
}

TEST_F(shake, a_new_shake_keeps_the_offset_and_a_coarse_step_leaves_a_remainder) {
    auto* cam = g.first<borvash::camera>();
    cam->xnew = 10;
    cam->ynew = -7;
    borvash::screen_shake(g, 0, 16, 3);
    EXPECT_EQ(cam->xnew, 10);
    h.frames(5);
    // 10 and 7 do not divide by 3: a remainder below the step stays.
    EXPECT_LT(std::abs(cam->xnew), 3);
    EXPECT_LT(std::abs(cam->ynew), 3);
    EXPECT_NE(cam->xnew, 0);
}

struct hud_text : run_fixture {
    borvash::player& head() { return *g.first<borvash::player>(); }
};

TEST_F(hud_text, health_ammunition_and_shield_lines) {
    auto& p = head();
    p.fullhealth = 100;
    g.g.run.health = 87.5;
    g.g.run.killmeter = 12;
    p.earthquakeamount = 5;
    auto t = borvash::hud_lines(g);
    EXPECT_EQ(t.health, "88 / 100");
    EXPECT_DOUBLE_EQ(t.health_share, 0.875);
    EXPECT_EQ(t.kills, "x12");
    EXPECT_EQ(t.earthquakes, "5x");
    EXPECT_EQ(t.bullets, "");  // no shooting upgrade: no line
    EXPECT_EQ(t.shield, "");   // no shield: no line

    g.g.run.health = 50;
    EXPECT_DOUBLE_EQ(borvash::hud_lines(g).health_share, 0.5);

    struct ammo {
        double shootmax;
        const char* text;
    };
    g.g.saved.upgrades[borvash::ability::shoot].level = 1;
    for (const ammo a : {ammo{24, "24x"}, {0, "0x"}, {-2, "0x"}}) {
        p.shootmax = a.shootmax;
        EXPECT_EQ(borvash::hud_lines(g).bullets, a.text) << a.shootmax;
    }

    struct shield_row {
        double up, cooldown;
        const char* text;
    };
    p.shield = 1;
    for (const shield_row s :
         {shield_row{1, 1800, "Ready :"}, {0, 1530, "26:"}, {0, 59, "1:"}, {0, 1800, "30:"}}) {
        p.shieldup = s.up;
        p.shieldcooldown = s.cooldown;
        EXPECT_EQ(borvash::hud_lines(g).shield, s.text) << s.cooldown;
    }
}

TEST(hud_stars, one_more_star_at_each_wave_step) {
    struct row {
        double welle;
        int frame;
    };
    for (const row r : {row{0, 0},
                        {14, 0},
                        {15, 1},
                        {99, 1},
                        {100, 2},
                        {174, 2},
                        {175, 3},
                        {319, 3},
                        {320, 4},
                        {399, 4},
                        {400, 5},
                        {499, 5},
                        {500, 6},
                        {9000, 6}})
        EXPECT_EQ(borvash::chase_stars(r.welle), r.frame) << r.welle;
}

struct end_of_run : run_fixture {
    bool in_results() { return g.room() == g.rooms.gameover; }
};

TEST_F(end_of_run, health_gone_fades_out_to_the_results_with_the_score) {
    h.frames(10);
    g.g.run.score = 1234;
    g.g.run.health = 0;
    h.frames(1);
    ASSERT_EQ(g.count<borvash::gameover>(), 1);
    EXPECT_TRUE(g.g.run.death);
    // The pause key does nothing any more, nor leaving the window.
    tap_key(engine::key::space);
    send(platform::event_kind::focus_lost);
    EXPECT_EQ(g.count<borvash::pause>(), 0);
    ASSERT_TRUE(run_until([&] { return in_results(); }, 600));
    EXPECT_EQ(g.g.run.score, 1234);
}

TEST_F(end_of_run, waits_for_the_last_combo_before_the_fade) {
    h.frames(10);
    g.g.run.health = 0;
    h.frames(1);
    auto* end = g.first<borvash::gameover>();
    ASSERT_NE(end, nullptr);
    // A combo kept running well past the second of rest holds the fade back.
    for (int i = 0; i < 200; ++i) {
        ctl().scoreadd = 10;
        ctl().multiplier = 2;
        ctl().alarm[control::combo_timer] = 5;
        h.frames(1);
    }
    EXPECT_EQ(end->start, 1);
    EXPECT_EQ(end->alpha, 0);
    EXPECT_FALSE(in_results());
    ASSERT_TRUE(run_until([&] { return in_results(); }, 400));
    EXPECT_EQ(g.g.run.score, 20);
}

TEST_F(end_of_run, end_on_the_pause_screen_ends_the_run_where_the_worm_is) {
    h.frames(10);
    g.g.run.score = 300;
    tap_key(engine::key::space);
    auto* end = g.first<borvash::pause_button_exit>();
    ASSERT_NE(end, nullptr);
    const auto* head = g.first<borvash::player>();
    ASSERT_EQ(head, nullptr);  // frozen with the world
    click(*end);
    EXPECT_EQ(g.count<borvash::pause>(), 0);
    EXPECT_EQ(g.count<borvash::pause_button_back>(), 0);
    EXPECT_EQ(g.count<borvash::pause_button_exit>(), 0);
    EXPECT_EQ(g.g.run.health, 0);
    EXPECT_EQ(g.count<borvash::gameover>(), 1);
    ASSERT_TRUE(run_until([&] { return in_results(); }, 600));
    EXPECT_EQ(g.g.run.score, 300);
    // Then the results and the level screens, each left with a tap once it lets go, and home.
    bool saw_levels = false;
    EXPECT_TRUE(run_until(
        [&] {
            saw_levels = saw_levels || g.room() == g.rooms.lvl;
            if (g.room() != g.rooms.menu) {
                press_at(g.view().x + 300, g.view().y + 200);
                release_at(g.view().x + 300, g.view().y + 200);
            }
            return g.room() == g.rooms.menu;
        },
        3000));
    EXPECT_TRUE(saw_levels);
    EXPECT_EQ(g.g.run.score, 300);
}

// Eats a unit in every frame the world runs, as the worm does when it comes out under a crowd.
struct eater : borvash::actor {
    void step() override {
        if (!G().exists<borvash::pause>()) G().g.run.health += G().g.run.helthperunit;
    }
    void draw() override {}
};

TEST_F(end_of_run, end_on_the_pause_screen_holds_when_the_worm_eats_in_that_frame) {
    h.frames(10);
    tap_key(engine::key::space);
    auto* end = g.first<borvash::pause_button_exit>();
    ASSERT_NE(end, nullptr);
    g.create<eater>(0, 0);
    click(*end);
    EXPECT_EQ(g.count<borvash::pause>(), 0);
    EXPECT_EQ(g.count<borvash::gameover>(), 1);
    EXPECT_TRUE(g.g.run.death);
    ASSERT_TRUE(run_until([&] { return in_results(); }, 600));
}

}  // namespace
