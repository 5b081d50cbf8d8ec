#include <cmath>
#include <limits>

#include "engine/geometry.h"
#include "game/minigames/minigame_autoplay.h"
#include "game/minigames/snake/snake.h"

namespace borvash {

namespace {

constexpr double aim_slack = 6;
// The head turns round within about 60 units and may reach half its picture past the edge,
// so this much room is enough to turn back from food lying near the edge.
constexpr double edge_margin = 40;
constexpr double turn_room = 64;  // twice the head's turning radius

}  // namespace

void snake_autoplay(game& g, minigame_wish& w) {
    snake_head* h = g.first<snake_head>();
    const snake_control* c = g.first<snake_control>();
    if (!h || !c || minigame_bot_had_enough(c->snakescore)) return;
    const auto& v = g.view();
    double tx = v.x + v.w / 2, ty = 240;
    double best = std::numeric_limits<double>::max();
    auto look = [&](const engine::entity& e) {
        const double d = engine::point_distance(h->x, h->y, e.x, e.y);
        if (d < best) best = d, tx = e.x, ty = e.y;
    };
    g.each<snake_food>(look);
    g.each<snake_gold>(look);
    // Heading out near an edge, the middle comes first.
    const double dx = engine::dcos(h->direction()), dy = -engine::dsin(h->direction());
    if ((h->x < v.x + edge_margin && dx < 0) || (h->x > v.x + v.w - edge_margin && dx > 0) ||
        (h->y < edge_margin && dy < 0) || (h->y > 480 - edge_margin && dy > 0))
        tx = v.x + v.w / 2, ty = 240;
    const double d =
        engine::angle_difference(engine::point_direction(h->x, h->y, tx, ty), h->direction());
    // Food inside its turning circle is never reached by turning: run on straight a little.
    if (engine::point_distance(h->x, h->y, tx, ty) < turn_room && std::abs(d) > 60) return;
    w.left = d > aim_slack;
    w.right = d < -aim_slack;
}

}  // namespace borvash
