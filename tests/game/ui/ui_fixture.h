#pragma once
// A bare room of the headless game for the screen kit: the game's images and a click sound,
// no controller, a pointer and keys in room units.
#include <gtest/gtest.h>

#include "game/core/assets.h"
#include "game/game_fixture.h"
#include "game/ui/button.h"
#include "game/ui/screen.h"

struct ui_room : ::testing::Test {
    headless_game h;
    borvash::game& g = *h.g;
    int click_sound = -1;

    void SetUp() override {
        borvash::register_images(g);
        platform::pcm_sound pcm;
        pcm.samples.assign(4410, 0);
        click_sound = g.sounds().add("snd_button", pcm);
        engine::room_def r;
        r.name = "ui_test";
        r.width = 720;
        r.height = 480;
        g.start(g.add_room(r));
        h.frames(1);
    }
    int clicks() const { return h.audio.plays(g.sounds()[click_sound].device_handle); }

    platform::input_event pointer(platform::event_kind kind, double rx, double ry) {
        return room_pointer(g, kind, rx, ry);
    }
    void press_at(double rx, double ry) { h.press_at(rx, ry); }
    void release_at(double rx, double ry) { h.release_at(rx, ry); }
    void tap_key(int key) { h.tap_key(key); }
    // A screen of plain buttons at the given centres; each counts its own presses.
    borvash::ui::screen& screen_with(std::initializer_list<std::pair<double, double>> at,
                                     std::vector<int>& presses) {
        auto& s = g.create<borvash::ui::screen>(0, 0);
        presses.assign(at.size(), 0);
        std::size_t i = 0;
        for (const auto& [bx, by] : at) {
            auto& b = s.add<borvash::ui::button>(bx, by);
            b.look("spr_button_small");
            b.on_click = [&presses, i] { ++presses[i]; };
            ++i;
        }
        return s;
    }
    borvash::ui::button& nth(const borvash::ui::screen& s, std::size_t i) {
        return *g.find_as<borvash::ui::button>(s.buttons()[i]);
    }
};
