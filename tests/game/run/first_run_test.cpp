// The first run of an installation: the control choice on phones and tablets, the tutorial
// over the still run, then the power-ups; later runs go straight to the power-ups.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui_actions.h"
#include "game/run/analog.h"
#include "game/run/firsttut.h"
#include "game/run/player.h"
#include "game/run/whichcontrol.h"
#include "game/screens/tutorial.h"
#include "game/touch_fixture.h"

namespace {

using platform::platform_class;

// Holds one game at a time in t, which stays empty until open runs. The tests and leave_tutorial
// reach through t without checking it, so open has to come first.
struct first_run : ::testing::Test {
    std::unique_ptr<touch_game> t;

    // The saved values go in before enter_run, so that the start of the run meets them. The
    // assignment to t destroys the previous game once the new one is built, so a reference
    // returned by an earlier call dangles after the next.
    touch_game& open(platform_class p, double whichcontrol, double gameplay) {
        t = std::make_unique<touch_game>(p);
        t->v().saved.whichcontrol = whichcontrol;
        t->v().saved.gameplay = gameplay;
        t->enter_run();
        t->to_overlay();
        return *t;
    }
    // Closes the tutorial with its "Start"; the power-ups open in its place.
    void leave_tutorial() {
        // An ASSERT returns from this helper alone and the calling test goes on. It stands here
        // because the next line dereferences ft, which is not used again after the click that
        // closes the tutorial.
        auto* ft = t->g.first<borvash::firsttut>();
        ASSERT_NE(ft, nullptr);
        t->click(*ft);
        EXPECT_FALSE(t->g.exists<borvash::firsttut>());
        EXPECT_FALSE(t->g.exists<borvash::tutorial>());
        EXPECT_FALSE(t->g.exists<borvash::tutorial_arrow>());
        EXPECT_TRUE(t->g.exists<borvash::powerups>());
    }
};

TEST_F(first_run, the_first_overlay_depends_on_the_platform_and_on_whichcontrol) {
    // In each row exactly one of choice, tutorial and offer is true. The saved gameplay is 0
    // throughout, so the platform and whichcontrol alone decide.
    const struct {
        platform_class p;
        double whichcontrol;
        bool choice, tutorial, offer;
    } table[] = {
        {platform_class::android, 0, true, false, false},
        {platform_class::ios, 0, true, false, false},
        {platform_class::desktop, 0, false, true, false},
        {platform_class::android, 1, false, false, true},
        {platform_class::desktop, 1, false, false, true},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.p)) + " whichcontrol " +
                     std::to_string(row.whichcontrol));
        open(row.p, row.whichcontrol, 0);
        EXPECT_EQ(t->g.exists<borvash::whichcontrol>(), row.choice);
        EXPECT_EQ(t->g.count<borvash::whichcontrol_choice>(), row.choice ? 2 : 0);
        EXPECT_EQ(t->g.exists<borvash::firsttut>(), row.tutorial);
        EXPECT_EQ(t->g.exists<borvash::tutorial>(), row.tutorial);
        EXPECT_EQ(t->g.count<borvash::tutorial_arrow>(), row.tutorial ? 2 : 0);
        EXPECT_EQ(t->g.exists<borvash::powerups>(), row.offer);
        // Whatever is shown, the world stands still behind it.
        EXPECT_FALSE(t->g.exists<borvash::player>());
        // Read with the check before it: the player is missing from the plain lookup but found
        // among the frozen, so it has been set aside and not removed.
        EXPECT_TRUE(t->present_even_frozen<borvash::player>());
        // The desktop counts as through the path as soon as the tutorial opens.
        EXPECT_DOUBLE_EQ(t->v().saved.whichcontrol, row.choice ? 0 : 1);
    }
}

TEST_F(first_run, on_a_phone_the_choice_leads_to_the_tutorial_then_the_power_ups) {
    // All four pairings of saved option and button pressed, which shows that the button alone
    // decides the outcome and the earlier option leaves no trace.
    const struct {
        bool stick_in_options;
        bool choose_stick;
    } table[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row.stick_in_options ? "stick" : "arrows") + " in the options, " +
                     (row.choose_stick ? "stick" : "arrows") + " chosen");
        touch_game& g = open(platform_class::android, 0, row.stick_in_options ? 1 : 0);
        // The choice screen always begins on the arrows.
        EXPECT_DOUBLE_EQ(g.v().saved.gameplay, 0);
        // run.left and run.right are nonzero while the arrows are in use and 0 once the stick is
        // chosen, as the checks after the click show.
        EXPECT_NE(g.v().run.left, 0u);
        EXPECT_NE(g.v().run.right, 0u);
        EXPECT_FALSE(g.present_even_frozen<borvash::analog>());

        if (row.choose_stick)
            g.click(*g.g.first<borvash::whichcontrol_button2>());
        else
            g.click(*g.g.first<borvash::whichcontrol_button1>());
        EXPECT_FALSE(g.g.exists<borvash::whichcontrol>());
        EXPECT_EQ(g.g.count<borvash::whichcontrol_choice>(), 0);
        EXPECT_DOUBLE_EQ(g.v().saved.whichcontrol, 1);
        EXPECT_DOUBLE_EQ(g.v().saved.gameplay, row.choose_stick ? 1 : 0);
        // Comparing two booleans tests both directions at once: with the stick the value must be
        // 0, with the arrows it must not be.
        EXPECT_EQ(g.v().run.left == 0, row.choose_stick);
        EXPECT_EQ(g.v().run.right == 0, row.choose_stick);
        EXPECT_EQ(g.present_even_frozen<borvash::analog>(), row.choose_stick);
        ASSERT_TRUE(g.g.exists<borvash::firsttut>());
        EXPECT_TRUE(g.g.exists<borvash::tutorial>());
        // The stick waits frozen behind the tutorial, not over it.
        EXPECT_FALSE(g.g.exists<borvash::analog>());

        leave_tutorial();
        // Comes after leave_tutorial because that leaves the power-ups open, and the world has to
        // run before the plain lookups can find the player and the stick.
        g.start_playing();
        EXPECT_TRUE(g.g.exists<borvash::player>());
        EXPECT_EQ(g.g.count<borvash::analog>(), row.choose_stick ? 1 : 0);
    }
}

TEST_F(first_run, on_the_desktop_a_stick_from_the_options_becomes_arrows_for_good) {
    // whichcontrol 0 with gameplay 1 is an installation where the stick was picked in the options
    // before any run; opening the run must already have turned it back to 0.
    touch_game& g = open(platform_class::desktop, 0, 1);
    EXPECT_DOUBLE_EQ(g.v().saved.gameplay, 0);
    EXPECT_NE(g.v().run.left, 0u);
    EXPECT_NE(g.v().run.right, 0u);
    EXPECT_FALSE(g.present_even_frozen<borvash::analog>());
    leave_tutorial();
    g.start_playing();
    EXPECT_FALSE(g.g.exists<borvash::analog>());
    EXPECT_DOUBLE_EQ(g.v().saved.whichcontrol, 1);
    // The next run goes straight to the offer.
    g.enter_run();
    g.to_overlay();
    // The same game enters its second run here. Calling open instead would write whichcontrol anew
    // and hide whether the first run had left it at 1.
    EXPECT_TRUE(g.g.exists<borvash::powerups>());
    EXPECT_FALSE(g.g.exists<borvash::firsttut>());
}

TEST_F(first_run, the_tutorial_arrows_page_round_both_ways) {
    touch_game& g = open(platform_class::desktop, 0, 0);
    // The reference is kept across the clicks, so the test relies on paging changing seite in this
    // one object and not replacing the panel.
    auto& panel = *g.g.first<borvash::tutorial>();
    EXPECT_DOUBLE_EQ(panel.seite, 0);
    // Pages count from 0, so one step back from 0 wraps to 26, the last of 27; a step forward
    // returns to 0 and the next gives 1.
    g.click(*g.g.first<borvash::tutorial_left>());
    EXPECT_DOUBLE_EQ(panel.seite, 26);  // 27/27
    g.click(*g.g.first<borvash::tutorial_right>());
    EXPECT_DOUBLE_EQ(panel.seite, 0);
    g.click(*g.g.first<borvash::tutorial_right>());
    EXPECT_DOUBLE_EQ(panel.seite, 1);
    // Paging is not leaving: the tutorial is still up.
    EXPECT_TRUE(g.g.exists<borvash::firsttut>());
}

TEST_F(first_run, keys_alone_lead_from_the_first_screen_into_the_run) {
    namespace k = engine::key;
    namespace pk = engine::pad_key;
    const struct {
        const char* name;
        platform_class p;
        // One Enter or pad A is spent per screen: two on the desktop for tutorial and power-ups,
        // three on the phone, where the choice comes first. Down moves the focus to the stick
        // before the first Enter.
        std::vector<int> keys;
        double gameplay;  // chosen on the phone's choice screen
        double seite;     // the tutorial page the arrows were left on
    } table[] = {
        {"desktop, Enter only", platform_class::desktop, {k::enter, k::enter}, 0, 0},
        {"desktop, paging first",
         platform_class::desktop,
         {k::left, k::left, k::enter, k::enter},
         0,
         25},  // Left leafs back, twice from page 1, the focus staying on Start
        {"phone, pad A only", platform_class::android, {pk::a, pk::a, pk::a}, 0, 0},
        {"phone, the stick by keys",
         platform_class::android,
         {k::down, k::enter, k::enter, k::enter},
         1,
         0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        touch_game& g = open(row.p, 0, 0);
        // Stays at -1 if no tutorial ever shows, which matches no row and makes the last check
        // fail.
        double seite = -1;
        for (int key : row.keys) {
            // The page is read before the key goes in, because the panel is gone once Enter closes
            // it. With Left, Left, Enter, Enter the readings are 0, 26, 25, then no panel, so 25
            // remains.
            if (auto* panel = g.g.first<borvash::tutorial>()) seite = panel->seite;
            g.step({{platform::event_kind::key_down, key}});
            // The release gets a step of its own, so the next press of the same key arrives as a
            // new one.
            g.step({{platform::event_kind::key_up, key}});
        }
        g.h.frames(3);
        EXPECT_FALSE(g.g.exists<borvash::powerups>());
        EXPECT_TRUE(g.g.exists<borvash::player>());  // the world runs
        EXPECT_DOUBLE_EQ(g.v().saved.gameplay, row.gameplay);
        EXPECT_DOUBLE_EQ(seite, row.seite);
    }
}

TEST(tutorial_pages, the_desktop_reads_its_own_key_names_on_the_control_pages) {
    const auto& pages = borvash::tutorial_pages();
    for (int i = 0; i < borvash::tutorial_page_count; ++i) {
        SCOPED_TRACE(i + 1);
        const auto& p = pages[static_cast<std::size_t>(i)];
        const std::string phone(borvash::tutorial_text(p, false));
        const std::string desk(borvash::tutorial_text(p, true));
        // i counts from 0 and the page numbers from 1, so 1 to 5 here are pages 2 to 6; the trace
        // prints i + 1 to match.
        const bool control_page = i >= 1 && i <= 5;  // pages 2 to 6
        EXPECT_EQ(phone != desk, control_page);
        // The pictures too: the desktop's own set stands only on the control pages.
        const auto& phone_pic = borvash::tutorial_picture(p, false)[0];
        const auto& desk_pic = borvash::tutorial_picture(p, true)[0];
        // Another image or another frame of the same image counts as a different picture. Just the
        // first picture of each set is compared.
        EXPECT_EQ(phone_pic.image != desk_pic.image || phone_pic.frame != desk_pic.frame,
                  control_page);
        if (control_page) {
            EXPECT_EQ(desk.find("A button"), std::string::npos);
            EXPECT_EQ(desk.find("shooting button"), std::string::npos);
        }
    }
    // Index 1 is page 2 and index 2 is page 3. The third page differs even in its heading, since
    // the desktop has Pause where the phone explains the stick.
    EXPECT_EQ(borvash::tutorial_heading(pages[1], true), "Gameplay");
    EXPECT_EQ(borvash::tutorial_heading(pages[2], false), "Gameplay (Analog)");
    EXPECT_EQ(borvash::tutorial_heading(pages[2], true), "Pause");
}

}  // namespace
