/*
 * Turns a finished run into coins, a possible new highscore and a timed reveal over a newspaper
 * page. create() settles the score and arms the first alarm; from then on timer() moves `which`
 * forward while step() animates what the current phase shows. The coins wait in `coinsget` until a
 * timer doubles them, after which step() feeds them bit by bit into the saved balance. Once that
 * is done leave() accepts input, and step() darkens the page and changes room. draw() reads this
 * state without changing it.
 */
#include "game/screens/gameoverroom.h"

#include <algorithm>
#include <array>

#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/core/rooms.h"

namespace borvash {

namespace {

// Score bands: the divisor of the band the whole score falls in (bands do not add up).
struct coin_band {
    double up_to;  // inclusive
    double divisor;
};
// Sorted by rising limit, because run_coins() takes the first band that fits. Scores above the
// last limit use top_divisor.
constexpr std::array<coin_band, 3> coin_bands = {{{30000, 50}, {60000, 60}, {100000, 70}}};
constexpr double top_divisor = 80;
constexpr double least_coins = 5;

// The newspaper page of each theme (0 Basic .. 5 Arctic, 6 Random).
struct page_look {
    const char* image;
    // Whether draw() prints the two headlines on this page. They are printed in paper_ink, not in
    // the page's own `ink`.
    bool headlines;
    platform::rgb ink;     // score and coins lines
    platform::rgb accent;  // "Highscore!"
};
constexpr platform::rgb paper_ink{42, 29, 26}, news_red{200, 40, 34};
constexpr page_look basic_page{"spr_newspaper_basic_page", true, paper_ink, news_red};
constexpr std::array<page_look, 7> pages = {{
    basic_page,
    {"spr_newspaper_alien_page", false, {124, 255, 79}, {255, 95, 210}},
    {"spr_newspaper_halloween_page", false, {255, 160, 60}, {155, 224, 74}},
    {"spr_newspaper_desert_page", true, {74, 40, 16}, {208, 84, 46}},
    basic_page,
    basic_page,
    // The random theme's run wore a theme nobody kept: the plain page tells it.
    basic_page,
}};
// Every page prints the same boxes in its right column: the score's, and under it the coins'
// (centres from the page's centre).
constexpr double box_dx = 139, score_box_dy = 15, coins_box_dy = 125;
// With a highscore the score sits at 15 - 16 = -1 and the word under it at 15 + 24 = 39, so 40
// units separate them before scaling.
constexpr double score_lift = 16, highscore_drop = 24;
constexpr double page_width = 620;
constexpr double headline1_dy = -128, headline2_dy = -90, headline_room = 570;

const page_look& page_of(double theme) {
    // Rounding comes before the clamp, so 2.6 reads as 3, and a saved value just outside 0 to 6
    // still lands on an existing entry.
    const int t = std::clamp(static_cast<int>(engine::round_even(theme)), 0, 6);
    return pages[static_cast<std::size_t>(t)];
}

constexpr double phase_wait = 1.5 * 60;
constexpr double fade_step = 0.1, reveal_step = 0.085;

// One line centred at (x, y), squeezed to `room` wide when the text is longer.
void fitted_text(engine::painter& d, double x, double y, const std::string& s, double room) {
    // The width is measured in the font set at this moment, so callers choose the font first. Text
    // 760 wide in a room of 570 is drawn at 0.75 in both directions and keeps its proportions.
    const double w = d.string_width(s);
    const double k = w > room ? room / w : 1;
    d.text_transformed(x, y, s, k, k, 0);
}

}  // namespace

double run_coins(double score) {
    double divisor = top_divisor;
    // The first limit that holds wins: 30000 is divided by 50 and gives 600, while 45000 is
    // divided by 60 and gives 750.
    for (const coin_band& b : coin_bands)
        if (engine::le(score, b.up_to)) {
            divisor = b.divisor;
            break;
        }
    const double coins = engine::round_even(score / divisor);
    // A score of 100 comes to 2 coins and is raised to 5, so even a run with no score pays
    // something.
    return engine::le(coins, least_coins) ? least_coins : coins;
}

void gameoverroom::create() {
    ensure_images(G(), image_groups::results);
    game& gm = G();
    globals& v = gv();
    auto& rng = gm.rng();
    const std::string kills = engine::num_text(engine::round_even(v.run.killmeter));
    const std::array<std::string, 5> first = {"Giant worm attacked !", "Borvash worm got killed!",
                                              "Over " + kills + " got killed by worm!",
                                              "Giant worm run crazy!", "Where did it come from?"};
    const std::array<std::string, 7> second = {"A giant worm killed about " + kills + " people",
                                               "Police and army stopped giant worm.",
                                               "Over " + kills + " people are missed or dead.",
                                               "Wanderer: 'I thought I was going to die!'",
                                               "J.Foster: 'Happy to be still alive'",
                                               "B.Shocky: 'I'm still under shock'",
                                               "Are there more from these worms?"};
    headline1 = first[static_cast<std::size_t>(rng.floor_random(first.size()))];
    headline2 = second[static_cast<std::size_t>(rng.floor_random(second.size()))];

    coinsget = run_coins(v.run.score);
    v.saved.allcoinsallways += coinsget;
    // An equal score does not count as a new highscore. The flag is kept for draw(), because the
    // comparison can't be repeated once the saved value is overwritten.
    if (engine::gt(v.run.score, v.saved.highscore)) {
        v.saved.highscore = v.run.score;
        newhighscore = 1;
    } else {
        newhighscore = 0;
    }

    // Posting follows the highscore update above, since one branch sends the saved best and would
    // otherwise send the old one. Without an available service nothing is posted.
    const auto& svc = gm.services();
    if (svc.games && svc.games->available()) {
        if (gm.cfg.platform == platform::platform_class::android)
            svc.games->post_score(leaderboard_android, v.run.score);
        else if (gm.cfg.platform == platform::platform_class::ios)
            svc.games->post_score(leaderboard_ios, v.saved.highscore);
    }

    continue_anywhere([this] { leave(); });
    // Starts the chain: this alarm takes `which` from 0 to 1, and until then the cover stays fully
    // black.
    alarm[phase_timer] = 1;
    which = 0, everything = 0, allow = 0, doubler = 1, doubleallow = 0;
    cover_alpha = 1, score_alpha = 0, coins_alpha = 0, page_frame = 0;
}

void gameoverroom::timer(int n) {
    if (n == phase_timer) {
        which += 1;
        // Phases 1 and 2 last a fixed wait each. At 3 the alarm is left unset, because the last
        // phase depends on how long the coins take to count.
        if (!engine::eq(which, 3)) alarm[phase_timer] = phase_wait;
    } else if (n == count_timer) {
        // This alarm has three turns. First it sets `allow`, which makes step() arm the doubling;
        // after the doubling has cleared `allow`, it sets it again and the transfer starts; the
        // third time it finds `allow` still set and ends the count with phase 4.
        if (!engine::truthy(allow))
            allow = 1;
        else
            which = 4;
    } else if (n == double_timer) {
        coinsget *= 2;
        doubler = 0;
        // Clearing `allow` holds the transfer back, so the doubled amount can be read before it
        // starts to shrink.
        allow = 0;
        alarm[count_timer] = 60;
    }
}

void gameoverroom::step() {
    if (!engine::truthy(everything)) {
        if (engine::eq(which, 1)) {
            cover_alpha = std::max(0.0, cover_alpha - fade_step);
        } else if (engine::eq(which, 2)) {
            score_alpha += reveal_step;
            if (engine::gt(score_alpha, 1)) score_alpha = 1;
        } else if (engine::eq(which, 3)) {
            coins_alpha += reveal_step;
            // Re-armed on each step until the coins line is fully visible, so the wait of 60 is
            // measured from the end of the fade and not from its start.
            if (engine::lt(coins_alpha, 1)) alarm[count_timer] = 60;
            if (engine::gt(coins_alpha, 1)) coins_alpha = 1;
        } else if (engine::eq(which, 4)) {
            page_frame = 1;
        }
    } else {
        cover_alpha += fade_step;
        if (!engine::lt(cover_alpha, 1)) G().goto_room(G().rooms.lvl);
    }

    if (engine::eq(which, 3) && engine::eq(coins_alpha, 1) && engine::truthy(allow)) {
        // `doubleallow` lets the doubling be armed once. Without it each step would reset the
        // alarm to 30 and it would not run out.
        if (engine::truthy(doubler) && !engine::truthy(doubleallow)) {
            alarm[double_timer] = 30;
            doubleallow = 1;
        }
        if (!engine::truthy(doubler) && engine::gt(coinsget, 0)) transfer();
    }
}

// Coins move from the pending amount into the balance, faster while much is pending. The tests
// run one after another on the same frame, so more than one can apply.
void gameoverroom::transfer() {
    globals& v = gv();
    auto move = [&](double n) {
        n = std::min(n, coinsget);  // never past zero
        coinsget -= n;
        v.saved.allcoins += n;
    };
    // Order matters, as each test sees what the one before left: 104 loses 10, then 5 of the
    // remaining 94, and ends the frame at 89. Likewise 26 loses 2, then 1.
    if (engine::ge(coinsget, 100)) move(10);
    if (engine::gt(coinsget, 50) && engine::lt(coinsget, 100)) move(5);
    if (engine::gt(coinsget, 25) && engine::le(coinsget, 50)) move(2);
    if (engine::le(coinsget, 25)) {
        move(1);
        // Pushed back with each of the last coins, so it runs out only after the final one has
        // moved and then closes the count.
        alarm[count_timer] = 30;
    }
    G().snd_play(G().sound("snd_coin"));
}

void gameoverroom::leave() {
    // Input before phase 4 is ignored, so the room can't be left with coins still pending.
    if (engine::eq(which, 4)) everything = 1;
}

void gameoverroom::draw() {
    game& gm = G();
    auto& d = gm.draw();
    const auto& view = gm.view();
    const double cx = view.x + view.w / 2, cy = view.y + view.h / 2;
    const page_look& look = page_of(gv().saved.theme);
    // A narrow display shrinks the page rather than cutting it.
    const double k = std::min(1.0, (view.w - 8) / page_width);
    d.sprite_ext(gm.image(look.image), page_frame, cx, cy, k, k, 0, platform::c_white, 1);

    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    if (look.headlines) {
        d.set_colour(paper_ink);
        d.set_font("font_results_big");
        fitted_text(d, cx, cy + headline1_dy * k, headline1, headline_room * k);
        d.set_font("font_ingame");
        fitted_text(d, cx, cy + headline2_dy * k, headline2, headline_room * k);
    }

    // With "Highscore!" under it the score moves up so both fit in the box.
    const bool marked = engine::truthy(newhighscore);
    const double sx = cx + box_dx * k;
    const double sy = cy + (score_box_dy - (marked ? score_lift : 0)) * k;
    d.set_alpha(score_alpha);
    d.set_colour(look.ink);
    d.set_font("font_big");
    d.text_transformed(sx, sy, engine::num_text(engine::round_even(gv().run.score)), k, k, 0);
    if (marked) {
        d.set_colour(look.accent);
        d.set_font("font_results_big");
        d.text_transformed(sx, cy + (score_box_dy + highscore_drop) * k, "Highscore!", k * 0.8,
                           k * 0.8, 0);
    }

    d.set_alpha(coins_alpha);
    d.set_colour(look.ink);
    d.set_font("font_results");
    const std::string coins =
        engine::num_text(gv().saved.allcoins) + " + " + engine::num_text(coinsget);
    const double cxl = cx + box_dx * k, cyl = cy + coins_box_dy * k;
    // The text is shifted left to make room for the coin, which is placed from the measured half
    // width so that it follows the text as the numbers change length.
    d.text_transformed(cxl - 14 * k, cyl, coins, k, k, 0);
    const double half = d.string_width(coins) * k / 2;
    d.sprite_ext(gm.image("spr_coin"), 0, cxl - 14 * k + half + 18 * k, cyl, k, k, 0,
                 platform::c_white, coins_alpha);
    d.reset_text_state();
    d.set_alpha(1);

    // Drawn last so that it hides the page, the text and the coin alike, both on the way in and on
    // the way out.
    if (engine::gt(cover_alpha, 0))
        d.rectangle_colour(view.x, view.y, view.x + view.w, view.y + view.h, platform::c_black,
                           std::min(1.0, cover_alpha), false);
}

void layout_gameover(engine::runtime& rt) {
    const auto& v = rt.view();
    rt.create<gameoverroom>(v.x + v.w / 2, v.y + v.h / 2);
}

}  // namespace borvash
