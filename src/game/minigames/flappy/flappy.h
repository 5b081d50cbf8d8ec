#pragma once
// Vuvazo roz: a UFO falls toward the ground and every press kicks it back; pipes with a gap
// stream at it. The whole game is laid out for a device held with the screen's left edge up:
// gravity pulls to the screen's right, pipes come down from the top, the ground lies along the
// right edge, and every text is turned.
#include "game/core/actor.h"
#include "game/minigames/shell/minigame_control.h"

namespace borvash {

extern const minigame_def flappy_def;
void layout_flappy(engine::runtime& rt);
struct minigame_wish;
// The autoplay bot keeps the UFO in the next pipe's opening and lets it fall past 15 points.
void flappy_autoplay(game& g, minigame_wish& w);

inline constexpr double flappy_gravity = 0.5;
inline constexpr double flappy_kick = -10;
inline constexpr double flappy_fall = 3;         // pipes and decoration, units per frame
inline constexpr double flappy_ground = 48;      // the ground's thickness at the right edge
inline constexpr double flappy_gap = 168;        // the opening in a pipe, across the screen
inline constexpr double flappy_pipe_half = 36;   // half a pipe's thickness, lips included
inline constexpr double flappy_pause_side = 64;  // the pause key in the screen's top-left

class flappy_control : public minigame_control {
  public:
    double flappyscore = 0;
    static constexpr int pipe_timer = 0;
    std::uint64_t key_pause = 0;

    void create() override;
    void timer(int n) override;
    void draw() override;
    void draw_gui() override;
    void destroyed() override;

  protected:
    const minigame_def& def() const override { return flappy_def; }
    double score() const override { return flappyscore; }
};

class flappy_back : public actor {
  public:
    void create() override;
};

class flappy_player : public actor {
  public:
    void create() override;
    void step() override;
    void key_pressed(int key) override;
    void kick();
    // Where the ground begins for the UFO's centre.
    double ground_line() const;
};

class flappy_pipe : public actor {
  public:
    double durch = 0;  // 1 once it has been counted

    void create() override;
    void step() override;
    void draw() override;
    // True when the UFO's box reaches into the pipe outside its opening.
    bool hits(const engine::entity& ufo) const;
};

class flappy_deko : public actor {
  public:
    void create() override;
    void step() override;
};

}  // namespace borvash
