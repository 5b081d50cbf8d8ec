#include "game/core/frozen_scene.h"

#include <algorithm>
#include <vector>

#include "engine/numbers.h"
#include "game/core/backdrop.h"

namespace borvash {

void draw_as_is(game& g, const engine::entity& e) {
    g.draw().sprite_ext(e.sprite_index, e.image_index, e.x, e.y, e.image_xscale, e.image_yscale,
                        e.image_angle, e.image_blend, e.image_alpha);
}

void background_row(game& g, int layer, double dy) {
    const auto& b = g.backgrounds()[static_cast<std::size_t>(layer)];
    if (!b.visible || b.image < 0) return;
    for (double x = 0; x < g.room_width(); x += 800)
        g.draw().sprite(b.image, 0, x, b.y + dy);
}

frozen_scene::~frozen_scene() {
    // The room may end with the overlay still up; the picture must not outlive it.
    if (owner_ && surf_ >= 0 && owner_->draw().surface_exists(surf_))
        owner_->draw().surface_free(surf_);
}

void frozen_scene::capture(game& g, const engine::entity& painter) {
    owner_ = &g;
    look_ = nullptr;
    paint(g, painter, g.view().w, g.view().h);
    g.deactivate_all_except(&painter);
}

void frozen_scene::capture(game& g, const engine::entity& painter, const scene_look& look) {
    owner_ = &g;
    look_ = &look;
    paint(g, painter, g.view().w, g.view().h);
    g.deactivate_all_except(&painter);
}

void frozen_scene::keep(game& g, const engine::entity& painter) {
    if (surf_ >= 0 && g.draw().surface_exists(surf_)) return;
    paint(g, painter, g.view().w, g.view().h);
}

void frozen_scene::draw(game& g) const {
    if (surf_ >= 0) g.draw().surface(surf_, g.view().x, g.view().y);
}

void frozen_scene::release(game& g) {
    if (surf_ >= 0 && g.draw().surface_exists(surf_)) g.draw().surface_free(surf_);
    surf_ = -1;
    g.activate_all();
}

void frozen_scene::paint(game& g, const engine::entity& painter, double w, double h) {
    owner_ = &g;
    engine::painter& d = g.draw();
    if (surf_ >= 0 && d.surface_exists(surf_)) d.surface_free(surf_);
    surf_ = d.surface_create(w, h);
    if (!d.surface_exists(surf_)) return;  // tried again next frame
    ++paints_;
    d.surface_set_target(surf_);
    // Room positions land shifted by the view's corner: the corner is the picture's corner.
    platform::view_transform t = d.renderer().transform();
    t.origin_x = g.view().x;
    t.origin_y = g.view().y;
    d.renderer().set_transform(t);
    // The room's own colour rather than white: where no layer reaches (the high air) the
    // still picture then looks like the live one.
    d.clear(g.room_info().background, 1);
    if (look_)
        paint_look(g, painter);
    else
        paint_run_field(g, painter);
    d.surface_reset_target();
}

void frozen_scene::paint_look(game& g, const engine::entity& painter) {
    if (look_->under) look_->under(g);
    std::vector<engine::entity*> shown;
    for (const auto& e : g.all())
        if (e.get() != &painter && e->active() && e->visible && e->sprite_index >= 0)
            shown.push_back(e.get());
    std::stable_sort(
        shown.begin(), shown.end(),
        [](const engine::entity* a, const engine::entity* b) { return a->depth > b->depth; });
    for (engine::entity* e : shown)
        e->draw();
    if (look_->over) look_->over(g);
}

void frozen_scene::paint_run_field(game& g, const engine::entity& painter) {
    const int stone = g.g.stonesprite;
    background_row(g, 1, 0);
    background_row(g, 2, 0);
    for (const auto& e : g.all())
        if (e.get() != &painter && e->active() && e->visible && stone >= 0 &&
            e->sprite_index == stone)
            draw_as_is(g, *e);
    background_row(g, 0, 32);
    background_row(g, 0, 0);
    // The ground is the controller's drawing, not an image of an entity: without it a run
    // paused in the earth would show an empty room.
    const bool effects = engine::truthy(g.g.effects);
    if (effects) draw_landscape_layers(g);
    draw_ground_strip(g);
    if (effects) draw_stone_strip(g);
    for (const auto& e : g.all())
        if (e.get() != &painter && e->active() && e->visible && e->sprite_index >= 0 &&
            e->sprite_index != stone)
            draw_as_is(g, *e);
}

}  // namespace borvash
