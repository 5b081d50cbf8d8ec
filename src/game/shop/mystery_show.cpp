/*
 * Plays the opening of a mystery box as a full-view animation. `mysteryback` owns the timing of
 * background and rays and creates the box and the captions; `mysterymain` rolls, credits and saves
 * the prize at once, then walks through numbered stages and finally adds a `mysteryprice`. The
 * actors find each other by handle and check for null at each use. A press goes to the show, which
 * passes it to the box, where it may skip ahead, and to a prize that already existed, which may
 * start the closing. The show's `alpha` also serves the other actors as a common scale.
 */
#include <cmath>
#include <numbers>

#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/core/confetti.h"
#include "game/core/text_outline.h"
#include "game/shop/mystery.h"

namespace borvash::shop {

namespace {

// Alarms count steps, so `2 * fps` is 120 steps.
constexpr double fps = 60;

// The show covers the view; it draws in the room under the confetti it throws.
struct view_box {
    double left, top, w, h, x, y;  // x, y: the centre
};
view_box view_of(game& g) {
    const auto& v = g.view();
    return {v.x, v.y, v.w, v.h, v.x + v.w / 2, v.y + v.h / 2};
}

double rad(double deg) {
    return deg * std::numbers::pi / 180;
}

}  // namespace

// --- the overlay: colour, rays, the box's back and the beam

void mysteryback::create() {
    depth = -2000;
    modal = true;
    ensure_images(G(), image_groups::confetti);
    continue_anywhere([this] { press(); }, anywhere::press);
    auto& r = G().rng();
    auto channel = [&r] { return static_cast<std::uint8_t>(20 + r.irandom(199)); };
    _color = {channel(), channel(), channel()};
    auto& b = add<mysterymain>(x, y);
    b.show = id();
    box_ = b.id();
    add<mystery_captions>(x, y).show = id();
}

mysterymain* mysteryback::box() const {
    return G().find_as<mysterymain>(box_);
}

mysteryprice* mysteryback::price() const {
    return G().find_as<mysteryprice>(price_);
}

mysteryprice& mysteryback::add_price(double px, double py) {
    auto& p = add<mysteryprice>(px, py);
    p.show = id();
    price_ = p.id();
    return p;
}

// A show that is fading out is passed over, which is why the shop can open the next box before the
// old overlay is gone.
mysteryback* box_being_opened(game& g) {
    mysteryback* found = nullptr;
    g.each<mysteryback>([&found](mysteryback& b) {
        if (!b.closing_down()) found = &b;
    });
    return found;
}

void mysteryback::start_closing() {
    back = 1;
    modal = false;
    accepts_keys = false;
}

// Both receivers get the press and judge it themselves: the box reacts before stage 5, the prize
// only at stage 10.
void mysteryback::press() {
    if (closing_down()) return;
    mysteryprice* shown = price();  // not the one a skip makes now
    if (mysterymain* b = box()) b->press();
    if (shown) shown->press();
}

double mysteryback::full_length() const {
    return G().view().w / 1.5;
}

// Opening lets the rays and `alpha` grow by a factor each step, closing divides them by the same
// factors. In a view 960 wide the rays go from 32 to 640 in 26 steps.
void mysteryback::step() {
    plus += 0.5;
    if (engine::ge(plus, 360)) plus = 0;
    if (!engine::truthy(back)) {
        if (_length < full_length()) _length = std::min(_length * 1.125, full_length());
        // True while alpha is below 1 / 2.25, about 0.444. From 0.01 it climbs to about 0.56 in 18
        // steps, and the 19th sets it to exactly 1.
        if (alpha < 1 - 1.25 * alpha) {
            alpha *= 1.25;
        } else {
            alpha = 1;
            // alpha stays in this branch for the rest of the opening, so `finish` keeps the
            // confetti to a single burst.
            if (!engine::truthy(finish)) {
                finish = 1;
                const view_box c = view_of(G());
                confetti_burst(G(), c.x, c.y, 30);
            }
        }
        return;
    }
    _length /= 1.125;
    if (engine::gt(alpha, 0)) alpha /= 1.25;
    // Dividing only brings alpha nearer to zero; the overlay goes once engine::gt() no longer
    // counts it as above zero.
    if (!engine::gt(alpha, 0)) close();
}

void mysteryback::draw() {
    auto& d = G().draw();
    const view_box c = view_of(G());
    d.rectangle_colour(c.left, c.top, c.left + c.w, c.top + c.h, _color, alpha, false);
    // Ten rays, one every 36 degrees and each 15 wide, leave gaps of 21. The sine is subtracted
    // because y grows downwards.
    for (int i = 1; i <= 10; ++i) {
        const double a1 = rad(plus + 36 * i), a2 = rad(plus + 15 + 36 * i);
        d.triangle_colour(c.x, c.y, c.x + _length * std::cos(a1), c.y - _length * std::sin(a1),
                          c.x + _length * std::cos(a2), c.y - _length * std::sin(a2),
                          platform::c_white, platform::c_white, platform::c_white, 0.7);
    }
    const mysterymain* b = box();
    if (!b) return;
    d.sprite_ext(G().image("spr_mystery_back"), 0, c.x, b->box_y(), alpha, alpha, 0,
                 platform::c_white, b->box_alpha);
    // The beam starts 64 below the box's position and widens to the top of the view; its half
    // width grows from 128 to 192 as the box drops 32. It is drawn here, at the overlay's depth,
    // so prize and box front cover it.
    if (b->stage >= 4 && b->stage <= 8) {
        const double half = 128 + 2 * b->box_drop;
        const platform::rgb yellow{255, 236, 120};
        d.triangle_colour(c.x, b->box_y() + 64, c.x - half, c.top, c.x + half, c.top, yellow,
                          yellow, yellow, b->beam_alpha);
    }
}

// --- the box and its stages

void mysterymain::create() {
    depth = -2001;
    alarm[0] = 2 * fps;
    globals& v = gv();
    const prize p = draw_prize(G().rng(), v);
    credit(v, p);
    priceplus = p.coins;
    pricename = p.name;
    if (p.skin >= 0) {
        pricesprite = skin_image(G(), p.skin, "head");
        priceindex = 0;
    } else {
        pricesprite = G().image("spr_mystery_prizes");
        priceindex = p.frame;
    }
    G().save_variablen();
}

// The box sinks by half the lid's lift and then by the drop, at the end 96 / 2 + 32 = 80 below the
// centre.
double mysterymain::box_y() const {
    return view_of(G()).y + lid_lift / 2 + box_drop;
}

mysteryback* mysterymain::owner_show() const {
    return G().find_as<mysteryback>(show);
}

// Ends the waiting stages: alarm 0 starts the lid, alarm 2 the prize's rise and alarm 1 the fading
// of box and beam.
void mysterymain::timer(int n) {
    if (n == 0) stage = 2;
    if (n == 1) stage = 9;
    if (n == 2) stage = 7;
}

void mysterymain::make_price(double px, double py) {
    mysteryback* back = owner_show();
    if (!back) return;
    auto& p = back->add_price(px, py);
    p.box = id();
    p.sprite_index = pricesprite;
    p.image_index = priceindex;
    p.unlock = pricename;
    if (pricesprite != G().image("spr_mystery_prizes")) p.grow = 2;  // a worm's head is small
}

// Each branch runs one stage until its value reaches the limit. Stages 1, 6 and 8 have no branch,
// as they wait for an alarm, and 10 is the resting end.
void mysterymain::step() {
    const mysteryback* back = owner_show();
    if (stage == 0) {
        if (back && !(back->_length < back->full_length())) {
            stage = 1;
            // Replaces the alarm set in create(), so the two seconds count from the moment the
            // rays are full.
            alarm[0] = 2 * fps;
        }
    } else if (stage == 2) {
        if (lid_lift < 96) {
            lid_lift = std::min(96.0, lid_lift + 2);
        } else {
            lid_alpha -= 0.05;
            if (!engine::gt(lid_alpha, 0)) stage = 3;
        }
    } else if (stage == 3) {
        flash_alpha += 0.1;
        if (engine::ge(flash_alpha, 1)) {
            flash_alpha = 1;
            stage = 4;
        }
    } else if (stage == 4) {
        flash_alpha -= 0.008;
        if (!engine::gt(flash_alpha, 0)) {
            flash_alpha = 0;
            stage = 5;
        }
    } else if (stage == 5) {
        if (box_drop < 32) {
            box_drop += 1;
        } else {
            stage = 6;
            make_price(view_of(G()).x, box_y());
            alarm[2] = fps;
        }
    } else if (stage == 7) {
        prize_rise += 4;
        if (engine::ge(prize_rise, 128)) {
            prize_rise = 128;
            alarm[1] = fps;
            stage = 8;
        }
    } else if (stage == 9) {
        box_alpha -= 0.02;
        if (box_alpha < 0.3) beam_alpha -= 0.02;
        if (!engine::gt(box_alpha, 0)) {
            box_alpha = 0;
            // Must end at zero, because mysteryprice::step() holds the prize to the box as long as
            // the beam has any strength.
            beam_alpha = 0;
            stage = 10;
        }
    }
}

// Takes one normal step first; if that reaches stage 5, the show runs on unskipped. The limit also
// prevents a second prize, since the normal run makes its own at the end of stage 5.
void mysterymain::press() {
    step();
    if (stage >= 5) return;
    // A pending alarm 0 would otherwise set the stage back to 2 and replay the lid.
    alarm[0] = alarm[1] = alarm[2] = 0;
    lid_lift = 96;
    lid_alpha = flash_alpha = box_alpha = beam_alpha = 0;
    box_drop = 32;
    prize_rise = 128;
    stage = 10;
    // Made at the centre, not in the box, so the prize already stands where it can be taken and
    // only waits for `ready`.
    make_price(view_of(G()).x, view_of(G()).y);
}

void mysterymain::draw() {
    auto& d = G().draw();
    const mysteryback* back = owner_show();
    const double s = back ? back->alpha : 1;
    const view_box v = view_of(G());
    const double cx = v.x, cy = v.y;
    d.sprite_ext(G().image("spr_mystery_front"), 0, cx, box_y(), s, s, 0, platform::c_white,
                 box_alpha);
    d.sprite_ext(G().image("spr_mystery_lid"), 0, cx, cy - lid_lift, s, s, 0, platform::c_white,
                 lid_alpha);
    if (stage == 3 || stage == 4)
        d.rectangle_colour(v.left, v.top, v.left + v.w, v.top + v.h, platform::c_white, flash_alpha,
                           false);
}

// --- the prize

void mysteryprice::create() {
    depth = -2000.5;  // between the box's back and its front: it rises out of the box
    image_speed = 0;
    // The prize cannot be taken during its first 15 steps.
    alarm[0] = fps / 4;
}

void mysteryprice::timer(int n) {
    if (n == 0) ready = 1;
}

mysterymain* mysteryprice::owner_box() const {
    return G().find_as<mysterymain>(box);
}

// Follows the box while the beam shines, then sinks to the centre by 2 a step. After a full rise
// it is at 80 - 128 = -48, so that takes 24 steps.
void mysteryprice::step() {
    const mysterymain* b = owner_box();
    const double cy = view_of(G()).y;
    if (b && engine::ne(b->beam_alpha, 0)) {
        y = b->box_y() - b->prize_rise;
    } else if (y < cy) {
        y = std::min(cy, y + 2);
    }
}

void mysteryprice::press() {
    const mysterymain* b = owner_box();
    mysteryback* back = G().find_as<mysteryback>(show);
    if (!b || !back) return;
    // The height alone is not enough: a rising prize starts 80 below the centre and would pass
    // that test, so stage 10 is required too.
    if (engine::ge(y, view_of(G()).y) && b->stage == 10 && engine::truthy(ready))
        back->start_closing();
}

void mysteryprice::draw() {
    const mysteryback* back = G().find_as<mysteryback>(show);
    const double s = back ? back->alpha : 1;
    G().draw().sprite_ext(sprite_index, image_index, x, y, s * grow, s * grow, 0, platform::c_white,
                          1);
}

bool mysteryprice::shown() const {
    const mysterymain* b = owner_box();
    return b && b->stage == 10 && engine::ge(y, view_of(G()).y);
}

// --- the words over it all

void mystery_captions::create() {
    depth = -3100;  // over the confetti (-3000)
}

void mystery_captions::draw() {
    const mysteryback* back = G().find_as<mysteryback>(show);
    if (!back) return;
    auto& d = G().draw();
    const view_box v = view_of(G());
    const double cx = v.x, cy = v.y;
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    // The same limit as in mysterymain::press(), so the hint disappears when skipping no longer
    // works.
    if (const mysterymain* b = back->box(); b && b->stage < 5) {
        d.set_font("font_ingame_small");
        draw_text_outline(d, cx, v.top + v.h - 16, 2, "< Press anywhere to skip >", 1, 1,
                          platform::c_black, platform::c_white);
    }
    if (const mysteryprice* p = back->price(); p && p->shown()) {
        // Text size and distance from the centre both follow alpha, so the words shrink towards
        // the middle as the show closes.
        const double s = back->alpha;
        d.set_font("font_newlvl");
        draw_text_outline(d, cx, cy - 128 * s, 3, "Congratulation!", s, s, platform::c_black,
                          platform::c_white);
        d.set_font("font_ingame");
        draw_text_outline(d, cx, cy + 112 * s, 2, "You just unlocked: " + p->unlock, s, s,
                          platform::c_black, platform::c_white);
        d.set_font("font_ingame_small");
        draw_text_outline(d, cx, cy + 208 * s, 2, "< Press anywhere to continue >", s, s,
                          platform::c_black, platform::c_white);
    }
    d.reset_text_state();
}

}  // namespace borvash::shop
