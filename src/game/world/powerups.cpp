/*
 * Builds the offer screen over a captured still, keeps its running total and hands the bought
 * boosts to the run. Toggle clicks go through flip(), which changes a flag and allcost together;
 * refresh() then copies both onto the buttons. start() takes the coins, removes the children,
 * releases the picture and sets an alarm, whose timer applies the boosts and closes the screen.
 * Once `started` is set, step(), draw(), flip(), start() and Back do nothing, so the bill cannot
 * change after payment.
 */
#include "game/world/powerups.h"

#include <algorithm>
#include <array>

#include "engine/numbers.h"
#include "game/run/fades.h"
#include "game/run/player.h"
#include "game/run/run_depth.h"
#include "game/ui/panel.h"

namespace borvash {

namespace {

// One row per offer, in the order of `which` (1 health, 2 bullets, 3 score, 4 bombs).
struct offer_def {
    int symbol_frame;
    const char* label;
    const char* info;
    double dx, dy;  // the symbol's centre from the panel's centre
};
// A row's index is the offer number less one, while symbol_frame follows the image's own order:
// offer 2 sits at index 1 but shows frame 2.
constexpr std::array<offer_def, 4> offers = {{
    {0, "Health", "Start with +50 health.", -220, -40},
    {2, "Bullets", "Bullets deal 25% less damage.", -220, 50},
    {1, "Score", "Start with a score of 2500.", 70, -40},
    {3, "Bombs", "Bombs deal 25% less damage.", 70, 50},
}};

// Numbers outside 1 to 4 are clamped, so the index stays within the table: 0 reads the first row
// and 9 the last.
const offer_def& offer_of(int which) {
    return offers[static_cast<std::size_t>(std::clamp(which, 1, 4) - 1)];
}

// The panel stands a little above the view's middle so "Back" fits under it.
constexpr double panel_lift = 16;
// Measured from a symbol's centre, whereas the start offsets below count from the panel's centre.
constexpr double toggle_dx = 120, toggle_dy = 14, label_dy = -22;
constexpr double start_dx = 170, start_dy = 140;
constexpr double back_above_bottom = 26;
constexpr platform::rgb info_brown{74, 48, 30};

struct centre {
    double x, y;
};
// A view at (0, 0) of 800 by 600 gives (400, 284).
centre panel_centre(const game& g) {
    const auto& v = g.view();
    return {v.x + v.w / 2, v.y + v.h / 2 - panel_lift};
}

// Returns a reference so that flip() can write through it. Any number other than 1 to 3 lands on
// the bombs, so callers must keep to 1 to 4.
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

template <class T>
void add_toggle(powerups& s, int which, centre c) {
    const offer_def& o = offer_of(which);
    auto& t = s.add<T>(c.x + o.dx + toggle_dx, c.y + o.dy + toggle_dy);
    t.look("spr_button_small");
    t.font = "font_powerups_button";
    t.offer = which;
    // `which` is captured by value because the click comes after this call has returned.
    t.on_click = [&s, which] { s.flip(which); };
}

}  // namespace

void powerups::create() {
    game& gm = G();
    depth = run_depth::overlay;
    space_confirms = false;  // the run's pause key
    gv().session.played = true;
    picture.capture(gm, *this);
    const centre c = panel_centre(gm);

    auto& p = add<ui::panel>(c.x, c.y);
    p.sprite_index = gm.image("spr_powerup_panel");
    p.header = "Power-ups";
    p.header_dy = -145;
    p.content = [this](ui::panel& me) { draw_lines(me.x, me.y); };

    for (int w = 1; w <= 4; ++w) {
        const offer_def& o = offer_of(w);
        auto& sym = add<powerups_symbol>(c.x + o.dx, c.y + o.dy);
        sym.sprite_index = gm.image("spr_powerup_symbols");
        sym.offer = w;
        sym.symbol_frame = o.symbol_frame;
        sym.on_press = true;
        // Only picks the description and the marked symbol; switching a boost on is left to the
        // toggles.
        sym.on_click = [this, w] {
            which = w;
            description = offer_of(w).info;
        };
    }
    add_toggle<powerups_health>(*this, 1, c);
    add_toggle<powerups_bullets>(*this, 2, c);
    add_toggle<powerups_score>(*this, 3, c);
    add_toggle<powerups_bomb>(*this, 4, c);

    auto& start_button = add<powerups_start>(c.x + start_dx, c.y + start_dy);
    start_button.look("spr_button_wide");
    start_button.label = "Start";
    start_button.on_click = [this] { start(); };

    const auto& v = gm.view();
    auto& back = add<powerups_back>(v.x + v.w / 2, v.y + v.h - back_above_bottom);
    back.look("spr_button_small");
    back.label = "Back";
    back.on_click = [this] {
        game& g = G();
        // A running fade blocks a second one here, and blocks start() too, so nobody pays while
        // leaving.
        if (started || g.exists<fadeouttoroom>()) return;
        g.create<fadeouttoroom>(0, 0).toroom = g.rooms.menu;
    };

    set_main(start_button);
    set_back(back);
    refresh();
    gm.sounds().stop_all();
}

void powerups::symbol_centre(int offer, double& sx, double& sy) const {
    const centre c = panel_centre(G());
    const offer_def& o = offer_of(offer);
    sx = c.x + o.dx;
    sy = c.y + o.dy;
}

bool powerups::chosen(int offer) {
    return engine::truthy(flag_of(*this, offer));
}

// Health then bullets gives 200 + 150 = 350, and health off again leaves 150. The coins are not
// checked here: the sum may exceed them, and start() then refuses.
void powerups::flip(int offer) {
    if (started) return;
    double& flag = flag_of(*this, offer);
    if (engine::truthy(flag)) {
        flag = 0;
        allcost -= cost_of(*this, offer);
    } else {
        flag = 1;
        allcost += cost_of(*this, offer);
    }
    refresh();
}

// The buttons show the choice: a chosen toggle stays down, Start is dimmed while too dear.
void powerups::refresh() {
    for (engine::handle h : buttons()) {
        if (auto* t = G().find_as<powerups_toggle>(h)) {
            t->checked = chosen(t->offer);
            t->label = t->checked ? "Deactivate" : "Activate";
        }
        // Coins equal to the cost are enough.
        if (auto* s = G().find_as<powerups_start>(h))
            s->enabled = !engine::lt(gv().saved.allcoins, allcost);
    }
}

void powerups::step() {
    if (started) return;
    refresh();
    picture.keep(G(), *this);
}

void powerups::draw() {
    if (started) return;
    picture.draw(G());
}

void powerups::draw_lines(double cx, double cy) {
    game& gm = G();
    auto& d = gm.draw();
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_font("font_ingame_small");
    d.set_colour(info_brown);
    d.text(cx, cy - 96, "Info: " + description);

    d.set_font("font_powerups");
    for (int w = 1; w <= 4; ++w) {
        const offer_def& o = offer_of(w);
        d.text(cx + o.dx + toggle_dx, cy + o.dy + label_dy, o.label);
    }

    const int coin = gm.image("spr_coin");
    d.set_halign(platform::halign::left);
    const double left = cx - 262;
    const std::string cost = "Cost: " + engine::num_text(allcost);
    const std::string have = "You have: " + engine::num_text(gv().saved.allcoins);
    d.text(left, cy + 122, cost);
    // The coin is placed after the measured text, so the width must be taken while font_powerups
    // is still set.
    d.sprite(coin, 0, left + d.string_width(cost) + 16, cy + 122);
    d.text(left, cy + 152, have);
    d.sprite(coin, 0, left + d.string_width(have) + 16, cy + 152);
    d.reset_text_state();
}

void powerups_symbol::draw_face() {
    auto& d = G().draw();
    d.sprite(sprite_index, symbol_frame, x, y);
    const auto* s = G().find_as<powerups>(owner);
    if (s && s->which == offer) d.sprite(G().image("spr_powerup_marker"), 0, x, y);
}

bool powerups::start() {
    game& gm = G();
    if (started || engine::lt(gv().saved.allcoins, allcost) || gm.exists<fadeouttoroom>())
        return false;
    gv().saved.allcoins -= allcost;
    started = true;
    // What is left of the screen neither draws nor acts; the boosts land with timer 0.
    remove_children();
    picture.release(gm);
    alarm[apply_timer] = 2;
    // The screen object has to outlive its children until the alarm fires, so it gives up the
    // pointer meanwhile.
    takes_pointer = false;
    return true;
}

void powerups::timer(int n) {
    if (n != apply_timer) return;
    apply_boosts();
    close();
}

// Must run once per purchase: health and score are added, so a second call would add them again,
// while the damage values are set outright. Without a worm only the score boost lands.
void powerups::apply_boosts() {
    game& gm = G();
    globals& v = gv();
    player* head = gm.first<player>();
    if (engine::truthy(puphealth) && head) {
        // The refill follows the raised maximum: a full health of 100 becomes 150, and current
        // health is set to 150 whatever it was.
        head->fullhealth += 50;
        v.run.health = head->fullhealth;
    }
    if (engine::truthy(pupscore)) v.run.score += 2500;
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

void powerups::closing() {
    // Gone before "Start" (the room ended): the world must not stay frozen.
    if (!started) picture.release(G());
}

}  // namespace borvash
