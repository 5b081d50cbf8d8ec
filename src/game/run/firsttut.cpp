#include "game/run/firsttut.h"

#include "engine/numbers.h"
#include "game/core/backdrop.h"
#include "game/core/frozen_scene.h"
#include "game/run/run_depth.h"
#include "game/screens/tutorial.h"
#include "game/world/powerups.h"

namespace borvash {

namespace {

// Where the tutorial's picture stands the landscape, in room units before the view's shift.
constexpr double back_divisor = 1.2, back_offset = 850;
constexpr double front_divisor = 1.3, front_offset = 1050;
constexpr double stone_offset = 432;
constexpr double pages_dy = 224;

}  // namespace

tutorial_scene::~tutorial_scene() {
    if (owner_ && surf_ >= 0 && owner_->draw().surface_exists(surf_))
        owner_->draw().surface_free(surf_);
}

void tutorial_scene::paint(game& g, const engine::entity& painter) {
    owner_ = &g;
    engine::painter& d = g.draw();
    if (surf_ >= 0 && d.surface_exists(surf_)) d.surface_free(surf_);
    surf_ = d.surface_create(g.view().w, g.view().h);
    if (!d.surface_exists(surf_)) return;  // tried again next frame
    d.surface_set_target(surf_);
    platform::view_transform t = d.renderer().transform();
    t.origin_x = g.view().x;
    t.origin_y = g.view().y;
    d.renderer().set_transform(t);
    d.clear(g.room_info().background, 1);

    const globals& v = g.g;
    const int stone = v.stonesprite;
    background_row(g, 1, 0);
    background_row(g, 2, 0);
    for (const auto& e : g.all())
        if (e.get() != &painter && e->active() && e->visible && stone >= 0 &&
            e->sprite_index == stone)
            draw_as_is(g, *e);
    background_row(g, 0, 32);
    background_row(g, 0, 0);
    const bool effects = engine::truthy(v.effects);
    if (effects) {
        const double left = g.view().x;
        d.sprite(v.parallexback, 0, engine::round_even(left / back_divisor + back_offset),
                 v.erdheight);
        d.sprite(v.parallexfront, 0, engine::round_even(left / front_divisor + front_offset),
                 v.erdheight);
    }
    draw_ground_strip(g);
    if (effects)
        draw_background_tiled_horizontal(g, v.parallexstone, stone_offset, g.room_height());
    for (const auto& e : g.all())
        if (e.get() != &painter && e->active() && e->visible && e->sprite_index >= 0 &&
            e->sprite_index != stone)
            draw_as_is(g, *e);
    d.surface_reset_target();
}

void tutorial_scene::keep(game& g, const engine::entity& painter) {
    if (surf_ >= 0 && g.draw().surface_exists(surf_)) return;
    paint(g, painter);
}

void tutorial_scene::draw(game& g) const {
    if (surf_ >= 0) g.draw().surface(surf_, g.view().x, g.view().y);
}

void tutorial_scene::free(game& g) {
    if (surf_ >= 0 && g.draw().surface_exists(surf_)) g.draw().surface_free(surf_);
    surf_ = -1;
}

void open_first_tutorial(game& g) {
    g.create<firsttut>(g.view().x, g.view().y + 240);
}

void firsttut::create() {
    game& gm = G();
    depth = run_depth::overlay;
    sprite_index = gm.image("spr_button_wide");
    image_speed = 0;
    image_index = 0;
    const auto& v = gm.view();
    // At the view's middle, its bottom edge on the view's bottom edge.
    const double below = sprite_index >= 0
                             ? gm.images()[sprite_index].height - gm.images()[sprite_index].origin_y
                             : 0;
    x = v.x + v.w / 2;
    y = v.y + v.h - below;
    picture.paint(gm, *this);
    gm.deactivate_all_except(this);
    gm.create<tutorial>(v.x + v.w / 2, v.y + pages_dy);
    gm.sounds().stop_all();
    takes_pointer = true;
}

void firsttut::step() {
    picture.keep(G(), *this);
}

void firsttut::draw() {
    game& gm = G();
    picture.draw(gm);
    auto& d = gm.draw();
    d.sprite(sprite_index, image_index, x, y);
    d.set_font("font_button");
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_colour(platform::c_white);
    d.text(x, y + (engine::eq(image_index, 1) ? 2 : 0), "Start");
    d.reset_text_state();
}

void firsttut::action() {
    game& gm = G();
    gm.remove_all<tutorial>();
    gm.remove_all<tutorial_left>();
    gm.remove_all<tutorial_right>();
    remove();
}

void firsttut::destroyed() {
    picture.free(G());
    G().create<powerups>(x, y);
}

}  // namespace borvash
