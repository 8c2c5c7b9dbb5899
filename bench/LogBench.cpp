// What a log statement costs: above the threshold it must cost one integer comparison, so it can stay
// in hot loops; at the threshold it formats a whole line (here into a stream that discards it).
// Run: build/bench/utils_log_bench --benchmark_min_time=0.01
#include "utils/Log.h"

#include <benchmark/benchmark.h>

#include <ostream>

namespace {

std::ostream& nullStream()
{
    static std::ostream stream(nullptr);  // no buffer: every write is dropped
    return stream;
}

void setUp(int threshold)
{
    corv::utils::logToConsole();
    corv::utils::setLogConsoleStream(&nullStream());
    corv::utils::setLogPrefixItems({corv::log::Level});
    corv::utils::setLogLevel(threshold);
}

// The reference: one relaxed load of the threshold and one comparison.
void BM_ThresholdComparison(benchmark::State& state)
{
    setUp(corv::log::Notice);
    int level = corv::log::Debug;
    for (auto _ : state) {
        benchmark::DoNotOptimize(level);
        bool active = level <= corv::utils::logLevel();
        benchmark::DoNotOptimize(active);
    }
}
BENCHMARK(BM_ThresholdComparison);

void BM_StatementAboveThreshold(benchmark::State& state)
{
    setUp(corv::log::Notice);
    int value = 42;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        CORV_LOG(corv::log::Debug) << "BenchClass: value " << value << " and " << 3.5;
    }
}
BENCHMARK(BM_StatementAboveThreshold);

void BM_StatementAtThresholdToNullStream(benchmark::State& state)
{
    setUp(corv::log::Notice);
    int value = 42;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        CORV_LOG(corv::log::Notice) << "BenchClass: value " << value << " and " << 3.5;
    }
}
BENCHMARK(BM_StatementAtThresholdToNullStream);

void BM_StatementAtThresholdWithTimePrefix(benchmark::State& state)
{
    setUp(corv::log::Notice);
    corv::utils::setLogPrefixItems({corv::log::LocalDate, corv::log::LocalTime, corv::log::Level});
    int value = 42;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        CORV_LOG(corv::log::Notice) << "BenchClass: value " << value << " and " << 3.5;
    }
    corv::utils::setLogPrefixItems({corv::log::Level});
}
BENCHMARK(BM_StatementAtThresholdWithTimePrefix);

} // namespace

BENCHMARK_MAIN();
