/*
 * Draws the run's figures in room coordinates, offset by the view. hud_lines gathers them from the
 * globals, the worm head and the spawner without drawing anything; draw then lays them out around
 * the view's edges, after the controller's score line and combo. An empty text leaves out the
 * health fill or the icon row it belongs to.
 */
#include "game/run/hud.h"

#include <array>

#include "art/images/hud_images.h"
#include "engine/numbers.h"
#include "game/run/control.h"
#include "game/run/generator.h"
#include "game/run/player.h"
#include "game/run/run_depth.h"

namespace borvash {

namespace {

struct star_step {
    double from_welle;
    int frame;
};
// One more star at each of these waves.
constexpr std::array<star_step, 6> star_steps = {
    {{15, 1}, {100, 2}, {175, 3}, {320, 4}, {400, 5}, {500, 6}}};

constexpr platform::rgb bar_green{34, 110, 40};
constexpr platform::rgb ink{42, 29, 26};

std::string whole(double v) {
    return engine::num_text(engine::round_even(v));
}

}  // namespace

// Writes the text eight times in ink, shifted up to 2 units around its place, and then once in
// white, which must come last to lie on top. Font and alignment are the caller's; the colour is
// left white.
void outlined_text(game& g, double x, double y, std::string_view text) {
    auto& d = g.draw();
    d.set_colour(ink);
    constexpr std::array<std::array<double, 2>, 8> rim = {
        {{-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1.5, -1.5}, {1.5, -1.5}, {-1.5, 1.5}, {1.5, 1.5}}};
    for (const auto& [dx, dy] : rim)
        d.text(x + dx, y + dy, text);
    d.set_colour(platform::c_white);
    d.text(x, y, text);
}

int chase_stars(double welle) {
    int frame = 0;
    // Later steps overwrite earlier ones, so the table must stay in rising order: wave 200 passes
    // 15, 100 and 175 and gives frame 3, while waves below 15 give 0.
    for (const star_step& s : star_steps)
        if (engine::ge(welle, s.from_welle)) frame = s.frame;
    return frame;
}

hud_texts hud_lines(game& g) {
    hud_texts t;
    const globals& v = g.g;
    const player* head = g.first<player>();
    const generator* spawner = g.first<generator>();
    t.stars = chase_stars(spawner ? spawner->welle : 0);
    t.kills = "x" + engine::num_text(v.run.killmeter);
    // What follows is read from the head; without one those fields keep their defaults.
    if (!head) return t;
    t.health = whole(v.run.health) + " / " + engine::num_text(head->fullhealth);
    // Held to 0..1 so the fill never runs past the bar; a fullhealth of 0 gives 0 instead of a
    // division by zero.
    t.health_share =
        engine::gt(head->fullhealth, 0) ? engine::clamp(v.run.health / head->fullhealth, 0, 1) : 0;
    t.earthquakes = engine::num_text(head->earthquakeamount) + "x";
    if (engine::gt(v.saved.upgrades[ability::shoot].level, 0))
        t.bullets = engine::lt(head->shootmax, 0) ? "0x" : engine::num_text(head->shootmax) + "x";
    // The cooldown counts frames, so 180 left reads "3:".
    if (engine::truthy(head->shield))
        t.shield =
            engine::truthy(head->shieldup) ? "Ready :" : whole(head->shieldcooldown / 60) + ":";
    return t;
}

void hud::create() {
    depth = run_depth::hud;
}

void hud::step() {
    ride_on_head(G(), *this);
}

void hud::draw() {
    game& gm = G();
    const auto& view = gm.view();
    auto& d = gm.draw();
    const hud_texts t = hud_lines(gm);
    const double left = view.x, top = view.y, right = view.x + view.w;

    if (control* c = gm.first<control>()) {
        c->draw_score_line();
        c->draw_combo();
    }

    // Top left, under the score line: stars, then the kill meter.
    d.sprite(gm.image("spr_stars"), t.stars, left + 10, top + 40);
    d.sprite(gm.image("spr_skull"), 0, left + 26, top + 88);
    d.set_font("font_ingame_small");
    d.set_halign(platform::halign::left);
    d.set_valign(platform::valign::middle);
    outlined_text(gm, left + 44, top + 88, t.kills);

    // Top right: pause icon in the corner, the health bar beside it.
    d.sprite(gm.image("spr_hud_pause"), 0, right - 32, top + 32);
    const double bar_x = right - 64 - 200, bar_y = top + 16;
    // The fill goes down first, so the bar sprite drawn next lies over it.
    if (!t.health.empty()) {
        const auto& f = art::healthbar_fill;
        d.rectangle_colour(bar_x + f.x, bar_y + f.y, bar_x + f.x + f.w * t.health_share,
                           bar_y + f.y + f.h, bar_green, 1, false);
    }
    d.sprite(gm.image("spr_healthbar"), 0, bar_x, bar_y);
    d.set_halign(platform::halign::center);
    const auto& f = art::healthbar_fill;
    outlined_text(gm, bar_x + f.x + f.w / 2, bar_y + f.y + f.h / 2, t.health);

    // Down the right edge: each icon with its count to its left.
    struct row {
        const char* icon;
        // Refers to the strings in t, so the rows must not outlive it.
        const std::string& text;
    };
    const std::array<row, 3> rows = {{{"spr_icon_earthquake", t.earthquakes},
                                      {"spr_icon_bullet", t.bullets},
                                      {"spr_icon_shield", t.shield}}};
    double y = top + 80;
    d.set_halign(platform::halign::right);
    for (const row& r : rows) {
        // A skipped row takes no space: without bullets the shield moves up to top + 118.
        if (r.text.empty()) continue;
        d.sprite(gm.image(r.icon), 0, right - 26, y);
        outlined_text(gm, right - 46, y, r.text);
        y += 38;
    }
    d.reset_text_state();
}

}  // namespace borvash
