// What the game makes for itself at start-up: every image registered and rasterised into
// atlases (without and with the disk cache), every sound synthesised.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "art/sound/synthesis.h"
#include "game/core/assets.h"
#include "game/core/game.h"
#include "platform/sdl/sdl_renderer.h"

namespace {

std::filesystem::path cache_folder() {
    return std::filesystem::temp_directory_path() / "borvash-bench-startup-cache";
}

engine::platform_parts only_renderer(platform::renderer* r) {
    engine::platform_parts parts;
    parts.gfx = r;
    return parts;
}

void images(benchmark::State& state, bool cached, int threads) {
    std::error_code ec;
    if (cached) {
        auto r = platform::sdl::sdl_renderer::offscreen(720, 480);  // warm the cache once
        r->set_cache_folder(cache_folder().string());
        borvash::game g(only_renderer(r.get()), {}, 1);
        borvash::register_images(g);
        g.images().bind(r.get(), 2.0);
        g.images().load_group("");
        borvash::ensure_theme_images(g, 0);
    }
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!cached) std::filesystem::remove_all(cache_folder(), ec);
        auto r = platform::sdl::sdl_renderer::offscreen(720, 480);
        r->set_raster_threads(threads);
        if (cached) r->set_cache_folder(cache_folder().string());
        borvash::game g(only_renderer(r.get()), {}, 1);
        state.ResumeTiming();
        // What start-up makes: the shared pictures and the Basic theme's.
        borvash::register_images(g);
        g.images().bind(r.get(), 2.0);
        g.images().load_group("");
        borvash::ensure_theme_images(g, 0);
        frames = 0;
        for (const auto& im : g.images().all())
            if (!im.textures.empty()) frames += im.frames;
    }
    state.counters["frames"] = static_cast<double>(frames);
}

void images_rasterised_one_thread(benchmark::State& s) {
    images(s, false, 1);
}
void images_rasterised_all_threads(benchmark::State& s) {
    images(s, false, 0);
}
void images_from_cache_one_thread(benchmark::State& s) {
    images(s, true, 1);
}
BENCHMARK(images_rasterised_one_thread)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(images_rasterised_all_threads)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(images_from_cache_one_thread)->Unit(benchmark::kMillisecond)->Iterations(5);

// A game on a fresh offscreen renderer (one drawing thread, no disk cache), its images
// registered and nothing made yet.
struct fresh_game {
    std::unique_ptr<platform::sdl::sdl_renderer> r =
        platform::sdl::sdl_renderer::offscreen(720, 480);
    borvash::game g{only_renderer(r.get()), {}, 1};
    fresh_game() {
        r->set_raster_threads(1);
        borvash::register_images(g);
        g.images().bind(r.get(), 2.0);
    }
};

// A theme worn for the first time in a process (its pictures made at run start).
void one_more_theme(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        fresh_game f;
        state.ResumeTiming();
        borvash::ensure_theme_images(f.g, 2);
    }
}
BENCHMARK(one_more_theme)->Unit(benchmark::kMillisecond)->Iterations(2);

// The menu opening after start-up (no disk cache): its own pictures and its landscape in
// Basic, whose run pictures are made already, or in Halloween, whose are not.
void menu_first_open(benchmark::State& state) {
    const int theme = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        fresh_game f;
        f.g.images().load_group("");
        borvash::ensure_theme_images(f.g, 0);
        state.ResumeTiming();
        borvash::ensure_menu_images(f.g, theme);
    }
}
BENCHMARK(menu_first_open)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(2);

// The shop's pictures, made when its page first comes into view.
void shop_first_open(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        fresh_game f;
        state.ResumeTiming();
        borvash::ensure_images(f.g, borvash::image_groups::shop);
    }
}
BENCHMARK(shop_first_open)->Unit(benchmark::kMillisecond)->Iterations(2);

void sounds(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(art::make_sounds());
}
BENCHMARK(sounds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
