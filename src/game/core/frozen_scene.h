#pragma once
// The still picture every overlay shows while the world stands still: the world layer as the
// frame loop draws it (frozen entities included), painted into an off-screen picture before
// the world is frozen, painted again whenever the device throws the picture away, and drawn
// at the view's corner.
#include "game/core/game.h"

namespace borvash {

class frozen_scene {
  public:
    frozen_scene() = default;
    frozen_scene(const frozen_scene&) = delete;
    frozen_scene& operator=(const frozen_scene&) = delete;
    ~frozen_scene();

    // Paints the picture and freezes every other entity. The overlay creates its buttons
    // after this so they stay active.
    void capture(game& g, const engine::entity& painter);
    // Paints the picture only; the world stays as it is.
    void paint(game& g, const engine::entity& painter);
    // Once a frame: paints the picture again if the device discarded it.
    void keep(game& g, const engine::entity& painter);
    // Draws the picture at the view's top-left corner.
    void draw(game& g) const;
    // Frees the picture and unfreezes the world.
    void release(game& g);
    // Frees the picture only; the world stays frozen for whatever comes next.
    void free(game& g);

    int surface() const { return surf_; }
    // Times the picture has been painted (the first time included).
    int paints() const { return paints_; }

  private:
    game* owner_ = nullptr;
    int surf_ = -1;
    int paints_ = 0;
};

}  // namespace borvash
