// Reference-system costs: building a converter, converting through one, opening proj.db per thread.
#include "srs/CoordinatesConverter.h"
#include "srs/ProjEnvironment.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <thread>

namespace {

void configure() {
    static const bool done = [] {
        kwarel::srs::setProjSearchPaths(std::vector<std::filesystem::path>{"/usr/share/proj"});
        return true;
    }();
    (void)done;
}

void ConverterConstruction(benchmark::State& state) {
    configure();
    const auto source = kwarel::srs::makeSpatialReference("EPSG:4326");
    const auto target = kwarel::srs::makeSpatialReference(state.range(0) == 0 ? "EPSG:32632" : "EPSG:4326+5773");
    for (auto _ : state) {
        kwarel::srs::CoordinatesConverter converter(source, target);
        benchmark::DoNotOptimize(converter);
    }
}
BENCHMARK(ConverterConstruction)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void PointsThroughOneConverter(benchmark::State& state) {
    configure();
    const kwarel::srs::CoordinatesConverter converter(kwarel::srs::makeSpatialReference("EPSG:4326"),
                                                      kwarel::srs::makeSpatialReference("EPSG:32632"));
    Eigen::Vector3d point(47.0, 8.0, 400.0);
    for (auto _ : state) {
        point.x() = 47.0 + 1e-9 * static_cast<double>(state.iterations() % 1000);
        benchmark::DoNotOptimize(converter.transform(point));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PointsThroughOneConverter);

// A fresh thread pays for its PROJ context, database context and authority factory once.
void OpenDatabasePerThread(benchmark::State& state) {
    configure();
    for (auto _ : state) {
        std::thread worker([] { benchmark::DoNotOptimize(kwarel::srs::threadAuthorityFactory()); });
        worker.join();
    }
}
BENCHMARK(OpenDatabasePerThread)->Unit(benchmark::kMillisecond);

// A fresh thread's first database lookup (opening proj.db plus the first queries).
void FirstLookupOnFreshThread(benchmark::State& state) {
    configure();
    for (auto _ : state) {
        std::thread worker([] { benchmark::DoNotOptimize(kwarel::srs::makeSpatialReference("EPSG:32632")); });
        worker.join();
    }
}
BENCHMARK(FirstLookupOnFreshThread)->Unit(benchmark::kMillisecond);

// The same call on a thread whose objects are current: one atomic load.
void CurrentThreadObjects(benchmark::State& state) {
    configure();
    kwarel::srs::threadAuthorityFactory();
    for (auto _ : state)
        benchmark::DoNotOptimize(kwarel::srs::threadAuthorityFactory());
}
BENCHMARK(CurrentThreadObjects);

} // namespace

BENCHMARK_MAIN();
