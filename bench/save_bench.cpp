// Loading and writing savefile.ini when it carries many keys the game does not know (a file
// from a newer version, or one edited by hand): all in one section, the worst case for lookups.
#include <benchmark/benchmark.h>

#include <string>

#include "game/state/save_file.h"
#include "platform/headless/memory_storage.h"

namespace {

std::string big_save(int extra_keys) {
    platform::headless::memory_storage m;
    borvash::save_store s(&m);
    borvash::profile g;
    s.load(g);
    s.save(g);
    std::string text = *m.read(borvash::save_file_name) + "[Extra]\n";
    for (int i = 0; i < extra_keys; ++i)
        text += "key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    return text;
}

void save_load(benchmark::State& state) {
    const std::string text = big_save(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        platform::headless::memory_storage m;
        m.write(borvash::save_file_name, text);
        borvash::save_store s(&m);
        borvash::profile g;
        s.load(g);
        benchmark::DoNotOptimize(g.allcoins);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(save_load)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

void save_write(benchmark::State& state) {
    platform::headless::memory_storage m;
    m.write(borvash::save_file_name, big_save(static_cast<int>(state.range(0))));
    borvash::save_store s(&m);
    borvash::profile g;
    s.load(g);
    for (auto _ : state) {
        g.allcoins += 1;
        s.save(g);
    }
}
BENCHMARK(save_write)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
