/*
 * Settles a finished minigame: records and posts the score, turns it into coins and pays them out
 * on screen. open() does the settling and starts a chain of alarms: the first doubles the coins,
 * the next sets counting, and from then on step() moves coins into the balance every frame. When
 * none are left, step() sets done and saves. Depending on the game's definition the buttons are
 * made in open() or at that point. def must be set before open().
 */
#include "game/minigames/shell/minigame_gameover.h"

#include "engine/numbers.h"
#include "game/core/minigame_registry.h"
#include "game/core/turned.h"
#include "game/minigames/shell/shell_button.h"

namespace borvash {

namespace {

// Alarms run in frames, so one second is 60 of them: the coins double at frame 60 and the count
// starts at frame 120.
constexpr double second = 60;
// The panel's rows, down from its centre in the player's frame.
constexpr double title_y = -112, subtitle_y = -80, score_label_y = -52, score_y = -22,
                 highscore_y = 10, coins_label_y = 40, coins_y = 66, bottom_y = 112;
// "Restart" and "End" side by side under the panel, or the two icons.
constexpr double label_buttons_y = 182, label_buttons_dx = 120;
constexpr double icon_buttons_y = 186, icon_buttons_dx = 56;
constexpr platform::rgb highscore_gold{255, 214, 64};

}  // namespace

void minigame_gameover::create() {
    depth = shell_depth::overlay;
    modal = true;
}

void minigame_gameover::open(double score) {
    game& gm = G();
    globals& v = gv();
    const int room = gm.find_room(def->room);
    endscore = score;
    newhighscore = 0;
    // A room without a row gives a negative index, and a row without a highscore key keeps no
    // record; either way newhighscore stays 0.
    if (const int i = minigame_index(def->room);
        i >= 0 && minigame_table()[static_cast<std::size_t>(i)].highscore_key) {
        double& best = v.saved.minigames[static_cast<std::size_t>(i)].highscore;
        // Strictly greater, so equalling the old record does not announce a new one.
        if (engine::gt(endscore, best)) {
            best = endscore;
            newhighscore = 1;
        }
    }
    // With 7 points and a factor of 0.5 this is 3.5, rounded to 4, and the doubler later makes it
    // 8.
    coins = minigame_coins(endscore, def->coin_factor);
    v.saved.allcoinsallways += coins;
    alarm[double_timer] = second;

    surf.capture(gm, *this);
    gm.sounds().stop_all();
    post_minigame_score(gm, room, endscore);
    if (def->buttons == gameover_buttons::at_once) {
        make_buttons();
        alarm[home_timer] = second / 2;
    }
    // This early save holds the record, but the coins reach allcoins only in step(), which saves
    // again at the end of the count.
    if (def->save_at_game_over) gm.save_variablen();
}

void minigame_gameover::timer(int n) {
    if (n == double_timer) {
        // Counting starts a full second after this, so the doubling always acts on the whole sum
        // and never on one already partly paid.
        coins *= 2;
        doubled = 1;
        alarm[count_timer] = second;
    } else if (n == count_timer) {
        counting = 1;
    } else if (n == home_timer) {
        home_usable_ = true;
    }
}

void minigame_gameover::step() {
    game& gm = G();
    surf.keep(gm, *this);
    // Nothing is paid before the count timer has fired, and done keeps the save and the buttons
    // below from running again on later frames.
    if (!engine::truthy(counting) || engine::truthy(done)) return;
    if (engine::gt(coins, 0)) {
        count_up_step(coins, gv().saved.allcoins);
        gm.snd_play(gm.sound("snd_coin_tick"));
    }
    // A score worth no coins passes both checks on the first counting frame and finishes at once,
    // without a tick. The frame that pays the last coin finishes too.
    if (engine::gt(coins, 0)) return;
    done = 1;
    // What was paid is on disk even if the player closes the game on this screen.
    gm.save_variablen();
    if (def->buttons == gameover_buttons::after_count) make_buttons();
}

void minigame_gameover::make_buttons() {
    if (buttons_made_) return;
    buttons_made_ = true;
    game& gm = G();
    // Offsets go through the turned frame, so the two buttons stand side by side for the player
    // even when the layout is turned by 90 degrees.
    const turned_frame f{x, y, def->layout_angle};
    const double angle = def->layout_angle;
    const minigame_def* d = def;
    const bool icons = def->buttons == gameover_buttons::at_once;
    const double row = icons ? icon_buttons_y : label_buttons_y;
    const double dx = icons ? icon_buttons_dx : label_buttons_dx;
    const place_point rp = f.at(-dx, row), ep = f.at(dx, row);
    auto& restart = add<shell_button>(rp.x, rp.y);
    auto& leave = add<shell_button>(ep.x, ep.y);
    if (icons) {
        dress_icon_button(restart, "spr_icon_restart", angle);
        dress_icon_button(leave, "spr_icon_home", angle);
        // They stand from the start and wait for the count; home a little longer, so a
        // press meant for the game cannot leave it.
        const engine::handle self = id();
        // The conditions look the screen up by handle instead of keeping a pointer, so they simply
        // give false once it is gone.
        restart.ready = [&gm, self] {
            auto* s = gm.find_as<minigame_gameover>(self);
            return s && engine::truthy(s->done);
        };
        leave.ready = [&gm, self] {
            auto* s = gm.find_as<minigame_gameover>(self);
            return s && engine::truthy(s->done) && s->home_usable();
        };
        // shell_button::step() sets enabled from ready each frame; this covers the time before its
        // first step.
        restart.enabled = leave.enabled = false;
    } else {
        dress_label_button(restart, "Restart", angle);
        dress_label_button(leave, "End", angle);
    }
    // Captures the definition, not this screen, so the definition must outlive the button.
    restart.on_click = [&gm, d] { restart_minigame(gm, *d); };
    leave.on_click = [&gm] { leave_minigame(gm); };
    set_main(restart);
    set_back(leave);
}

void minigame_gameover::draw() {
    game& gm = G();
    surf.draw(gm);
    gm.draw().sprite_ext(gm.image("spr_minigame_panel"), 0, x, y, 1, 1, def->layout_angle,
                         platform::c_white, 1);
    draw_texts(gm);
}

void minigame_gameover::draw_texts(game& gm) {
    auto& d = gm.draw();
    const turned_frame f{x, y, def->layout_angle};
    const double a = def->gameover_text_angle;
    auto line = [&](double row, const char* font, const std::string& s, platform::rgb c,
                    double alpha, double k = 1) {
        const place_point p = f.at(0, row);
        d.set_font(font);
        d.set_colour(c);
        d.set_alpha(alpha);
        d.text_transformed(p.x, p.y, s, k, k, a);
    };
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    const platform::rgb ink{255, 255, 255};
    line(title_y, "font_gameover", "Game Over!", ink, 1);
    line(subtitle_y, "font_very_small", def->title, ink, 0.6);
    line(score_label_y, "font_ingame", "Score:", ink, 1);
    line(score_y, "font_header", engine::num_text(endscore), ink, 1);
    if (engine::truthy(newhighscore))
        line(highscore_y, "font_ingame", "New Highscore!", highscore_gold, 1);
    line(coins_label_y, "font_ingame", "Coins:", ink, 1);
    const std::string count =
        engine::num_text(gv().saved.allcoins) + " + " + engine::num_text(coins);
    // The doubler shows: the sum swells and turns gold until the count begins.
    const double swell = 1 + 0.4 * alarm[count_timer] / second * alarm[count_timer] / second;
    const bool just_doubled = engine::truthy(doubled) && !engine::truthy(counting);
    const double k = just_doubled ? swell : 1;
    line(coins_y, "font_ingame", count, just_doubled ? highscore_gold : ink, 1, k);
    // The width is measured in the font the line above has just set, so this must follow it
    // directly. A text 100 wide at size 1.4 has half = 70, which puts the coin 86 from the centre.
    const double half = d.string_width(count) * k / 2;
    const place_point coin = f.at(half + 16, coins_y);
    d.sprite_ext(gm.image("spr_coin"), 0, coin.x, coin.y, 1, 1, def->layout_angle,
                 platform::c_white, 1);
    if (def->wait_lines)
        line(bottom_y, "font_ingame_small",
             engine::truthy(done) ? "<touch anywhere to continue>" : "Wait...", ink, 1);
    d.reset_text_state();
    d.set_alpha(1);
}

void minigame_gameover::closing() {
    surf.release(G());
}

}  // namespace borvash
