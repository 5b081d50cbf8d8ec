// Synthesising every sound of the game (done once at start-up): must stay well under 400 ms.
#include <benchmark/benchmark.h>

#include "art/sound/synthesis.h"

namespace {

void make_sounds(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        auto sounds = art::make_sounds();
        benchmark::DoNotOptimize(sounds.data());
        seconds = 0;
        for (const auto& s : sounds)
            seconds += s.pcm.seconds();
    }
    state.counters["audio_s"] = seconds;
}
BENCHMARK(make_sounds)->Unit(benchmark::kMillisecond);

}  // namespace
