#include <gtest/gtest.h>

#include "engine/ini.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/core/minigame_registry.h"
#include "game/screens/menu.h"
#include "game/screens/popups.h"
#include "game/shop/dailybonus_popup.h"
#include "game/state/display.h"
#include "game/state/save_file.h"
#include "game/game_fixture.h"

namespace {

using platform::event_kind;
constexpr int menu_page_none = -1;  // no glide: the page the menu opened on

TEST(display, width_and_smallration_follow_the_aspect) {
    struct row {
        double dw, dh, width;
        bool smallration;
    };
    for (const row r : {row{1920, 1080, 853.333333, false},
                        {1024, 768, 640, true},
                        {720, 480, 720, false},
                        {2048, 1536, 640, true},
                        {1400, 1000, 672, false}}) {
        const auto m = borvash::measure_display(r.dw, r.dh);
        EXPECT_NEAR(m.width, r.width, 1e-5) << r.dw << "x" << r.dh;
        EXPECT_EQ(m.smallration, r.smallration) << r.dw << "x" << r.dh;
    }
}

TEST(startup, goes_to_the_menu_and_the_room_start_saves_every_key) {
    headless_game h;
    h.g->boot();
    EXPECT_EQ(h.g->room(), h.g->rooms.init);
    h.frames(1);
    EXPECT_EQ(h.g->room(), h.g->rooms.menu);
    const auto ini = engine::ini_file::parse(h.save_text());
    for (const auto& f : borvash::save_table())
        EXPECT_TRUE(ini.get(f.section, f.key).has_value()) << f.section << "/" << f.key;
    EXPECT_DOUBLE_EQ(h.g->g.ui.width, 720);
    EXPECT_FALSE(h.g->g.ui.smallration);
    EXPECT_EQ(h.g->g.saved.whatinfo, 3);
    EXPECT_TRUE(h.win.kept_awake());
    EXPECT_FALSE(h.win.cursor_visible());  // the desktop shows the game's own cursor
    EXPECT_TRUE(h.gfx.surface_exists(h.g->g.ui.tempsurface));
}

TEST(startup, a_wide_phone_clamps_only_the_minigame_views) {
    borvash::settings s;
    s.platform = platform::platform_class::android;
    headless_game h(s, {1920, 1080});
    h.g->boot();
    h.frames(1);
    EXPECT_NEAR(h.g->g.ui.width, 853.3333, 1e-3);
    const auto& rooms = h.g->rooms;
    for (int r : {rooms.menu, rooms.play, rooms.gameover, rooms.lvl})
        EXPECT_NEAR(h.g->room_def_of(r).view.w, 853.3333, 1e-3) << h.g->room_def_of(r).name;
    // A minigame's field is seen at most 800 wide; a minigame's screen is as wide as the window.
    for (std::size_t i = 0; i < rooms.minigames.size(); ++i) {
        const auto& d = h.g->room_def_of(rooms.minigames[i]);
        EXPECT_NEAR(d.view.w, borvash::minigame_table()[i].screen_wide ? 853.3333 : 800, 1e-3)
            << d.name;
    }
    EXPECT_NEAR(h.g->view().w, 853.3333, 1e-3);
    EXPECT_EQ(h.g->view().h, 480);
    const auto& log = h.services->log;
    EXPECT_NE(std::find(log.begin(), log.end(), "event Game Start"), log.end());
}

TEST(startup, shift_grants_coins_only_in_development_mode) {
    for (bool dev : {false, true}) {
        borvash::settings s;
        s.dev = dev;
        headless_game h(s);
        h.g->boot();
        h.frames(2);
        h.frames(1, {{event_kind::key_down, engine::key::shift, 0, 0, 0}});
        EXPECT_EQ(h.g->g.saved.allcoins, dev ? 100000 : 0) << "dev " << dev;
        EXPECT_EQ(h.g->g.saved.mysteryboxen, dev ? 5 : 0) << "dev " << dev;
    }
}

TEST(startup, the_reset_key_deletes_the_save_and_starts_from_defaults) {
    borvash::settings s;
    s.dev = true;
    headless_game h(s);
    h.g->boot();
    h.frames(2);
    h.g->g.saved.allcoins = 5000;
    h.g->save_variablen();
    h.frames(1, {{event_kind::key_down, engine::key::d, 0, 0, 0}});
    h.frames(1, {{event_kind::key_up, engine::key::d, 0, 0, 0}});
    EXPECT_EQ(h.g->g.saved.allcoins, 0);
    EXPECT_EQ(h.g->room(), h.g->rooms.menu);
    EXPECT_NE(h.save_text().find("allcoins=0"), std::string::npos);
}

TEST(startup, a_watched_video_adds_mystery_boxes) {
    borvash::settings s;
    s.platform = platform::platform_class::android;
    headless_game h(s);
    h.g->boot();
    h.frames(1);
    ASSERT_NE(h.services->api.videos, nullptr);
    h.services->api.videos->show(h.g->g.session.ZoneId);
    h.frames(150);
    EXPECT_EQ(h.g->g.saved.mysteryboxen, 1);
}

TEST(startup, the_cursor_shows_from_the_first_frame_and_pressed_on_a_press) {
    headless_game h;
    borvash::register_images(*h.g);
    h.g->boot();
    h.frames(1);
    EXPECT_EQ(h.g->cursor_image(), h.g->image("spr_cursor"));
    h.frames(1, {{event_kind::pointer_down, 0, 0, 100, 100}});
    EXPECT_GE(h.g->cursor_image(), 0);
    EXPECT_EQ(h.g->cursor_frame(), 1);
    h.frames(1, {{event_kind::pointer_up, 0, 0, 100, 100}});
    EXPECT_EQ(h.g->cursor_frame(), 0);
}

}  // namespace

TEST(startup, pictures_are_made_sharp_for_a_gpu_and_no_sharper_than_the_output_on_the_cpu) {
    struct row {
        bool software;
        int w, h;
        double density;
    };
    for (const row r : {row{false, 720, 480, 2},
                        {false, 360, 240, 2},
                        {false, 2160, 1440, 3},
                        {false, 1800, 1200, 2.5},
                        {false, 5760, 3840, 4},
                        {true, 720, 480, 1},
                        {true, 360, 240, 1},
                        {true, 1280, 720, 1.5},
                        {true, 1080, 720, 1.5},
                        {true, 1440, 960, 2},
                        {true, 2880, 1920, 2},
                        {true, 1100, 720, 1.5}}) {
        headless_game h({}, {r.w, r.h});
        h.gfx.set_software(r.software);
        h.g->boot();
        EXPECT_DOUBLE_EQ(borvash::picture_density(*h.g), r.density) << r.w << "x" << r.h;
    }
}

// The menu makes the pictures it shows and not those of screens still to come: the profile's
// level bar without the newspaper pages round it on the results.
TEST(startup, a_menu_page_holds_its_pictures_while_shown_and_the_title_none_of_them) {
    headless_game h;
    borvash::load_assets(*h.g, true);
    h.g->boot();
    h.frames(3);
    ASSERT_EQ(h.g->room(), h.g->rooms.menu);
    const auto made = [&](const char* name) {
        const int i = h.g->image(name);
        return i >= 0 && !h.g->images()[i].textures.empty();
    };
    auto* m = h.g->first<borvash::menu>();
    ASSERT_NE(m, nullptr);
    h.g->g.saved.dailybonus = h.g->today();  // taken: no pop-up on the main page
    const auto glide = [&](int page) {
        ASSERT_TRUE(m->go_to(page));
        h.frames(1);
        for (int i = 0; i < 300 && engine::truthy(m->change); ++i)
            h.frames(1);
        ASSERT_FALSE(engine::truthy(m->change));
    };
    // The pictures of the pages (their names) and the results' ones, which no page shows.
    const char* const shop = "spr_shop_panel";
    const char* const tutorial = "spr_tutorial_panel";
    const char* const bar = "spr_level_bar";
    const char* const results[] = {"spr_newspaper_basic_page", "spr_level_panel",
                                   "spr_confetti_big"};
    struct row {
        int page;  // glided to, in turn
        std::vector<const char*> shown, not_shown;
    };
    const std::vector<row> walk = {
        {menu_page_none, {}, {shop, tutorial, bar}},  // the title
        {borvash::menu_page::main, {}, {shop, tutorial, bar}},
        {borvash::menu_page::profile, {bar}, {shop, tutorial}},
        {borvash::menu_page::centre, {}, {shop, tutorial, bar}},  // Back, along the row
        {borvash::menu_page::left, {shop}, {tutorial, bar}},
        {borvash::menu_page::centre, {}, {shop, tutorial, bar}},
        {borvash::menu_page::options, {}, {shop, tutorial, bar}},
        {borvash::menu_page::left, {tutorial}, {shop, bar}},  // from the bottom row
        {borvash::menu_page::back_to_options, {}, {shop, tutorial, bar}},
        {borvash::menu_page::credits, {tutorial}, {shop, bar}},
    };
    for (const row& r : walk) {
        SCOPED_TRACE(r.page);
        if (r.page != menu_page_none) glide(r.page);
        for (const char* name : r.shown)
            EXPECT_TRUE(made(name)) << name;
        for (const char* name : r.not_shown)
            EXPECT_FALSE(made(name)) << name;
        for (const char* name : results)
            EXPECT_FALSE(made(name)) << name;
    }
    // The level panel after a run has the bar and the results' pictures.
    h.g->goto_room(h.g->rooms.lvl);
    h.frames(2);
    ASSERT_EQ(h.g->room(), h.g->rooms.lvl);
    for (const char* name : {"spr_level_bar", "spr_level_panel"})
        EXPECT_TRUE(made(name)) << name;
}

// The on-screen keys' pictures are made with a run that shows them (a phone's, or one steered by
// the stick), so they never stall its first frames, and not for a desktop run on the keyboard.
TEST(startup, the_on_screen_keys_are_made_with_a_run_that_shows_them) {
    struct row {
        platform::platform_class platform;
        double gameplay;  // 1: the stick
        bool made;
    };
    for (const row& r : {row{platform::platform_class::desktop, 0, false},
                         row{platform::platform_class::desktop, 1, true},
                         row{platform::platform_class::android, 0, true}}) {
        SCOPED_TRACE(static_cast<int>(r.platform) * 10 + static_cast<int>(r.gameplay));
        borvash::settings s;
        s.platform = r.platform;
        headless_game h(s);
        borvash::load_assets(*h.g, true);
        h.g->boot();
        h.frames(3);
        const auto made = [&](const char* name) {
            const int i = h.g->image(name);
            return i >= 0 && !h.g->images()[i].textures.empty();
        };
        EXPECT_FALSE(made("spr_key_left")) << "the menu";
        h.g->g.saved.gameplay = r.gameplay;
        h.g->g.saved.whichcontrol = 1;  // no first-run path
        h.g->goto_room(h.g->rooms.play);
        h.frames(1);
        ASSERT_EQ(h.g->room(), h.g->rooms.play);
        for (const char* name : {"spr_key_left", "spr_key_accelerate", "spr_analog_pad"})
            EXPECT_EQ(made(name), r.made) << name;
    }
}

// Back from a run on a new day, the day's bonus comes up over the main page with the shop's
// pictures for its prize strip; once it and the news after it are closed over the page standing
// still (no glide follows that would let them go), they go again.
TEST(startup, the_pictures_of_a_closed_pop_up_go_with_it) {
    borvash::settings day;
    day.today = 5;
    headless_game h(day);  // a fresh save: the bonus is due
    borvash::load_assets(*h.g, true);
    h.g->boot();
    const auto made = [&](const char* name) {
        const int i = h.g->image(name);
        return i >= 0 && !h.g->images()[i].textures.empty();
    };
    h.frames(3);
    auto* m = h.g->first<borvash::menu>();
    ASSERT_NE(m, nullptr);
    m->start = 0;  // as after a run: the menu stands on its pages, not the title
    ASSERT_TRUE(m->go_to(borvash::menu_page::main));
    ASSERT_TRUE(h.run_until([&] { return h.g->exists<borvash::dailybonus>(); }, 300));
    EXPECT_FALSE(engine::truthy(m->change));
    EXPECT_TRUE(made("spr_shop_panel")) << "the prize strip's group";
    h.frames(150);
    h.press_at(h.g->view().x + 360, h.g->view().y + 140);
    h.release_at(h.g->view().x + 360, h.g->view().y + 140);
    ASSERT_TRUE(h.run_until([&] { return !h.g->exists<borvash::dailybonus>(); }, 120));
    h.frames(10);
    ASSERT_TRUE(borvash::info_shown(*h.g));
    h.press_at(m->x + 120, m->y + 140);  // "No" on the news that followed it
    h.release_at(m->x + 120, m->y + 140);
    h.frames(2);
    ASSERT_FALSE(borvash::info_shown(*h.g));
    EXPECT_FALSE(engine::truthy(m->change)) << "the page stood still";
    EXPECT_FALSE(made("spr_shop_panel"));
}

TEST(startup, the_sound_pauses_while_the_game_is_put_away_and_not_on_a_mere_focus_change) {
    headless_game h;
    h.g->boot();
    h.frames(2);
    struct row {
        platform::event_kind kind;
        bool paused;
    };
    for (const row r : {row{platform::event_kind::focus_lost, false},
                        {platform::event_kind::background, true},
                        {platform::event_kind::focus_gained, true},
                        {platform::event_kind::foreground, false}}) {
        h.frames(1, {{r.kind}});
        EXPECT_EQ(h.audio.paused(), r.paused) << static_cast<int>(r.kind);
    }
}

namespace {

struct live_fullscreen_case {
    const char* name;
    std::vector<platform::input_event> press;
};

TEST(startup, f11_and_alt_enter_switch_full_screen_live_and_keep_the_choice) {
    const live_fullscreen_case cases[] = {
        {"F11", {{event_kind::key_down, engine::key::f11}}},
        {"Alt+Enter",
         {{event_kind::key_down, engine::key::alt}, {event_kind::key_down, engine::key::enter}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        headless_game h;
        borvash::register_images(*h.g);
        h.g->boot();
        // Back from a run, bonus taken: the main page with Start focused.
        h.g->g.session.played = true;
        h.g->g.saved.dailybonus = h.g->today();
        h.g->g.saved.currentinfo = 3;
        h.frames(3);
        const int room = h.g->room();
        h.frames(1, c.press);
        h.frames(1);
        EXPECT_TRUE(h.win.fullscreen());
        EXPECT_DOUBLE_EQ(h.g->g.saved.fullscreen, 1);
        EXPECT_NE(h.save_text().find("fullscreen=1"), std::string::npos);
        EXPECT_EQ(h.g->room(), room);  // live: no restart, and Enter did not press Start
        h.frames(
            1, {{event_kind::key_up, engine::key::enter}, {event_kind::key_up, engine::key::f11}});
        h.frames(1, {{event_kind::key_down, engine::key::f11}});
        EXPECT_FALSE(h.win.fullscreen());
        EXPECT_DOUBLE_EQ(h.g->g.saved.fullscreen, 0);
    }
}

// A browser leaves full screen at Escape without asking the game: the choice follows, so
// the next F11 goes full screen again instead of doing nothing.
TEST(startup, full_screen_left_outside_the_game_is_kept_as_left) {
    headless_game h;
    borvash::register_images(*h.g);
    h.g->boot();
    h.frames(3);
    h.frames(1, {{event_kind::key_down, engine::key::f11}});
    h.frames(1, {{event_kind::key_up, engine::key::f11}});
    ASSERT_DOUBLE_EQ(h.g->g.saved.fullscreen, 1);
    h.win.set_fullscreen(false);
    h.frames(1, {{event_kind::fullscreen_left}});
    EXPECT_DOUBLE_EQ(h.g->g.saved.fullscreen, 0);
    EXPECT_NE(h.save_text().find("fullscreen=0"), std::string::npos);
    h.frames(1, {{event_kind::key_down, engine::key::f11}});
    EXPECT_TRUE(h.win.fullscreen());
    EXPECT_DOUBLE_EQ(h.g->g.saved.fullscreen, 1);
}

TEST(startup, a_phone_has_no_full_screen_key) {
    borvash::settings s;
    s.platform = platform::platform_class::android;
    headless_game h(s);
    borvash::register_images(*h.g);
    h.g->boot();
    h.frames(3);
    h.frames(1, {{event_kind::key_down, engine::key::f11}});
    EXPECT_DOUBLE_EQ(h.g->g.saved.fullscreen, 0);
}

}  // namespace
