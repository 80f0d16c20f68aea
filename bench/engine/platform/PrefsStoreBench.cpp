/*
 * Writes one preferences file of the requested size, then times building a store from it plus one
 * key lookup, and removes the file at the end.
 */
#include "engine/platform/PrefsStore.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// Loading the preferences file: the time per member stays flat as the file grows.

namespace {

void BM_PrefsLoad(benchmark::State& state) {
    const auto members = static_cast<int>(state.range(0));
    const auto file = std::filesystem::temp_directory_path() / ("torvane_prefs_bench_" + std::to_string(::getpid()));
    {
        std::ofstream out(file, std::ios::binary);
        out << '{';
        for (int i = 0; i < members; ++i) out << (i ? "," : "") << "\"member" << i << "\":" << i * 0.5;
        // The leading comma relies on at least one member before it; the smallest size here is
        // 10000. Leaving the scope closes the file before the first load.
        out << ",\"TORVANE_2_SAVE_KEY\":\"{}\"}";
    }
    for (auto _ : state) {
        eng::PrefsStore store(file);
        benchmark::DoNotOptimize(store.HasKey("TORVANE_2_SAVE_KEY"));
    }
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * members);
}
BENCHMARK(BM_PrefsLoad)->Arg(10000)->Arg(100000)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond);

}  // namespace
