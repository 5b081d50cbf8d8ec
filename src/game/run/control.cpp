/*
 * Sets up a run and does its bookkeeping: theme, run state, combo, play clock, culling, pausing
 * and the end. Points come in through the free scoreadd(), wait with a multiplier while the combo
 * alarm counts down, and are added to run.score here when that alarm fires. Each step moves the
 * control onto the head and refreshes what is visible; end_step then caps the multiplier and opens
 * the gameover, after which pausing is refused.
 */
#include "game/run/control.h"

#include <array>
#include <cmath>

#include "engine/numbers.h"
#include "engine/ui_actions.h"
#include "game/core/assets.h"
#include "game/core/backdrop.h"
#include "game/run/camera.h"
#include "game/run/gameover.h"
#include "game/run/generator.h"
#include "game/run/hud.h"
#include "game/run/parallax.h"
#include "game/run/pause.h"
#include "game/run/player.h"
#include "game/run/run_depth.h"
#include "game/world/add.h"
#include "game/world/theme_tables.h"

namespace borvash {

namespace {

constexpr double fps = 60;
constexpr double max_multiplier = 8;

// Combo window by the combo-timer upgrade, in seconds.
constexpr std::array<double, 5> combo_seconds = {1, 2, 3, 4, 5};

// Which image an entity shows and how large it is for the culling margin (0 without one).
void raw_size(game& g, const engine::entity& e, double& w, double& h) {
    w = h = 0;
    if (e.sprite_index < 0 || e.sprite_index >= static_cast<int>(g.images().size())) return;
    w = g.images()[e.sprite_index].width;
    h = g.images()[e.sprite_index].height;
}

}  // namespace

// Level 2 gives 3 seconds, so 180 frames; the clamp keeps a stray saved level inside the table.
double combo_window(double multiupgrade) {
    const double level = engine::clamp(engine::round_even(multiupgrade), 0, 4);
    return combo_seconds[static_cast<std::size_t>(level)] * fps;
}

bool ride_on_head(game& g, engine::entity& e) {
    const player* head = g.first<player>();
    if (!head) return false;
    e.x = head->x;
    e.y = head->y;
    return true;
}

// Each call restarts the countdown, so a combo lives while the gaps between points stay within the
// window. Hits of 10 and 20 make scoreadd 30 and multiplier 2, cashed in as 60. The wave counter
// moves on even without a control.
void scoreadd(game& g, double points) {
    control* c = g.first<control>();
    if (c) {
        c->scoreadd += points;
        c->multiplier += 1;
        c->alarm[control::combo_timer] = c->multipliertimer;
    }
    if (generator* s = g.first<generator>()) s->welle += 1;
}

void control::create() {
    game& gm = G();
    globals& v = gv();
    depth = run_depth::ground;

    // 1. Theme: "Random" draws the pictures and the sounds separately.
    // A value the save file should never hold picks nothing rather than a wild index.
    int pictures = v.saved.theme >= 0 && v.saved.theme <= random_theme
                       ? static_cast<int>(engine::round_even(v.saved.theme))
                       : -1;
    // Pictures and sounds share one theme unless the random one is chosen; an invalid theme leaves
    // both at -1.
    int sounds = pictures;
    if (pictures == random_theme) {
        pictures = static_cast<int>(gm.rng().floor_random(6));
        sounds = static_cast<int>(gm.rng().floor_random(6));
    }
    design_sprite(gm, pictures);
    design_sound(gm, sounds);
    // The first run's tutorial is made with the room too, not when it opens two frames in.
    if (!engine::truthy(v.saved.whichcontrol)) ensure_images(gm, image_groups::tutorial);
    if (gm.mobile() || engine::truthy(v.saved.gameplay))
        ensure_images(gm, image_groups::touch_keys);
    // 2.
    gm.set_gui_size(v.ui.width, 480);
    // 3.
    lay_touch_keys();
    // 4.
    v.session.played = true;
    if (v.session.ownadallow) v.session.ownad = true;
    // 5.
    v.run.death = false;
    v.run.ended = false;
    v.run.grav = 0.3;
    v.run.dir = 270;
    v.run.erdheight = gm.room_height() - 500;
    v.run.allheight = 500;
    place_sky(gm, pictures);
    // 6.
    v.run.score = 0;
    scoreadd = 0;
    multiplier = 0;
    multipliertimer = combo_window(v.saved.upgrades[ability::multitimer].level);
    // 7.
    gm.create<player>(gm.room_width() / 2, gm.room_height() - 250);
    gm.create<generator>(x, y);
    gm.create<hud>(x, y);
    if (engine::truthy(v.saved.effects)) {
        gm.create<parallax_back>(x, y);
        gm.create<parallax_front>(x, y);
    }
    // 8.
    v.saved.gamesplayed += 1;
    // 9.
    alarm[clock_timer] = fps;
    alarm[overlay_timer] = 2;
}

void control::timer(int n) {
    if (n == combo_timer) {
        cash_in();
    } else if (n == clock_timer) {
        tick_clock();
        // An alarm fires once, so the clock sets itself again to tick each second; the combo alarm
        // instead waits for the next points.
        alarm[clock_timer] = fps;
    } else if (n == overlay_timer) {
        open_start_overlay();
    }
}

void control::cash_in() {
    globals& v = gv();
    const double amount = scoreadd * multiplier;
    v.run.score += amount;
    if (engine::gt(amount, v.saved.highestcombo)) v.saved.highestcombo = amount;
    if (engine::gt(scoreadd, 0)) {
        // A new sum replaces one still showing, so the two do not overlap.
        G().remove_all<add>();
        const auto& view = G().view();
        G().create<add>(view.x + view.w / 2, view.y + 24).scoreadd = amount;
    }
    multiplier = 0;
    scoreadd = 0;
}

// Carries by hand: 1:59:59 becomes 2:00:00, and the hours have no upper limit.
void control::tick_clock() {
    globals& v = gv();
    if (engine::lt(v.saved.sec, 59)) {
        v.saved.sec += 1;
        return;
    }
    v.saved.sec = 0;
    if (engine::lt(v.saved.minu, 59)) {
        v.saved.minu += 1;
    } else {
        v.saved.hour += 1;
        v.saved.minu = 0;
    }
}

void control::step() {
    ride_on_head(G(), *this);
    cull();
}

// Overwrites visible on active entities every step, so a flag set elsewhere does not last; what
// must show regardless of the view has to answer never_culled(). Inactive entities keep the flag
// they had.
void control::cull() {
    game& gm = G();
    const engine::rect view = gm.view_rect();
    for (const auto& e : gm.all()) {
        if (!e->active()) continue;
        // Every entity of the game is an actor.
        if (static_cast<const actor&>(*e).never_culled()) {
            e->visible = true;
            continue;
        }
        // An entity without an image gets margin 0 and is judged by its position alone; a 32-wide
        // one at scale 2 gets 128 on either side.
        double w = 0, h = 0;
        raw_size(gm, *e, w, h);
        // The game's margin is the scaled width times the scale again: for a mirrored
        // entity that is its plain width.
        const double mx = w * e->image_xscale * e->image_xscale;
        const double my = h * e->image_yscale * e->image_yscale;
        e->visible = !(engine::lt(e->x, view.left - mx) || engine::gt(e->x, view.right + mx) ||
                       engine::lt(e->y, view.top - my) || engine::gt(e->y, view.bottom + my));
    }
}

void control::end_step() {
    // scoreadd() raises the multiplier without a limit, so the cap of 8 is put back here; the
    // points themselves go on adding up.
    if (engine::ge(multiplier, max_multiplier)) multiplier = max_multiplier;
    const run_state& run = gv().run;
    // The condition stays true on later frames, so the exists test keeps it to one gameover.
    if ((engine::le(run.health, 0) || run.ended) && !G().exists<gameover>())
        G().create<gameover>(x, y);
}

void control::key_pressed(int key) {
    // The pause key, and what a player reaches for to leave a screen: Escape, a phone's Back
    // and the pad's B.
    if (key == engine::key::space || key == engine::key::escape || key == engine::pad_key::b)
        open_pause();
}

void control::on_app_event(engine::app_event e) {
    // Leaving the window mid-jump would otherwise cost the run.
    if (e == engine::app_event::focus_lost || e == engine::app_event::background ||
        e == engine::app_event::pad_lost)
        open_pause();
}

void control::open_pause() {
    if (G().exists<gameover>() || G().exists<pause>()) return;
    G().create<pause>(x, y);
}

void control::draw() {
    draw_ground_strip(G());
}

void control::draw_score_line() {
    const auto& v = G().view();
    auto& d = G().draw();
    d.set_font("font_ingame");
    d.set_halign(platform::halign::left);
    d.set_valign(platform::valign::top);
    outlined_text(G(), v.x + 12, v.y + 8, "Score: " + engine::num_text(gv().run.score));
    d.reset_text_state();
}

void control::draw_combo() {
    // The badge's frames start at a multiplier of 2, so a single hit shows nothing; 2 picks frame
    // 0 and the cap of 8 picks frame 6.
    if (engine::lt(multiplier, 2)) return;
    game& gm = G();
    const auto& v = gm.view();
    auto& d = gm.draw();
    const double cx = v.x + v.w / 2;
    const double top = v.y + 8;
    // Badge and sum side by side, centred together.
    d.sprite(gm.image("spr_combo"), multiplier - 2, cx - 40, top + 30);
    d.set_font("font_ingame");
    d.set_halign(platform::halign::left);
    d.set_valign(platform::valign::middle);
    outlined_text(gm, cx + 2, top + 30, engine::num_text(scoreadd));
    d.reset_text_state();

    constexpr double bar_full = 160;
    // With 90 of 180 frames left the share is 0.5, so len is 80 and the bar runs from cx - 40 to
    // cx + 40, shrinking toward the middle from both ends. The clamp covers an alarm that has run
    // out.
    const double left_share =
        multipliertimer > 0 ? engine::clamp(alarm[combo_timer] / multipliertimer, 0, 1) : 0;
    const double len = bar_full * left_share;
    const int bar = gm.image("spr_combo_bar");
    const int cap = gm.image("spr_combo_cap");
    const double bar_y = top + 70;
    const double l = cx - len / 2;
    if (bar >= 0 && gm.images()[bar].width > 0)
        d.sprite_ext(bar, 0, l, bar_y, len / gm.images()[bar].width, 1, 0, platform::c_white, 1);
    d.sprite(cap, 0, l, bar_y);
    d.sprite(cap, 1, l + len, bar_y);
}

}  // namespace borvash
