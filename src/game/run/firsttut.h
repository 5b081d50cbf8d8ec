#pragma once
// The first-run tutorial: the tutorial pages over a still picture of the run, and itself the
// "Start" button that leads on to the power-ups.
#include "game/core/actor.h"
#include "game/core/button.h"

namespace borvash {

// The still picture behind the first-run tutorial. It places the landscape layers its own way
// (not where the parallax stands), so it has its own painting.
class tutorial_scene {
  public:
    tutorial_scene() = default;
    tutorial_scene(const tutorial_scene&) = delete;
    tutorial_scene& operator=(const tutorial_scene&) = delete;
    ~tutorial_scene();

    void paint(game& g, const engine::entity& painter);
    // Paints again if the device threw the picture away.
    void keep(game& g, const engine::entity& painter);
    void draw(game& g) const;
    // Frees the picture only; the world stays frozen for whatever comes next.
    void free(game& g);
    int surface() const { return surf_; }

  private:
    game* owner_ = nullptr;
    int surf_ = -1;
};

class firsttut : public button {
  public:
    tutorial_scene picture;

    void create() override;
    void step() override;
    void draw() override;
    void action() override;
    void destroyed() override;
};

// Opens the first-run tutorial at the view's left edge, 240 below its top.
void open_first_tutorial(game& g);

}  // namespace borvash
