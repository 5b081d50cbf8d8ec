#include "game/ui/button.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "game/ui/screen.h"

namespace borvash::ui {

namespace {
constexpr int key_flash_frames = 6;
constexpr platform::rgb dim_blend{120, 120, 120};
constexpr double dim_label_alpha = 0.55;
constexpr platform::rgb glow_colour{255, 214, 84};
constexpr platform::rgb ring_colour{240, 140, 16};
constexpr double ring_width = 2.5;

// A rounded ring round a w x h box centred on (cx, cy), turned by `angle` degrees: the added
// glow alone all but vanishes on light panels (the shop's arrows and rows stand on cream).
void focus_ring(engine::painter& d, double cx, double cy, double w, double h, double angle) {
    const double hw = w / 2, hh = h / 2, r = std::min(hw, hh) * 0.7;
    const double a = angle * std::numbers::pi / 180, ca = std::cos(a), sa = std::sin(a);
    constexpr int arc_steps = 6;
    std::vector<std::pair<double, double>> pts;
    const double corners[4][3] = {{hw - r, -hh + r, -90},
                                  {hw - r, hh - r, 0},
                                  {-hw + r, hh - r, 90},
                                  {-hw + r, -hh + r, 180}};
    for (const auto& c : corners)
        for (int i = 0; i <= arc_steps; ++i) {
            const double t = (c[2] + 90.0 * i / arc_steps) * std::numbers::pi / 180;
            const double px = c[0] + r * std::cos(t), py = c[1] + r * std::sin(t);
            pts.emplace_back(cx + px * ca + py * sa, cy - px * sa + py * ca);
        }
    d.set_colour(ring_colour);
    d.set_alpha(1);  // opaque: the joints of the segments never double up
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const auto& p = pts[i];
        const auto& q = pts[(i + 1) % pts.size()];
        d.line(p.first, p.second, q.first, q.second, ring_width);
        d.circle(p.first, p.second, ring_width / 2, false);  // a round joint
    }
    d.set_colour(platform::c_white);
}
}  // namespace

// A size of 0 keeps that axis at scale 1, and an unknown image leaves both there. A 60 pixel wide
// image asked to be 240 wide gets a horizontal scale of 4.
void button::look(std::string_view image, double w, double h) {
    sprite_index = G().image(image);
    image_xscale = image_yscale = 1;
    if (sprite_index < 0) return;
    const auto& im = G().images()[sprite_index];
    if (w > 0 && im.width > 0) image_xscale = w / im.width;
    if (h > 0 && im.height > 0) image_yscale = h / im.height;
}

void button::create() {
    image_speed = 0;
    image_index = 0;
}

void button::step() {
    if (flash_ > 0) --flash_;
    image_index = face_frame();
}

bool button::pointer_reaches() const {
    const screen* s = owner_screen();
    return reached_under_modal || !s || !s->below_modal();
}

void button::pressed() {
    if (!enabled || !pointer_reaches()) return;
    held_ = true;
    image_index = face_frame();
    if (screen* s = owner_screen()) s->focus(*this);
    // A button that acts on the press is finished here; released() returns early for it, so one
    // tap does not run the action twice.
    if (on_press) activate();
}

// A press that went down before the button was made never reaches it here, so its release
// cannot fire the button, even when both fall in one frame. Nor does one a modal screen over
// it took: the tap that closes a pop-up (its release comes after) leaves what lay under it be.
void button::pressed_anywhere() {
    armed_ = pointer_reaches();
}

void button::released() {
    if (!armed_) return;
    if (on_press || !pointer_reaches()) return;
    activate();
}

void button::released_anywhere() {
    held_ = false;
    armed_ = false;
    image_index = face_frame();
}

void button::activate() {
    if (!enabled) return;
    if (!held_) flash_ = key_flash_frames;
    if (clicks) G().snd_play(G().sound("snd_button"));
    action();
}

bool button::looks_pressed() const {
    return enabled && (held_ || checked || flash_ > 0);
}

// Looked up by handle on every call, so the result can be null and callers must check it.
screen* button::owner_screen() const {
    return owner ? G().find_as<screen>(owner) : nullptr;
}

double button::focus_breath() const {
    const screen* s = owner_screen();
    // Without a screen the glow takes 0.5, the same steady value a screen's breath settles to.
    return s ? s->focus_breath() : 0.5;
}

bool button::focused() const {
    const screen* s = owner_screen();
    return s && s->focused() == this && s->takes_keys();
}

void button::draw() {
    if (focused())
        draw_focus_glow(G(), focus_breath(), sprite_index, face_frame(), x, y, image_xscale,
                        image_yscale, image_angle);
    draw_face();
}

void button::draw_face() {
    game& gm = G();
    auto& d = gm.draw();
    const bool down = looks_pressed();
    if (sprite_index >= 0)
        d.sprite_ext(sprite_index, face_frame(), x, y, image_xscale, image_yscale, 0,
                     enabled ? platform::c_white : dim_blend, image_alpha);
    // Icon and label sink two pixels with the pressed look, so they move together with the face.
    const double drop = down ? 2 : 0;
    if (icon >= 0)
        d.sprite_ext(icon, icon_frame, x, y + icon_dy + drop, 1, 1, 0,
                     enabled ? platform::c_white : dim_blend, image_alpha);
    if (label.empty()) return;
    d.set_font(font);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_colour(label_colour);
    // Dimming multiplies the button's own alpha: at 0.8 a disabled label is drawn at 0.44.
    d.set_alpha(enabled ? image_alpha : image_alpha * dim_label_alpha);
    d.text(x, y + label_dy + drop, label);
    d.reset_text_state();
    d.set_alpha(1);
}

void draw_focus_glow(game& g, double breath, int image, double frame, double x, double y,
                     double xscale, double yscale, double angle) {
    if (image < 0) return;
    const auto& im = g.images()[image];
    if (im.width <= 0 || im.height <= 0) return;
    auto& d = g.draw();
    d.set_blend(platform::blend_mode::additive);
    for (int ring = 3; ring >= 1; --ring) {
        const double grow = 3.0 * ring + 2 * breath;
        const double sx =
            xscale * (im.width * std::abs(xscale) + 2 * grow) / (im.width * std::abs(xscale));
        const double sy =
            yscale * (im.height * std::abs(yscale) + 2 * grow) / (im.height * std::abs(yscale));
        d.sprite_ext(image, frame, x, y, sx, sy, angle, glow_colour, 0.22 + 0.1 * (3 - ring));
    }
    d.set_blend(platform::blend_mode::normal);
    const double grow = 3 + 1.5 * breath + ring_width / 2;
    const double w = im.width * std::abs(xscale), h = im.height * std::abs(yscale);
    // The ring goes round the picture's middle, which its origin may stand off.
    const double ox = (im.width / 2 - im.origin_x) * xscale,
                 oy = (im.height / 2 - im.origin_y) * yscale;
    const double a = angle * std::numbers::pi / 180;
    focus_ring(d, x + ox * std::cos(a) + oy * std::sin(a), y - ox * std::sin(a) + oy * std::cos(a),
               w + 2 * grow, h + 2 * grow, angle);
}

}  // namespace borvash::ui
