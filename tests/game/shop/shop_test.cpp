// The shop's pages and rows: the sale rule of every family, equipping and switching, the
// minigames, the arrows and the desktop's notice pages.
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "engine/ini.h"
#include "engine/ui_actions.h"

#include "game/core/minigame_registry.h"
#include "game/shop/coin_anim.h"
#include "game/shop/mystery.h"
#include "game/shop/shop_fixture.h"

namespace {

using namespace borvash::shop;
using borvash::globals;

// Runs the shop's sale, equip, switch and navigation rules through taps and keys, then compares
// saved fields, labels, sounds and coin notes. A row can be tapped only while its category and
// page are shown, so tests call show first and let a frame pass where labels must catch up with a
// field set by hand. Sales change the profile at once, while the save file is written later, when
// the coin note has faded. The counter tests instead measure the top line directly, and the
// desktop fixture repeats the room on the other platform.
struct sale_case {
    const char* kind;
    category cat;
    int page;
    double cost;
    std::function<double(const globals&)> field;  // what a sale sets
    double sold;                                  // its value after the sale
};

// One row stands for each family that sells for coins. The records count from zero while the names
// count from one, so upgrade_worm3 sets wurm[2]. The page must be the one the row stands on, or
// the tap finds no row. The ability's 200 is the first step of the ladder.
const sale_case sale_cases[] = {
    {"upgrade_health", category::upgrades, 0, 200,
     [](const globals& g) { return g.saved.upgrades[borvash::ability::health].level; }, 1},
    {"upgrade_worm3", category::worms, 0, 1000,
     [](const globals& g) { return g.saved.wurm[2].owned; }, 1},
    {"upgrade_theme2", category::themes, 1, 4500,
     [](const globals& g) { return g.saved.themes[1].owned; }, 1},
    {"upgrade_gadget_rockets", category::gadgets, 4, 5000,
     [](const globals& g) { return g.saved.gadgets[borvash::gadget::rockets].buy; }, 1},
    {"upgrade_minigame3", category::minigames, 1, 1000,
     [](const globals& g) { return g.saved.minigames[2].unlocked; }, 1},
};

// Too few coins: nothing is bought, changed or saved, but the refusal shows (the price shakes
// red for a moment) and sounds dull beside the click.
TEST_F(shop_test, too_few_coins_change_nothing_and_exact_coins_leave_none) {
    // Each case starts from fresh globals and without old notes, since a note left from the
    // previous sale would make the check for no note fail.
    for (const auto& c : sale_cases) {
        v = globals{};
        g.remove_all<minus_upgrade>();
        show(c.cat, c.page);
        // One coin short is the closest miss: 199 coins against a price of 200 must be refused,
        // and the same row must sell at 200.
        v.saved.allcoins = c.cost - 1;
        const int clicks_before = clicks(), refusals_before = refusals();
        const std::string saved = h.save_text();
        tap_row(c.kind);
        EXPECT_EQ(c.field(v), 0) << c.kind;
        EXPECT_EQ(v.saved.allcoins, c.cost - 1) << c.kind;
        EXPECT_EQ(clicks(), clicks_before + 1) << c.kind << ": the click plays all the same";
        EXPECT_EQ(refusals(), refusals_before + 1) << c.kind;
        EXPECT_FALSE(g.exists<minus_upgrade>()) << c.kind;
        EXPECT_EQ(h.save_text(), saved) << c.kind;
        ASSERT_NE(row(c.kind), nullptr);
        EXPECT_GT(row(c.kind)->refused, 0) << c.kind << ": the price shows the refusal";
        // The refusal counts down by frames, so after this many it must be back at zero, before
        // the same row is tapped for the real sale.
        h.frames(shop_row::refused_frames);
        EXPECT_EQ(row(c.kind)->refused, 0) << c.kind << ": only for a moment";

        v.saved.allcoins = c.cost;
        tap_row(c.kind);
        EXPECT_EQ(refusals(), refusals_before + 1) << c.kind << ": a sale is no refusal";
        EXPECT_EQ(c.field(v), c.sold) << c.kind;
        EXPECT_EQ(v.saved.allcoins, 0) << c.kind;
        ASSERT_TRUE(g.exists<minus_upgrade>()) << c.kind;
        EXPECT_EQ(g.first<minus_upgrade>()->amount, c.cost) << c.kind;
    }
}

// A mission pays once, when its own statistic reaches its goal: not a unit before, not for
// another mission's statistic, and not again.
TEST_F(shop_test, a_mission_pays_once_when_its_own_goal_is_reached) {
    using borvash::profile;
    // Pointers to members let one loop body serve both missions: counter is the statistic that
    // must pay, other the one that must not, and record the mission's place in the saved list.
    struct mission_case {
        const char* kind;
        double profile::*counter;
        double profile::*other;
        double goal;
        std::size_t record;
    };
    const mission_case cases[] = {
        {"mission_1", &profile::humaneaten, &profile::carseaten, 1000, 0},
        {"mission_2", &profile::carseaten, &profile::humaneaten, 250, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        v = globals{};
        show(category::mystery, 1);
        // The other statistic stands at a million, far past both goals, so a row that read the
        // wrong one would pay here. The mission's own stands one short, 999 of 1000 for the first.
        v.saved.*c.other = 1e6;
        v.saved.*c.counter = c.goal - 1;
        tap_row(c.kind);
        EXPECT_EQ(v.saved.allcoins, 0);
        EXPECT_EQ(v.saved.missions[c.record].done, 0);

        v.saved.*c.counter = c.goal;
        tap_row(c.kind);
        EXPECT_EQ(v.saved.allcoins, 100);
        EXPECT_EQ(v.saved.missions[c.record].done, 1);
        // With two records, 1 - record gives the other one: 0 becomes 1 and 1 becomes 0.
        EXPECT_EQ(v.saved.missions[1 - c.record].done, 0) << "the other mission stays open";
        ASSERT_NE(row(c.kind), nullptr);
        EXPECT_EQ(row(c.kind)->cost_text, "Completed");

        tap_row(c.kind);
        EXPECT_EQ(v.saved.allcoins, 100) << "paid once";
    }
}

TEST_F(shop_test, upgrades_climb_the_ladder_and_end_full) {
    show(category::upgrades, 2);
    // A reference into the saved profile, so the checks after a tap read what the sale wrote, and
    // the loop can set a level by hand.
    auto& level = v.saved.upgrades[borvash::ability::shoot].level;
    const struct {
        double level, price;
        const char* label;
    } steps[] = {{0, 200, "200"}, {1, 500, "500"}, {2, 1000, "1000"}, {3, 2500, "2500"}};
    // Coins go back to 10000 for each step, so the remainder shows that step's price alone: at
    // level 3 the sale costs 2500, leaves 7500 and gives level 4.
    for (const auto& s : steps) {
        level = s.level;
        v.saved.allcoins = 10000;
        // The level and coins were changed behind the row's back; one frame lets its label follow
        // before it is read.
        h.frames(1);
        EXPECT_EQ(label("upgrade_shoot"), s.label);
        // The last step's note may still be showing, and first would return it with the old price.
        g.remove_all<minus_upgrade>();
        tap_row("upgrade_shoot");
        EXPECT_EQ(level, s.level + 1);
        EXPECT_EQ(v.saved.allcoins, 10000 - s.price);
        ASSERT_TRUE(g.exists<minus_upgrade>());
        EXPECT_EQ(g.first<minus_upgrade>()->amount, s.price);
    }
    EXPECT_EQ(label("upgrade_shoot"), "Full");
    EXPECT_FALSE(row("upgrade_shoot")->cost_coin);
    const double coins = v.saved.allcoins;
    const int clicks_before = clicks();
    // The coins left would pay for another level, so only the full level can stop this sale; the
    // click still sounds.
    tap_row("upgrade_shoot");
    EXPECT_EQ(level, 4);
    EXPECT_EQ(v.saved.allcoins, coins);
    EXPECT_EQ(clicks(), clicks_before + 1);
}

TEST_F(shop_test, skins_and_themes_buy_then_equip_without_charge) {
    show(category::worms);
    EXPECT_EQ(label("upgrade_worm1"), "Equipped");
    EXPECT_EQ(label("upgrade_worm2"), "1000");
    // 1500 coins buy the second worm for 1000. The remaining 500 must survive the next two taps,
    // one that equips it and one on the skin already worn.
    v.saved.allcoins = 1500;
    tap_row("upgrade_worm2");
    EXPECT_EQ(v.saved.design, 0) << "buying does not equip";
    EXPECT_EQ(label("upgrade_worm2"), "Equip");
    tap_row("upgrade_worm2");
    EXPECT_EQ(v.saved.design, 1);
    EXPECT_EQ(v.saved.allcoins, 500);
    tap_row("upgrade_worm2");  // the equipped one again
    EXPECT_EQ(v.saved.design, 1);
    EXPECT_EQ(v.saved.allcoins, 500);
    // Both rows have to agree: the worn skin reads Equipped and the one it replaced falls back to
    // Equip.
    h.frames(1);
    EXPECT_EQ(label("upgrade_worm2"), "Equipped");
    EXPECT_EQ(label("upgrade_worm1"), "Equip");

    show(category::themes);
    EXPECT_EQ(label("upgrade_theme1"), "Equipped");
    // Owned by hand instead of bought, so the tap goes straight to equipping and the 500 coins
    // stay untouched.
    v.saved.themes[3].owned = 1;
    tap_row("upgrade_theme4");
    EXPECT_EQ(v.saved.theme, 3);
    EXPECT_EQ(v.saved.allcoins, 500);
}

TEST_F(shop_test, a_skin_from_a_mystery_box_shows_equip_when_its_page_comes) {
    show(category::worms, 2);
    EXPECT_EQ(label("upgrade_worm7"), "2000");
    // A draw of 97 falls in the range that gives skins. This skin is not owned yet, so the box
    // gives the skin itself and no coins, which the last check confirms; an owned one would pay
    // 500 instead.
    credit(v, prize_for(97, 5, v));  // the sixth skin of the box's list: the Stoneworm
    // Going to another page and back replaces the rows, so the label is built anew from the
    // changed profile.
    show(category::worms, 3);
    show(category::worms, 2);
    EXPECT_EQ(label("upgrade_worm7"), "Equip");
    EXPECT_EQ(v.saved.allcoins, 0);
}

TEST_F(shop_test, gadgets_switch_and_more_blood_and_confetti_exclude_each_other) {
    show(category::gadgets);
    auto& blood = v.saved.gadgets[borvash::gadget::blood];
    auto& confetti = v.saved.gadgets[borvash::gadget::confetti];
    // Exactly enough for both gadgets. The later switches happen with no coins left, so they work
    // only because they cost nothing.
    v.saved.allcoins = 2000;
    tap_row("upgrade_gadget_blood");
    EXPECT_EQ(blood.buy, 1);
    EXPECT_EQ(blood.active, 1) << "a new gadget comes on";
    EXPECT_EQ(label("upgrade_gadget_blood"), "On");
    tap_row("upgrade_gadget_confetti");
    EXPECT_EQ(confetti.active, 1);
    EXPECT_EQ(blood.buy, 1);
    EXPECT_EQ(blood.active, 0) << "Confetti switches More blood off";
    EXPECT_EQ(label("upgrade_gadget_blood"), "Off");
    tap_row("upgrade_gadget_blood");
    EXPECT_EQ(blood.active, 1);
    EXPECT_EQ(confetti.active, 0);
    // Turning one off is not the reverse of turning it on: the excluded gadget must not come back
    // by itself.
    tap_row("upgrade_gadget_blood");
    EXPECT_EQ(blood.active, 0);
    EXPECT_EQ(confetti.active, 0) << "switching More blood off leaves Confetti off";
    EXPECT_EQ(v.saved.allcoins, 0) << "toggling is free";
}

// Every minigame's line unlocks that game's own record, and then opens that game's room.
TEST(shop_minigames, every_minigame_unlocks_then_plays_its_own_room) {
    const auto games = borvash::minigame_table();
    // The index ties three lists together: the table's game, its saved record and its room must
    // share the same place. A new shop is built for each game, because playing leaves the shop's
    // room and earlier unlocks would blur the next check.
    for (std::size_t i = 0; i < games.size(); ++i) {
        shop_room s;
        const char* kind = games[i].shop_kind;
        const article* a = find_article(kind);
        ASSERT_NE(a, nullptr) << games[i].room;
        s.show(a->cat, a->page);
        s.v.saved.allcoins = a->cost - 1;
        s.tap_row(kind);
        EXPECT_EQ(s.v.saved.minigames[i].unlocked, 0) << kind;
        s.v.saved.allcoins = a->cost;
        s.tap_row(kind);
        // All the records are compared, so a line that unlocks a neighbour as well as its own game
        // fails too.
        for (std::size_t j = 0; j < games.size(); ++j)
            EXPECT_EQ(s.v.saved.minigames[j].unlocked, i == j ? 1 : 0) << kind << " unlocks " << j;
        EXPECT_EQ(s.v.saved.allcoins, 0) << kind;
        EXPECT_EQ(s.label(kind), "Play");
        // The first successful tap only unlocks; the room changes and the session counts as played
        // on the next one.
        EXPECT_NE(s.g.room(), s.g.rooms.minigames[i]) << kind << ": unlocking does not open it";
        EXPECT_FALSE(s.v.session.played);
        s.tap_row(kind);
        EXPECT_EQ(s.g.room(), s.g.rooms.minigames[i]) << kind;
        EXPECT_TRUE(s.v.session.played) << kind;
    }
}

// Every line of the catalogue is reached from the first page by the arrows alone, on a phone,
// and stands on the page its line names.
TEST_F(shop_test, every_row_is_reached_by_the_arrows_alone) {
    // Kinds are gathered in a set as the tour passes and compared with the catalogue at the end.
    std::set<std::string> seen;
    show(category::upgrades, 0);
    for (int c = 0; c < category_count; ++c) {
        for (int p = 0; p < info(static_cast<category>(c)).pages; ++p) {
            ASSERT_EQ(v.ui.main, c);
            ASSERT_EQ(v.ui.page, p);
            h.frames(1);
            g.each<shop_row>([&](shop_row& r) {
                EXPECT_EQ(static_cast<int>(r.art->cat), c) << r.art->kind;
                EXPECT_EQ(r.art->page, p) << r.art->kind;
                seen.insert(r.art->kind);
            });
            // Pressed once per page, so the last press wraps from the final page back to 0. A
            // category with a single page simply stays where it is.
            tap_arrow(arrow_dir::page_right);
            h.frames(1);
        }
        ASSERT_EQ(v.ui.page, 0) << "the pages wrap round";
        tap_arrow(arrow_dir::main_right);
        h.frames(1);
    }
    EXPECT_EQ(v.ui.main, 0) << "the categories wrap round";
    for (const article& a : catalogue())
        EXPECT_EQ(seen.count(a.kind), 1u) << a.kind << " is never shown";
}

struct arrow_case {
    category from;
    int page;
    arrow_dir arrow;
    category to;
    int to_page;
};

TEST_F(shop_test, arrows_wrap_and_a_new_category_starts_on_its_first_page) {
    // Worms has nine pages, 0 to 8, so left from 0 lands on 8 and right from 8 on 0. The cases
    // that change category start on pages such as 2 or 4 to show that the page is not carried
    // over.
    const arrow_case cases[] = {
        {category::worms, 0, arrow_dir::page_left, category::worms, 8},
        {category::worms, 8, arrow_dir::page_right, category::worms, 0},
        {category::worms, 3, arrow_dir::page_right, category::worms, 4},
        {category::dailybonus, 0, arrow_dir::main_right, category::upgrades, 0},
        {category::upgrades, 0, arrow_dir::main_left, category::dailybonus, 0},
        {category::worms, 2, arrow_dir::main_right, category::themes, 0},
        {category::gadgets, 4, arrow_dir::main_left, category::minigames, 0},
        {category::minigames, 1, arrow_dir::page_right, category::minigames, 0},
    };
    for (const auto& c : cases) {
        show(c.from, c.page);
        const int clicks_before = clicks();
        tap_arrow(c.arrow);
        h.frames(1);
        EXPECT_EQ(v.ui.main, static_cast<int>(c.to)) << static_cast<int>(c.from) << "/" << c.page;
        EXPECT_EQ(v.ui.page, c.to_page) << static_cast<int>(c.from) << "/" << c.page;
        EXPECT_EQ(clicks(), clicks_before + 1);
        // Rows left from the page before would still take taps, so those standing must all belong
        // to the new page.
        g.each<shop_row>([&](shop_row& r) {
            EXPECT_EQ(r.art->cat, c.to) << r.art->kind << " outlived its page";
            EXPECT_EQ(r.art->page, c.to_page) << r.art->kind << " outlived its page";
        });
    }
}

TEST_F(shop_test, the_arrows_wait_while_a_box_opens_or_the_prize_list_shows) {
    show(category::mystery);
    // One box is enough for both halves: the tap under the open list must not spend it, and the
    // tap after the list closes must.
    v.saved.mysteryboxen = 1;
    tap_row("mysteryinfobutton");
    ASSERT_TRUE(g.exists<mysteryinfo>());
    int clicks_before = clicks();
    tap_arrow(arrow_dir::main_right);
    tap_arrow(arrow_dir::page_right);
    EXPECT_EQ(v.ui.main, static_cast<int>(category::mystery));
    EXPECT_EQ(v.ui.page, 0);
    EXPECT_EQ(clicks(), clicks_before + 2) << "the click plays all the same";
    tap_row("upgrade_mystery");
    EXPECT_EQ(v.saved.mysteryboxen, 1) << "no box opens under the prize list";
    tap_row("mysteryinfobutton");
    EXPECT_FALSE(g.exists<mysteryinfo>());

    tap_row("upgrade_mystery");
    ASSERT_TRUE(g.exists<mysteryback>());
    tap_arrow(arrow_dir::main_left);
    EXPECT_EQ(v.ui.main, static_cast<int>(category::mystery));
}

TEST_F(shop_test, the_back_keys_close_the_open_prize_list_before_they_leave) {
    show(category::mystery);
    borvash::ui::screen* page = g.first<upgrade>()->host();
    ASSERT_NE(page, nullptr);
    int backs = 0;
    // Replaces the page's own Back with a counter, so a press is seen without leaving the shop and
    // the loop can go on to the next key.
    page->on_back = [&] { ++backs; };
    // Over the open list the back keys close it; with the list closed they press the page's
    // Back.
    for (int key : {static_cast<int>(engine::key::escape), engine::pad_key::b}) {
        tap_row("mysteryinfobutton");
        ASSERT_TRUE(g.exists<mysteryinfo>()) << key;
        tap_key(key);
        EXPECT_FALSE(g.exists<mysteryinfo>()) << key;
        // The button keeps its own open state, which has to follow when a key closes the list
        // instead of a tap on the button.
        EXPECT_EQ(g.first<mysteryinfobutton>()->open, 0) << key;
        EXPECT_EQ(backs, 0) << key << ": the list closes, the page stays";
        tap_key(key);
        EXPECT_EQ(backs, 1) << key;
        backs = 0;
    }
}

TEST_F(shop_test, keys_alone_reach_the_rows_and_buy) {
    show(category::upgrades);
    // 200 coins pay for exactly one first level, so the empty purse afterwards shows that Enter
    // bought once.
    v.saved.allcoins = 200;
    EXPECT_TRUE(row("upgrade_health")->focused()) << "the focus starts on the top row";
    tap_key(engine::key::down);
    ASSERT_TRUE(row("upgrade_jump")->focused());
    tap_key(engine::key::enter);
    EXPECT_EQ(v.saved.upgrades[borvash::ability::jump].level, 1);
    EXPECT_EQ(v.saved.allcoins, 0);
    // A pad alone does the same: down to the next row, A buys.
    v.saved.allcoins = 200;
    tap_key(engine::pad_key::down);
    ASSERT_TRUE(row("upgrade_move")->focused());
    tap_key(engine::pad_key::a);
    EXPECT_EQ(v.saved.upgrades[borvash::ability::move].level, 1);
    // Right from the rows reaches an arrow; Enter there turns the page.
    tap_key(engine::key::right);
    tap_key(engine::key::enter);
    h.frames(1);
    EXPECT_EQ(v.ui.page, 1);
}

TEST_F(shop_test, a_coin_animation_saves_the_game_when_it_has_faded) {
    show(category::upgrades);
    v.saved.allcoins = 200;
    const int coin_before = coin_sounds();
    tap_row("upgrade_health");
    EXPECT_EQ(coin_sounds(), coin_before + 1);
    // The level is already raised in memory, but the file must not hold it until the note is done.
    EXPECT_EQ(h.save_text().find("healthupgrade=1"), std::string::npos) << "not saved yet";
    h.frames(60 + 14);
    EXPECT_FALSE(g.exists<coin_anim>());
    EXPECT_NE(h.save_text().find("healthupgrade=1"), std::string::npos);
}

// A sale's note stands right after the coin count; the box counter must step aside, not lie
// under it, and come back once the note is gone.
TEST_F(shop_test, the_box_counter_steps_clear_of_a_coin_note) {
    // Widths decide where the counters stand, so the font has to be known to the renderer before
    // anything is measured.
    auto& d = g.draw();
    d.add_font("font_shop_small", "measured", 16);  // the headless renderer measures by size
    v.saved.allcoins = 96250;
    // The line without a note is the yardstick for every case and for the return at the end.
    const counters_line rest = measure_counters(g, d, cx, cy);
    struct note_case {
        double amount;
        bool boxes;  // a box prize stands after the box count
    };
    for (const note_case c : {note_case{200, false}, note_case{25000, false}, note_case{3, true}}) {
        g.remove_all<coin_anim>();
        // The two kinds of note are different types, so one side is cast to their shared base for
        // the choice to compile.
        coin_anim& a = c.boxes
                           ? static_cast<coin_anim&>(show_amount<plusmystery_upgrade>(g, c.amount))
                           : show_amount<minus_upgrade>(g, c.amount);
        const counters_line line = measure_counters(g, d, cx, cy);
        // Text is measured in the current font, so the notes' font is set again after the counters
        // have been measured.
        d.set_font("font_shop_small");
        if (c.boxes) {
            EXPECT_EQ(line.boxes_at, rest.boxes_at) << c.amount;
        } else {
            // A note begins 4 units after the coin count, so its end is that start plus its own
            // width. The box count must lie beyond it, for the short -200 as well as the longer
            // -25000.
            const double note_end = line.coins_end + 4 + d.string_width(a.text());
            EXPECT_GT(d.string_width(a.text()), 0);
            EXPECT_GT(line.boxes_at, note_end) << c.amount;
        }
    }
    g.remove_all<coin_anim>();
    h.frames(1);
    EXPECT_EQ(measure_counters(g, d, cx, cy).boxes_at, rest.boxes_at);
}

// Two sales in quick succession: the second note stands after the first instead of printing
// "-200" over "-500"; many at once line up as far as the page counter and the rest wait their
// turn, each still saving the game once it has shown and faded.
TEST_F(shop_test, quick_sales_line_their_notes_up_and_the_overflow_waits) {
    auto& d = g.draw();
    d.add_font("font_shop_small", "measured", 16);
    v.saved.allcoins = 96250;
    auto& first = show_amount<minus_upgrade>(g, 500);
    auto& second = show_amount<minus_upgrade>(g, 200);
    counters_line line = measure_counters(g, d, cx, cy);
    d.set_font("font_shop_small");
    // A note without a place is still waiting, and its place must not be read; both have to be
    // placed before the comparisons below.
    ASSERT_TRUE(line.place_of(first.id()) && line.place_of(second.id()));
    EXPECT_GE(*line.place_of(second.id()), *line.place_of(first.id()) + d.string_width("-500"));
    EXPECT_GT(line.boxes_at, *line.place_of(second.id()) + d.string_width("-200"));

    // Twelve more make fourteen notes, more than fit in the space before the page counter.
    for (int i = 0; i < 12; ++i)
        show_amount<minus_upgrade>(g, 25000);
    line = measure_counters(g, d, cx, cy);
    d.set_font("font_shop_small");
    int waiting = 0;
    g.each<coin_anim>([&](coin_anim& a) {
        if (const auto at = line.place_of(a.id()))
            EXPECT_LT(*at + d.string_width(a.text()), cx + arrow_dx - 40)
                << "into the page counter";
        else
            ++waiting;
    });
    // Without this the test could pass with every note placed and the overflow never tried.
    EXPECT_GT(waiting, 0);
    // The limit allows 80 frames for each of the fourteen notes, enough even if they had to show
    // one after another.
    EXPECT_TRUE(h.run_until([&] { return !g.exists<coin_anim>(); }, 14 * 80))
        << "the waiting notes show and go in turn";
}

// Counts written by hand far past anything a game gives: the counters show a whole number in
// range (never what an overflowing conversion leaves), and the save keeps what was read.
TEST_F(shop_test, a_huge_hand_edited_count_shows_as_a_number_and_is_saved_as_read) {
    struct row {
        const char* key;
        const char* stored;
        const char* shown;
    };
    // The second value is two to the power 63, one more than the largest 64-bit count, so the
    // limit itself has to be caught and not only what lies far above it. The last one is past 32
    // bits but in range and must show unchanged.
    const row rows[] = {
        {"allcoins", "1e+300", "9223372036854775807"},
        {"allcoins", "9.2233720368547758e+18", "9223372036854775807"},
        {"allcoins", "-1e+300", "-9223372036854775808"},
        {"mysteryboxen", "1e+19", "9223372036854775807"},
        {"mysteryboxen", "123456789012", "123456789012"},
    };
    auto& d = g.draw();
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.key) + "=" + r.stored);
        // The value goes in through the save file and the normal load, as a hand edit would.
        h.files.write("savefile.ini", std::string("[Coins]\n") + r.key + "=" + r.stored + "\n");
        g.store.load(v.saved);
        h.frames(2);
        const counters_line line = measure_counters(g, d, cx, cy);
        EXPECT_EQ(std::string(r.key) == "allcoins" ? line.coins : line.boxes, r.shown);
        g.save_variablen();
        // Compared as a number and for equality, so the save has to write enough digits to give
        // the same value back. None of the values is 0, so a key missing from the file fails as
        // well.
        EXPECT_EQ(engine::ini_file::parse(h.save_text()).read_real("Coins", r.key, 0),
                  std::strtod(r.stored, nullptr));
    }
}

struct desktop_shop : ::testing::Test, shop_room {
    desktop_shop() : shop_room(platform::platform_class::desktop) {}
};

TEST_F(desktop_shop, opens_on_upgrades_and_shows_the_notice_where_a_phone_is_needed) {
    // Checked before show is called, so this is the category the shop chose by itself when the
    // fixture opened it.
    EXPECT_EQ(v.ui.main, static_cast<int>(category::upgrades));
    for (category c : {category::minigames, category::dailybonus}) {
        show(c);
        EXPECT_EQ(g.count<onlyavaibleinmobile>(), 1);
        EXPECT_EQ(g.count<shop_row>(), 0);
        // With 0 as the last page the right arrow has nowhere to go, so the page stays 0 under the
        // notice.
        EXPECT_EQ(g.first<upgrade>()->maxpage, 0);
        tap_arrow(arrow_dir::page_right);
        EXPECT_EQ(v.ui.page, 0);
    }
    // Themes are sold on the desktop too, so the notice must go when its category is left.
    show(category::themes);
    EXPECT_FALSE(g.exists<onlyavaibleinmobile>());
}

TEST_F(shop_test, a_phone_opens_on_the_daily_bonus) {
    // Opened again with no frame in between, so the category and page are those that opening sets,
    // not the result of a later update.
    borvash::shop::open_shop(g, cx, cy);
    EXPECT_EQ(v.ui.main, static_cast<int>(category::dailybonus));
    EXPECT_EQ(v.ui.page, 0);
}

}  // namespace
