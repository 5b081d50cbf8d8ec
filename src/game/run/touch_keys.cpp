/*
 * Places the run's on-screen keys and draws their pictures from one table. lay_run_keys picks the
 * rows by control scheme and shoot upgrade, and lay registers each as an input area whose handle
 * stays in the run state. touch_key_area turns a row into screen coordinates for both laying and
 * drawing. The pictures read the input's held keys, so they follow the key itself and not the
 * touch.
 */
#include "game/run/touch_keys.h"

#include <array>

#include "engine/numbers.h"
#include "game/run/analog.h"
#include "game/run/control.h"
#include "game/run/player.h"

namespace borvash {

namespace {

constexpr double K = touch_key_size;
constexpr double pause_size = 64;

enum key_row { key_left, key_right, key_up, key_shoot, key_pause };

// Rows are indexed by key_row, so the two orders must match. Heights assume a screen 480 high: K
// is about 137.1, so the bottom row starts at y 342.9 and the shoot key at 205.7, directly above
// the up key.
constexpr std::array<touch_key_place, 5> places = {{
    {&run_state::left, engine::key::left, false, 0, 480 - K, K, K},
    {&run_state::right, engine::key::right, false, K, 480 - K, K, K},
    {&run_state::up, engine::key::up, true, K, 480 - K, K, K},
    {&run_state::shootbutton, engine::key::x, true, K, 480 - 2 * K, K, K},
    {&run_state::space, engine::key::space, true, pause_size, 0, pause_size, pause_size},
}};

void lay(game& g, const touch_key_place& p) {
    double x = 0, y = 0;
    touch_key_area(p, g.g.ui.width, x, y);
    // A key laid twice would press twice as hard for nothing; keep one area per key.
    if (g.g.run.*p.handle) g.input().remove_key_area(g.g.run.*p.handle);
    g.g.run.*p.handle = g.input().add_key_area(x, y, p.w, p.h, p.key);
}

// The key's picture at the middle of its area.
void picture(game& g, const touch_key_place& p, const char* image, double frame) {
    double x = 0, y = 0;
    touch_key_area(p, g.g.ui.width, x, y);
    g.draw().sprite(g.image(image), frame, x + p.w / 2, y + p.h / 2);
}

}  // namespace

void touch_key_area(const touch_key_place& p, double width, double& x, double& y) {
    // At width 800 the pause key, 64 from the right, starts at x 736.
    x = p.from_right ? width - p.x : p.x;
    y = p.y;
}

void lay_arrow_keys(game& g) {
    lay(g, places[key_left]);
    lay(g, places[key_right]);
}

void remove_arrow_keys(game& g) {
    for (auto row : {key_left, key_right}) {
        std::uint64_t& h = g.g.run.*places[row].handle;
        if (h) g.input().remove_key_area(h);
        // Zero means not laid, so neither a second call nor a later lay removes the same area
        // again.
        h = 0;
    }
}

void lay_run_keys(game& g) {
    globals& v = g.g;
    if (engine::truthy(v.saved.gameplay)) {
        remove_arrow_keys(g);
        lay(g, places[key_up]);
        g.create<analog>(0, 0);
    } else {
        lay_arrow_keys(g);
        lay(g, places[key_up]);
    }
    if (engine::gt(v.saved.upgrades[ability::shoot].level, 0)) lay(g, places[key_shoot]);
    lay(g, places[key_pause]);
}

void touch_keys::create() {
    sprite_index = -1;
}

void touch_keys::step() {
    ride_on_head(G(), *this);
}

void touch_keys::draw_gui() {
    game& gm = G();
    if (!gm.mobile()) return;
    const globals& v = gv();
    gm.set_gui_size(v.ui.width, 480);
    const engine::input_state& in = gm.input();
    auto frame = [](bool down) { return down ? 1.0 : 0.0; };
    if (!engine::truthy(v.saved.gameplay)) {
        picture(gm, places[key_left], "spr_key_left", frame(in.held(engine::key::left)));
        picture(gm, places[key_right], "spr_key_right", frame(in.held(engine::key::right)));
    }
    picture(gm, places[key_up], "spr_key_accelerate", frame(in.held(engine::key::up)));
    if (engine::gt(v.saved.upgrades[ability::shoot].level, 0))
        picture(gm, places[key_shoot], "spr_key_shoot", shoot_key_frame(gm));
}

double shoot_key_frame(game& g) {
    const player* head = g.first<player>();
    // Without a worm there is no gun state to ask, and the frame follows X alone.
    const bool idle = head && (!engine::truthy(head->shootallow) || engine::le(head->shootmax, 0));
    return g.input().held(engine::key::x) || idle ? 1 : 0;
}

}  // namespace borvash
