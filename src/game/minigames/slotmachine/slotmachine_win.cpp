/*
 * Pays out a win and shows it over the machine. The main object books the prize, then makes a
 * background with turning rays and a text that takes its size from the background's opacity. When
 * the background is fully up it throws confetti once. A press starts the closing: the main object
 * flags the background, which fades out and then closes the main object.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/numbers.h"
#include "game/core/text_outline.h"
#include "game/minigames/slotmachine/slotmachine.h"

namespace borvash {

namespace {

// Far in front of the control's depth of 100. Confetti is put 10 and the text 20 in front of the
// background.
constexpr double win_depth = -1000;
constexpr double hint_after = 6;  // frames: 0.1 seconds
constexpr int confetti_pieces = 30;
constexpr std::array<platform::rgb, 6> confetti_colours = {{
    {255, 80, 80},
    {255, 210, 60},
    {90, 220, 110},
    {80, 170, 255},
    {220, 110, 255},
    {255, 150, 60},
}};

double rad(double deg) {
    return deg * std::numbers::pi / 180;
}

}  // namespace

void slotmachine_won_main::create() {
    depth = win_depth;
    continue_anywhere([this] { start_closing(); });
}

// To be called once, right after creation, since it pays the prize as well as building the show.
void slotmachine_won_main::open(int sym, slot_prize prize) {
    game& gm = G();
    symbol = sym;
    reward = prize;
    if (reward.boxes) {
        gv().saved.mysteryboxen += reward.amount;
    } else {
        gv().saved.allcoins += reward.amount;
        // Bets are taken from allcoins alone, so this second total grows with wins and is not
        // lowered by a spin.
        gv().saved.allcoinsallways += reward.amount;
    }
    // On disk before the show: closing the game on the overlay keeps the prize.
    gm.save_variablen();
    gm.snd_play(gm.sound("snd_slot_win"));
    auto& back = add<slotmachine_won_back>(x, y);
    back.owner = id();
    back_id = back.id();
    auto& text = add<slotmachine_won_text>(x, y);
    text.back = back.id();
    text.depth = back.depth - 20;
}

void slotmachine_won_main::step() {
    age += 1;
}

// Further presses during the fade change nothing. The object itself stays until the background has
// finished and calls close().
void slotmachine_won_main::start_closing() {
    if (closing_) return;
    closing_ = true;
    if (auto* b = G().find_as<slotmachine_won_back>(back_id)) b->closing = true;
}

void slotmachine_won_back::create() {
    auto& rng = G().rng();
    // Gives 20 to 219 per channel, which keeps the colour away from pure black and pure white.
    auto channel = [&rng] { return static_cast<std::uint8_t>(20 + rng.floor_random(200)); };
    colour.r = channel();
    colour.g = channel();
    colour.b = channel();
    // Must be above 0, because the fade-in multiplies it and 0 would stay 0.
    opacity = 0.01;
    raylength = 32;
    rayangle = 0;
}

void slotmachine_won_back::step() {
    game& gm = G();
    rayangle += 0.5;
    if (rayangle >= 360) rayangle = 0;
    if (!closing) {
        raylength = std::min(raylength * 1.125, gm.room_width() / 1.5);
        // Grows by a quarter per step until it passes about 0.44, then jumps to 1. From 0.01 it
        // reaches about 0.56 after 18 steps, and the 19th sets 1 and sends the confetti.
        if (engine::lt(opacity, 1 - opacity * 1.25)) {
            opacity *= 1.25;
        } else {
            opacity = 1;
            // This branch runs again on the following steps while the overlay stands, so the flag
            // keeps the burst to one.
            if (!confetti_sent) {
                confetti_sent = true;
                const auto& v = gm.view();
                auto& rng = gm.rng();
                for (int i = 0; i < confetti_pieces; ++i) {
                    auto& c = gm.create<slotmachine_confetti>(v.x + v.w / 2, v.y + v.h / 2);
                    // Directions 0 to 179 throw the pieces into the upper half.
                    c.motion_set(rng.floor_random(180), 2 + rng.random(25));
                    c.depth = depth - 10;
                }
            }
        }
        return;
    }
    raylength /= 1.125;
    // Dividing only brings the opacity closer to 0, so the fade ends when engine::gt no longer
    // counts the rest as above it.
    if (engine::gt(opacity, 0)) {
        opacity /= 1.25;
        return;
    }
    // Removing the win takes the overlay and the text with it.
    if (auto* w = gm.find_as<slotmachine_won_main>(owner))
        w->close();
    else
        remove();
}

void slotmachine_won_back::draw() {
    game& gm = G();
    const auto& v = gm.view();
    auto& d = gm.draw();
    d.rectangle_colour(v.x, v.y, v.x + v.w, v.y + v.h, colour, opacity, false);
    const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
    for (int i = 1; i <= 10; ++i) {
        // Ten rays, 15 degrees wide and 36 apart. At rayangle 0 the first spans 36 to 51 degrees;
        // the sine is subtracted below because y grows downwards.
        const double a1 = rad(rayangle + 36 * i), a2 = rad(rayangle + 15 + 36 * i);
        d.triangle_colour(cx, cy, cx + raylength * std::cos(a1), cy - raylength * std::sin(a1),
                          cx + raylength * std::cos(a2), cy - raylength * std::sin(a2),
                          platform::c_white, platform::c_white, platform::c_white, 0.7);
    }
}

void slotmachine_won_text::draw() {
    game& gm = G();
    const auto* b = gm.find_as<slotmachine_won_back>(back);
    const auto* w = gm.first<slotmachine_won_main>();
    if (!b || !w) return;
    // Scales sizes and offsets alike, so the text grows out of the centre with the background and
    // shrinks back into it on closing.
    const double k = b->opacity;
    const auto& v = gm.view();
    const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
    auto& d = gm.draw();
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_font("font_header");
    draw_text_outline(d, cx, cy - 64 * k, 2, "You won:", k, k, platform::c_black,
                      platform::c_white);
    // The prize in the in-game font, its coin or box right after it.
    d.set_font("font_ingame");
    const std::string amount = engine::num_text(w->reward.amount);
    draw_text_outline(d, cx - 14 * k, cy, 2, amount, k, k, platform::c_black, platform::c_white);
    // The measured width is unscaled, hence the factor k. For a width of 40 the icon is at cx + 22
    // at full size and at cx + 11 when k is 0.5.
    const double after = cx - 14 * k + (d.string_width(amount) / 2 + 16) * k;
    d.sprite_ext(gm.image(w->reward.boxes ? "spr_mysterybox_small" : "spr_coin"), 0, after, cy, k,
                 k, 0, platform::c_white, 1);
    if (w->age >= hint_after) {
        d.set_font("font_ingame_small");
        draw_text_outline(d, cx, cy + (v.h / 2 - 32) * k, 2, "< touch anywhere to continue >", k, k,
                          platform::c_black, platform::c_white);
    }
    d.reset_text_state();
}

void slotmachine_confetti::create() {
    auto& rng = G().rng();
    sprite_index = G().image("spr_slotmachine_confetti");
    image_speed = 0;
    // The 6 must match the number of confetti_colours.
    image_blend = confetti_colours[static_cast<std::size_t>(rng.floor_random(6))];
    image_angle = rng.floor_random(360);
    spin = rng.random_range(-12, 12);
    // A random phase within about one full turn, so the pieces do not sway in step.
    flutter = rng.random(6.28);
}

void slotmachine_confetti::step() {
    // The burst slows fast in the air, then the pieces sway down and are gone below the view.
    set_speed(speed() * 0.9);
    // Added after the slowing, this settles the fall at 1.8 per step, as 1.8 * 0.9 + 0.18 = 1.8.
    // Every piece therefore sinks past the lower edge, the one place where it is removed.
    set_vspeed(vspeed() + 0.18);
    x += std::sin(flutter) * 0.8;
    flutter += 0.15;
    image_angle += spin;
    const auto& v = G().view();
    if (y > v.y + v.h + 16) remove();
}

void slotmachine_confetti::draw() {
    // The cosine runs between 1 and -1, squeezing and flipping the piece as if it tumbled.
    G().draw().sprite_ext(sprite_index, 0, x, y, 1, std::cos(flutter), image_angle, image_blend, 1);
}

}  // namespace borvash
