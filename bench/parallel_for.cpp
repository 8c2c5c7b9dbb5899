// Overhead of corv::utils::parallelForEach on empty items (what the loop itself costs: the lock
// taken per item, the progress call and the thread start-up) beside an OpenMP schedule(dynamic, 1)
// loop over the same items. The machine is shared with other builds: figures are rough.
#include "utils/parallelFor.h"

#include <benchmark/benchmark.h>
#include <omp.h>

#include <atomic>
#include <cstdint>
#include <vector>

namespace {

constexpr std::size_t kItems = 100000;

void BM_ParallelForEach(benchmark::State& state)
{
    const auto threads = static_cast<std::size_t>(state.range(0));
    const bool withProgress = state.range(1) != 0;
    std::vector<std::uint32_t> items(kItems, 1);
    std::atomic<std::uint64_t> sum{0};
    const corv::utils::ProgressCallback progress = [](float) { return true; };
    for (auto _ : state) {
        corv::utils::parallelForEach(withProgress ? progress : corv::utils::ProgressCallback{}, threads, items,
                                     [&](std::uint32_t v) { benchmark::DoNotOptimize(v); });
    }
    benchmark::DoNotOptimize(sum.load());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kItems));
}
BENCHMARK(BM_ParallelForEach)->Args({8, 1})->Args({8, 0})->Args({1, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenMpDynamic(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    std::vector<std::uint32_t> items(kItems, 1);
    for (auto _ : state) {
#pragma omp parallel for schedule(dynamic, 1) num_threads(threads)
        for (std::int64_t i = 0; i < static_cast<std::int64_t>(kItems); ++i) {
            std::uint32_t v = items[static_cast<std::size_t>(i)];
            benchmark::DoNotOptimize(v);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kItems));
}
BENCHMARK(BM_OpenMpDynamic)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
