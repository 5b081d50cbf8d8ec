#pragma once
// The run's controller: stands in the play room from its start and owns the run. It dresses the
// run in its theme, creates the worm, the spawner, the HUD and the parallax layers, keeps the
// score through the combo, ticks the lifetime play clock, hides what lies outside the view,
// draws the ground, the score line and the combo, and starts the pause and the end of the run.
#include "game/core/actor.h"

namespace borvash {

class control : public actor {
  public:
    // Base points of the combo now running (0: none runs).
    double scoreadd = 0;
    // Scoring events of the combo now running; capped at 8 at the end of every frame.
    double multiplier = 0;
    // Frames a combo waits for its next scoring event; fixed at run start.
    double multipliertimer = 60;

    // Timers: 0 cashes the combo (the worm holds it at 1 while it is in the earth), 1 is the
    // play clock, 2 opens the start-of-run overlay.
    static constexpr int combo_timer = 0, clock_timer = 1, overlay_timer = 2;

    void create() override;
    void step() override;
    void end_step() override;
    void draw() override;
    void timer(int n) override;
    void key_pressed(int key) override;
    void on_app_event(engine::app_event e) override;

    // Cashes the pending combo into the score (what timer 0 does).
    void cash_in();
    // Opens the pause screen unless the run is already ending.
    void open_pause();
    // Where the first-run screens and the pre-run power-up offer will open; for now the run
    // starts at once.
    void open_start_overlay();
    // Where the on-screen keys and the analog stick will be laid; none yet.
    void lay_touch_keys();

    // The score line and the combo display; the HUD pass draws them so they stay above the
    // world.
    void draw_score_line();
    void draw_combo();

  private:
    void tick_clock();
    void cull();
};

// The one way to score in a run: grows the pending combo, restarts the combo window and
// advances the spawner's wave. Only valid while control and generator exist (the play room).
void scoreadd(game& g, double points);

// Combo window in frames for a combo-timer upgrade level 0..4.
double combo_window(double multiupgrade);

// Moves e onto the worm head; false (and e stays) when there is no head.
bool ride_on_head(game& g, engine::entity& e);

}  // namespace borvash
