// Coordinate conversions per second on one object shared by 1 and 8 threads (each conversion
// takes the object's mutex).
#include "coordinates/Coordinates.h"

#include <benchmark/benchmark.h>

namespace {

using namespace corv::coordinates;

// One projected system, EPSG:32632, is built on the first call, and later calls return the same
// object, so all benchmark threads contend for its one mutex.
const ProjectedCoordinates& sharedUtm()
{
    static const ProjectedCoordinates utm("EPSG:32632");
    return utm;
}

void BM_LatLngToCrs(benchmark::State& state)
{
    const auto& utm = sharedUtm();
    // Each thread starts 0.01 degrees north of the one before, 45.00 to 45.07 for eight threads,
    // and the small step after each conversion keeps the input changing.
    double lat = 45.0 + state.thread_index() * 0.01;
    for (auto _ : state) {
        auto p = utm.latLngToCrs({lat, 9.3});
        benchmark::DoNotOptimize(p);
        lat += 1e-7;
    }
    state.counters["conversions_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall time is the base of the rate, because a thread waiting for the mutex uses hardly any CPU
// time.
BENCHMARK(BM_LatLngToCrs)->Threads(1)->Threads(8)->UseRealTime();

void BM_CrsToLatLng(benchmark::State& state)
{
    const auto& utm = sharedUtm();
    double northing = 5000000.0 + state.thread_index();
    for (auto _ : state) {
        auto p = utm.crsToLatLng({512000.0, northing});
        benchmark::DoNotOptimize(p);
        northing += 0.01;
    }
    state.counters["conversions_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CrsToLatLng)->Threads(1)->Threads(8)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
