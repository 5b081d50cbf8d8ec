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
    for (std::string_view entry : borvash::changelog_entries)
        EXPECT_EQ(entry, "") << "no entries are written yet";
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

// "Like us!", "More games", the promotion's Open and the news' Download open the pages the
// build set up, on the desktop as on a phone. Without one, nothing opens and the floating note
// says the page is not set up (never that it needs the phone); "Like us!" pays all the same.
TEST(menu_links, each_page_button_opens_its_page_or_says_it_is_not_set_up) {
    borvash::store_links pages;
    pages.plindor_android = "https://example.org/plindor";
    pages.game_android = "https://example.org/borvash-android";
    pages.game_ios = "https://example.org/borvash-ios";
    pages.maker_android = "https://example.org/maker";
    pages.social_page = "https://example.org/social";
    using platform::platform_class;
    struct press {
        const char* name;
        platform_class p;
        std::function<void(menu_room&)> act;
        std::string page;  // what it opens once set up
    };
    const auto tap = [](const char* kind) {
        return [kind](menu_room& r) { r.tap_on(r.button(kind)); };
    };
    const auto promotion = [](int which) {
        return [which](menu_room& r) {
            r.g.first<borvash::ownad>()->which = which;
            r.h.frames(1);
            r.tap_on(r.button("ownaddclose"));
        };
    };
    const auto news = [](menu_room& r) {
        r.g.g.saved.currentinfo = 0;
        borvash::infoshow(r.g);
        r.h.frames(2);
        r.tap_on(r.button("info_download"));
    };
    const press presses[] = {
        {"desktop: Like us", platform_class::desktop, tap("menu_button_like"), pages.social_page},
        {"desktop: More games", platform_class::desktop, tap("menu_button_more"),
         pages.maker_android},
        {"desktop: promotion, Android", platform_class::desktop, promotion(6), pages.game_android},
        {"desktop: promotion, iOS", platform_class::desktop, promotion(7), pages.game_ios},
        {"desktop: the news' Download", platform_class::desktop, news, pages.game_android},
        {"phone: More games", platform_class::android, tap("menu_button_more"),
         pages.maker_android},
        {"phone: promotion, Plindor", platform_class::android, promotion(0), pages.plindor_android},
        {"phone: the news' Download", platform_class::android, news, pages.plindor_android},
    };
    for (const bool set_up : {true, false}) {
        for (const press& c : presses) {
            SCOPED_TRACE(std::string(c.name) + (set_up ? ", set up" : ", not set up"));
            menu_room r(
                settled_save(),
                [](borvash::globals& v) {
                    v.session.played = true;
                    v.session.ownad = true;
                },
                c.p, 5, set_up ? pages : borvash::store_links{});
            r.h.frames(2);
            const double coins = r.g.g.saved.allcoins;
            c.act(r);
            const auto& log = r.h.services->log;
            const bool opened =
                std::find(log.begin(), log.end(), "open_url " + c.page) != log.end();
            EXPECT_EQ(opened, set_up);
            const auto* note = r.g.first<borvash::onlyavaibleonmobile_mouse>();
            if (set_up) {
                EXPECT_EQ(note, nullptr);
            } else {
                ASSERT_NE(note, nullptr);
                EXPECT_EQ(note->text, borvash::page_not_set_up);
            }
            if (std::string(c.name).find("Like") != std::string::npos) {
                EXPECT_DOUBLE_EQ(r.g.g.saved.allcoins, coins + 750);
            }
        }
    }
}

// The social network's login on a phone: asked at once, asked again at every poll (30 frames)
// while it stays idle or fails, given up after a second refusal, only watched while it is on its
// way; each poll's state goes to the log.
TEST(menu_social, the_login_is_asked_until_it_is_given_or_refused_twice) {
    using platform::social_state;
    struct answer_case {
        const char* name;
        std::vector<social_state> answers;  // to the requests in turn (then: authorised)
        int requests;
        bool authorised, ended;
    };
    const answer_case cases[] = {
        {"given at once", {}, 1, true, true},
        {"failing twice first", {social_state::failed, social_state::failed}, 3, true, true},
        {"left idle once", {social_state::idle}, 2, true, true},
        {"refused", {social_state::denied}, 1, false, true},
        {"on its way for good", {social_state::opening}, 1, false, false},
    };
    for (const answer_case& c : cases) {
        SCOPED_TRACE(c.name);
        menu_room r({}, {}, platform::platform_class::android);
        r.g.remove_all<borvash::facebook_init>();  // the menu's own, already answered
        r.h.frames(1);
        auto& log = r.h.services->log;
        log.clear();
        r.h.services->phone.social_answers = c.answers;
        r.g.create<borvash::facebook_init>(0, 0);
        r.h.frames(200);
        EXPECT_EQ(std::count(log.begin(), log.end(), "social_init"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "social_login public_profile,user_friends"),
                  c.requests);
        EXPECT_TRUE(r.g.g.session.AskedForLogin);
        EXPECT_EQ(r.g.g.session.Auth, c.authorised);
        EXPECT_EQ(r.any<borvash::facebook_init>() == nullptr, c.ended);
        // Each poll writes what it found: idle first, then the answer it got.
        const auto first = std::find_if(log.begin(), log.end(), [](const std::string& l) {
            return l.rfind("facebook status: ", 0) == 0;
        });
        ASSERT_NE(first, log.end());
        EXPECT_EQ(*first, "facebook status: idle");
        const std::string last_answer =
            std::string("facebook status: ") +
            platform::social_state_name(c.answers.empty() ? social_state::authorised
                                                          : c.answers.back());
        EXPECT_NE(std::find(log.begin(), log.end(), last_answer), log.end()) << last_answer;
    }
    // Refused before the game asked (the player said no earlier): asked once more, then given.
    menu_room r({}, {}, platform::platform_class::android);
    r.g.remove_all<borvash::facebook_init>();
    r.h.frames(1);
    r.h.services->phone.social_at_start = social_state::denied;
    r.g.create<borvash::facebook_init>(0, 0);
    r.h.frames(100);
    EXPECT_TRUE(r.g.g.session.Auth);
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
