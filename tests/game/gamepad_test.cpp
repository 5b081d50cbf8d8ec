// The game by pad alone, through the real window's input path: a pad SDL makes itself (the
// same device events, controller mapping and button events as one plugged in) plays from the
// title through the shop, the options, a run and its results to the levels, and a minigame on
// the phone form; a pad plugged in mid-run changes nothing, one pulled out pauses the run.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/game_fixture.h"
#include "game/minigames/shell/minigame_gameover.h"
#include "game/minigames/shell/minigame_pause.h"
#include "game/minigames/snake/snake.h"
#include "game/run/control.h"
#include "game/run/firsttut.h"
#include "game/run/pause.h"
#include "game/run/player.h"
#include "game/run/whichcontrol.h"
#include "game/screens/menu.h"
#include "game/screens/menu_pages.h"
#include "game/screens/popups.h"
#include "game/shop/dailybonus_popup.h"
#include "game/shop/rows.h"
#include "game/shop/upgrade.h"
#include "game/ui/screen.h"
#include "game/world/powerups.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/virtual_pad.h"

namespace {

using platform::sdl::virtual_pad;

std::string kind_name(const engine::entity& e) {
    int status = 0;
    char* n = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    std::string s = status == 0 && n ? n : typeid(e).name();
    std::free(n);
    return s;
}

// A game whose window is SDL's (the dummy driver's), drawing nowhere, with a virtual pad.
struct pad_game {
    temp_folder folder;
    std::unique_ptr<platform::sdl::sdl_window> win;
    platform::headless::null_renderer gfx;
    platform::headless::null_audio audio;
    platform::sdl::file_storage files;
    std::unique_ptr<platform::services_impl::service_bundle> services;
    std::unique_ptr<borvash::game> g;
    virtual_pad pad;
    std::vector<platform::input_event> events;

    explicit pad_game(platform::platform_class p, platform::display_size size)
        : files(folder.path) {
        // The dummy driver's window never has the focus, and SDL keeps pads away from a game
        // in the background.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        platform::sdl::window_options o;
        o.width = size.width;
        o.height = size.height;
        o.hidden = true;
        win = platform::sdl::sdl_window::create(o);
        if (!win) return;
        gfx.set_output_size(size.width, size.height);
        borvash::settings s;
        s.platform = p;
        s.today = 5;
        s.fixed_seed = true;
        services = platform::services_impl::make_services(p, platform::is_mobile(p));
        engine::platform_parts parts;
        parts.gfx = &gfx;
        parts.audio = &audio;
        parts.window = win.get();
        parts.storage = &files;
        parts.services = services->api;
        g = std::make_unique<borvash::game>(parts, s, 12345);
        borvash::register_images(*g);
        g->boot();
    }
    bool ok() const { return g != nullptr; }

    // One frame as the game's loop runs it: the window's events, then the frame.
    void frame() {
        events.clear();
        win->poll(events);
        g->frame(events);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    bool until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            frame();
        return done();
    }
    // A press and its release, a frame each, and a few frames for what it sets going.
    void press(SDL_GameControllerButton b, int after = 2) {
        pad.button(b, true);
        frame();
        pad.button(b, false);
        frame();
        frames(after);
    }

    borvash::ui::screen* top() const {
        borvash::ui::screen* found = nullptr;
        g->each<borvash::ui::screen>([&](borvash::ui::screen& s) {
            if (!found && s.takes_keys()) found = &s;
        });
        return found;
    }
    borvash::ui::button* focused() const {
        auto* s = top();
        return s ? s->focused() : nullptr;
    }
    std::string where() const {
        std::string s = "room " + g->room_info().name;
        if (auto* t = top()) s += ", screen " + kind_name(*t);
        if (auto* f = focused()) s += ", focus " + kind_name(*f) + " '" + f->label + "'";
        return s;
    }
    // Moves the focus with the d-pad, the way a player looks for a button, until `want` holds
    // for the focused one.
    bool focus_to(const std::function<bool(const borvash::ui::button&)>& want) {
        for (int tries = 0; tries < 24; ++tries) {
            auto* s = top();
            if (!s) return false;
            auto* f = s->focused();
            if (f && want(*f)) return true;
            const borvash::ui::button* target = nullptr;
            for (engine::handle h : s->buttons())
                if (auto* b = g->find_as<borvash::ui::button>(h); b && want(*b)) target = b;
            if (!target || !f) return false;
            const double dx = target->x - f->x, dy = target->y - f->y;
            const bool across = std::abs(dx) > std::abs(dy) ? tries % 3 != 2 : tries % 3 == 2;
            press(
                across
                    ? (dx < 0 ? SDL_CONTROLLER_BUTTON_DPAD_LEFT : SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
                    : (dy < 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN),
                0);
        }
        return false;
    }
    bool focus_kind(std::string_view kind) {
        return focus_to([kind](const borvash::ui::button& b) {
            auto* m = dynamic_cast<const borvash::menu_button*>(&b);
            return m && m->kind == kind;
        });
    }
    template <class T>
    bool focus_on() {
        return focus_to([](const borvash::ui::button& b) { return dynamic_cast<const T*>(&b); });
    }
    // A key of the keyboard, through SDL's own queue like a real one.
    void keyboard(SDL_Keycode k, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.windowID = SDL_GetWindowID(win->handle());
        SDL_PushEvent(&e);
    }
    // Arrived on a menu page whose screen holds that button, and it takes the keys.
    bool on_page(std::string_view kind) {
        return until(
            [&] {
                const auto* m = g->first<borvash::menu>();
                auto* s = top();
                if (!m || engine::truthy(m->change) || !s) return false;
                for (engine::handle h : s->buttons())
                    if (auto* b = g->find_as<borvash::menu_button>(h); b && b->kind == kind)
                        return true;
                return false;
            },
            200);
    }
    // Presses A until the screen that goes on at a press is gone (a count-up takes one press
    // to finish and one to go on).
    template <class T>
    bool press_through(int limit = 8) {
        for (int i = 0; i < limit && g->exists<T>(); ++i)
            press(SDL_CONTROLLER_BUTTON_A, 20);
        return !g->exists<T>();
    }
    bool press_through_room(int room, int limit = 40) {
        for (int i = 0; i < limit && g->room() == room; ++i)
            press(SDL_CONTROLLER_BUTTON_A, 30);
        return g->room() != room;
    }
    // From the start to the main page: the logo, the title, the day's bonus and the news.
    void to_main_page() {
        frames(2);  // the menu opens, the first time with the logo
        ASSERT_TRUE(until([&] { return !g->exists<borvash::logo>(); }, 600)) << where();
        frames(30);
        press(SDL_CONTROLLER_BUTTON_A, 60);
        ASSERT_TRUE(g->exists<borvash::dailybonus>()) << where();
        ASSERT_TRUE(press_through<borvash::dailybonus>()) << where();
        ASSERT_TRUE(g->exists<borvash::info>()) << where();
        press(SDL_CONTROLLER_BUTTON_A, 10);
        ASSERT_TRUE(on_page("menu_button_start")) << where();
    }
    bool focus_arrow(borvash::shop::arrow_dir dir) {
        return focus_to([dir](const borvash::ui::button& x) {
            auto* arrow = dynamic_cast<const borvash::shop::shop_arrow*>(&x);
            return arrow && arrow->dir == dir;
        });
    }
    bool paused() const { return g->exists<borvash::pause>(); }
    // The first run's tutorial, then the power-ups' Start: the world runs.
    void through_tutorial_and_powerups() {
        ASSERT_TRUE(until([&] { return g->exists<borvash::firsttut>(); }, 120)) << where();
        press(SDL_CONTROLLER_BUTTON_A, 10);
        ASSERT_TRUE(until([&] { return g->exists<borvash::powerups>(); }, 60)) << where();
        press(SDL_CONTROLLER_BUTTON_A, 10);
        ASSERT_FALSE(g->exists<borvash::powerups>()) << where();
    }
    // From the pause: its End, the results, the levels and the main page again.
    void end_run_from_pause() {
        ASSERT_TRUE(paused()) << where();
        ASSERT_TRUE(focus_on<borvash::pause_button_exit>()) << where();
        press(SDL_CONTROLLER_BUTTON_A, 4);
        ASSERT_TRUE(until([&] { return g->room() == g->rooms.gameover; }, 900)) << where();
        ASSERT_TRUE(press_through_room(g->rooms.gameover)) << where();
        ASSERT_EQ(g->room(), g->rooms.lvl) << where();
        ASSERT_TRUE(press_through_room(g->rooms.lvl)) << where();
        ASSERT_EQ(g->room(), g->rooms.menu) << where();
        ASSERT_TRUE(on_page("menu_button_start")) << where();
    }
};

bool owned(borvash::globals& v, const borvash::shop::article& a) {
    return engine::truthy(*borvash::shop::owned_field(v.saved, a));
}

TEST(gamepad, plays_the_desktop_game_from_the_title_to_the_levels_by_pad_alone) {
    pad_game t(platform::platform_class::desktop, {720, 480});
    if (!t.ok()) GTEST_SKIP() << "no video driver: " << SDL_GetError();
    ASSERT_TRUE(t.pad.plug()) << SDL_GetError();
    borvash::game& g = *t.g;
    borvash::globals& v = g.g;
    const auto a = SDL_CONTROLLER_BUTTON_A, b = SDL_CONTROLLER_BUTTON_B;
    ASSERT_NO_FATAL_FAILURE(t.to_main_page());

    // The shop: an upgrade bought, then a skin bought and worn.
    v.saved.allcoins = 20000;
    ASSERT_TRUE(t.focus_kind("menu_button_upgrade")) << t.where();
    t.press(a);
    ASSERT_TRUE(t.on_page("menu_button_back_right")) << t.where();
    ASSERT_TRUE(t.focus_on<borvash::shop::upgrade_row>()) << t.where();
    const borvash::shop::article& upgrade =
        *static_cast<borvash::shop::shop_row*>(t.focused())->art;
    const double level = *borvash::shop::owned_field(v.saved, upgrade), coins = v.saved.allcoins;
    t.press(a, 10);
    EXPECT_EQ(*borvash::shop::owned_field(v.saved, upgrade), level + 1) << t.where();
    EXPECT_LT(v.saved.allcoins, coins);
    ASSERT_TRUE(t.focus_arrow(borvash::shop::arrow_dir::main_right)) << t.where();
    t.press(a, 4);  // on to the skins
    ASSERT_TRUE(t.focus_to([&](const borvash::ui::button& x) {
        auto* r = dynamic_cast<const borvash::shop::wear_row*>(&x);
        return r && r->art->cat == borvash::shop::category::worms && !owned(v, *r->art);
    })) << t.where();
    const borvash::shop::article& skin = *static_cast<borvash::shop::shop_row*>(t.focused())->art;
    t.press(a, 10);
    EXPECT_TRUE(owned(v, skin)) << "bought";
    t.press(a, 10);
    EXPECT_EQ(v.saved.design, skin.field) << "worn";
    t.press(b);
    ASSERT_TRUE(t.on_page("menu_button_start")) << t.where();

    // The options: the sound switched off and on again.
    ASSERT_TRUE(t.focus_kind("menu_button_option")) << t.where();
    t.press(a);
    ASSERT_TRUE(t.on_page("menu_button_sounds")) << t.where();
    ASSERT_TRUE(t.focus_kind("menu_button_sounds")) << t.where();
    const double sounds = v.saved.sounds;
    t.press(a);
    EXPECT_NE(v.saved.sounds, sounds);
    t.press(a);
    EXPECT_EQ(v.saved.sounds, sounds);
    t.press(b);
    ASSERT_TRUE(t.on_page("menu_button_start")) << t.where();

    // A run: the first run's tutorial and the power-ups, then steering and speed.
    ASSERT_TRUE(t.focus_kind("menu_button_start")) << t.where();
    t.press(a);
    ASSERT_NO_FATAL_FAILURE(t.through_tutorial_and_powerups());
    auto* head = g.first<borvash::player>();
    ASSERT_NE(head, nullptr);
    const double dir0 = head->direction(), speed0 = head->speed();
    t.pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    t.frames(10);
    t.pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    t.frames(1);
    const double dir1 = head->direction();
    EXPECT_GT(engine::angle_difference(dir1, dir0), 20) << "the d-pad turns the worm";
    t.pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 1);
    t.frames(10);
    t.pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    t.frames(1);
    EXPECT_LT(engine::angle_difference(head->direction(), dir1), -20) << "so does the stick";
    t.pad.button(a, true);
    t.frames(20);
    EXPECT_GT(head->speed(), speed0 + 2) << "A accelerates";

    // A second pad plugged in mid-run, with A held on the first and Left on the keyboard:
    // nothing pauses and nothing held is let go. Pulled out again, it pauses the run and the
    // others still hold their keys.
    t.keyboard(SDLK_LEFT, true);
    t.frames(2);
    const double health = v.run.health, score = v.run.score;
    virtual_pad second;
    ASSERT_TRUE(second.plug());
    t.frames(10);
    EXPECT_FALSE(t.paused()) << "plugged in";
    EXPECT_TRUE(g.input().held(engine::key::left) && g.input().held(engine::key::up));
    EXPECT_EQ(v.run.health, health);
    EXPECT_EQ(v.run.score, score);
    second.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    t.frames(2);
    second.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    t.frames(2);
    EXPECT_TRUE(g.input().held(engine::key::left)) << "the keyboard still holds Left";
    second.unplug();
    t.frames(2);
    EXPECT_TRUE(t.paused()) << "pulled out";
    EXPECT_TRUE(g.input().held(engine::key::left) && g.input().held(engine::key::up));
    t.keyboard(SDLK_LEFT, false);
    t.pad.button(a, false);
    t.frames(2);

    // Start closes the pause and opens it again; its End ends the run, and the results and
    // the levels lead back to the menu.
    t.press(SDL_CONTROLLER_BUTTON_START, 4);
    EXPECT_FALSE(t.paused());
    t.press(SDL_CONTROLLER_BUTTON_START, 4);
    ASSERT_NO_FATAL_FAILURE(t.end_run_from_pause());
}

TEST(gamepad, unlocks_and_plays_didaz_360_on_the_phone_form_by_pad_alone) {
    pad_game t(platform::platform_class::android, {854, 480});
    if (!t.ok()) GTEST_SKIP() << "no video driver: " << SDL_GetError();
    ASSERT_TRUE(t.pad.plug()) << SDL_GetError();
    borvash::game& g = *t.g;
    borvash::globals& v = g.g;
    const auto a = SDL_CONTROLLER_BUTTON_A;
    ASSERT_NO_FATAL_FAILURE(t.to_main_page());

    // The first run: the controls chosen (the on-screen stick), the tutorial, the power-ups;
    // the pad steers beside the stick and ends the run from the pause.
    ASSERT_TRUE(t.focus_kind("menu_button_start")) << t.where();
    t.press(a);
    ASSERT_TRUE(t.until([&] { return g.exists<borvash::whichcontrol>(); }, 120)) << t.where();
    ASSERT_TRUE(t.focus_on<borvash::whichcontrol_button2>()) << t.where();
    t.press(a, 10);
    EXPECT_TRUE(engine::truthy(v.saved.gameplay)) << "the stick";
    ASSERT_NO_FATAL_FAILURE(t.through_tutorial_and_powerups());
    auto* worm = g.first<borvash::player>();
    ASSERT_NE(worm, nullptr);
    const double course = worm->direction();
    t.pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 1);
    t.frames(10);
    t.pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    t.frames(1);
    EXPECT_LT(engine::angle_difference(worm->direction(), course), -20) << "the pad steers";
    t.press(SDL_CONTROLLER_BUTTON_START, 4);
    ASSERT_NO_FATAL_FAILURE(t.end_run_from_pause());
    v.saved.allcoins = 20000;

    // The shop's minigames: unlock Didaz 360, then play it.
    ASSERT_TRUE(t.focus_kind("menu_button_upgrade")) << t.where();
    t.press(a);
    ASSERT_TRUE(t.on_page("menu_button_back_right")) << t.where();
    const borvash::shop::article* didaz = borvash::shop::find_article("upgrade_minigame1");
    ASSERT_NE(didaz, nullptr);
    const auto on_didaz = [&](const borvash::ui::button& x) {
        auto* r = dynamic_cast<const borvash::shop::minigame_row*>(&x);
        return r && r->art == didaz;
    };
    for (int i = 0; i < borvash::shop::category_count && !t.focus_to(on_didaz); ++i) {
        ASSERT_TRUE(t.focus_arrow(borvash::shop::arrow_dir::main_right)) << t.where();
        t.press(a, 4);
    }
    ASSERT_TRUE(t.focus_to(on_didaz)) << t.where();
    t.press(a, 10);
    ASSERT_TRUE(owned(v, *didaz)) << "unlocked";
    t.press(a, 2);
    const int snake = g.find_room("snake");
    ASSERT_TRUE(t.until([&] { return g.room() == snake; }, 60)) << t.where();
    t.frames(2);

    // Steered by the stick, paused by Start, back by A on "Return".
    auto* head = g.first<borvash::snake_head>();
    ASSERT_NE(head, nullptr);
    const double dir0 = head->direction();
    t.pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -1);
    t.frames(5);
    t.pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    t.frames(1);
    EXPECT_NEAR(engine::angle_difference(head->direction(), dir0), 5 * 4, 4.5) << "left turns";
    t.press(SDL_CONTROLLER_BUTTON_START, 2);
    ASSERT_TRUE(g.exists<borvash::minigame_pause>()) << t.where();
    t.press(a, 2);
    EXPECT_FALSE(g.exists<borvash::minigame_pause>()) << "Return";
    // The pad pulled out pauses the game too; plugged in again, it ends it from the pause.
    t.pad.unplug();
    t.frames(2);
    ASSERT_TRUE(g.exists<borvash::minigame_pause>()) << t.where();
    ASSERT_TRUE(t.pad.plug());
    t.frames(2);
    ASSERT_TRUE(t.focus_to([](const borvash::ui::button& x) { return x.label == "End"; }))
        << t.where();
    t.press(a, 2);
    ASSERT_TRUE(g.exists<borvash::minigame_gameover>()) << t.where();
    // Game over: once counted, B takes the way home.
    ASSERT_TRUE(t.until([&] { return g.first<borvash::minigame_gameover>()->back_button(); }, 600));
    ASSERT_TRUE(t.until(
        [&] {
            auto* home = g.first<borvash::minigame_gameover>()->back_button();
            return home && home->enabled;
        },
        600))
        << t.where();
    t.press(SDL_CONTROLLER_BUTTON_B, 2);
    EXPECT_TRUE(t.until([&] { return g.room() == g.rooms.menu; }, 60)) << t.where();
}

}  // namespace
