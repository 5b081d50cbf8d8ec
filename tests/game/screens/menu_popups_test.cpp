// The menu's pop-ups and social pieces: the news pop-up once per save file, the promotion
// panel's kinds, the share reward, the changelog over the share button and the floating note.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "engine/ui_actions.h"
#include "game/core/confetti.h"
#include "game/screens/menu_fixture.h"
#include "game/screens/options_page.h"
#include "game/screens/popups.h"
#include "game/shop/dailybonus_popup.h"
#include "game/ui/panel.h"

namespace {

using borvash::info;
namespace page = borvash::menu_page;

TEST(menu_info, shows_once_per_save_file_and_never_on_ios) {
    struct row {
        const char* name;
        std::string save;
        platform::platform_class platform;
        bool shown;
    } rows[] = {
        {"fresh save, desktop", "", platform::platform_class::desktop, true},
        {"fresh save, android", "", platform::platform_class::android, true},
        {"seen before", "[Info]\ncurrentinfo=3\n", platform::platform_class::android, false},
        {"fresh save, ios", "", platform::platform_class::ios, false},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        menu_room r(c.save, {}, c.platform);
        borvash::infoshow(r.g);
        EXPECT_EQ(r.g.exists<info>(), c.shown);
        borvash::infodestroy(r.g);
        r.h.frames(1);
        EXPECT_FALSE(r.g.exists<info>());
        EXPECT_EQ(borvash::find_menu_button(r.g, "info_no"), nullptr);  // its buttons went too
        borvash::infoshow(r.g);  // the second time in the same save: never
        EXPECT_FALSE(r.g.exists<info>());
    }
}

// The words of the day's bonus and of the news after it are drawn after every confetti piece
// the bonus threw (a lower depth draws later), so the confetti never flies over them.
TEST(menu_info, the_bonus_and_the_news_stand_over_the_bonus_confetti) {
    menu_room r;  // a fresh save: the bonus is due, the news not seen
    ASSERT_TRUE(r.logo_over());
    r.tap();
    ASSERT_TRUE(r.until([&] { return r.g.exists<borvash::dailybonus>(); }, 5));
    ASSERT_TRUE(r.until([&] { return r.g.first<borvash::dailybonus>()->ok > 0.5; }, 120));
    r.h.frames(2);
    auto nearest_confetti = [&r] {
        double d = 1e9;
        r.g.each<borvash::confetti_big_mystery>(
            [&d](borvash::confetti_big_mystery& c) { d = std::min(d, c.depth); });
        return d;
    };
    const double confetti = nearest_confetti();
    ASSERT_LT(confetti, 1e9) << "the bonus threw no confetti";
    // The prize's words are the pop-up's own panel child drawn with its content.
    const borvash::ui::panel* words = nullptr;
    for (engine::handle h : r.g.first<borvash::dailybonus>()->children())
        if (auto* p = r.g.find_as<borvash::ui::panel>(h); p && p->content) words = p;
    ASSERT_NE(words, nullptr);
    EXPECT_LT(words->depth, confetti);
    r.tap();  // closes it; the news comes up while the confetti still flies
    ASSERT_TRUE(r.g.exists<info>());
    ASSERT_LT(nearest_confetti(), 1e9);
    EXPECT_LT(r.g.first<info>()->depth, nearest_confetti());
}

// Over the title a click that closes the news is the title's first touch too and glides down
// to the main page; closing it by keys or the pad does the same, at once.
TEST(menu_info, closed_over_the_title_by_click_or_keys_it_goes_down_to_the_main_page) {
    struct way {
        const char* name;
        std::function<void(menu_room&)> close;
    };
    const way ways[] = {
        {"a click on No", [](menu_room& r) { r.tap_on(r.button("info_no")); }},
        {"Enter on No", [](menu_room& r) { r.key(engine::key::enter); }},
        {"Escape", [](menu_room& r) { r.key(engine::key::escape); }},
        {"the pad's A on Download",
         [](menu_room& r) {
             r.key(engine::key::left);
             r.key(engine::pad_key::a);
         }},
    };
    for (const way& w : ways) {
        SCOPED_TRACE(w.name);
        menu_room r;  // a fresh save: the bonus is due, the news not seen
        ASSERT_TRUE(r.logo_over());
        r.tap();
        ASSERT_TRUE(r.until([&] { return r.g.exists<borvash::dailybonus>(); }, 5));
        ASSERT_TRUE(r.until([&] { return r.g.first<borvash::dailybonus>()->ok > 0.5; }, 120));
        r.tap();
        ASSERT_TRUE(r.g.exists<info>());
        r.h.frames(2);
        w.close(r);
        EXPECT_FALSE(r.g.exists<info>());
        ASSERT_TRUE(r.arrived());
        EXPECT_DOUBLE_EQ(r.m().start, 0);
        EXPECT_DOUBLE_EQ(r.m().y,
                         borvash::menu_row_y(r.g.room_height(), borvash::menu_row::middle));
    }
}

TEST(menu_info, download_on_a_phone_pays_three_boxes_and_saves) {
    menu_room r({}, {}, platform::platform_class::android);
    borvash::infoshow(r.g);
    r.h.frames(1);
    r.button("info_download").activate();
    r.h.frames(1);
    EXPECT_FALSE(r.g.exists<info>());
    EXPECT_DOUBLE_EQ(r.g.g.saved.mysteryboxen, 3);
    EXPECT_DOUBLE_EQ(r.g.g.saved.downloadedkz, 1);
    EXPECT_NE(r.h.save_text().find("currentinfo=3"), std::string::npos);
}

TEST(menu_info, while_it_stands_the_main_page_does_nothing) {
    menu_room r(settled_save(), [](borvash::globals& v) {
        v.session.played = true;
        v.saved.currentinfo = 0;
    });
    borvash::infoshow(r.g);
    r.h.frames(2);
    r.tap_on(r.button("menu_button_profil"));
    r.h.frames(1);
    EXPECT_EQ(r.m().page, page::main);
    EXPECT_FALSE(engine::truthy(r.m().change));
    r.tap_on(r.button("menu_button_start"));
    EXPECT_EQ(r.g.room(), r.g.rooms.menu);
    borvash::infodestroy(r.g);
    r.h.frames(1);
    r.tap_on(r.button("menu_button_start"));
    EXPECT_EQ(r.g.room(), r.g.rooms.play);
    EXPECT_FALSE(r.g.sounds().playing(r.music));  // Start stops the menu's music
}

TEST(menu_promotion, each_state_draws_only_its_kinds) {
    struct row {
        const char* name;
        platform::platform_class platform;
        double gamesplayed, shared;
        bool logged_in;
        std::set<int> kinds;
    } rows[] = {
        {"two runs", platform::platform_class::android, 2, 0, false, {0, 1, 2, 3, 5}},
        {"three runs", platform::platform_class::android, 3, 0, false, {0, 1, 2, 3, 4, 5}},
        {"shared", platform::platform_class::android, 3, 1, false, {0, 1, 2, 4, 5}},
        {"logged in", platform::platform_class::android, 3, 0, true, {0, 1, 2, 3, 4}},
        {"shared and logged in", platform::platform_class::android, 3, 1, true, {0, 1, 2, 4}},
        {"desktop", platform::platform_class::desktop, 3, 1, false, {6, 7}},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        menu_room r(settled_save(), {}, c.platform);
        r.g.g.saved.gamesplayed = c.gamesplayed;
        r.g.g.saved.facebookshared = c.shared;
        auto* svc = r.g.services().games;
        if (c.logged_in) svc->login();
        if (!c.logged_in && svc->logged_in()) svc->logout();
        std::map<int, int> drawn;
        for (int i = 0; i < 800; ++i)
            ++drawn[borvash::draw_promotion_kind(r.g)];
        std::set<int> kinds;
        for (const auto& [k, n] : drawn)
            kinds.insert(k);
        EXPECT_EQ(kinds, c.kinds);
        if (c.platform == platform::platform_class::desktop) {
            EXPECT_GT(drawn[6], 800 * 0.68);  // three chances in four
            EXPECT_LT(drawn[6], 800 * 0.82);
        }
    }
}

// The main page with the promotion panel showing the other game's download.
struct promotion_panel : ::testing::Test {
    menu_room r{settled_save(), [](borvash::globals& v) {
                    v.session.played = true;
                    v.session.ownad = true;
                }};
    borvash::ownad* panel = nullptr;
    void SetUp() override {
        r.h.frames(2);
        panel = r.g.first<borvash::ownad>();
        ASSERT_NE(panel, nullptr);
        panel->which = 1;
        r.h.frames(1);
    }
};

TEST_F(promotion_panel, the_boxes_for_following_it_come_once) {
    EXPECT_EQ(r.button("ownaddclose").label, "Download  +3");
    r.button("ownaddclose").activate();
    r.h.frames(1);
    EXPECT_DOUBLE_EQ(r.g.g.saved.mysteryboxen, 3);
    EXPECT_EQ(r.button("ownaddclose").label, "Download");
    r.button("ownaddclose").activate();
    EXPECT_DOUBLE_EQ(r.g.g.saved.mysteryboxen, 3);
    // Start makes room for the panel.
    EXPECT_DOUBLE_EQ(r.button("menu_button_start").x, 1200 + 200);
}

// The panel itself is a button of the kit: a tap on its picture (above its own button) clicks
// once and does what its button does.
TEST_F(promotion_panel, a_tap_on_the_panel_clicks_and_acts_once) {
    const auto clicks = [this] {
        return r.h.audio.plays(r.g.sounds()[r.g.sound("snd_button")].device_handle);
    };
    const int before = clicks();
    r.h.frames(1, {r.pointer(platform::event_kind::pointer_down, panel->x, panel->y - 40)});
    EXPECT_DOUBLE_EQ(r.g.g.saved.mysteryboxen, 0) << "on the release, not the press";
    r.h.frames(1, {r.pointer(platform::event_kind::pointer_up, panel->x, panel->y - 40)});
    EXPECT_DOUBLE_EQ(r.g.g.saved.mysteryboxen, 3);
    EXPECT_EQ(clicks(), before + 1);
}

TEST(menu_options, the_first_share_pays_once) {
    menu_room r(settled_save(), [](borvash::globals& v) { v.session.played = true; });
    ASSERT_TRUE(r.glide_to(page::options));
    r.h.frames(2);
    auto& share = r.button("menu_button_facebook");
    r.h.frames(1, {r.pointer(platform::event_kind::pointer_down, share.x, share.y)});
    EXPECT_DOUBLE_EQ(r.g.g.saved.allcoins, 1000);  // on the press, not the release
    r.h.frames(1, {r.pointer(platform::event_kind::pointer_up, share.x, share.y)});
    r.tap_on(share);
    EXPECT_DOUBLE_EQ(r.g.g.saved.allcoins, 1000);
    EXPECT_DOUBLE_EQ(r.g.g.saved.mysteryboxen, 2);
    EXPECT_DOUBLE_EQ(r.g.g.saved.facebookshared, 1);
}

TEST(menu_options, the_changelog_hides_the_share_button_and_it_comes_back_a_frame_later) {
    menu_room r(settled_save(), [](borvash::globals& v) { v.session.played = true; });
    ASSERT_TRUE(r.glide_to(page::options));
    r.h.frames(2);
    auto& log = static_cast<borvash::changelog&>(r.button("changelog"));
    auto& share = r.button("menu_button_facebook");
    const double home = share.y;
    r.tap_on(log);
    EXPECT_TRUE(engine::truthy(log.unfold));
    EXPECT_FALSE(share.visible);
    r.tap_on(log);
    EXPECT_FALSE(engine::truthy(log.unfold));
    EXPECT_FALSE(share.visible);
    r.h.frames(1);
    EXPECT_TRUE(share.visible);
    EXPECT_DOUBLE_EQ(share.y, home);
}

TEST(menu_options, music_switches_off_and_on_and_the_desktop_has_notes_for_phone_services) {
    menu_room r(settled_save(), [](borvash::globals& v) { v.session.played = true; });
    ASSERT_TRUE(r.glide_to(page::options));
    r.h.frames(2);
    EXPECT_TRUE(r.g.sounds().playing(r.music));
    r.tap_on(r.button("menu_button_music"));
    EXPECT_DOUBLE_EQ(r.g.g.saved.music, 0);
    EXPECT_FALSE(r.g.sounds().playing(r.music));  // at once
    r.tap_on(r.button("menu_button_music"));
    EXPECT_DOUBLE_EQ(r.g.g.saved.music, 1);
    EXPECT_TRUE(r.g.sounds().playing(r.music));
    r.tap_on(r.button("menu_button_achievments"));
    EXPECT_TRUE(r.g.exists<borvash::onlyavaibleonmobile_mouse>());
    // It holds for a second and a half, then fades away.
    EXPECT_TRUE(r.until([&] { return !r.g.exists<borvash::onlyavaibleonmobile_mouse>(); }, 140));
}

TEST(menu_options, each_switch_is_on_disk_as_soon_as_it_is_pressed) {
    struct switch_case {
        std::string_view button;
        platform::platform_class platform;
        std::string_view written;
    };
    constexpr switch_case cases[] = {
        {"menu_button_music", platform::platform_class::desktop, "music=0"},
        {"menu_button_sounds", platform::platform_class::desktop, "sounds=0"},
        {"menu_button_gameplay", platform::platform_class::android, "gameplay=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        menu_room r(
            settled_save(), [](borvash::globals& v) { v.session.played = true; }, c.platform);
        ASSERT_TRUE(r.glide_to(page::options));
        r.h.frames(2);
        r.h.files.write("savefile.ini", "");  // only a save after the press fills it again
        r.tap_on(r.button(c.button));
        EXPECT_NE(r.h.save_text().find(c.written), std::string::npos) << r.h.save_text();
    }
}

TEST(menu_options, the_phone_only_note_stands_at_the_pointer_or_over_the_button_pressed_by_keys) {
    for (const bool by_keys : {false, true}) {
        SCOPED_TRACE(by_keys ? "keys" : "pointer");
        menu_room r(settled_save(), [](borvash::globals& v) { v.session.played = true; });
        r.h.frames(2);
        auto& score = r.button("menu_button_score");
        // The pointer rests far from the button, low on the page.
        const double rest_x = score.x - 200, rest_y = score.y + 250;
        r.h.frames(1, {r.pointer(platform::event_kind::pointer_move, rest_x, rest_y)});
        if (by_keys) {
            score.owner_screen()->focus(score);
            r.key(engine::key::enter);
        } else {
            r.tap_on(score);
        }
        auto* note = r.g.first<borvash::onlyavaibleonmobile_mouse>();
        ASSERT_NE(note, nullptr);
        r.h.frames(1);
        EXPECT_NEAR(note->x, score.x, 1);
        EXPECT_LT(note->y, score.y);
        EXPECT_GT(note->y, score.y - 80);
    }
}

TEST(menu_options, on_a_phone_login_logs_in_and_out_through_the_service) {
    menu_room r(
        settled_save(), [](borvash::globals& v) { v.session.played = true; },
        platform::platform_class::android);
    ASSERT_TRUE(r.glide_to(page::options));
    r.h.frames(2);
    auto* svc = r.g.services().games;
    ASSERT_TRUE(svc->logged_in());  // the start-up logged in
    r.button("menu_button_google").activate();
    EXPECT_FALSE(svc->logged_in());
    r.button("menu_button_achievments").activate();  // logged out: a login instead
    EXPECT_TRUE(svc->logged_in());
    r.button("menu_button_achievments").activate();
    EXPECT_EQ(r.h.services->log.back(), "show_achievements");
}

TEST(menu_links, a_configured_address_goes_to_the_platform_and_an_empty_one_nowhere) {
    menu_room r(
        settled_save(), [](borvash::globals& v) { v.session.played = true; },
        platform::platform_class::android);
    r.h.frames(2);
    const auto opened = [&r] {
        return std::count_if(r.h.services->log.begin(), r.h.services->log.end(),
                             [](const std::string& l) { return l.rfind("open_url", 0) == 0; });
    };
    r.button("menu_button_more").activate();  // no developer page configured
    EXPECT_EQ(opened(), 0);
    r.g.cfg.links.social_page = "https://example.org/borvash";
    r.button("menu_button_like").activate();
    EXPECT_EQ(opened(), 1);
    EXPECT_EQ(r.h.services->log.back(), "open_url https://example.org/borvash");
}

TEST(menu_links, on_the_desktop_a_button_without_a_page_tells_so_instead_of_doing_nothing) {
    menu_room r(settled_save(), [](borvash::globals& v) { v.session.played = true; });
    r.h.frames(2);
    r.tap_on(r.button("menu_button_more"));  // no developer page configured
    EXPECT_TRUE(r.g.exists<borvash::onlyavaibleonmobile_mouse>());
    EXPECT_TRUE(r.h.services->log.empty() || r.h.services->log.back().rfind("open_url", 0) != 0);
}

TEST(menu_social, a_phone_asks_the_social_network_once_and_notes_the_login) {
    menu_room r({}, {}, platform::platform_class::android);
    r.h.frames(40);
    const auto& log = r.h.services->log;
    EXPECT_EQ(std::count(log.begin(), log.end(), "social_init"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "social_login public_profile,user_friends"), 1);
    EXPECT_TRUE(r.g.g.session.AskedForLogin);
    EXPECT_TRUE(r.g.g.session.Auth);  // the simulated phone logs in at once
    EXPECT_FALSE(r.any<borvash::facebook_init>());
}

}  // namespace

namespace {

TEST(menu_options, full_screen_on_the_desktop_saves_and_restarts_into_the_title) {
    menu_room r(settled_save(), [](borvash::globals& v) { v.session.played = true; });
    ASSERT_TRUE(r.glide_to(borvash::menu_page::options));
    r.h.frames(2);
    r.tap_on(r.button("menu_button_gameplay"));
    r.h.frames(3);
    EXPECT_NE(r.h.save_text().find("fullscreen=1"), std::string::npos);
    EXPECT_TRUE(r.h.win.fullscreen());  // the start-up opened the full screen
    ASSERT_EQ(r.g.room(), r.g.rooms.menu);
    EXPECT_FALSE(r.g.g.session.played);  // a new process state: the title again
    EXPECT_TRUE(engine::truthy(r.m().start));
}

TEST(menu_options, a_phone_switches_its_control_scheme) {
    menu_room r(
        settled_save(), [](borvash::globals& v) { v.session.played = true; },
        platform::platform_class::android);
    ASSERT_TRUE(r.glide_to(borvash::menu_page::options));
    r.h.frames(2);
    auto& b = r.button("menu_button_gameplay");
    r.tap_on(b);
    EXPECT_DOUBLE_EQ(r.g.g.saved.gameplay, 1);
    EXPECT_DOUBLE_EQ(b.icon_frame, 1);  // the analog stick
    r.tap_on(b);
    EXPECT_DOUBLE_EQ(r.g.g.saved.gameplay, 0);
    EXPECT_EQ(r.g.room(), r.g.rooms.menu);  // no restart on a phone
}

TEST(menu_main_page, exit_saves_and_ends_the_game) {
    menu_room r(settled_save("[Coins]\nallcoins=12\n"), [](borvash::globals& v) {
        v.session.played = true;
        v.saved.allcoins = 99;
    });
    r.h.frames(2);
    r.tap_on(r.button("menu_button_close"));
    EXPECT_TRUE(r.g.ended());
    EXPECT_NE(r.h.save_text().find("allcoins=99"), std::string::npos);
}

}  // namespace
