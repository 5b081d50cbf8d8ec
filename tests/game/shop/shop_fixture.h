#pragma once
// The shop alone in a bare room of the headless game: its controller centred on the view, the
// click and coin sounds counted, the pointer and keys in room units.
#include <gtest/gtest.h>

#include <string_view>

#include "game/core/assets.h"
#include "game/game_fixture.h"
#include "game/shop/layout.h"
#include "game/shop/rows.h"
#include "game/shop/upgrade.h"

inline borvash::settings shop_settings(platform::platform_class p) {
    borvash::settings s;
    s.platform = p;
    s.today = 12;
    return s;
}

struct shop_room {
    headless_game h;
    borvash::game& g = *h.g;
    borvash::globals& v = g.g;
    int click_sound = -1, coin_sound = -1, refused_sound = -1;
    static constexpr double cx = 360, cy = 240;

    explicit shop_room(platform::platform_class p = platform::platform_class::android,
                       bool phone_store = true)
        : h(shop_settings(p), {720, 480}, phone_store) {
        borvash::register_images(g);
        platform::pcm_sound pcm;
        pcm.samples.assign(4410, 0);
        click_sound = g.sounds().add("snd_button", pcm);
        coin_sound = g.sounds().add("snd_coin", pcm);
        refused_sound = g.sounds().add("snd_refused", pcm);
        engine::room_def r;
        r.name = "shop_test";
        r.width = 720;
        r.height = 480;
        // Rooms to go to, whose layouts are empty.
        for (int& room : g.rooms.minigames)
            room = g.add_room(r);
        g.start(g.add_room(r));
        borvash::shop::open_shop(g, cx, cy);
        h.frames(2);
    }
    int clicks() const { return h.audio.plays(g.sounds()[click_sound].device_handle); }
    int coin_sounds() const { return h.audio.plays(g.sounds()[coin_sound].device_handle); }
    int refusals() const { return h.audio.plays(g.sounds()[refused_sound].device_handle); }

    void tap(double rx, double ry) {
        h.frames(1, {room_pointer(g, platform::event_kind::pointer_down, rx, ry)});
        h.frames(1, {room_pointer(g, platform::event_kind::pointer_up, rx, ry)});
    }
    void tap_key(int key) {
        h.frames(1, {{platform::event_kind::key_down, key}});
        h.frames(1, {{platform::event_kind::key_up, key}});
    }
    // Shows a category and page the way the arrows leave them; the rows follow a frame later.
    void show(borvash::shop::category c, int page = 0) {
        v.ui.main = static_cast<int>(c);
        v.ui.page = page;
        h.frames(2);
    }
    borvash::shop::shop_row* row(std::string_view kind) {
        borvash::shop::shop_row* found = nullptr;
        g.each<borvash::shop::shop_row>([&](borvash::shop::shop_row& r) {
            if (kind == r.art->kind) found = &r;
        });
        return found;
    }
    // A release on the row (the press beside it, which counts too).
    void tap_row(std::string_view kind) {
        auto* r = row(kind);
        ASSERT_NE(r, nullptr) << kind;
        tap(r->x, r->y);
    }
    void tap_arrow(borvash::shop::arrow_dir d) {
        using borvash::shop::arrow_dx, borvash::shop::arrow_dir;
        const bool left = d == arrow_dir::main_left || d == arrow_dir::page_left;
        const bool top = d == arrow_dir::main_left || d == arrow_dir::main_right;
        tap(cx + (left ? -arrow_dx : arrow_dx),
            cy + (top ? borvash::shop::arrow_top_dy : borvash::shop::arrow_bottom_dy));
    }
    std::string label(std::string_view kind) {
        auto* r = row(kind);
        return r ? r->cost_text : "<no row>";
    }
};

struct shop_test : ::testing::Test, shop_room {};
