#include "game/core/frozen_scene.h"

namespace borvash {

frozen_scene::~frozen_scene() {
    // The room may end with the overlay still up; the picture must not outlive it.
    if (owner_ && surf_ >= 0 && owner_->draw().surface_exists(surf_))
        owner_->draw().surface_free(surf_);
}

void frozen_scene::capture(game& g, const engine::entity& painter) {
    paint(g, painter);
    g.deactivate_all_except(&painter);
}

void frozen_scene::keep(game& g, const engine::entity& painter) {
    if (surf_ >= 0 && g.draw().surface_exists(surf_)) return;
    paint(g, painter);
}

void frozen_scene::draw(game& g) const {
    if (surf_ >= 0) g.draw().surface(surf_, g.view().x, g.view().y);
}

void frozen_scene::release(game& g) {
    free(g);
    g.activate_all();
}

void frozen_scene::free(game& g) {
    if (surf_ >= 0 && g.draw().surface_exists(surf_)) g.draw().surface_free(surf_);
    surf_ = -1;
}

void frozen_scene::paint(game& g, const engine::entity& painter) {
    owner_ = &g;
    engine::painter& d = g.draw();
    if (surf_ >= 0 && d.surface_exists(surf_)) d.surface_free(surf_);
    surf_ = d.surface_create(g.view().w, g.view().h);
    if (!d.surface_exists(surf_)) return;  // tried again next frame
    ++paints_;
    d.surface_set_target(surf_);
    // Room positions land shifted by the view's corner: the corner is the picture's corner.
    platform::view_transform t = d.renderer().transform();
    t.origin_x = g.view().x;
    t.origin_y = g.view().y;
    d.renderer().set_transform(t);
    // The room as it stands, frozen or not (an overlay opened by another overlay paints the
    // same field); the overlay and whatever it shows in front of itself (its buttons, when the
    // picture is painted again) are not part of the scene.
    const double front = painter.depth;
    g.draw_world(
        [&painter, front](const engine::entity& e) { return &e == &painter || e.depth <= front; },
        true);
    d.surface_reset_target();
}

}  // namespace borvash
