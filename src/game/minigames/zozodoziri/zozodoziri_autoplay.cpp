#include <algorithm>
#include <limits>

#include "engine/geometry.h"
#include "game/minigames/minigame_autoplay.h"
#include "game/minigames/zozodoziri/zozodoziri.h"

namespace borvash {

namespace {

constexpr int look_ahead = 45;    // frames of the blocks' paths weighed
constexpr int hold_for = 12;      // frames a way is held in the weighing
constexpr double clearance = 20;  // round the piece
constexpr double edge_margin = 12;

struct plan {
    int dx, dy;
};

// How soon the piece meets a block or the edge when it holds a way for a while and then
// stands; beyond the look ahead it counts as never.
int first_contact(game& g, const zozodoziri_player& p, plan way) {
    const auto& v = g.view();
    int soonest = look_ahead;
    for (int t = 1; t < soonest; ++t) {
        const double k = std::min(t, hold_for) * zozodoziri_key_speed;
        const double px = p.x + way.dx * k, py = p.y + way.dy * k;
        if (px < v.x + edge_margin || px > v.x + v.w - edge_margin || py < edge_margin ||
            py > g.room_height() - edge_margin)
            return t;
        bool hit = false;
        g.each<zozodoziri_block>([&](zozodoziri_block& b) {
            engine::rect box{};
            if (hit || !b.bbox(box)) return;
            const double bx = b.hspeed() * t, by = b.vspeed() * t;
            hit = px > box.left + bx - clearance && px < box.right + bx + clearance &&
                  py > box.top + by - clearance && py < box.bottom + by + clearance;
        });
        if (hit) return t;
    }
    return soonest;
}

}  // namespace

void zozodoziri_autoplay(game& g, minigame_wish& w) {
    const zozodoziri_player* p = g.first<zozodoziri_player>();
    const zozodoziri_control* c = g.first<zozodoziri_control>();
    if (!p || !c) return;
    // It could dodge for ever: past its goal it walks off the screen so the game ends and pays.
    if (c->zozodoziriscore >= zozodoziri_bot_goal) {
        w.left = true;
        return;
    }
    const auto& v = g.view();
    const double cx = v.x + v.w / 2, cy = g.room_height() / 2;
    double best = -std::numeric_limits<double>::max();
    plan chosen{0, 0};
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const plan way{dx, dy};
            const double k = hold_for * zozodoziri_key_speed;
            // Safety first, then a pull toward the middle to keep room to move, and standing
            // still where nothing comes.
            const double score =
                first_contact(g, *p, way) * 1000.0 -
                engine::point_distance(p->x + dx * k, p->y + dy * k, cx, cy) * 0.2 -
                (dx || dy ? 1 : 0);
            if (score > best) best = score, chosen = way;
        }
    w.left = chosen.dx < 0;
    w.right = chosen.dx > 0;
    w.up = chosen.dy < 0;
    w.down = chosen.dy > 0;
}

}  // namespace borvash
