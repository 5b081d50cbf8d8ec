#pragma once
// The menu room of a headless game: a save prepared before the start-up, the pointer and keys
// in room units, and ways to stand on a page.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input.h"
#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/game_fixture.h"
#include "game/screens/menu.h"
#include "game/screens/menu_pages.h"

struct menu_room {
    headless_game h;
    borvash::game& g;
    int music = -1;

    static borvash::settings with(platform::platform_class p, int today,
                                  const borvash::store_links& links) {
        borvash::settings s;
        s.platform = p;
        s.today = today;
        s.links = links;
        return s;
    }
    // `save` is the text of a save file lying in the folder before the start; `setup` changes
    // the record after it is loaded and before the menu opens.
    explicit menu_room(const std::string& save = {},
                       const std::function<void(borvash::globals&)>& setup = {},
                       platform::platform_class p = platform::platform_class::desktop,
                       int today = 5, const borvash::store_links& links = {})
        : h(with(p, today, links)), g(*h.g) {
        if (!save.empty()) h.files.write("savefile.ini", save);
        borvash::register_images(g);
        platform::pcm_sound pcm;
        pcm.samples.assign(441, 0);
        g.sounds().add("snd_button", pcm);
        music = g.sounds().add("mus_menu", pcm, true);
        g.boot();
        if (setup) setup(g.g);
        h.frames(1);  // the menu opens at the end of this frame
        h.frames(1);
    }
    borvash::menu& m() { return *g.first<borvash::menu>(); }

    platform::input_event pointer(platform::event_kind kind, double rx, double ry) {
        return room_pointer(g, kind, rx, ry);
    }
    void tap(double rx, double ry) {
        h.frames(1, {pointer(platform::event_kind::pointer_down, rx, ry)});
        h.frames(1, {pointer(platform::event_kind::pointer_up, rx, ry)});
    }
    // A tap in the middle of the view.
    void tap() {
        const auto& v = g.view();
        tap(v.x + v.w / 2, v.y + v.h / 2 - 100);
    }
    void tap_on(const engine::entity& e) { tap(e.x, e.y); }
    void key(int k) {
        h.frames(1, {{platform::event_kind::key_down, k}});
        h.frames(1, {{platform::event_kind::key_up, k}});
    }
    bool until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            h.frames(1);
        }
        return done();
    }
    bool logo_over() {
        return until([this] { return !g.exists<borvash::logo>(); }, 400);
    }
    bool arrived() {
        return until([this] { return !engine::truthy(m().change); }, 200);
    }
    // Glides to a page the way its buttons do and waits for the arrival.
    bool glide_to(int page) {
        m().go_to(page);
        return arrived();
    }
    // The first entity of a kind, also on a page out of view (frozen).
    template <class T>
    T* any() {
        for (const auto& e : g.all())
            if (auto* t = dynamic_cast<T*>(e.get()); t && t->alive()) return t;
        return nullptr;
    }
    borvash::menu_button& button(std::string_view kind) {
        borvash::menu_button* b = borvash::find_menu_button(g, kind);
        EXPECT_NE(b, nullptr) << kind;
        return *b;
    }
};

// A save file of a player who took today's (the 5th's) bonus and saw the news pop-up.
inline std::string settled_save(const std::string& more = {}) {
    return "[Dailybonus]\ndailybonus=5\n[Info]\ncurrentinfo=3\n" + more;
}
