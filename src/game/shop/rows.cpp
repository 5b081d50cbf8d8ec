/*
 * Builds the shop's rows from articles and gives each kind its price text, its picture frame and
 * its reaction to a press. make_row() creates the actor, binds the article and calls update();
 * from then on step() refreshes the row and removes it when the player turns to another page.
 * action() reads and writes the saved game directly, pays through sell() where something is
 * bought, and calls update() again so the text fits the new state. In the buying rows `cost_coin`
 * tells both that a price is due and that the coin is drawn beside it.
 */
#include "game/shop/rows.h"

#include <cmath>

#include "art/images/worm_images.h"
#include "engine/numbers.h"
#include "game/core/minigame_registry.h"
#include "game/core/text_outline.h"
#include "game/shop/coin_anim.h"
#include "game/shop/daily.h"
#include "game/shop/layout.h"
#include "game/shop/mystery.h"
#include "game/shop/shop_draw.h"

namespace borvash::shop {

namespace {

bool on(double v) {
    return engine::truthy(v);
}

constexpr platform::rgb refused_red{255, 92, 80};

// The rows drawn from a sheet of icons, by the article's icon.
struct icon_sheet_of {
    row_kind row;
    const char* sheet;
};
constexpr icon_sheet_of icon_sheets[] = {
    {row_kind::upgrade, "spr_shop_icon_upgrade"}, {row_kind::theme, "spr_shop_icon_theme"},
    {row_kind::gadget, "spr_shop_icon_gadget"},   {row_kind::minigame, "spr_shop_icon_minigame"},
    {row_kind::mission, "spr_shop_icon_mission"},
};

// Returns null for kinds without a sheet, and draw_icon() then draws no icon; skins are handled
// there before this lookup.
const char* icon_sheet(row_kind row) {
    for (const auto& s : icon_sheets)
        if (s.row == row) return s.sheet;
    return nullptr;
}

}  // namespace

// `skin` must be a valid index into art::skins(), as it is not checked. Any part other than "head"
// picks the body.
int skin_image(game& g, int skin, std::string_view part) {
    const auto& skins = art::skins();
    const auto& s = skins[static_cast<std::size_t>(skin)];
    std::string_view key = part == "head" ? s.head_key : s.body_key;
    // The Mixworm has no look of its own: its picture mixes two others.
    if (key.empty()) key = part == "head" ? skins[8].head_key : skins[17].body_key;
    return g.image(art::worm_image_name(key, part));
}

// --- every row

void shop_row::step() {
    ui::button::step();
    if (refused > 0) --refused;
    const globals& v = gv();
    // The row belongs to one category and one page. The return keeps update() from running on a
    // row that was just removed.
    if (engine::ne(v.ui.main, static_cast<int>(art->cat)) || engine::ne(v.ui.page, currentpage)) {
        remove();
        return;
    }
    update();
}

// Takes the coins and shows the amount, but handing over the goods is the caller's part and must
// depend on the result. Exactly enough is enough: 250 coins buy an article for 250 and leave 0. A
// refusal takes nothing and restarts the shake.
bool shop_row::sell(double cost) {
    globals& v = gv();
    if (!engine::ge(v.saved.allcoins, cost)) {
        refused = refused_frames;
        G().snd_play(G().sound("snd_refused"));
        return false;
    }
    v.saved.allcoins -= cost;
    show_amount<minus_upgrade>(G(), cost);
    return true;
}

void shop_row::draw_icon(double ix, double iy) {
    auto& d = G().draw();
    if (art->row == row_kind::skin) {
        d.sprite(skin_image(G(), art->field, "body"), 0, ix - 14, iy + 4);
        d.sprite(skin_image(G(), art->field, "head"), 0, ix + 6, iy - 2);
    } else if (const char* sheet = icon_sheet(art->row)) {
        d.sprite(G().image(sheet), art->icon, ix, iy);
    }
}

// Has to be called before the row's own sprite, so that the glow lies beneath it.
void shop_row::draw_focus() {
    if (focused()) ui::draw_focus_glow(G(), focus_breath(), sprite_index, 0, x, y, 1, 1);
}

void shop_row::draw() {
    auto& d = G().draw();
    draw_focus();
    d.sprite(sprite_index, row_frame(), x, y);
    const double left = x - row_w / 2;
    draw_icon(left + 50, y);

    d.set_colour(shop_ink);
    d.set_halign(platform::halign::left);
    d.set_valign(platform::valign::middle);
    d.set_font("font_button");
    // Without small print the name sits on the row's middle line; with it, the name moves up 16 to
    // make room.
    const bool lines = art->small1[0] != '\0';
    d.text(left + 100, lines ? y - 16 : y, art->name);
    if (lines) {
        d.set_font("font_very_small");
        d.set_alpha(0.6);
        d.text(left + 100, y + 10, art->small1);
        if (art->small2[0] != '\0') d.text(left + 100, y + 25, art->small2);
        d.set_alpha(1);
    }

    const double bx = x + buy_dx;
    d.sprite(G().image("spr_shop_buy"), index(), bx, y);
    const double sink = index() > 0.5 ? 3 : 0;
    d.set_font("font_powerups_button");
    // Refused: the price shakes side to side, dying away, and burns red meanwhile.
    const double fade = static_cast<double>(refused) / refused_frames;
    // Swings up to 5 units to each side, and `fade` shrinks that to nothing as `refused` counts
    // down.
    const double shake = refused > 0 ? 5 * fade * std::sin(refused * 1.7) : 0;
    d.set_colour(platform::c_white);
    // The width depends on the font, so the button font must be set before this.
    const double tw = d.string_width(cost_text);
    // Price and coin are centred as one block. A price 40 wide makes a total of 64: the text runs
    // from 32 left of the button's centre to 8 right of it, and the coin is drawn at 22 right.
    const double total = cost_coin ? tw + 24 : tw;
    const double price_x = bx - total / 2 + shake;
    d.set_halign(platform::halign::left);
    if (refused > 0)
        draw_text_outline(d, price_x, y - 2 + sink, 1, cost_text, 1, 1, shop_ink, refused_red);
    else
        d.text(price_x, y - 2 + sink, cost_text);
    if (cost_coin) d.sprite(G().image("spr_coin"), 0, price_x + tw + 14, y - 2 + sink);
    d.reset_text_state();
}

// --- upgrades: five levels on the price ladder

double& upgrade_row::level() const {
    return gv().saved.upgrades[static_cast<std::size_t>(art->field)].level;
}

// Rounded and clamped, so that any stored level gives a frame from 0 to max_level.
int upgrade_row::row_frame() const {
    return static_cast<int>(engine::clamp(engine::round_even(level()), 0, max_level));
}

// A ladder price that is not above zero means there is no further level to buy.
void upgrade_row::update() {
    const double price = ladder_price(level());
    cost_coin = price > 0;
    cost_text = cost_coin ? engine::whole_text(price) : "Full";
}

void upgrade_row::action() {
    const double price = ladder_price(level());
    // The test for a price above zero must come first: sell(0) would succeed and raise the level
    // beyond the ladder for nothing.
    if (price > 0 && sell(price)) level() += 1;
    update();
}

// --- skins and themes: buy once, then equip

double& wear_row::worn() const {
    return art->row == row_kind::skin ? gv().saved.design : gv().saved.theme;
}

int wear_row::row_frame() const {
    return engine::eq(worn(), art->field) ? 1 : 0;
}

// Shows the price until the article is owned, after that whether it is the one worn.
void wear_row::update() {
    cost_coin = !on(*owned_field(gv().saved, *art));
    cost_text = cost_coin ? engine::whole_text(art->cost) : row_frame() ? "Equipped" : "Equip";
}

// One press does one thing: the first buys, and a further one equips. A refused sale leaves both
// values as they were.
void wear_row::action() {
    double& owned = *owned_field(gv().saved, *art);
    if (on(owned))
        worn() = art->field;
    else if (sell(art->cost))
        owned = 1;
    update();
}

// --- gadgets: buy once, then switch

void toggle_gadget(globals& g, int gadget_index) {
    gadget_state& s = g.saved.gadgets[static_cast<std::size_t>(gadget_index)];
    if (on(s.active)) {
        s.active = 0;
        return;
    }
    s.active = 1;
    if (gadget_index == gadget::blood) g.saved.gadgets[gadget::confetti].active = 0;
    if (gadget_index == gadget::confetti) g.saved.gadgets[gadget::blood].active = 0;
}

int gadget_row::row_frame() const {
    return on(gv().saved.gadgets[static_cast<std::size_t>(art->field)].active) ? 1 : 0;
}

void gadget_row::update() {
    cost_coin = !on(*owned_field(gv().saved, *art));
    cost_text = cost_coin ? engine::whole_text(art->cost) : row_frame() ? "On" : "Off";
}

void gadget_row::action() {
    double& bought = *owned_field(gv().saved, *art);
    if (on(bought)) {
        toggle_gadget(gv(), art->field);
    } else if (sell(art->cost)) {
        bought = 1;
        // Unlike a skin, a gadget is switched right after the purchase, without a second press.
        toggle_gadget(gv(), art->field);
    }
    update();
}

// --- minigames: unlock, then play

void minigame_row::update() {
    cost_coin = !on(*owned_field(gv().saved, *art));
    cost_text = cost_coin ? engine::whole_text(art->cost) : "Play";
}

// Buying only unlocks the game; the next press starts it. The article's kind must belong to a
// registered minigame, because its index picks the room unchecked.
void minigame_row::action() {
    double& unlocked = *owned_field(gv().saved, *art);
    if (on(unlocked)) {
        // The slot machine has no shell to say a game was played: the menu then fades in on
        // its main page instead of showing the logo again.
        gv().session.played = true;
        const int game = minigame_index_of_article(art->kind);
        G().goto_room(G().rooms.minigames[static_cast<std::size_t>(game)]);
    } else if (sell(art->cost)) {
        unlocked = 1;
    }
    update();
}

// --- missions: a goal of the lifetime statistics, paid once

bool mission_row::claimable() const {
    const mission_goal& goal = mission_goals[art->field];
    return engine::ge(gv().saved.*goal.counter, goal.at_least);
}

// A paid mission says "Completed", one ready to be claimed shows its reward with the coin, and one
// not reached yet shows "/".
void mission_row::update() {
    const bool done = on(*owned_field(gv().saved, *art));
    cost_coin = !done && claimable();
    cost_text = done ? "Completed" : cost_coin ? "+" + engine::whole_text(art->cost) : "/";
}

void mission_row::action() {
    double& done = *owned_field(gv().saved, *art);
    // Checking and setting `done` around the payment keeps a second press from paying again.
    if (!on(done) && claimable()) {
        gv().saved.allcoins += art->cost;
        done = 1;
        show_amount<plus_upgrade>(G(), art->cost);
    }
    update();
}

// --- fillers and the desktop's notice

void filler_row::draw() {
    auto& d = G().draw();
    draw_focus();
    d.sprite(sprite_index, 0, x, y);
    d.set_colour(shop_ink);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_font("font_button");
    const bool two = art->small1[0] != '\0';
    d.set_alpha(0.7);
    d.text(x, two ? y - 12 : y, art->name);
    if (two) {
        d.set_font("font_shop_small");
        d.text(x, y + 16, art->small1);
    }
    d.reset_text_state();
}

void onlyavaibleinmobile::create() {
    sprite_index = G().image("spr_shop_row_plain");
    depth = 5;
}

// Compares with its own `currentmain`, since this notice has no article to take the category from.
void onlyavaibleinmobile::step() {
    if (engine::ne(gv().ui.main, currentmain) || engine::ne(gv().ui.page, currentpage)) remove();
}

void onlyavaibleinmobile::draw() {
    auto& d = G().draw();
    d.sprite(sprite_index, 0, x, y);
    d.set_colour(shop_ink);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_font("font_button");
    d.text(x, y, "Only avaible in mobile version!");
    d.reset_text_state();
}

// --- the factory

shop_row& make_row(ui::screen& owner, const article& a, double cx, double cy) {
    game& g = owner.G();
    shop_row* r = nullptr;
    // Used by the rows of normal height: slots 0, 1 and 2 lie at -128, -30 and 68. The tall pieces
    // and their buttons have fixed offsets instead.
    double dy = slot_dy(a.slot);
    const char* image = "spr_shop_row";
    switch (a.row) {
        case row_kind::upgrade:
            r = &owner.add<upgrade_row>(cx, cy + dy);
            image = "spr_shop_row_level";
            break;
        case row_kind::skin:
        case row_kind::theme:
            r = &owner.add<wear_row>(cx, cy + dy);
            break;
        case row_kind::gadget:
            r = &owner.add<gadget_row>(cx, cy + dy);
            break;
        case row_kind::minigame:
            r = &owner.add<minigame_row>(cx, cy + dy);
            break;
        case row_kind::mission:
            r = &owner.add<mission_row>(cx, cy + dy);
            break;
        case row_kind::filler:
            // Rows without a press of their own stay out of the focus list.
            r = &g.create<filler_row>(cx, cy + dy);
            r->enabled = false;  // a notice, not a button
            image = "spr_shop_row_plain";
            break;
        case row_kind::mystery:
            r = &owner.add<upgrade_mystery>(cx, cy + mystery_row_dy);
            image = "spr_shop_tall";
            break;
        case row_kind::prize_list:
            r = &owner.add<mysteryinfobutton>(cx, cy + infobutton_dy);
            image = "spr_shop_infobutton";
            break;
        case row_kind::video:
            r = &g.create<upgrade_dailybonus>(cx, cy + video_row_dy);
            image = "spr_shop_tall";
            break;
        case row_kind::video_button:
            r = &owner.add<upgrade_dailybonus_button>(cx, cy + video_button_dy);
            image = "spr_shop_video_button";
            break;
    }
    r->art = &a;
    r->currentpage = a.page;
    r->sprite_index = g.image(image);
    r->image_speed = 0;
    r->depth = a.row == row_kind::prize_list ? 3 : 5;  // its labels lie on the prize list
    // Comes after the article is bound, because the rows' update() reads it; calling it now fills
    // in the price text before the first step.
    r->update();
    return *r;
}

}  // namespace borvash::shop
