#pragma once
// Zozodoziri: a small piece steered by tilting the device (the arrow keys, a pad's stick)
// dodges blocks that slide in from the top, then also from the left, the bottom and the right,
// faster and bigger as the score grows. Every block that leaves the screen scores 1.
#include <array>
#include <cstdint>

#include "game/core/actor.h"
#include "game/minigames/shell/minigame_control.h"
#include "game/minigames/shell/minigame_def.h"

namespace borvash {

extern const minigame_def zozodoziri_def;
void layout_zozodoziri(engine::runtime& rt);

enum class zozodoziri_side { top, left, bot, right };
inline constexpr int zozodoziri_block_frames = 6;  // looks, smallest to biggest

// One spawner per side, in the order their timers are numbered. Each one, after its block,
// starts the next side once the score has reached `next_at` (-1: none) and lifts the smallest
// block frame to `minimage` (-1: leaves it).
struct zozodoziri_spawner {
    zozodoziri_side side;
    double next_at;
    double minimage;
};
inline constexpr std::array<zozodoziri_spawner, 4> zozodoziri_spawners = {{
    {zozodoziri_side::top, 3, 1},
    {zozodoziri_side::left, 14, 2},
    {zozodoziri_side::bot, 30, -1},
    {zozodoziri_side::right, -1, -1},
}};

// What the right spawner sets once the score has reached `score`, walked in order.
struct zozodoziri_step {
    double score, spd, alarmtimer, minimage;  // minimage -1: leaves it
};
inline constexpr std::array<zozodoziri_step, 3> zozodoziri_difficulty = {{
    {60, 2.5, 1.5, 3},
    {100, 3, 1, 4},
    {150, 3.2, 0.7, -1},
}};

// Tilt readings this close to level do nothing.
inline constexpr double zozodoziri_dead_zone = 0.02;
inline constexpr double zozodoziri_tilt_speed = 16;
inline constexpr double zozodoziri_key_speed = 8;

struct zozodoziri_keys {
    bool left = false, right = false, up = false, down = false;
};
// The piece's move this frame: 16 x the tilt about x down (up when negative) and 16 x the
// tilt about y right, each only past the dead zone; and 8 per arrow held without its opposite.
struct zozodoziri_move {
    double dx = 0, dy = 0;
};
zozodoziri_move zozodoziri_motion(double tilt_x, double tilt_y, bool use_tilt,
                                  zozodoziri_keys keys);

// How the piece shows along one axis of the screen [lo, hi]: at `at` with half size `half`, it
// is pressed flat against an edge it reaches instead of standing half off the screen (the game
// ends only once its middle is past the edge). The middle and the scale of what is drawn.
struct zozodoziri_squash {
    double at = 0, scale = 1;
};
zozodoziri_squash zozodoziri_pressed(double at, double half, double lo, double hi);

class zozodoziri_control : public minigame_control {
  public:
    double zozodoziriscore = 0;
    double spd = 2;
    double alarmtimer = 2;
    double minimage = 0;
    double left = 0, bot = 0, right = 0;  // 1 once that side's spawner has started
    std::uint64_t key_pause = 0;

    void create() override;
    void timer(int n) override;
    void draw() override;
    void draw_gui() override;
    void destroyed() override;

    void spawn(zozodoziri_side side);

  protected:
    const minigame_def& def() const override { return zozodoziri_def; }
    double score() const override { return zozodoziriscore; }

  private:
    double& started(zozodoziri_side side);
    void restart_timer(int n);
};

class zozodoziri_player : public actor {
  public:
    void create() override;
    void step() override;
    void draw() override;
    bool outside_view() const;

  private:
    void hit_block(class zozodoziri_block& b);
};

// A block: one kind per side it enters from, its frame (look and size) chosen at creation.
class zozodoziri_block : public actor {
  public:
    double frame = 0;
    void step() override;
    virtual zozodoziri_side side() const = 0;
    // Put on the image of its side and frame; faces its way across the screen.
    void wear(double f);
    // True once it has moved one full image size past the far side.
    bool gone() const;
};

class block_top : public zozodoziri_block {
  public:
    zozodoziri_side side() const override { return zozodoziri_side::top; }
};
class block_left : public zozodoziri_block {
  public:
    zozodoziri_side side() const override { return zozodoziri_side::left; }
};
class block_bot : public zozodoziri_block {
  public:
    zozodoziri_side side() const override { return zozodoziri_side::bot; }
};
class block_right : public zozodoziri_block {
  public:
    zozodoziri_side side() const override { return zozodoziri_side::right; }
};

struct minigame_wish;
// The autoplay bot's steering: of the nine ways to hold the arrows, the one that meets a block
// or the edge last. At its goal it leaves the screen, so the game ends and pays.
inline constexpr double zozodoziri_bot_goal = 30;
void zozodoziri_autoplay(game& g, minigame_wish& w);

// The room's floor, tiled under everything.
void paint_zozodoziri_floor(game& g);
class zozodoziri_floor : public actor {
  public:
    void create() override;
    void draw() override;
};

}  // namespace borvash
