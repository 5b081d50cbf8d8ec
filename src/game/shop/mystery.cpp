/*
 * Decides what a mystery box holds and runs the shop page that opens boxes and shows the prize
 * list. draw_prize() rolls a number and a list entry, prize_for() turns them into a prize without
 * changing any state, and credit() writes that prize into the saved game. The row uses up one box
 * and creates the `mysteryback` show, whose box actor rolls and credits the prize. Both buttons
 * refresh `enabled` in update(), so neither takes a press while a show is opening.
 */
#include "game/shop/mystery.h"

#include <array>

#include "engine/numbers.h"
#include "game/shop/coin_anim.h"
#include "game/shop/layout.h"
#include "game/shop/shop_draw.h"

namespace borvash::shop {

namespace {

// Repeated amounts act as weights: 250 fills three of the eight entries, so three of eight picks
// give it.
constexpr std::array<double, 8> small_coins = {250, 250, 250, 300, 350, 400, 450, 500};
constexpr std::array<double, 7> big_coins = {1000, 1000, 1250, 1250, 1500, 1750, 2000};
// Basicworm, Goldworm, skin 26 and the Retro worm are never in a box.
constexpr std::array<int, 24> box_skins = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                           13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25};

// Wraps `pick` into 0..n-1, negative values too: with n = 8, a pick of 8 gives 0, and -1 gives -1
// + 8 = 7. The list must not be empty, as n is the divisor.
template <std::size_t n>
std::size_t entry(int pick) {
    return static_cast<std::size_t>(((pick % static_cast<int>(n)) + static_cast<int>(n)) %
                                    static_cast<int>(n));
}

prize coins(double amount, int frame) {
    return {amount, -1, engine::whole_text(amount), frame};
}

}  // namespace

// The bands are below 15 nothing, 15 up to but not including 85 small coins, 85 to 95 inclusive
// big coins, above 95 and below 99 a skin, and from 99 on 7500 coins. So 95 still pays big coins,
// while 95.5 gives a skin.
prize prize_for(double whatprice, int pick, const globals& g) {
    if (whatprice < 15) return {0, -1, "Nothing", 0};
    if (whatprice < 85) return coins(small_coins[entry<small_coins.size()>(pick)], 1);
    if (whatprice <= 95) return coins(big_coins[entry<big_coins.size()>(pick)], 2);
    if (whatprice < 99) {
        const int skin = box_skins[entry<box_skins.size()>(pick)];
        if (engine::truthy(g.saved.wurm[static_cast<std::size_t>(skin)].owned))
            return coins(500, 1);
        // A skin without an article still counts as won, only with an empty name.
        const article* a = skin_article(skin);
        return {0, skin, a ? a->name : "", 0};
    }
    return coins(7500, 3);
}

// Repeats the bands of prize_for() to learn how long the chosen list is, so a changed limit or
// list must be changed in both. Draws that use no list keep n at 1, since their pick is ignored.
prize draw_prize(engine::random_source& r, const globals& g) {
    const double w = r.random(100);
    int n = 1;
    if (w >= 15 && w < 85)
        n = static_cast<int>(small_coins.size());
    else if (w >= 85 && w <= 95)
        n = static_cast<int>(big_coins.size());
    else if (w > 95 && w < 99)
        n = static_cast<int>(box_skins.size());
    return prize_for(w, static_cast<int>(r.floor_random(n)), g);
}

// Changes the saved values in memory only; the caller has to save. The skin test is needed because
// -1 would otherwise become a huge index.
void credit(globals& g, const prize& p) {
    g.saved.allcoins += p.coins;
    if (p.skin >= 0) g.saved.wurm[static_cast<std::size_t>(p.skin)].owned = 1;
}

// --- the row

void upgrade_mystery::update() {
    // Without a box, during a show or under the prize list it takes no press and makes no sound.
    enabled = engine::gt(gv().saved.mysteryboxen, 0) && !box_being_opened(G()) &&
              !G().exists<mysteryinfo>();
}

void upgrade_mystery::action() {
    globals& v = gv();
    // The last show may still be fading: the new one takes its place.
    G().each<mysteryback>([](mysteryback& b) { b.close(); });
    // The count is not checked here: update() keeps the row disabled without a box. It drops
    // before the show is created, so the save made in mysterymain::create() already has the box
    // used up.
    v.saved.mysteryboxen -= 1;
    double cx = 0, cy = 0;
    view_centre(G(), cx, cy);
    G().create<mysteryback>(cx, cy);
    G().save_variablen();
}

void upgrade_mystery::draw() {
    auto& d = G().draw();
    draw_focus();
    const auto [left, top] = draw_tall_heading(d, sprite_index, x, y, "Mystery boxes");
    d.sprite(G().image("spr_shop_box"), 0, x + row_w / 2 - 90, top + 64);
    d.set_font("font_ingame");
    d.text(left, top + 34, "You have: " + engine::whole_text(gv().saved.mysteryboxen) + " boxes");
    d.set_font("font_very_small");
    d.set_alpha(0.6);
    d.text(left, top + 62, "Find/Buy mysteryboxes to gain");
    d.text(left, top + 78, "great prizes!");
    d.set_alpha(1);
    d.set_font("font_ingame");
    d.text(left, top + 112, "< Press to open >");
    d.reset_text_state();
}

// --- the prize list

void mysteryinfobutton::update() {
    clicks = false;  // the prize list opens and closes without a sound
    enabled = !box_being_opened(G());
}

// `open` and the existence of `mysteryinfo` must change together, because the drawing goes by
// `open` while the mystery row's update() looks for the actor.
void mysteryinfobutton::action() {
    if (engine::truthy(open)) {
        G().remove_all<mysteryinfo>();
        open = 0;
    } else {
        G().create<mysteryinfo>(x, y);
        open = 1;
    }
}

void mysteryinfobutton::draw() {
    auto& d = G().draw();
    const bool shown = engine::truthy(open);
    draw_focus();
    d.sprite(sprite_index, shown ? 0 : 1, x, y + (looks_pressed() ? 2 : 0));
    d.set_colour(shop_ink);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    if (shown) {
        // The worms' seat of the prize list: two of the heads a box may hold.
        const double wx = x + 56, wy = y - mysteryinfo_h + 100;
        d.sprite(skin_image(G(), 16, "head"), 0, wx + 16, wy - 14);
        d.sprite(skin_image(G(), 9, "head"), 0, wx - 16, wy + 12);
        const double top = y - mysteryinfo_h + 30;
        d.set_font("font_button");
        d.text(x, top, "Prize list");
        d.set_font("font_shop_small");
        const char* labels[] = {"250-#500", "1000-#2000", "Worms", "7500"};
        for (int i = 0; i < 4; ++i) {
            // Centres the four labels around x, 112 apart: -168, -56, 56 and 168. "Worms" lands at
            // x + 56, in line with the heads above.
            const double lx = x + (i - 1.5) * 112;
            std::string s = labels[i];
            // A '#' splits a label into two lines, so "250-#500" shows "250-" above "500".
            const auto hash = s.find('#');
            if (hash == std::string::npos) {
                d.text(lx, y - 62, s);
            } else {
                d.text(lx, y - 70, s.substr(0, hash));
                d.text(lx, y - 54, s.substr(hash + 1));
            }
        }
    }
    d.set_font("font_ingame");
    d.text(x, y - 2 + (looks_pressed() ? 2 : 0),
           shown ? "< Press to close prize list>" : "< Press to open prize list>");
    d.reset_text_state();
}

void mysteryinfo::create() {
    sprite_index = G().image("spr_shop_prizelist");
    // Between the rows at depth 5 and the info button at 3, so the picture covers the rows but not
    // the button's labels.
    depth = 4;
}

void mysteryinfo::draw() {
    G().draw().sprite(sprite_index, 0, x, y);
}

}  // namespace borvash::shop
