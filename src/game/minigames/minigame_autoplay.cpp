#include "game/minigames/minigame_autoplay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "game/minigames/flappy/flappy.h"
#include "game/minigames/shell/minigame_gameover.h"
#include "game/minigames/shell/minigame_intro.h"
#include "game/minigames/shell/minigame_pause.h"
#include "game/minigames/slotmachine/slotmachine.h"
#include "game/minigames/snake/snake.h"
#include "game/minigames/zozodoziri/zozodoziri.h"

namespace borvash {

namespace {

constexpr long act_every = 30;  // frames between presses on the screens around a game
constexpr double aim_slack = 6;
// The head turns round within about 60 units and may reach half its picture past the edge,
// so this much room is enough to turn back from food lying near the edge.
constexpr double edge_margin = 40;
constexpr double turn_room = 64;  // twice the head's turning radius

// A soak goes on to the next room: past this score the bot lets the game end.
constexpr double enough_points = 15;
bool enough(double score) {
    return score >= enough_points;
}

// Around the game: start the introduction, close a pause, and leave once the coins are in.
bool screens(game& g, minigame_wish& w) {
    const bool now = g.frame_number() % act_every == 0;
    if (auto* over = g.first<minigame_gameover>()) {
        if (now && engine::truthy(over->done)) w.key = engine::key::escape;
        return true;
    }
    if (g.exists<minigame_pause>()) {
        if (now) w.key = engine::key::space;
        return true;
    }
    if (auto* intro = g.first<minigame_intro>()) {
        if (now && intro->frozen()) w.key = engine::key::enter;
        return true;
    }
    return false;
}

void snake(game& g, minigame_wish& w) {
    snake_head* h = g.first<snake_head>();
    const snake_control* c = g.first<snake_control>();
    if (!h || !c || enough(c->snakescore)) return;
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

void flappy(game& g, minigame_wish& w) {
    flappy_player* ufo = g.first<flappy_player>();
    const flappy_control* c = g.first<flappy_control>();
    if (!ufo || !c || enough(c->flappyscore)) return;
    const auto& v = g.view();
    // The next pipe to pass is the lowest one not counted yet.
    double target = v.x + v.w / 2, lowest = -std::numeric_limits<double>::max();
    g.each<flappy_pipe>([&](flappy_pipe& p) {
        if (!engine::truthy(p.durch) && p.y > lowest) lowest = p.y, target = p.x;
    });
    const bool sinking = ufo->hspeed() > 1;
    // A kick lifts it about 100 units: kicking 45 past the middle keeps it inside the opening.
    if ((ufo->x > target + 40 && sinking) || ufo->x > ufo->ground_line() - 60) {
        w.tap = true;
        w.tap_x = v.x + v.w / 2;
        w.tap_y = 300;
    }
}

}  // namespace

bool minigame_autoplay(game& g, minigame_wish& w) {
    const int room = g.room();
    if (room == g.rooms.slotmachine) {
        slotmachine_autoplay(g, w);
        return true;
    }
    if (room != g.rooms.snake && room != g.rooms.flappy && room != g.rooms.zozodoziri) return false;
    if (screens(g, w)) return true;
    if (room == g.rooms.snake)
        snake(g, w);
    else if (room == g.rooms.flappy)
        flappy(g, w);
    else
        zozodoziri_autoplay(g, w);
    return true;
}

}  // namespace borvash
