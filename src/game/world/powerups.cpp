#include "game/world/powerups.h"

#include <algorithm>
#include <array>

#include "engine/numbers.h"
#include "game/run/fades.h"
#include "game/run/player.h"
#include "game/run/run_depth.h"

namespace borvash {

namespace {

// One row per offer, in the order of `which` (1 health, 2 bullets, 3 score, 4 bombs).
struct offer_def {
    int symbol_frame;
    const char* label;
    const char* info;
    double dx, dy;  // the symbol's centre from the panel's centre
};
constexpr std::array<offer_def, 4> offers = {{
    {0, "Health", "Start with +50 health.", -220, -40},
    {2, "Bullets", "Bullets deal 25% less damage.", -220, 50},
    {1, "Score", "Start with a score of 2500.", 70, -40},
    {3, "Bombs", "Bombs deal 25% less damage.", 70, 50},
}};

const offer_def& offer_of(int which) {
    return offers[static_cast<std::size_t>(std::clamp(which, 1, 4) - 1)];
}

// The panel stands a little above the view's middle so "Back" fits under it.
constexpr double panel_lift = 16;
constexpr double symbol_half = 32;
constexpr double toggle_dx = 120, toggle_dy = 14, label_dy = -22;
constexpr double start_dx = 170, start_dy = 140;
constexpr double back_above_bottom = 26;

struct centre {
    double x, y;
};
centre panel_centre(const game& g) {
    const auto& v = g.view();
    return {v.x + v.w / 2, v.y + v.h / 2 - panel_lift};
}

powerups* screen_of(game& g) {
    return g.first<powerups>();
}

double& flag_of(powerups& p, int which) {
    switch (which) {
        case 1:
            return p.puphealth;
        case 2:
            return p.pupshoot;
        case 3:
            return p.pupscore;
        default:
            return p.pupbomb;
    }
}

double cost_of(const powerups& p, int which) {
    switch (which) {
        case 1:
            return p.healthcost;
        case 2:
            return p.shootcost;
        case 3:
            return p.scorecost;
        default:
            return p.bombcost;
    }
}

// Once "Start" has let the world run, what is left of the screen neither draws nor acts.
bool gone(game& g) {
    powerups* p = screen_of(g);
    return !p || p->started;
}

void text_on(game& g, const button& b, const char* font, const std::string& text) {
    auto& d = g.draw();
    d.sprite(b.sprite_index, b.image_index, b.x, b.y);
    d.set_font(font);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_colour(platform::c_white);
    d.text(b.x, b.y + (engine::eq(b.image_index, 1) ? 2 : 0), text);
    d.reset_text_state();
}

}  // namespace

void powerups::create() {
    game& gm = G();
    depth = run_depth::overlay;
    gv().played = 1;
    picture.capture(gm, *this);
    const centre c = panel_centre(gm);
    gm.create<powerups_start>(c.x + start_dx, c.y + start_dy);
    const auto& v = gm.view();
    gm.create<powerups_back>(v.x + v.w / 2, v.y + v.h - back_above_bottom);
    auto toggle_at = [&](int which) {
        const offer_def& o = offer_of(which);
        return centre{c.x + o.dx + toggle_dx, c.y + o.dy + toggle_dy};
    };
    const centre th = toggle_at(1), tb = toggle_at(2), ts = toggle_at(3), tm = toggle_at(4);
    gm.create<powerups_health>(th.x, th.y);
    gm.create<powerups_bullets>(tb.x, tb.y);
    gm.create<powerups_score>(ts.x, ts.y);
    gm.create<powerups_bomb>(tm.x, tm.y);
    gm.sounds().stop_all();
    takes_pointer = true;
}

void powerups::symbol_centre(int offer, double& sx, double& sy) const {
    const centre c = panel_centre(G());
    const offer_def& o = offer_of(offer);
    sx = c.x + o.dx;
    sy = c.y + o.dy;
}

void powerups::step() {
    game& gm = G();
    if (started) return;
    const auto& p = gm.input().pointer();
    if (p.pressed) {
        for (int w = 1; w <= 4; ++w) {
            double sx = 0, sy = 0;
            symbol_centre(w, sx, sy);
            if (p.room_x >= sx - symbol_half && p.room_x < sx + symbol_half &&
                p.room_y >= sy - symbol_half && p.room_y < sy + symbol_half) {
                which = w;
                description = offer_of(w).info;
            }
        }
    }
    picture.keep(gm, *this);
}

void powerups::draw() {
    if (started) return;
    game& gm = G();
    auto& d = gm.draw();
    picture.draw(gm);
    const centre c = panel_centre(gm);
    d.sprite(gm.image("spr_powerup_panel"), 0, c.x, c.y);

    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_colour(platform::c_white);
    d.set_font("font_header");
    d.text(c.x, c.y - 145, "Power-ups");
    d.set_font("font_ingame_small");
    d.set_colour(platform::rgb{74, 48, 30});
    d.text(c.x, c.y - 96, "Info: " + description);

    const int symbols = gm.image("spr_powerup_symbols");
    d.set_font("font_powerups");
    for (int w = 1; w <= 4; ++w) {
        const offer_def& o = offer_of(w);
        const double sx = c.x + o.dx, sy = c.y + o.dy;
        d.sprite(symbols, o.symbol_frame, sx, sy);
        d.text(sx + toggle_dx, sy + label_dy, o.label);
    }
    if (which > 0) {
        const offer_def& o = offer_of(which);
        d.sprite(gm.image("spr_powerup_marker"), 0, c.x + o.dx, c.y + o.dy);
    }

    const int coin = gm.image("spr_coin");
    d.set_halign(platform::halign::left);
    d.set_font("font_powerups");
    const double left = c.x - 262;
    const std::string cost = "Cost: " + engine::num_text(allcost);
    const std::string have = "You have: " + engine::num_text(gv().allcoins);
    d.text(left, c.y + 122, cost);
    d.sprite(coin, 0, left + d.string_width(cost) + 16, c.y + 122);
    d.text(left, c.y + 152, have);
    d.sprite(coin, 0, left + d.string_width(have) + 16, c.y + 152);
    d.reset_text_state();
}

bool powerups::start() {
    game& gm = G();
    if (started || engine::lt(gv().allcoins, allcost) || gm.exists<fadeouttoroom>()) return false;
    gv().allcoins -= allcost;
    started = true;
    picture.release(gm);
    alarm[apply_timer] = 2;
    takes_pointer = false;
    gm.remove_all<powerups_start>();
    return true;
}

void powerups::timer(int n) {
    if (n != apply_timer) return;
    apply_boosts();
    game& gm = G();
    gm.remove_all<powerups_toggle>();
    gm.remove_all<powerups_back>();
    remove();
}

void powerups::apply_boosts() {
    game& gm = G();
    globals& v = gv();
    player* head = gm.first<player>();
    if (engine::truthy(puphealth) && head) {
        head->fullhealth += 50;
        v.health = head->fullhealth;
    }
    if (engine::truthy(pupscore)) v.score += 2500;
    if (engine::truthy(pupbomb) && head) {
        head->bombdamage = 7.5;
        head->panzerdamage = 4.5;
    }
    if (engine::truthy(pupshoot) && head) {
        head->pistolebulletdamage = 1.5;
        head->shotgunbulletdamage = 0.75;
        head->machinegubulletdamage = 0.15;
    }
}

void powerups::destroyed() {
    // Gone before "Start" (the room ended): the world must not stay frozen.
    if (!started) picture.release(G());
}

void powerups_toggle::create() {
    depth = run_depth::overlay_buttons;
    sprite_index = G().image("spr_button_small");
}

bool powerups_toggle::on() const {
    powerups* p = screen_of(G());
    return p && engine::truthy(flag_of(*p, offer()));
}

void powerups_toggle::draw() {
    game& gm = G();
    if (gone(gm)) return;
    image_index = (on() || held_down) ? 1 : 0;
    text_on(gm, *this, "font_powerups_button", on() ? "Deactivate" : "Activate");
}

void powerups_toggle::action() {
    game& gm = G();
    if (gone(gm)) return;
    powerups& p = *screen_of(gm);
    double& flag = flag_of(p, offer());
    if (engine::truthy(flag)) {
        flag = 0;
        p.allcost -= cost_of(p, offer());
    } else {
        flag = 1;
        p.allcost += cost_of(p, offer());
    }
}

void powerups_start::create() {
    depth = run_depth::overlay_buttons;
    sprite_index = G().image("spr_button_wide");
}

void powerups_start::draw() {
    game& gm = G();
    if (gone(gm)) return;
    text_on(gm, *this, "font_button", "Start");
    const powerups& p = *screen_of(gm);
    if (engine::lt(gv().allcoins, p.allcost)) {
        const double hw = sprite_width() / 2, hh = sprite_height() / 2;
        gm.draw().rectangle_colour(x - hw, y - hh, x + hw, y + hh, platform::c_black, 0.5, false);
    }
}

void powerups_start::released() {
    if (!held_down) return;
    held_down = false;
    game& gm = G();
    powerups* p = screen_of(gm);
    // Too dear: no click, nothing happens.
    if (!p || engine::lt(gv().allcoins, p->allcost)) return;
    click();
    p->start();
}

void powerups_back::create() {
    depth = run_depth::overlay_buttons;
    sprite_index = G().image("spr_button_small");
}

void powerups_back::draw() {
    game& gm = G();
    if (gone(gm)) return;
    text_on(gm, *this, "font_button", "Back");
}

void powerups_back::action() {
    game& gm = G();
    if (gone(gm) || gm.exists<fadeouttoroom>()) return;
    gm.create<fadeouttoroom>(0, 0).toroom = gm.rooms.menu;
}

}  // namespace borvash
