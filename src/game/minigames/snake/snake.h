#pragma once
// Didaz 360: a snake wearing the worm's skin turns freely through 360 degrees, eats food and
// gold, and must keep off its own body, the enemies that fly in and the screen's edge.
#include <array>

#include "game/core/actor.h"
#include "game/minigames/shell/minigame_control.h"

namespace borvash {

extern const minigame_def snake_def;
void layout_snake(engine::runtime& rt);
struct minigame_wish;
// The autoplay bot steers toward the nearest food and lets the game end past 15 points.
void snake_autoplay(game& g, minigame_wish& w);

// The move speed a score sets when it is hit exactly; jumping over one by a gold skips it.
struct snake_speed_step {
    double score, speed;
};
inline constexpr std::array<snake_speed_step, 4> snake_speed_steps = {
    {{3, 2.5}, {9, 3}, {18, 3.5}, {36, 4}}};
inline constexpr double snake_enemy_score = 9;  // enemies and gold from here on

class snake_control : public minigame_control {
  public:
    double snakescore = 0;
    static constexpr int enemy_timer = 0, gold_timer = 1;
    std::uint64_t key_left = 0, key_right = 0, key_pause = 0;

    void create() override;
    void step() override;
    void timer(int n) override;
    void draw() override;
    void draw_gui() override;
    void destroyed() override;

    void spawn_enemy();
    // The next enemy's wait: the nearest whole number of seconds to random(10); a draw of 0
    // brings it on the next frame.
    double next_enemy_wait();

  protected:
    const minigame_def& def() const override { return snake_def; }
    double score() const override { return snakescore; }
};

// Where food and gold may lie: inside the view, clear of the bottom keys.
void snake_place_item(game& g, double& x, double& y, double bottom_margin);

class snake_floor : public actor {
  public:
    void create() override;
};

class snake_food : public actor {
  public:
    void create() override;
};

class snake_gold : public actor {
  public:
    static constexpr int blink_timer = 0, flip_timer = 1, gone_timer = 2;
    void create() override;
    void timer(int n) override;
};

class snake_enemy : public actor {
  public:
    void create() override;
    void step() override;
};

class snake_body;

class snake_head : public actor {
  public:
    double movespeed = 2, turnspeed = 4;
    int head = 0, body = 0, tail = 0;  // skin indices of the three parts
    int head_image = -1, body_image = -1, tail_image = -1, legs_image = -1;
    engine::handle t = 0;  // the last piece of the chain (0: the head itself)
    double firstbody = 1;
    double eye_frame = 0;

    void create() override;
    void step() override;
    void draw() override;

    void newbody();
    bool outside_view() const;

  private:
    void eat_food(snake_food& f);
    void eat_gold(snake_gold& f);
    void hit_enemy(snake_enemy& e);
    void hit_body(snake_body& b);
    void mouth();
};

class snake_body : public actor {
  public:
    engine::handle target = 0;
    double first = 0;
    double wastail = 0;
    double spacing = 24;
    double legs_frame = 0;

    void create() override;
    void begin_step() override;
    void draw() override;
};

// Skin choice for the snake: `design` for all three parts, and for the random skin a random
// head and body (never the random skin itself) with the tail of the body.
struct snake_skins {
    int head = 0, body = 0, tail = 0;
};
snake_skins snake_skin_choice(double design, engine::random_source& rng);

}  // namespace borvash
