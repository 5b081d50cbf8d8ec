#pragma once
// The still picture every overlay of the run shows while the world stands still: painted once
// into an off-screen picture before the world is frozen, painted again (from what is still
// active) whenever the device throws the picture away, and drawn at the view's corner.
#include "game/core/game.h"

namespace borvash {

// Pieces of a still picture of the field, shared by the overlays that paint one.
void draw_as_is(game& g, const engine::entity& e);
// The room's background layer as the play room placed it, copied every 800 units.
void background_row(game& g, int layer, double dy);

// How a room other than the run's field is painted: what lies under its entities (a floor, a
// backdrop) and what over them (a ground strip the controller draws). Its entities are
// painted by their own drawing, back to front, so a turned or flipped piece looks as it did.
struct scene_look {
    void (*under)(game&) = nullptr;
    void (*over)(game&) = nullptr;
};

class frozen_scene {
  public:
    frozen_scene() = default;
    frozen_scene(const frozen_scene&) = delete;
    frozen_scene& operator=(const frozen_scene&) = delete;
    ~frozen_scene();

    // Paints the picture (leaving out `painter`, the overlay itself) and freezes every other
    // entity. The overlay creates its buttons after this so they stay active.
    void capture(game& g, const engine::entity& painter);
    // The same for a room painted by `look` (kept by pointer: it must outlive the picture).
    void capture(game& g, const engine::entity& painter, const scene_look& look);
    // Once a frame: paints the picture again if the device discarded it.
    void keep(game& g, const engine::entity& painter);
    // Draws the picture at the view's top-left corner.
    void draw(game& g) const;
    // Frees the picture and unfreezes the world.
    void release(game& g);

    int surface() const { return surf_; }
    // Times the picture has been painted (the first time included).
    int paints() const { return paints_; }

  private:
    void paint(game& g, const engine::entity& painter, double w, double h);
    void paint_run_field(game& g, const engine::entity& painter);
    void paint_look(game& g, const engine::entity& painter);
    game* owner_ = nullptr;
    const scene_look* look_ = nullptr;  // null: the run's field
    int surf_ = -1;
    int paints_ = 0;
};

}  // namespace borvash
