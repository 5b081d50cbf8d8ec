/*
 * Runs one screen from a captured picture of the run to the power-ups: create captures the picture
 * and lays the pages and the button over it, the button calls close, and closing frees the images
 * and creates the power-ups.
 */
#include "game/run/firsttut.h"

#include "game/core/assets.h"
#include "game/run/run_depth.h"
#include "game/screens/tutorial.h"
#include "game/world/powerups.h"

namespace borvash {

namespace {
constexpr double pages_dy = 224;
}  // namespace

void open_first_tutorial(game& g) {
    g.create<firsttut>(g.view().x, g.view().y + 240);
}

void firsttut::create() {
    game& gm = G();
    depth = run_depth::overlay;
    space_confirms = false;  // the run's pause key
    const auto& v = gm.view();
    // "Start" at the view's middle, its bottom edge on the view's bottom edge.
    const int wide = gm.image("spr_button_wide");
    // An image that is not found has a negative index; the button then rests its origin on the
    // view's bottom edge.
    const double below = wide >= 0 ? gm.images()[wide].height - gm.images()[wide].origin_y : 0;
    x = v.x + v.w / 2;
    y = v.y + v.h - below;
    picture.capture(gm, *this);
    open_tutorial(*this, v.x + v.w / 2, v.y + pages_dy);
    auto& start = add<firsttut_start>(x, y);
    start.look("spr_button_wide");
    start.label = "Start";
    start.on_click = [this] { close(); };
    set_main(start);
    gm.sounds().stop_all();
}

void firsttut::step() {
    picture.keep(G(), *this);
}

void firsttut::draw() {
    picture.draw(G());
}

void firsttut::closing() {
    picture.free(G());
    G().images().let_go_of_group(image_groups::tutorial);  // shown once
    G().create<powerups>(x, y);
}

}  // namespace borvash
