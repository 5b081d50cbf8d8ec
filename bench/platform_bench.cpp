// Start-up cost of the pictures: rasterising 600 SVG pictures of 64 x 64 units at twice that,
// on one thread and on several, and loading the same atlas back from the disk cache.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/svg_atlas.h"

namespace {

using platform::vector_image;
namespace sdl = platform::sdl;

// Shapes with gradients and outlines, a little different every time, like the game's own.
std::string picture(int n) {
    char buf[1200];
    // The masks keep the low 24 bits so that %06x prints exactly six hex digits: picture 1 gets
    // 3779b1, 009e84 and 0023d8. The u suffix makes the products wrap as unsigned numbers instead
    // of overflowing int. The rect's top and height shift against each other, so its lower edge
    // stays at 56. A text longer than buf would be cut short, so a longer template needs a bigger
    // buffer.
    std::snprintf(
        buf, sizeof buf,
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64'><defs>"
        "<linearGradient id='a' x1='0' y1='0' x2='0' y2='1'><stop offset='0' "
        "stop-color='#%06x'/><stop offset='1' stop-color='#%06x'/></linearGradient>"
        "<radialGradient id='b' cx='0.35' cy='0.3' r='0.7'><stop offset='0' "
        "stop-color='#ffffff' stop-opacity='0.9'/><stop offset='1' stop-color='#%06x' "
        "stop-opacity='0'/></radialGradient></defs>"
        "<rect x='3' y='%d' width='58' height='%d' rx='9' fill='url(#a)' stroke='#2a1d1a' "
        "stroke-width='2'/><circle cx='%d' cy='30' r='%d' fill='url(#b)' stroke='#2a1d1a' "
        "stroke-width='2'/><path d='M8 50 C 20 %d, 44 %d, 56 50' fill='none' "
        "stroke='#2a1d1a' stroke-width='3' stroke-linecap='round'/>"
        "<ellipse cx='24' cy='26' rx='4' ry='6' fill='#fff' stroke='#2a1d1a' stroke-width='1.5'/>"
        "<ellipse cx='40' cy='26' rx='4' ry='6' fill='#fff' stroke='#2a1d1a' stroke-width='1.5'/>"
        "</svg>",
        (n * 2654435761u) & 0xffffff, (n * 40503u + 77) & 0xffffff, (n * 9176u) & 0xffffff,
        4 + n % 6, 52 - n % 6, 26 + n % 12, 14 + n % 9, 30 + n % 20, 70 - n % 20);
    return buf;
}

// Built on the first call and handed out by reference after that, so the benchmarks here work on
// one identical list. The cache ones depend on that, because their key is computed from it.
const std::vector<vector_image>& pictures() {
    static const std::vector<vector_image> all = [] {
        std::vector<vector_image> v;
        for (int i = 0; i < 600; ++i)
            v.push_back({picture(i), 128, 128});
        return v;
    }();
    return all;
}

// Shared by cache_write, cache_read and renderer_load. Nothing here empties the folder, so files
// from an earlier run can still be found in it.
std::filesystem::path cache_folder() {
    return std::filesystem::temp_directory_path() / "borvash-bench-atlas";
}

void rasterise(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        sdl::atlas a = sdl::rasterise_atlas(pictures(), threads);
        benchmark::DoNotOptimize(a.pages.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(pictures().size()));
}
// Wall-clock time is reported because the CPU time of the calling thread would miss the work done
// on other threads.
BENCHMARK(rasterise)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void cache_write(benchmark::State& state) {
    const sdl::atlas a = sdl::rasterise_atlas(pictures(), sdl::default_thread_count());
    const std::uint64_t key = sdl::atlas_key(pictures());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            sdl::save_atlas_cache(cache_folder(), key, a, sdl::default_thread_count()));
    state.counters["pages"] = static_cast<double>(a.pages.size());
}
BENCHMARK(cache_write)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading the pages back (PNG decoding), on one thread and on several.
void cache_read(benchmark::State& state) {
    const std::uint64_t key = sdl::atlas_key(pictures());
    // A one-thread load tests whether the cache is there. Only on a miss is the atlas rasterised
    // and saved, ahead of the loop, so that the loop times loading alone.
    if (!sdl::load_atlas_cache(cache_folder(), key, pictures().size(), 1)) {
        const sdl::atlas a = sdl::rasterise_atlas(pictures(), sdl::default_thread_count());
        sdl::save_atlas_cache(cache_folder(), key, a, sdl::default_thread_count());
    }
    for (auto _ : state) {
        auto a = sdl::load_atlas_cache(cache_folder(), key, pictures().size(),
                                       static_cast<int>(state.range(0)));
        if (!a) state.SkipWithError("cache missed");
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(cache_read)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole renderer path, with the key hashed and the pages made into textures.
void renderer_load(benchmark::State& state) {
    const bool cached = state.range(0) != 0;
    if (cached) {
        // A throwaway renderer loads the pictures once so that the cache is filled before the
        // loop, where each load has to be a hit.
        auto warm = sdl::sdl_renderer::offscreen(16, 16);
        warm->set_cache_folder(cache_folder().string());
        warm->load_vector_images(pictures());
    }
    for (auto _ : state) {
        // Creating and destroying the renderer stay outside the timing. Each iteration takes a new
        // one, so cache_hits() counts this iteration's load alone and has to be exactly 1.
        state.PauseTiming();
        auto r = sdl::sdl_renderer::offscreen(16, 16);
        if (cached) r->set_cache_folder(cache_folder().string());
        state.ResumeTiming();
        benchmark::DoNotOptimize(r->load_vector_images(pictures()));
        if (cached && r->cache_hits() != 1) state.SkipWithError("cache missed");
        state.PauseTiming();
        r.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(renderer_load)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
