// The screens around the run, drawn with the SDL software renderer at 720 x 480 or twice that:
// the animated title, the shop page with its focus glow, and the resident memory of a walk over
// every menu page, twice, on a fresh save folder. Frames are timed whole (logic and drawing);
// the counters give the median and the worst frame in milliseconds, and megabytes resident.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/core/game.h"
#include "game/screens/menu.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/null_audio.h"
#include "platform/sdl/file_storage.h"
#include "platform/sdl/os_memory.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/services/service_bundle.h"

namespace {

using clock_type = std::chrono::steady_clock;

std::filesystem::path fresh_folder(const char* name) {
    auto p = std::filesystem::temp_directory_path() / name;
    std::error_code ec;
    std::filesystem::remove_all(p, ec);
    std::filesystem::create_directories(p);
    return p;
}

double resident_mb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * 4096.0 / (1 << 20);
}

// The menu on the headless window and audio, drawn by SDL's software renderer into memory, on a
// fresh save folder where today's bonus is taken and the news seen (so no pop-up covers the
// pages). The atlas
// cache is kept between runs in its own folder, as a player's is after the first start.
struct menu_scene {
    platform::headless::null_audio audio;
    platform::headless::headless_window win;
    platform::sdl::file_storage files;
    std::unique_ptr<platform::services_impl::service_bundle> services;
    std::unique_ptr<platform::sdl::sdl_renderer> gfx;
    std::unique_ptr<borvash::game> g;

    explicit menu_scene(int k)
        : win({720 * k, 480 * k}, {720 * k, 480 * k}),
          files(fresh_folder("borvash-bench-screens")) {
        platform::sdl::os::give_big_blocks_back();  // as a window does
        gfx = platform::sdl::sdl_renderer::offscreen(720 * k, 480 * k);
        const auto cache = std::filesystem::temp_directory_path() / "borvash-bench-screens-cache";
        std::filesystem::create_directories(cache);
        gfx->set_cache_folder(cache.string());
        services = platform::services_impl::make_services(platform::platform_class::desktop, false);
        engine::platform_parts parts;
        parts.gfx = gfx.get();
        parts.audio = &audio;
        parts.window = &win;
        parts.storage = &files;
        parts.services = services->api;
        borvash::settings s;
        s.fixed_seed = true;
        s.headless = true;
        s.today = 5;
        g = std::make_unique<borvash::game>(parts, s, 42);
        borvash::load_assets(*g, true);
        g->boot();
        // Today's bonus taken and the news seen: no pop-up over the pages.
        g->g.saved.dailybonus = 5;
        g->g.saved.currentinfo = 3;
        frames(2);
    }

    double frame(const std::vector<platform::input_event>& events = {}) {
        const auto t0 = clock_type::now();
        g->frame(events);
        return std::chrono::duration<double, std::milli>(clock_type::now() - t0).count();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    borvash::menu* controller() { return g->first<borvash::menu>(); }
    // The title's logo shown in full and faded out: the title as it waits.
    void past_the_logo() {
        for (int i = 0; i < 600 && g->exists<borvash::logo>(); ++i)
            frame();
        frames(60);
    }
    // Leaves the title with a tap, as a player does.
    void tap() {
        platform::input_event down;
        down.kind = platform::event_kind::pointer_down;
        down.x = 200;
        down.y = 200;
        platform::input_event up = down;
        up.kind = platform::event_kind::pointer_up;
        frame({down});
        frame({up});
    }
    bool glide_to(int page) {
        borvash::menu* m = controller();
        if (!m) return false;
        m->go_to(page);
        for (int i = 0; i < 300 && engine::truthy(m->change); ++i)
            frame();
        return !engine::truthy(m->change);
    }
};

// Times frames of what stands on screen; the focus breathes for two seconds, then holds.
void measure(benchmark::State& state, menu_scene& scene) {
    std::vector<double> ms;
    for (auto _ : state) {
        const double t = scene.frame();
        ms.push_back(t);
        state.SetIterationTime(t / 1000.0);
    }
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) return;
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
    state.counters["resident_mb"] = resident_mb();
}

void title_frame(benchmark::State& state) {
    menu_scene scene(static_cast<int>(state.range(0)));
    scene.past_the_logo();
    measure(state, scene);
}
BENCHMARK(title_frame)->Arg(1)->Arg(2)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

void shop_frame(benchmark::State& state) {
    menu_scene scene(static_cast<int>(state.range(0)));
    scene.past_the_logo();
    scene.tap();
    if (!scene.glide_to(borvash::menu_page::left)) state.SkipWithError("the shop did not come");
    scene.frames(10);
    measure(state, scene);
}
BENCHMARK(shop_frame)->Arg(1)->Arg(2)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every page in turn, twice: what the second walk adds is what the pages keep after they went.
void menu_pages_memory(benchmark::State& state) {
    for (auto _ : state) {
        menu_scene scene(static_cast<int>(state.range(0)));
        scene.past_the_logo();
        const double title = resident_mb();
        scene.tap();
        namespace page = borvash::menu_page;
        // As the pages' buttons glide: Back from the shop and the profile along the row.
        const int walk[] = {page::main,    page::left,    page::centre,
                            page::profile, page::centre,  page::options,
                            page::left,    page::back_to_options, page::credits,
                            page::back_to_options, page::main};
        double first = 0, peak = 0;
        for (int round = 0; round < 2; ++round) {
            for (const int p : walk) {
                scene.glide_to(p);
                scene.frames(30);
                peak = std::max(peak, resident_mb());
            }
            if (round == 0) first = resident_mb();
        }
        state.counters["title_mb"] = title;
        state.counters["after_one_walk_mb"] = first;
        state.counters["after_two_walks_mb"] = resident_mb();
        state.counters["peak_mb"] = peak;
    }
}
BENCHMARK(menu_pages_memory)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
