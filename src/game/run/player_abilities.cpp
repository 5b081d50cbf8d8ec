// The head's abilities and upkeep: earthquake and powerdash presses, dirt sprays, the
// satellites of a break-out, the mouth, the shield and health.
#include <algorithm>
#include <cmath>

#include "engine/collision.h"
#include "engine/geometry.h"
#include "engine/numbers.h"
#include "game/run/camera.h"
#include "game/run/player.h"
#include "game/world/dirt.h"
#include "game/world/pickups.h"
#include "game/world/projectiles.h"
#include "game/world/world_kinds.h"

namespace borvash {

using engine::gt;
using engine::truthy;

void player::earthquake_press() {
    if (truthy(earthallow)) {
        if (gt(earthquakeamount, 0)) {
            screen_shake(G(), 0.3 * 60, 16, 0.5);
            // Each bomb makes its own explosion as it goes.
            G().remove_all<bomb>();
            G().remove_all<bomb2>();
            G().remove_all<bomb3>();
            earthquakeamount -= 1;
        }
    } else {
        earthallow = 1;
    }
    // Every press reopens the window, so a quick run of presses keeps quaking.
    alarm[earthquake_timer] = double_press_window;
}

void player::powerdash_press() {
    if (truthy(powerallow))
        poweron = 1;
    else
        powerallow = 1;
    alarm[powerdash_timer] = double_press_window;
}

void player::spray_dirt(int count, double x_from, double x_span, double dir_from, double dir_span,
                        double speed_base, double speed_random) {
    game& g = G();
    engine::random_source& r = g.rng();
    const double surface = gv().run.erdheight;
    for (int i = 0; i < count; ++i) {
        const double px = x_from + r.irandom(x_span);
        dirt& d = g.create<dirt>(px, surface);
        const double dir = dir_from + r.irandom(dir_span);
        // The random part may be negative (a gentle spray): next_unit keeps its sign.
        d.motion_set(dir, speed_base + r.next_unit() * speed_random);
    }
}

void player::create_satellites() {
    game& g = G();
    engine::random_source& r = g.rng();
    const int n = 4 + static_cast<int>(r.irandom(3));
    const double w = g.room_width();
    const double top = gv().run.allheight;
    for (int i = 0; i < n; ++i) {
        const double sx = 96 + r.irandom(w - 97);
        const double sy = 48 + r.irandom(top - 97);
        spawn(g, "satellite", sx, sy);
    }
}

namespace {

// Gap between two boxes, 0 when they touch.
double box_gap(const engine::rect& a, const engine::rect& b) {
    const double dx = std::max({0.0, b.left - a.right, a.left - b.right});
    const double dy = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
    return std::hypot(dx, dy);
}

// The nearest prey by position: a kind of the world table that opens the mouth, or a pick-up.
engine::entity* nearest_prey(game& g, double x, double y) {
    engine::entity* best = nullptr;
    double best_d = 0;
    auto consider = [&](engine::entity* e) {
        if (!e) return;
        const double d = engine::point_distance(x, y, e->x, e->y);
        if (!best || d < best_d) {
            best = e;
            best_d = d;
        }
    };
    consider(g.nearest<material>(x, y));
    consider(g.nearest<mysterybox>(x, y));
    consider(g.nearest<gem>(x, y));
    consider(g.nearest<ballon>(x, y));
    for (const world_kind& k : world_kinds())
        if (k.opens_mouth) consider(k.hooks.nearest(g, x, y));
    consider(g.nearest<eggs>(x, y));
    return best;
}

// Gap from the head's box to e's box; false when either has no shape.
bool gap_to(const engine::entity& head, const engine::entity* e, double& gap) {
    engine::rect mine, theirs;
    if (!e || !head.bbox(mine) || !e->bbox(theirs)) return false;
    gap = box_gap(mine, theirs);
    return true;
}

}  // namespace

void player::update_mouth() {
    // Prey only: tanks, robots, stones, bombs and bullets never open it.
    const engine::entity* prey = nearest_prey(G(), x, y);
    double gap = 0;
    mouth = gap_to(*this, prey, gap) && gap < mouthdis ? 1 : 0;
}

bool player::over_powerjump() {
    engine::world_shape mine;
    if (!engine::shape_of(*this, mine)) return false;
    powerjump* found = nullptr;
    G().each<powerjump>([&](powerjump& p) {
        engine::world_shape theirs;
        if (!found && engine::shape_of(p, theirs) && engine::overlap(mine, theirs)) found = &p;
    });
    if (found) found->remove();
    return found != nullptr;
}

void player::update_shield() {
    if (gt(shieldcooldown, 0) && !truthy(shieldup)) {
        shieldcooldown -= 1;
    } else {
        shieldcooldown = shield_recharge_frames;
        shieldup = 1;
    }
}

void player::update_health() {
    globals& v = gv();
    if (v.run.health > fullhealth) v.run.health = fullhealth;
    double gap = 0;
    if (gap_to(*this, G().nearest<bomb3>(x, y), gap) && engine::le(gap, electro_reach))
        v.run.health -= electro_drain;
}

}  // namespace borvash
