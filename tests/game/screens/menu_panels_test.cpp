// The reading panels of the menu: the profile's lines and sub-pages, the tutorial's and the
// credits' paging, each starting on its first page whenever the menu opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/screens/credits.h"
#include "game/screens/menu_fixture.h"
#include "game/screens/profil.h"
#include "game/screens/tutorial.h"

namespace {

namespace page = borvash::menu_page;

// The parts are written as plain numbers, so 1 hour, 5 minutes and 9 seconds give 1:5:9 and not
// 1:05:09.
TEST(menu_profile, game_time_is_written_without_leading_zeros) {
    struct row {
        double hour, minu, sec;
        const char* line;
    } rows[] = {{1, 5, 9, "Game time: 1:5:9"},
                {0, 0, 0, "Game time: 0:0:0"},
                {12, 30, 59, "Game time: 12:30:59"}};
    for (const row& c : rows) {
        borvash::globals g;
        g.saved.hour = c.hour;
        g.saved.minu = c.minu;
        g.saved.sec = c.sec;
        EXPECT_EQ(borvash::game_time_line(g), c.line);
        // The same text must also stand as the fourth line of profile page 1, so a change in the
        // order of those lines fails here.
        EXPECT_EQ(borvash::profil_lines(g, 1)[3], c.line);
    }
}

TEST(menu_profile, sub_pages_hold_their_lines) {
    borvash::globals g;
    g.saved.highscore = 1234;
    // Only this slot is given a score, so the 7 on page 3 shows that its second line reads
    // minigames[1].
    g.saved.minigames[1].highscore = 7;
    EXPECT_EQ(borvash::profil_lines(g, 1)[1], "Highscore: 1234");
    EXPECT_EQ(borvash::profil_lines(g, 2).size(), 7u);
    EXPECT_EQ(borvash::profil_lines(g, 3)[1], "Vuvazo roz highscore: 7");
}

// Leafing wraps at both ends; the arrows of each panel on its page do it.
template <class Panel>
void wraps(menu_room& r, int menu_page, std::string_view left, std::string_view right,
           double last) {
    // A failed ASSERT leaves only this helper; the test that called it goes on with its next
    // panel.
    ASSERT_TRUE(r.glide_to(menu_page));
    r.h.frames(2);
    Panel* p = r.g.first<Panel>();
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->seite, 0);
    borvash::menu_button* l = borvash::find_menu_button(r.g, left);
    // Panels whose arrows are menu buttons are found by kind. When the lookup gives none, the
    // arrow entities of the tutorial are tapped instead.
    if (l) {
        r.tap_on(*l);
    } else {  // the tutorial's own arrows
        r.tap_on(*r.g.first<borvash::tutorial_left>());
    }
    // One step left from page 0 lands on the last page, and one step right from there is back on
    // 0, so two taps cover both ends.
    EXPECT_DOUBLE_EQ(p->seite, last);
    if (auto* b = borvash::find_menu_button(r.g, right))
        r.tap_on(*b);
    else
        r.tap_on(*r.g.first<borvash::tutorial_right>());
    EXPECT_DOUBLE_EQ(p->seite, 0);
}

TEST(menu_panels, profile_tutorial_and_credits_wrap_at_both_ends) {
    // The prepared save has the day's bonus taken and the news seen, so neither pop-up covers the
    // page. With played set the menu opens on the main page and not on the title.
    menu_room r(settled_save(), [](borvash::globals& v) { v.session.played = true; });
    wraps<borvash::profil>(r, borvash::menu_page::profile, "profil_left", "profil_right", 3);
    // Takes the way a player would: from the profile back to the centre, on to the options, and
    // from there to the tutorial and the credits in turn.
    ASSERT_TRUE(r.glide_to(borvash::menu_page::centre));
    ASSERT_TRUE(r.glide_to(borvash::menu_page::options));
    wraps<borvash::tutorial>(r, borvash::menu_page::left, "", "", 26);
    ASSERT_TRUE(r.glide_to(borvash::menu_page::back_to_options));
    wraps<borvash::credits>(r, borvash::menu_page::credits, "credits_left", "credits_right", 5);
}

TEST(menu_panels, every_visit_starts_them_on_their_first_page) {
    menu_room r(settled_save(), [](borvash::globals& v) { v.session.played = true; });
    // Uses any and not first, because these panels sit on pages out of view, where they are
    // frozen.
    ASSERT_NE(r.any<borvash::credits>(), nullptr);
    ASSERT_NE(r.any<borvash::profil>(), nullptr);
    r.any<borvash::credits>()->seite = 3;
    r.any<borvash::profil>()->seite = 2;
    // Going to the room the game is already in builds the menu anew. The panels from before are
    // gone with it, so they are looked up again below and no earlier pointer is kept.
    r.g.goto_room(r.g.rooms.menu);
    r.h.frames(2);
    ASSERT_NE(r.any<borvash::credits>(), nullptr);
    EXPECT_DOUBLE_EQ(r.any<borvash::credits>()->seite, 0);
    EXPECT_DOUBLE_EQ(r.any<borvash::profil>()->seite, 0);
}

// On the paged panels Left and Right (keyboard or pad) leaf through the pages as the arrows
// do, wherever the focus rests; the focus stays on Back, so Enter leaves the page.
TEST(menu_panels, left_and_right_leaf_through_the_paged_panels_and_enter_goes_back) {
    menu_room r(settled_save(), [](borvash::globals& v) { v.session.played = true; });
    // glide is the value handed to go_to and screen the one that finds the page's screen. They
    // differ for the tutorial, which is reached by page::left but looked up as page::tutorial.
    // last is the number of the last page, counted from 0, and back_to is what the menu's page
    // holds after Back.
    struct stop {
        const char* name;
        int glide, screen;
        std::function<double()> seite;
        double last;
        int back_to;
    };
    const stop stops[] = {
        {"profile", page::profile, page::profile, [&r] { return r.any<borvash::profil>()->seite; },
         3, page::centre},
        {"tutorial", page::left, page::tutorial, [&r] { return r.any<borvash::tutorial>()->seite; },
         26, page::back_to_options},
        {"credits", page::credits, page::credits, [&r] { return r.any<borvash::credits>()->seite; },
         5, page::back_to_options},
    };
    // Runs parallel to stops: the page to stand on before gliding to each panel, so a new stop
    // needs an entry here at the same place.
    const int before[] = {page::main, page::options, page::options};
    int i = 0;
    for (const stop& s : stops) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(r.glide_to(before[i++]));
        ASSERT_TRUE(r.glide_to(s.glide));
        r.h.frames(2);
        borvash::menu_page_screen* screen = borvash::page_screen(r.g, s.screen);
        ASSERT_NE(screen, nullptr);
        // The focus has to rest on Back from the start, since the Enter at the end relies on it.
        ASSERT_EQ(screen->focused(), screen->back_button());
        r.key(engine::key::right);
        EXPECT_DOUBLE_EQ(s.seite(), 1);
        // Two steps left from page 1: the first reaches 0, the second wraps to the last page, for
        // example 26 in the tutorial.
        r.key(engine::key::left);
        r.key(engine::key::left);
        EXPECT_DOUBLE_EQ(s.seite(), s.last);
        EXPECT_EQ(screen->focused(), screen->back_button());
        r.key(engine::key::enter);
        ASSERT_TRUE(r.arrived());
        EXPECT_DOUBLE_EQ(r.m().page, s.back_to);
    }
}

// Each credits page: its heading and the lines the credits give it.
TEST(menu_panels, the_credits_pages_hold_their_lines) {
    // The rows stand in the order of the pages, because the loop below pairs them by index.
    const struct {
        const char* heading;
        int lines;
    } expected[] = {{"Programming: ", 1}, {"Graphics: ", 1},   {"Sounds: ", 4},
                    {"Font: ", 4},        {"Extra help: ", 2}, {"Special thanks to: ", 5}};
    const auto& pages = borvash::credits_pages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].heading, expected[i].heading);
        // Empty entries are left out of the count, so a page may have unused places among its
        // lines.
        const auto lines = std::count_if(pages[i].lines.begin(), pages[i].lines.end(),
                                         [](std::string_view l) { return !l.empty(); });
        EXPECT_EQ(lines, expected[i].lines) << pages[i].heading;
    }
    // The index counts all entries, empty ones too, and the text must match to the letter, with
    // the space at its end.
    EXPECT_EQ(pages[2].lines[2], "Autor: ");
    EXPECT_EQ(pages[3].lines[2], "Autor: ");
}

}  // namespace
