// What the game makes for itself at start-up: every image registered and rasterised into
// atlases (without and with the disk cache), every sound synthesised.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "art/sound/sounds.h"
#include "game/core/assets.h"
#include "game/core/game.h"
#include "platform/sdl/sdl_renderer.h"

namespace {

std::filesystem::path cache_folder() {
    return std::filesystem::temp_directory_path() / "borvash-bench-startup-cache";
}

void images(benchmark::State& state, bool cached, int threads) {
    std::error_code ec;
    if (cached) {
        auto r = platform::sdl::sdl_renderer::offscreen(720, 480);  // warm the cache once
        r->set_cache_folder(cache_folder().string());
        borvash::game g({r.get()}, {}, 1);
        borvash::register_images(g);
        g.images().load_into(*r);
    }
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!cached) std::filesystem::remove_all(cache_folder(), ec);
        auto r = platform::sdl::sdl_renderer::offscreen(720, 480);
        r->set_raster_threads(threads);
        if (cached) r->set_cache_folder(cache_folder().string());
        borvash::game g({r.get()}, {}, 1);
        state.ResumeTiming();
        borvash::register_images(g);
        g.images().load_into(*r);
        frames = 0;
        for (const auto& im : g.images().all())
            frames += im.frames;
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

void sounds(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(art::make_sounds());
}
BENCHMARK(sounds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
