/*
 * Runs a coin amount on the counters' line: it waits for a place, holds for 60 steps, fades,
 * removes itself and saves the game. The alarm ends the hold by setting down, after which step()
 * lowers alpha. Both placed() and draw() measure the line anew from the open shop.
 */
#include "game/shop/coin_anim.h"

#include "engine/numbers.h"
#include "game/shop/upgrade.h"

namespace borvash::shop {

void view_centre(const game& g, double& x, double& y) {
    const auto& v = g.view();
    x = v.x + v.w / 2;
    y = v.y + v.h / 2;
}

void coin_anim::create() {
    depth = 2;
    G().snd_play(G().sound("snd_coin"));
    alarm[0] = 60;
}

void coin_anim::timer(int n) {
    if (n == 0) down = 1;
}

bool coin_anim::placed() {
    upgrade* shop = G().first<upgrade>();
    // Without a shop there is no line to wait for, so the hold can run out and the save still
    // comes.
    if (!shop) return true;
    return measure_counters(G(), G().draw(), shop->x, shop->y).place_of(id()).has_value();
}

void coin_anim::step() {
    // Waiting for room on the line, it holds its second.
    if (!engine::truthy(down) && !placed()) alarm[0] = 60;
    if (!engine::truthy(down)) return;
    alpha -= 0.075;
    // From 1, alpha is 0.025 after 13 steps and below zero at the 14th.
    if (!engine::gt(alpha, 0)) {
        remove();
        G().save_variablen();
    }
}

std::string coin_anim::text() const {
    return std::string(negative() ? "-" : "+") + engine::whole_text(amount);
}

void coin_anim::draw() {
    upgrade* shop = G().first<upgrade>();
    if (!shop) return;
    auto& d = G().draw();
    const counters_line line = measure_counters(G(), d, shop->x, shop->y);
    const std::optional<double> at = line.place_of(id());
    if (!at) return;
    d.set_halign(platform::halign::left);
    d.set_valign(platform::valign::middle);
    d.set_colour(negative() ? platform::rgb{220, 40, 40} : platform::rgb{40, 170, 40});
    d.set_alpha(std::max(0.0, alpha));
    d.text(*at, line.y, text());
    d.reset_text_state();
}

}  // namespace borvash::shop
