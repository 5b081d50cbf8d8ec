#include "game/ui/button.h"

#include <cmath>

#include "game/ui/screen.h"

namespace borvash::ui {

namespace {
constexpr int key_flash_frames = 6;
constexpr platform::rgb dim_blend{120, 120, 120};
constexpr double dim_label_alpha = 0.55;
constexpr platform::rgb glow_colour{255, 214, 84};
}  // namespace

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
    if (on_press) activate();
}

// A press that went down before the button was made never reaches it here, so its release
// cannot fire the button, even when both fall in one frame.
void button::pressed_anywhere() {
    armed_ = true;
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

screen* button::owner_screen() const {
    return owner ? G().find_as<screen>(owner) : nullptr;
}

double button::focus_breath() const {
    const screen* s = owner_screen();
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
    const double drop = down ? 2 : 0;
    if (icon >= 0)
        d.sprite_ext(icon, icon_frame, x, y + icon_dy + drop, 1, 1, 0,
                     enabled ? platform::c_white : dim_blend, image_alpha);
    if (label.empty()) return;
    d.set_font(font);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_colour(label_colour);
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
}

}  // namespace borvash::ui
