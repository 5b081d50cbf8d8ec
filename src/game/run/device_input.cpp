#include "game/run/device_input.h"

#include <algorithm>

#include "engine/geometry.h"

namespace borvash {

namespace {

// The touch in room units through the current view: the screen layer spans the view.
void room_point(engine::runtime& rt, const engine::touch_state& t, double& x, double& y) {
    const auto& v = rt.view();
    const double gw = rt.gui_width() > 0 ? rt.gui_width() : 1;
    const double gh = rt.gui_height() > 0 ? rt.gui_height() : 1;
    x = v.x + t.gui_x / gw * v.w;
    y = v.y + t.gui_y / gh * v.h;
}

// The touch pulled in onto the ring of radius r around (px, py) when it lies farther out.
void on_circle(engine::runtime& rt, const engine::touch_state& t, double px, double py, double r,
               double& x, double& y) {
    room_point(rt, t, x, y);
    const double d = engine::point_distance(px, py, x, y);
    if (d > r && d > 0) {
        x = px + (x - px) * r / d;
        y = py + (y - py) * r / d;
    }
}

}  // namespace

double Device_Input_Script(engine::runtime& rt, int kind, int touch, double a, double b, double c) {
    const engine::touch_state& t = rt.input().touch(std::clamp(touch, 0, engine::max_touches - 1));
    double x = 0, y = 0;
    switch (kind) {
        case device_ask::pressed_near:
            room_point(rt, t, x, y);
            return t.pressed && engine::point_distance(a, b, x, y) < c + 0.1 ? 1 : 0;
        case device_ask::x_on_circle:
            on_circle(rt, t, a, b, c, x, y);
            return x;
        case device_ask::y_on_circle:
            on_circle(rt, t, a, b, c, x, y);
            return y;
        case device_ask::released:
            return t.released ? 1 : 0;
        default:
            return 0;
    }
}

double Angle_Script(int kind, double a, double b, double c, double d) {
    switch (kind) {
        case angle_ask::direction: {
            // Straight right (and no direction at all) reads 360, never 0.
            const double dir = engine::point_direction(a, b, c, d);
            return dir <= 0 ? 360 : dir;
        }
        case angle_ask::x_part:
            return engine::lengthdir_x(b, a);
        case angle_ask::y_part:
            return engine::lengthdir_y(b, a);
        default:
            return 0;
    }
}

}  // namespace borvash
