/*
 * Runs the daily bonus page: a row that explains it, the button that starts a video and pays the
 * prize, and a panel shown while a video plays. The explaining row refills the day's count when it
 * is created, and the button then takes one off for each accepted press. After a press the
 * button's _timer blocks the next one until step() has counted it down to 0. All of them read the
 * count from the saved profile, so text, prize and button agree.
 */
#include "game/shop/daily.h"

#include <algorithm>

#include "engine/numbers.h"
#include "game/shop/coin_anim.h"
#include "game/shop/layout.h"
#include "game/shop/shop_draw.h"

namespace borvash::shop {

namespace {}  // namespace

void upgrade_dailybonus::create() {
    shop_row::create();
    enabled = false;  // it explains; its button below plays the videos
    globals& v = gv();
    // Refills only when the stored day is not today, so opening the shop again on the same day
    // keeps the videos already used.
    if (engine::ne(v.saved.dailybonus2, G().today())) {
        v.saved.dailybonus2count = 3;
        v.saved.dailybonus2 = G().today();
    }
}

void upgrade_dailybonus::draw() {
    auto& d = G().draw();
    const globals& v = gv();
    draw_focus();
    const auto [left, top] = draw_tall_heading(d, sprite_index, x, y, "Daily bonus!");
    d.set_font("font_very_small");
    d.set_alpha(0.6);
    d.text(left, top + 28, "Watch short clips and earn coins and");
    d.text(left, top + 44, "mysteryboxes for free. You can");
    d.text(left, top + 60, "watch up to 3 videos per day.");
    d.set_alpha(1);
    d.set_font("font_ingame");
    d.text(left, top + 92, "Videos left: " + engine::whole_text(v.saved.dailybonus2count));
    d.set_font("font_shop_small");
    d.text(left, top + 150, "Prizes");
    // The frame is the number of videos used: 3 left gives frame 0, 1 left gives 2. The clamp
    // holds an odd saved count within frames 0 to 3.
    const double frame = std::clamp(3 - engine::round_even(v.saved.dailybonus2count), 0.0, 3.0);
    d.sprite(G().image("spr_shop_daily_prizes"), frame, x + 40, top + 150);
    d.reset_text_state();
}

bool upgrade_dailybonus_button::network() const {
    const auto* links = G().services().links;
    return links && links->network_available();
}

void upgrade_dailybonus_button::step() {
    shop_row::step();
    if (!alive()) return;
    if (engine::gt(_timer, 0)) {
        _timer -= 1;
        if (engine::eq(_timer, 3 * 60)) G().save_variablen();
    }
}

void upgrade_dailybonus_button::end_step() {
    const globals& v = gv();
    // Reset on every pass, since the branches below only ever set 1. Their order matters: being
    // offline hides the countdown, and the countdown hides the videos left.
    image_index = 0;
    if (!network()) {
        image_index = 1;
        text = "Please connect to the internet!";
    } else if (engine::gt(_timer, 0)) {
        text = "Please wait: " + engine::whole_text(_timer / 60) + "sec.";
    } else if (engine::gt(v.saved.dailybonus2count, 0)) {
        text = "Press to watch a video!";
    } else {
        image_index = 1;
        text = "Come back tomorrow!";
    }
}

void upgrade_dailybonus_button::update() {
    // Offline or while waiting it takes no press and makes no sound.
    enabled = network() && engine::eq(_timer, 0);
}

void upgrade_dailybonus_button::action() {
    globals& v = gv();
    // update() leaves the button enabled when no videos are left, so this test keeps the count
    // from going below zero.
    if (!engine::gt(v.saved.dailybonus2count, 0)) return;
    if (G().mobile()) {
        if (auto* videos = G().services().videos) {
            // A service with no video to play (none on this build) gets asked all the same,
            // but nothing stands in for a video that will never come.
            const bool can_play = videos->available();
            videos->show(v.session.ZoneId);
            double cx = 0, cy = 0;
            view_centre(G(), cx, cy);
            if (can_play && !G().exists<video_standin>()) G().create<video_standin>(cx, cy);
        }
    }
    // Tested before the count drops: with 3 or 2 left the press pays coins, and the last one pays
    // a mystery box.
    if (engine::ne(v.saved.dailybonus2count, 1)) {
        v.saved.allcoins += video_coins;
        show_amount<plus_upgrade>(G(), video_coins);
    } else {
        v.saved.mysteryboxen += 1;
        show_amount<plusmystery_upgrade>(G(), 1);
    }
    v.saved.dailybonus2count -= 1;
    _timer = video_wait;
}

void upgrade_dailybonus_button::draw() {
    auto& d = G().draw();
    draw_focus();
    const bool held = index() > 0.5;
    d.sprite(sprite_index, held || image_index > 0.5 ? 1 : 0, x, y);
    d.set_font("font_button");
    d.set_colour(platform::c_black);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    // The text sits 3 above the middle and drops to it while held, following the pressed frame.
    d.text(x, y - 3 + (held ? 3 : 0), text);
    d.reset_text_state();
}

// --- the stand-in of a video

void video_standin::create() {
    depth = -2500;
}

void video_standin::step() {
    shown += 1;
    const auto* videos = G().services().videos;
    // Ends when the service is free again; a service that never answers is not waited for.
    if (!videos || videos->available() || shown > 30 * 60) remove();
}

void video_standin::draw() {
    auto& d = G().draw();
    const auto& v = G().view();
    d.rectangle_colour(v.x, v.y, v.x + v.w, v.y + v.h, {16, 12, 20}, 0.92, false);
    const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
    d.set_font("font_button");
    d.set_colour(platform::c_white);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.text(cx, cy - 30, "Video");
    // The bar fills over 90 steps and then stays full: at 45 steps k is 0.5 and 120 of 240 are
    // filled. It does not follow the video's real length.
    const double w = 240, k = std::min(1.0, shown / 90.0);
    d.rectangle_colour(cx - w / 2, cy + 4, cx + w / 2, cy + 16, {70, 60, 80}, 1, false);
    d.rectangle_colour(cx - w / 2, cy + 4, cx - w / 2 + w * k, cy + 16, {255, 201, 60}, 1, false);
    d.reset_text_state();
}

}  // namespace borvash::shop
