#include "game/core/backdrop.h"

#include <array>
#include <cmath>

#include "art/palette.h"
#include "engine/numbers.h"

namespace borvash {

namespace {

// Where each sky layer hangs, from the surface line. The opaque sky ends on the surface; the
// sun, moon or planets stand at its top and the clouds drift lower, so both show in a jump
// and the clouds peek over the landscape even from the earth.
struct sky_place {
    theme_role role;
    double above_ground;
};
constexpr std::array<sky_place, 3> sky_places = {
    {{"background0", 600}, {"background1", 480}, {"background2", 600}}};

constexpr double ground_width = 800;
constexpr int ground_copies = 8;

}  // namespace

void draw_background_tiled_horizontal(game& g, int image, double x_offset, double y) {
    if (image < 0 || image >= static_cast<int>(g.images().size())) return;
    const double w = g.images()[image].width;
    if (!(w > 0)) return;
    const auto& v = g.view();
    const double reach = v.enabled ? (v.x + v.w) / w + 1 : g.room_width() / w + 1;
    const double start = engine::mod(x_offset, w);
    for (double i = -1; i < reach; i += 1)
        g.draw().sprite(image, 0, start + w * i, y);
}

namespace {

// The layer pictures repeat left to right; near the room's ends the drift carries one copy
// away from the view, so its neighbours fill in whatever the view shows.
void landscape_layer(game& g, int image, double x, double y) {
    if (image < 0 || image >= static_cast<int>(g.images().size())) return;
    const engine::image& im = g.images()[image];
    const double w = im.width;
    if (!(w > 0)) return;
    const auto& v = g.view();
    const double left = x - im.origin_x;
    const double first = std::floor((v.x - left) / w), last = std::floor((v.x + v.w - left) / w);
    for (double k = first; k <= last; k += 1)
        g.draw().sprite(image, 0, x + k * w, y);
}

}  // namespace

void draw_landscape_layers(game& g) {
    const auto& v = g.view();
    const double c = v.x + v.w / 2;
    const double half_room = g.room_width() / 2;
    landscape_layer(g, g.pictures["parallexback"], c + engine::round_even(half_room - c) / 7,
                    g.g.run.erdheight);
    landscape_layer(g, g.pictures["parallexfront"], c + engine::round_even(half_room - c) / 3.5,
                    g.g.run.erdheight);
}

void draw_stone_strip(game& g) {
    draw_background_tiled_horizontal(g, g.pictures["parallexstone"],
                                     g.room_width() / 2 - engine::round_even(g.view().x * 0.5),
                                     g.room_height());
}

}  // namespace borvash

namespace borvash {

void draw_ground_strip(game& g) {
    auto& d = g.draw();
    d.set_blend(platform::blend_mode::opaque);
    for (int i = 0; i < ground_copies; ++i)
        d.sprite(g.pictures["bodensprite"], 0, i * ground_width, g.room_height());
    d.set_blend(platform::blend_mode::normal);
}

void place_sky(game& g, int picture_theme) {
    auto& layers = g.backgrounds();
    for (std::size_t i = 0; i < sky_places.size(); ++i) {
        auto& b = layers[i];
        b.image = g.pictures[sky_places[i].role];
        b.x = 0;
        b.y = g.g.run.erdheight - sky_places[i].above_ground;
        b.visible = b.image >= 0;
        b.tile_h = true;
    }
    if (picture_theme < 0 || picture_theme >= art::theme_count) return;
    const art::colour top = art::palettes[static_cast<std::size_t>(picture_theme)].sky_top;
    g.room_def_of(g.room()).background = {top.r, top.g, top.b};
}

}  // namespace borvash
