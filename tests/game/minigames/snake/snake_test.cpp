// Didaz 360: steering, speed-ups, enemies, gold, the body, the view's edge and the payout.
#include "game/minigames/snake/snake.h"
#include "engine/input.h"
#include "game/minigames/minigame_fixture.h"

namespace {

using borvash::snake_body;
using borvash::snake_control;
using borvash::snake_enemy;
using borvash::snake_food;
using borvash::snake_gold;
using borvash::snake_head;

// Each test starts in a freshly entered snake room. ctl() and head() look their entity up anew at
// each call and need it to exist, so call them again after enter() instead of keeping a reference
// across it.
struct snake_game : minigame_fixture {
    void SetUp() override {
        minigame_fixture::SetUp();
        enter(g.find_room("snake"));
    }
    snake_control& ctl() { return *g.first<snake_control>(); }
    snake_head& head() { return *g.first<snake_head>(); }
    bool over() { return g.exists<borvash::minigame_gameover>(); }
    // The head held in the middle of the field, turning in a small circle, clear of food.
    void park_head() {
        // With food on the field the head could eat some and change the score a test has set by
        // hand.
        g.remove_all<snake_food>();
        head().x = g.view().x + g.view().w / 2;
        head().y = 240;
    }
};

TEST_F(snake_game, speed_steps_only_on_exact_scores) {
    struct step {
        double score, speed;
    };
    // From 14 a gold gives 19: the speed stays 3 until 36 is hit exactly.
    const step path[] = {{1, 2},  {3, 2.5}, {8, 2.5}, {9, 3}, {14, 3},
                         {19, 3}, {35, 3},  {36, 4},  {41, 4}};
    // The rows share one room and must run in this order, because the speed carries over: score 8
    // expects the 2.5 reached at 3, and 35 the 3 reached at 9. Entering the room afresh for each
    // row would lose that.
    for (const step& s : path) {
        park_head();
        ctl().snakescore = s.score;
        h.frames(1);
        EXPECT_DOUBLE_EQ(head().movespeed, s.speed) << "score " << s.score;
    }
}

TEST_F(snake_game, enemies_come_only_once_the_score_has_left_nine) {
    for (double score : {0.0, 8.0, 9.0}) {
        ctl().snakescore = score;
        // 600 frames are ten seconds. The head moves on each frame, so it is put back before each
        // one to keep it from leaving the view and ending the game.
        for (int i = 0; i < 600; ++i) {
            park_head();
            h.frames(1);
        }
        EXPECT_EQ(g.count<snake_enemy>(), 0) << "score " << score;
    }
    ctl().snakescore = 10;
    park_head();
    h.frames(2);
    EXPECT_EQ(g.count<snake_enemy>(), 1);
}

TEST_F(snake_game, an_enemy_wait_of_nought_seconds_brings_the_next_on_the_next_frame) {
    bool saw_nought = false;
    for (int i = 0; i < 400; ++i) {
        const double w = ctl().next_enemy_wait();
        ASSERT_GT(w, 0);
        // Waits are counted in frames: whole seconds such as 60 or 180, or the single frame that
        // stands for a draw of nought seconds. A plain 0 would fail the assertion above.
        EXPECT_TRUE(w == 1 || static_cast<long>(w) % 60 == 0) << w;
        saw_nought = saw_nought || w == 1;
    }
    EXPECT_TRUE(saw_nought);
}

TEST_F(snake_game, gold_only_from_nine_and_it_blinks_out) {
    // Score 8 has to come first: it needs a field without gold, while the piece made at 9 is the
    // one watched in the rest of the test.
    for (double score : {8.0, 9.0}) {
        ctl().snakescore = score;
        // An alarm of 1 goes off within the next frame, which saves waiting for the real interval.
        ctl().alarm[snake_control::gold_timer] = 1;
        park_head();
        h.frames(1);
        EXPECT_EQ(g.count<snake_gold>(), score >= 9 ? 1 : 0) << "score " << score;
    }
    // Steady five seconds, then blinking for two, then gone.
    g.first<snake_gold>()->x = 40 + g.view().x, g.first<snake_gold>()->y = 40;
    int hidden = 0, frames = 0;
    ctl().snakescore = 9;  // no enemies yet
    // The frame limit ends the loop if the gold never goes away.
    while (g.count<snake_gold>() > 0 && frames < 1000) {
        park_head();
        // Set back to 100 before each frame, the timer never runs out, so no second gold joins the
        // one being timed.
        ctl().alarm[snake_control::gold_timer] = 100;
        h.frames(1);
        ++frames;
        if (auto* gold = g.first<snake_gold>(); gold && !gold->visible) ++hidden;
    }
    // Five steady seconds and two of blinking make 420 frames; the 2 allows for where the counting
    // starts and stops.
    EXPECT_NEAR(frames, 7 * 60, 2);
    EXPECT_GT(hidden, 30);
}

TEST_F(snake_game, food_grows_the_snake_and_gold_gives_five) {
    auto& f = *g.first<snake_food>();
    // Two units beside the food is near enough to touch it on the next frame.
    head().x = f.x - 2, head().y = f.y;
    h.frames(1);
    EXPECT_EQ(ctl().snakescore, 1);
    EXPECT_EQ(g.count<snake_body>(), 1);
    EXPECT_EQ(g.count<snake_food>(), 1);  // a new one elsewhere
    auto& gold = g.create<snake_gold>(head().x + 2, head().y);
    (void)gold;
    h.frames(1);
    // One point from the food and five from the gold. The gold still adds a single segment, so the
    // body below is two long, not six.
    EXPECT_EQ(ctl().snakescore, 6);
    EXPECT_EQ(g.count<snake_body>(), 2);
    EXPECT_EQ(g.count<snake_gold>(), 0);
}

TEST_F(snake_game, the_first_segment_never_ends_the_game_a_later_one_does) {
    park_head();
    head().newbody();
    head().newbody();
    h.frames(1);
    snake_body* first = nullptr;
    snake_body* second = nullptr;
    // The flag on a segment is a number, hence the comparison with 0.5. If both segments had it,
    // or neither, one pointer would stay null and the assertion would stop the test before it is
    // used.
    g.each<snake_body>([&](snake_body& b) { (b.first > 0.5 ? first : second) = &b; });
    ASSERT_TRUE(first && second);
    first->x = head().x, first->y = head().y;
    first->target = 0;   // held on the head
    second->target = 0;  // held away from it
    second->x = head().x, second->y = head().y + 100;
    h.frames(2);
    EXPECT_FALSE(over());
    // The first segment has already lain on the head for two frames without harm, so the end can
    // be put down to the second one.
    second->x = head().x, second->y = head().y;
    h.frames(1);
    EXPECT_TRUE(over());
}

TEST_F(snake_game, touching_an_enemy_ends_the_game) {
    park_head();
    g.create<snake_enemy>(head().x, head().y);
    h.frames(1);
    EXPECT_TRUE(over());
}

TEST_F(snake_game, leaving_the_view_ends_it_even_where_the_room_goes_on) {
    // At 720 wide the view shows the middle 720 of the 800-unit room.
    const auto& v = g.view();
    ASSERT_GT(v.x, 0);
    struct edge {
        const char* name;
        double x, y;
        bool ends;
    };
    // Positions are the middle of the picture, so the game goes on until the whole head is out of
    // sight. With the view starting at 40, x = 20 still shows a strip of it, while x = 12 ends the
    // game though it lies inside the room.
    const double half = 24;  // half the head's picture
    const edge edges[] = {
        {"inside the left edge", v.x - half + 4, 240, false},
        {"past the left edge (inside the room)", v.x - half - 4, 240, true},
        {"past the right edge", v.x + v.w + half + 4, 240, true},
        {"past the top", v.x + 300, -half - 4, true},
        {"past the bottom", v.x + 300, 480 + half + 4, true},
    };
    for (const edge& e : edges) {
        // A game over from the row before would still stand without a new room.
        enter(g.find_room("snake"));
        g.remove_all<snake_food>();
        // Standing still, the head cannot cross the margin of 4 by its own step.
        head().movespeed = 0;
        head().x = e.x, head().y = e.y;
        h.frames(1);
        EXPECT_EQ(over(), e.ends) << e.name;
    }
}

TEST_F(snake_game, left_and_right_turn_four_degrees_a_frame_and_cancel) {
    struct keys {
        bool left, right;
        double turn;
    };
    for (const keys& k : {keys{true, false, 4}, keys{false, true, -4}, keys{true, true, 0}}) {
        enter(g.find_room("snake"));
        park_head();
        if (k.left) hold_key(engine::key::left, true);
        if (k.right) hold_key(engine::key::right, true);
        // Read with the key already down, so the difference covers the turn of the one frame below
        // and not the frame in which the key was pressed.
        const double before = head().direction();
        park_head();
        h.frames(1);
        EXPECT_NEAR(engine::angle_difference(head().direction(), before), k.turn, 1e-9);
        for (int key : {engine::key::left, engine::key::right})
            hold_key(key, false);
    }
}

TEST_F(snake_game, the_random_skin_never_wears_itself_and_skins_26_27_wear_their_own) {
    // The choice is random, so it is drawn many times. Head and body may come from different
    // skins, but the tail has to match the body.
    for (int i = 0; i < 200; ++i) {
        const auto s = borvash::snake_skin_choice(13, g.rng());
        EXPECT_NE(s.head, 13);
        EXPECT_NE(s.body, 13);
        EXPECT_LT(s.head, 25);
        EXPECT_EQ(s.tail, s.body);
    }
    for (double design : {26.0, 27.0}) {
        // The design goes into the save before the room is entered, as the new head takes its skin
        // from there.
        g.g.saved.design = design;
        enter(g.find_room("snake"));
        EXPECT_EQ(head().head, design);
        EXPECT_GE(head().head_image, 0);
        EXPECT_GE(head().body_image, 0);
        EXPECT_GE(head().tail_image, 0);
    }
}

}  // namespace

namespace {

TEST_F(snake_game, the_on_screen_keys_steer_and_pause) {
    const auto& v = g.view();
    struct key {
        const char* name;
        double gx, gy;  // a point of the screen layer
        double turn;
        bool pauses;
    };
    const double w = g.gui_width();
    const key keys[] = {
        {"bottom left turns left", 40, 440, 4, false},
        {"bottom right turns right", w - 40, 440, -4, false},
        {"top right pauses", w - 20, 20, 0, true},
    };
    for (const key& k : keys) {
        enter(g.find_room("snake"));
        park_head();
        const double before = head().direction();
        // The points are given on the screen layer, so the view's corner is added. The press runs
        // a frame itself, which is why the direction is read before it and no further frame
        // follows.
        press_at(v.x + k.gx, v.y + k.gy);
        if (!k.pauses) {
            EXPECT_NEAR(engine::angle_difference(head().direction(), before), k.turn, 1e-9)
                << k.name;
        }
        EXPECT_EQ(g.exists<borvash::minigame_pause>(), k.pauses) << k.name;
        release_at(v.x + k.gx, v.y + k.gy);
    }
}

}  // namespace
