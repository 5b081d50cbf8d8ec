#pragma once
// A whole game on the headless platform: no window, no sound, a fresh save folder.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "game/core/game.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/null_audio.h"
#include "platform/headless/null_renderer.h"
#include "platform/sdl/file_storage.h"
#include "platform/services/service_bundle.h"

// The game's program, for tests that run it whole: BORVASH_BINARY, else the one this build made
// (empty when neither is known).
inline std::string game_binary() {
    if (const char* b = std::getenv("BORVASH_BINARY")) return b;
#ifdef BORVASH_BINARY_PATH
    return BORVASH_BINARY_PATH;
#else
    return "";
#endif
}

#ifdef BORVASH_TEST_DATA
// A file of tests/game/data, whole.
inline std::string test_data(const std::string& name) {
    std::ifstream in(std::string(BORVASH_TEST_DATA) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
#endif

struct temp_folder {
    std::filesystem::path path;
    temp_folder() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() /
               ("borvash-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~temp_folder() {
        std::error_code ec;
        // The error_code overload reports a failed removal instead of throwing out of the
        // destructor, which would end the process.
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path file(const std::string& name) const { return path / name; }
};

// A room position through the view as an event of the pointer, in output pixels.
inline platform::input_event room_pointer(const borvash::game& g, platform::event_kind kind,
                                          double rx, double ry) {
    const auto t = g.port();
    const auto& v = g.view();
    platform::input_event e{kind};
    // With a view 720 wide starting at 100 and a port 1440 wide at 0, room x 460 becomes (460 -
    // 100) / 720 * 1440 = 720.
    e.x = t.port_x + (rx - v.x) / v.w * t.port_w;
    e.y = t.port_y + (ry - v.y) / v.h * t.port_h;
    return e;
}

struct headless_game {
    // Must stay the first member: members are destroyed in reverse order, so the game and the file
    // store are gone before the folder is deleted.
    temp_folder folder;
    platform::headless::null_renderer gfx;
    platform::headless::null_audio audio;
    platform::headless::headless_window win;
    platform::sdl::file_storage files;
    std::unique_ptr<platform::services_impl::service_bundle> services;
    std::unique_ptr<borvash::game> g;

    // `phone_store`: a phone form gets the simulated phone's services; without it, those of a
    // build with no phone store (a browser's), where nothing can be logged into or watched.
    explicit headless_game(borvash::settings s = {}, platform::display_size window = {720, 480},
                           bool phone_store = true)
        : win(window, window), files(folder.path) {
        // The desktop opens only the pages the build configured, as the game's session does.
        std::vector<std::string> pages;
        for (const std::string& a : s.links.all())
            if (!a.empty()) pages.push_back(a);
        services = platform::services_impl::make_services(
            s.platform, phone_store && platform::is_mobile(s.platform), std::move(pages));
        gfx.set_output_size(window.width, window.height);
        s.fixed_seed = true;
        make(s);
    }
    void make(borvash::settings s) {
        engine::platform_parts parts;
        parts.gfx = &gfx;
        parts.audio = &audio;
        parts.window = &win;
        parts.storage = &files;
        parts.services = services->api;
        g = std::make_unique<borvash::game>(parts, s, 12345);
    }
    void frames(int n, const std::vector<platform::input_event>& first = {}) {
        for (int i = 0; i < n; ++i)
            g->frame(i == 0 ? first : std::vector<platform::input_event>{});
    }
    // One frame each: the pointer down or up at a room position, a key down then up.
    void press_at(double rx, double ry) {
        frames(1, {room_pointer(*g, platform::event_kind::pointer_down, rx, ry)});
    }
    void release_at(double rx, double ry) {
        frames(1, {room_pointer(*g, platform::event_kind::pointer_up, rx, ry)});
    }
    void tap_key(int key) {
        frames(1, {{platform::event_kind::key_down, key}});
        frames(1, {{platform::event_kind::key_up, key}});
    }
    // Steps until the condition holds; false when it never did within `limit` frames.
    template <class F>
    bool run_until(F&& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    std::string save_text() const {
        auto t = files.read("savefile.ini");
        return t ? *t : std::string();
    }
};
