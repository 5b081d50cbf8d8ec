// The head's abilities and upkeep: earthquake and powerdash presses, dirt sprays, the
// satellites of a break-out, the mouth, the shield and health.
#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "game/run/camera.h"
#include "game/run/player.h"
#include "game/world/dirt.h"
#include "game/world/satellite.h"

namespace borvash {

using engine::gt;
using engine::truthy;

void player::earthquake_press() {
    if (truthy(earthallow)) {
        if (gt(earthquakeamount, 0)) {
            screen_shake(G(), 0.3 * 60, 16, 0.5);
            // The three bomb kinds blow up here once they fly.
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
    const double surface = gv().erdheight;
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
    const double top = gv().allheight;
    for (int i = 0; i < n; ++i) {
        const double sx = 96 + r.irandom(w - 97);
        const double sy = 48 + r.irandom(top - 97);
        g.create<satellite>(sx, sy);
    }
}

namespace {

// Gap between two boxes, 0 when they touch.
double box_gap(const engine::rect& a, const engine::rect& b) {
    const double dx = std::max({0.0, b.left - a.right, a.left - b.right});
    const double dy = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
    return std::hypot(dx, dy);
}

template <class K>
void nearer_prey(game& g, const engine::entity& head, const engine::rect& mine, double& gap) {
    K* k = g.nearest<K>(head.x, head.y);
    engine::rect theirs;
    if (k && k->bbox(theirs)) gap = std::min(gap, box_gap(mine, theirs));
}

}  // namespace

void player::update_mouth() {
    engine::rect mine;
    if (!bbox(mine)) {
        mouth = 0;
        return;
    }
    double gap = mouthdis + 1;
    // Prey joins this list as its kinds arrive: people, cars, planes, helicopters, birds,
    // pickups, balloons and eggs. Tanks, robots, stones, bombs and bullets never open it.
    nearer_prey<satellite>(G(), *this, mine, gap);
    mouth = gap < mouthdis ? 1 : 0;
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
    if (v.health > fullhealth) v.health = fullhealth;
    // Electro bombs drain 0.25 a frame within 80 of the head once they exist.
}

}  // namespace borvash
