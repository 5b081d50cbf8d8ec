// Vuvazo roz: the introduction, the kick, gravity, the left edge, the ground, the pipes and
// their points, and the game-over screen whose buttons wait for the count.
#include "game/minigames/flappy/flappy.h"
#include "engine/input.h"
#include "engine/ui_actions.h"
#include "game/minigames/minigame_fixture.h"

namespace {

using borvash::flappy_control;
using borvash::flappy_pipe;
using borvash::flappy_player;

struct flappy_game : minigame_fixture {
    void SetUp() override {
        minigame_fixture::SetUp();
        enter(g.find_room("flappy"));
        h.frames(3);
        ASSERT_TRUE(g.first<borvash::minigame_intro>()->frozen());
        click_at(g.view().x + g.view().w / 2, 240);  // "Touch to start!"
        ASSERT_FALSE(g.exists<borvash::minigame_intro>());
    }
    flappy_control& ctl() { return *g.first<flappy_control>(); }
    flappy_player& ufo() { return *g.first<flappy_player>(); }
    bool over() { return g.exists<borvash::minigame_gameover>(); }
    // The UFO kept in the air in the middle of the screen, out of every pipe's way.
    void hover() {
        ufo().x = g.view().x + g.view().w / 2;
        ufo().set_hspeed(0);
    }
};

TEST_F(flappy_game, the_introduction_holds_the_field_until_a_release) {
    enter(g.find_room("flappy"));
    h.frames(3);
    EXPECT_EQ(g.first<flappy_player>(), nullptr);  // frozen
    h.frames(200);
    EXPECT_FALSE(over());
    click_at(g.view().x + 100, 100);
    ASSERT_NE(g.first<flappy_player>(), nullptr);
    // The pipe clock stood still: its first pipe is still most of a second away.
    EXPECT_GT(ctl().alarm[flappy_control::pipe_timer], 50);
    EXPECT_EQ(g.count<flappy_pipe>(), 0);
}

TEST_F(flappy_game, a_confirming_key_or_the_pads_a_starts_it_and_opens_no_pause) {
    for (int key : {engine::key::space, engine::key::enter, engine::pad_key::a}) {
        enter(g.find_room("flappy"));
        h.frames(3);
        tap_key(key);
        EXPECT_FALSE(g.exists<borvash::minigame_intro>()) << key;
        EXPECT_FALSE(g.exists<borvash::minigame_pause>()) << key;
        EXPECT_NE(g.first<flappy_player>(), nullptr) << key;
    }
}

TEST_F(flappy_game, gravity_pulls_right_and_a_press_kicks_left_without_stacking) {
    hover();
    h.frames(10);
    EXPECT_GT(ufo().hspeed(), 4);  // falling toward the ground on the right
    for (int presses : {1, 3}) {
        hover();
        for (int i = 0; i < presses; ++i)
            click_at(300, 100);
        // Each press sets the speed, it never adds to it; the press and release frames of the
        // last one each add gravity.
        EXPECT_NEAR(ufo().hspeed(), borvash::flappy_kick + 2 * borvash::flappy_gravity, 1e-9)
            << presses;
    }
    hover();
    tap_key(engine::key::up);  // a keyboard's or a pad's kick
    EXPECT_LT(ufo().hspeed(), 0);
}

TEST_F(flappy_game, the_left_edge_holds_the_ufo_and_the_ground_ends_the_game) {
    const auto& v = g.view();
    ufo().x = v.x - 50;
    ufo().set_hspeed(-10);
    h.frames(1);
    EXPECT_GE(ufo().x, v.x + ufo().sprite_width() / 2 - 10.5);
    EXPECT_FALSE(over());
    ufo().x = ufo().ground_line() + 1;
    h.frames(1);
    EXPECT_TRUE(over());
}

TEST_F(flappy_game, a_pipe_scores_once_only_after_it_has_wholly_passed_the_ufo) {
    hover();
    ctl().alarm[flappy_control::pipe_timer] = 0;
    auto& made = g.create<flappy_pipe>(ufo().x, ufo().y - 200);  // the UFO in its opening
    made.set_vspeed(borvash::flappy_fall);
    const engine::handle pipe = made.id();
    engine::rect b;
    bool scored_too_early = false;
    // Until the pipe has left the room at the bottom.
    while (auto* p = g.find_as<flappy_pipe>(pipe)) {
        if (over()) break;
        hover();
        const double top = p->y - borvash::flappy_pipe_half;
        ASSERT_TRUE(ufo().bbox(b));
        if (top <= b.bottom && ctl().flappyscore > 0) scored_too_early = true;
        h.frames(1);
    }
    EXPECT_FALSE(over());
    EXPECT_FALSE(scored_too_early);
    EXPECT_EQ(ctl().flappyscore, 1);
}

TEST_F(flappy_game, touching_a_pipe_outside_its_opening_ends_the_game_without_its_point) {
    hover();
    ctl().alarm[flappy_control::pipe_timer] = 0;
    g.create<flappy_pipe>(ufo().x + borvash::flappy_gap, ufo().y - 100)
        .set_vspeed(borvash::flappy_fall);
    for (int i = 0; i < 100 && !over(); ++i) {
        hover();
        h.frames(1);
    }
    EXPECT_TRUE(over());
    EXPECT_EQ(g.first<borvash::minigame_gameover>()->endscore, 0);
}

TEST_F(flappy_game, pipes_come_every_two_seconds) {
    int made = 0;
    for (int i = 0; i < 600; ++i) {
        hover();
        const bool due = ctl().alarm[flappy_control::pipe_timer] <= 1;
        const int before = g.count<flappy_pipe>();
        h.frames(1);
        if (due && g.count<flappy_pipe>() > before) ++made;
        g.remove_all<flappy_pipe>();
    }
    EXPECT_EQ(made, 5);
}

TEST_F(flappy_game, a_score_of_7_pays_28_doubled_to_56_and_the_buttons_wait_for_the_count) {
    g.g.saved.allcoins = 0;
    g.g.saved.allcoinsallways = 100;
    ctl().flappyscore = 7;
    ctl().end_game();
    auto* over_screen = g.first<borvash::minigame_gameover>();
    ASSERT_NE(over_screen, nullptr);
    EXPECT_EQ(g.g.saved.allcoinsallways, 128);
    // Written at once, before the coins are counted.
    EXPECT_NE(h.save_text().find("allcoinsallways=128"), std::string::npos);
    EXPECT_NE(h.save_text().find("minigame2highscore=7"), std::string::npos);
    auto* restart = button("", "spr_icon_restart");
    ASSERT_NE(restart, nullptr);
    ASSERT_NE(button("", "spr_icon_home"), nullptr);
    h.frames(130);
    ASSERT_GT(over_screen->coins, 0);  // still counting
    click(*restart);
    EXPECT_EQ(g.room(), g.find_room("flappy"));
    EXPECT_TRUE(g.exists<borvash::minigame_gameover>());
    ASSERT_TRUE(run_until([&] { return over_screen->done > 0.5; }, 200));
    EXPECT_EQ(g.g.saved.allcoins, 56);
    click(*button("", "spr_icon_home"));
    h.frames(1);
    EXPECT_EQ(g.room(), g.rooms.menu);
}

}  // namespace

namespace {

TEST_F(flappy_game, the_pause_key_in_the_corner_pauses_and_does_not_kick) {
    hover();
    ufo().set_hspeed(3);
    press_at(g.view().x + 20, g.view().y + 20);
    EXPECT_TRUE(g.exists<borvash::minigame_pause>());
    EXPECT_EQ(g.first<flappy_player>(), nullptr);  // frozen, not kicked
    release_at(g.view().x + 20, g.view().y + 20);
    tap_key(engine::key::space);
    ASSERT_NE(g.first<flappy_player>(), nullptr);
    EXPECT_GT(ufo().hspeed(), 0);
}

}  // namespace
