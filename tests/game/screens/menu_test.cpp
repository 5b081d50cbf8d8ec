// The main menu: the page table and its glides, the title's first touch with and without the
// day's bonus, returning after a run, "Like us!" and Exit, Start from the keys alone, and the
// focus reaching every button of every page.
#include <gtest/gtest.h>

#include <set>

#include "art/images/menu_landscape.h"
#include "engine/ui_actions.h"
#include "game/screens/menu_deko.h"
#include "game/screens/menu_fixture.h"
#include "game/screens/popups.h"
#include "game/shop/dailybonus_popup.h"
#include "game/shop/rows.h"

namespace {

using borvash::dailybonus;
using borvash::menu;
namespace page = borvash::menu_page;

// Pages to the side keep the row the controller stands on and move x by one view width, so left is
// tried from y 720 and from 1200 and must give the same y back. Main and options have rows of
// their own, H - 720 = 720 and H - 240 = 1200, at the room's middle. on_x tells which coordinate
// decides the arrival.
TEST(menu_pages, each_target_and_the_coordinate_its_arrival_is_tested_on) {
    menu_room r(settled_save());
    const double W = 2400, H = 1440, w = r.g.view().w;
    struct row {
        int page;
        double from_y;  // where the controller stands (the current row)
        double x, y;
        bool on_x;
    };
    const row rows[] = {
        {page::left, 720, W / 2 - w, 720, true},
        {page::left, 1200, W / 2 - w, 1200, true},
        {page::centre, 360, W / 2, 360, true},
        {page::profile, 720, W / 2 + w, 720, true},
        {page::main, 360, W / 2, H - 720, false},
        {page::options, 720, W / 2, H - 240, false},
        {page::credits, 1200, W / 2 + w, 1200, true},
        {page::back_to_options, 1200, W / 2, 1200, true},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.page);
        r.m().y = c.from_y;
        const borvash::menu_point t = r.m().target_of(c.page);
        EXPECT_DOUBLE_EQ(t.x, c.x);
        EXPECT_DOUBLE_EQ(t.y, c.y);
        EXPECT_EQ(borvash::menu_page_table[static_cast<std::size_t>(c.page)].along_row, c.on_x);
    }
}

// go_to changes page at once while the position follows over the next frames; until it arrives, a
// second go_to returns false and page stays. The end must be exact because credits lies along the
// row and takes its y from where the options glide stopped, 1440 - 240 = 1200.
TEST(menu_pages, a_glide_ends_exactly_on_its_target_and_buttons_wait_for_it) {
    menu_room r(settled_save(), [](borvash::globals& v) { v.session.played = true; });
    ASSERT_EQ(r.m().page, page::main);
    ASSERT_TRUE(r.m().go_to(page::options));
    EXPECT_FALSE(r.m().go_to(page::profile));  // a glide cannot be interrupted
    r.h.frames(2);
    r.button("menu_button_profil").activate();  // Profile during the glide does nothing
    EXPECT_EQ(r.m().page, page::options);
    ASSERT_TRUE(r.arrived());
    EXPECT_DOUBLE_EQ(r.m().y, 1440 - 240);
    EXPECT_DOUBLE_EQ(r.m().x, 1200);
    EXPECT_DOUBLE_EQ(r.m().speed(), 0);
    EXPECT_TRUE(r.glide_to(page::credits));
    EXPECT_DOUBLE_EQ(r.m().x, 1200 + r.g.view().w);
    EXPECT_DOUBLE_EQ(r.m().y, 1200);
}

TEST(menu_pages, only_the_page_in_view_runs) {
    menu_room r(settled_save(), [](borvash::globals& v) { v.session.played = true; });
    r.h.frames(2);
    EXPECT_TRUE(r.button("menu_button_start").active());
    EXPECT_FALSE(r.button("menu_button_back_left").active());  // on the profile page
    ASSERT_TRUE(r.glide_to(page::profile));
    r.h.frames(1);
    EXPECT_TRUE(r.button("menu_button_back_left").active());
    EXPECT_FALSE(r.button("menu_button_start").active());
}

TEST(menu_first_visit, the_logo_first_then_a_touch_glides_down_when_the_bonus_is_taken) {
    menu_room r(settled_save());
    EXPECT_TRUE(engine::truthy(r.m().start));
    EXPECT_EQ(r.m().page, page::centre);
    EXPECT_TRUE(r.g.exists<borvash::logo>());
    r.tap();  // touches do nothing while the logo plays
    EXPECT_TRUE(engine::truthy(r.m().start));
    ASSERT_TRUE(r.logo_over());
    r.tap();
    EXPECT_FALSE(r.g.exists<dailybonus>());
    EXPECT_EQ(r.m().page, page::main);
    EXPECT_FALSE(engine::truthy(r.m().start));
    ASSERT_TRUE(r.arrived());
    EXPECT_DOUBLE_EQ(r.m().y, 720);
}

// One touch does one thing: open the bonus, close it after its reveal, then, with the news
// answered, start the glide. A closing touch that also reached the title would clear start and
// change page, so both are checked right after it.
TEST(menu_first_visit, with_the_bonus_due_the_touch_opens_it_and_the_next_one_glides) {
    menu_room r;  // a fresh save: no bonus taken, never seen the news
    ASSERT_TRUE(r.logo_over());
    r.tap();
    ASSERT_TRUE(r.g.exists<dailybonus>());
    r.tap();  // still revealing: nothing closes
    EXPECT_TRUE(r.g.exists<dailybonus>());
    // The gift is paid by the reveal, not by the closing touch. saved.dailybonus now holds 5, the
    // fixture's day number, which marks today's bonus as taken.
    r.h.frames(static_cast<int>(dailybonus::reveal_frames));
    EXPECT_DOUBLE_EQ(r.g.g.saved.allcoins, 250);  // before the first run: coins
    EXPECT_DOUBLE_EQ(r.g.g.saved.dailybonus, 5);
    r.tap();
    EXPECT_FALSE(r.g.exists<dailybonus>());
    EXPECT_TRUE(engine::truthy(r.m().start));  // the closing touch left the title alone
    EXPECT_EQ(r.m().page, page::centre);
    ASSERT_TRUE(r.g.exists<borvash::info>());  // closing the bonus asks for the news
    r.button("info_no").activate();
    r.h.frames(1);
    r.tap();
    EXPECT_EQ(r.m().page, page::main);
}

// Four games in the profile make the gift a box, and the balance stays at 0. settled_save alone
// leaves no bonus due; a last bonus on day 4, one before the fixture's day 5, makes it due again.
TEST(menu_first_visit, a_played_save_gets_a_mystery_box) {
    menu_room r(settled_save("[Profil]\ngamesplayed=4\n"),
                [](borvash::globals& v) { v.saved.dailybonus = 4; });
    ASSERT_TRUE(r.logo_over());
    r.tap();
    r.h.frames(static_cast<int>(dailybonus::reveal_frames) + 1);
    EXPECT_DOUBLE_EQ(r.g.g.saved.mysteryboxen, 1);
    EXPECT_DOUBLE_EQ(r.g.g.saved.allcoins, 0);
}

// session.played marks a return from a run: the menu starts on the main page with start already
// clear, so the bonus opens without a touch. Day numbers decide it: 4 against today's 5 is a new
// day, 5 against 5 is not.
TEST(menu_return, a_new_day_shows_the_bonus_once_the_main_page_is_reached) {
    struct row {
        const char* name;
        double last_bonus;
        bool shown;
    } rows[] = {{"new day", 4, true}, {"the same day number", 5, false}};
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        menu_room r(settled_save(), [&c](borvash::globals& v) {
            v.session.played = true;
            v.saved.dailybonus = c.last_bonus;
        });
        EXPECT_EQ(r.m().page, page::main);
        EXPECT_FALSE(engine::truthy(r.m().start));
        r.h.frames(2);
        EXPECT_EQ(r.g.exists<dailybonus>(), c.shown);
    }
}

TEST(menu_main_page, like_us_pays_once_and_exit_stands_centred_after_it_also_after_a_restart) {
    menu_room r(settled_save(), [](borvash::globals& v) { v.session.played = true; });
    r.h.frames(2);
    auto& like = r.button("menu_button_like");
    auto& exit = r.button("menu_button_close");
    EXPECT_LT(like.x, 1200);
    EXPECT_GT(exit.x, 1200);
    r.tap_on(like);
    EXPECT_DOUBLE_EQ(r.g.g.saved.allcoins, 750);
    EXPECT_DOUBLE_EQ(r.g.g.saved.facebookliked, 1);
    // The Like button is gone after these frames, so the buttons are looked up by name again
    // instead of through the references taken above.
    r.h.frames(2);
    EXPECT_EQ(borvash::find_menu_button(r.g, "menu_button_like"), nullptr);
    EXPECT_DOUBLE_EQ(r.button("menu_button_close").x, 1200);
    // The flag must be in the written save and not just in memory, since it keeps the button away,
    // and the 750 from being paid twice, after the restart below.
    EXPECT_NE(r.h.save_text().find("facebookliked=1"), std::string::npos);

    r.g.restart_game();
    r.h.frames(3);
    EXPECT_EQ(borvash::find_menu_button(r.g, "menu_button_like"), nullptr);
    EXPECT_DOUBLE_EQ(r.button("menu_button_close").x, 1200);
    EXPECT_DOUBLE_EQ(r.g.g.saved.allcoins, 750);
}

// No button is named here: each press goes to whatever the menu offers at that moment. The way
// leads through the title, the bonus and the news to Start, so a stage where the key did not lead
// onward would use up the 400 tries and fail.
TEST(menu_main_page, the_keys_alone_take_a_new_player_from_the_title_into_a_run) {
    for (int k : {engine::key::enter, engine::key::space, engine::pad_key::a}) {
        SCOPED_TRACE(k);
        menu_room r;  // a fresh save: bonus due, news not seen
        ASSERT_TRUE(r.logo_over());
        const bool in_run = r.until(
            [&] {
                // The room is tested before the key is pressed, so no further key goes into a run
                // that has begun.
                if (r.g.room() == r.g.rooms.play) return true;
                r.key(k);
                return false;
            },
            400);
        EXPECT_TRUE(in_run);
    }
}

// Every button of a page can take the focus through arrow moves from where it starts.
std::set<engine::handle> reachable(borvash::game& g, borvash::ui::screen& s) {
    std::set<engine::handle> seen;
    std::vector<engine::handle> todo;
    if (auto* f = s.focused()) todo.push_back(f->id());
    while (!todo.empty()) {
        const engine::handle at = todo.back();
        todo.pop_back();
        if (!seen.insert(at).second) continue;
        for (auto d : {borvash::ui::direction::up, borvash::ui::direction::down,
                       borvash::ui::direction::left, borvash::ui::direction::right}) {
            // move_focus starts from the current focus, which the previous direction may have
            // moved, so the focus is put back on this button before each try. The search leaves it
            // wherever the last move took it.
            if (auto* b = g.find_as<borvash::ui::button>(at)) s.focus(*b);
            if (s.move_focus(d)) todo.push_back(s.focused()->id());
        }
    }
    return seen;
}

TEST(menu_focus, the_arrows_reach_every_button_of_every_page) {
    for (auto p : {platform::platform_class::desktop, platform::platform_class::android}) {
        menu_room r(
            settled_save(), [](borvash::globals& v) { v.session.played = true; }, p);
        // glide is the page asked for, screen the one that must then be in view. They differ
        // because side pages keep the row: left from the main row shows left, from the options row
        // the tutorial. Each glide starts where the one before ended, so the order of the stops
        // matters.
        struct stop {
            int glide;
            int screen;
        } stops[] = {{page::main, page::main},      {page::left, page::left},
                     {page::centre, page::main},    {page::profile, page::profile},
                     {page::centre, page::main},    {page::options, page::options},
                     {page::left, page::tutorial},  {page::back_to_options, page::options},
                     {page::credits, page::credits}};
        for (const stop& s : stops) {
            SCOPED_TRACE(s.screen);
            ASSERT_TRUE(r.glide_to(s.glide));
            r.h.frames(2);
            borvash::menu_page_screen* screen = borvash::page_screen(r.g, s.screen);
            ASSERT_NE(screen, nullptr);
            ASSERT_TRUE(screen->takes_keys());
            std::set<engine::handle> all;
            // A paged panel's arrows take no focus: Left and Right press them.
            for (engine::handle b : screen->buttons())
                if (auto* e = r.g.find_as<borvash::ui::button>(b);
                    e && e->visible && !screen->pages_with(*e))
                    all.insert(b);
            EXPECT_FALSE(all.empty());
            // Equality works both ways: a visible button the arrows miss fails, and so does a
            // focus landing on a hidden button or a panel's arrow. The check above rules out two
            // empty sets being equal.
            EXPECT_EQ(reachable(r.g, *screen), all);
        }
    }
}

// Credits is reached through options because both lie on the row at 1200. The second key waits for
// the arrival, as a glide under way accepts no other page.
TEST(menu_focus, escape_and_the_pads_b_go_back_one_page) {
    for (int k : {engine::key::escape, engine::pad_key::b}) {
        SCOPED_TRACE(k);
        menu_room r(settled_save(), [](borvash::globals& v) { v.session.played = true; });
        ASSERT_TRUE(r.glide_to(page::options));
        ASSERT_TRUE(r.glide_to(page::credits));
        r.h.frames(2);
        r.key(k);
        ASSERT_TRUE(r.arrived());
        EXPECT_EQ(r.m().page, page::back_to_options);
        r.h.frames(2);
        r.key(k);
        ASSERT_TRUE(r.arrived());
        EXPECT_EQ(r.m().page, page::main);
    }
}

// A saved theme of 6 means the random choice; shown_theme() gives the theme picked for this visit.
// Entering the room again counts as a visit. Three different themes in 24 visits leave the
// sequence open, while the background must match the pick every time.
TEST(menu_landscape, random_picks_a_theme_anew_on_each_visit) {
    std::set<int> seen;
    menu_room r(settled_save(), [](borvash::globals& v) { v.saved.theme = 6; });
    for (int visit = 0; visit < 24; ++visit) {
        r.g.goto_room(r.g.rooms.menu);
        r.h.frames(1);
        seen.insert(r.m().shown_theme());
        EXPECT_EQ(
            r.g.pictures[art::menu_role::back],
            r.g.image(art::menu_image_name(art::menu_role::back, r.m().shown_theme(), false)));
    }
    EXPECT_GE(seen.size(), 3u);
}

TEST(menu_landscape, birds_keep_to_their_band_and_skeletons_never_overlap) {
    menu_room r(settled_save());
    r.h.frames(240);
    r.g.each<borvash::menu_bird1>([](borvash::menu_bird1& b) {
        EXPECT_GE(b.y, 416);
        EXPECT_LE(b.y, 452);
        EXPECT_GT(b.x, 700);
        EXPECT_LT(b.x, 1700);
    });
    std::vector<borvash::skeleton_menu*> bones;
    for (const auto& e : r.g.all())
        if (auto* s = dynamic_cast<borvash::skeleton_menu*>(e.get())) bones.push_back(s);
    for (std::size_t i = 0; i < bones.size(); ++i)
        for (std::size_t j = i + 1; j < bones.size(); ++j)
            EXPECT_FALSE(bones[i]->collides_with(*bones[j]));
}

// The landscape wears the theme worn now: one equipped in the shop shows at once, on the
// pictures of the page and on the walkers, skeletons and decoration already standing.
TEST(menu_landscape, a_theme_worn_in_the_shop_dresses_the_menu_at_once) {
    using art::menu_role;
    // Theme indexes count from 0 and the art names from 1, so themes[3], saved.theme 3 and
    // "upgrade_theme4" are the same theme. It is owned beforehand, so the tap puts it on without a
    // purchase.
    menu_room r(settled_save(), [](borvash::globals& v) {
        v.session.played = true;
        v.saved.themes[3].owned = 1;  // the desert
    });
    ASSERT_TRUE(r.glide_to(page::left));
    r.g.g.ui.main = 2;  // Themes
    r.g.g.ui.page = 0;
    r.h.frames(3);
    borvash::ui::button* desert = nullptr;
    r.g.each<borvash::shop::shop_row>([&](borvash::shop::shop_row& row) {
        if (std::string_view(row.art->kind) == "upgrade_theme4") desert = &row;
    });
    ASSERT_NE(desert, nullptr);
    r.tap_on(*desert);
    ASSERT_DOUBLE_EQ(r.g.g.saved.theme, 3);
    // One frame is all the menu gets, and the room is not entered again, so sprites made under the
    // old theme must change where they stand.
    r.h.frames(1);
    auto wears = [&r](menu_role role, int theme) {
        return r.g.image(art::menu_image_name(role, theme, false));
    };
    EXPECT_EQ(r.m().shown_theme(), 3);
    for (menu_role role : {menu_role::back, menu_role::boden, menu_role::paralback})
        EXPECT_EQ(r.g.pictures[role], wears(role, 3));
    int walkers = 0;
    for (const auto& e : r.g.all()) {
        if (auto* p = dynamic_cast<borvash::menu_person1*>(e.get())) {
            ++walkers;
            EXPECT_EQ(p->sprite_index, wears(p->role, 3));
        }
        if (auto* d = dynamic_cast<borvash::dekomenu*>(e.get())) {
            EXPECT_EQ(d->sprite_index, wears(menu_role::deko, 3));
        }
    }
    EXPECT_GT(walkers, 0);
    // The "Destruction" gadget switched on from the shop ruins the hills at once too.
    r.g.g.saved.gadgets[borvash::gadget::destroyed].active = 1;
    r.h.frames(1);
    EXPECT_EQ(r.g.pictures[menu_role::paralback],
              r.g.image(art::menu_image_name(menu_role::paralback, 3, true)));
}

TEST(menu_landscape, the_hills_take_the_cameras_way_to_a_whole_unit_halves_to_even) {
    const struct {
        double view_centre, divisor, hill;
    } cases[] = {
        {1200, 7, 1200},               // at the room's centre
        {1197.5, 7, 1197.5 + 2 / 7.},  // 2.5 to 2, not 3
        {1196.5, 7, 1196.5 + 4 / 7.},  // 3.5 to 4
        {1202.5, 3.5, 1202.5 - 2 / 3.5},
        {800, 3.5, 800 + 400 / 3.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(borvash::hill_x(2400, c.view_centre, c.divisor), c.hill) << c.view_centre;
}

}  // namespace
