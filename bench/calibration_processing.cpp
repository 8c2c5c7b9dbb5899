// Calibration step machinery: the worker's overhead on empty items beside a plain OpenMP loop
// over them, and the grid thinning of candidate track records at 1 and 8 threads. The machine
// is shared with other builds: figures are rough.

#include <benchmark/benchmark.h>

#include <omp.h>

#include <random>

#include "kwarel_calibration_processing/TrackGridFilter.h"
#include "kwarel_calibration_processing/Worker.h"

using namespace kwarel::calibration;

namespace {

class EmptyWorker : public Worker {
 public:
  explicit EmptyWorker(uint64_t items) : Worker(8), items_(items) {}
  ~EmptyWorker() override { stop(); }

 protected:
  bool prepare_steps(uint64_t& count) override {
    count = items_;
    return true;
  }
  bool do_step(uint64_t index) override {
    benchmark::DoNotOptimize(index);
    return true;
  }

 private:
  uint64_t items_;
};

void BM_WorkerEmptyItems(benchmark::State& state) {
  const auto items = static_cast<uint64_t>(state.range(0));
  for (auto _ : state) {
    EmptyWorker worker(items);
    benchmark::DoNotOptimize(worker.runStep("", 8, [](int) {}));
  }
}
BENCHMARK(BM_WorkerEmptyItems)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OmpEmptyItems(benchmark::State& state) {
  const auto items = static_cast<int64_t>(state.range(0));
  for (auto _ : state) {
#pragma omp parallel for num_threads(8)
    for (int64_t i = 0; i < items; ++i) benchmark::DoNotOptimize(i);
  }
}
BENCHMARK(BM_OmpEmptyItems)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

PointTrackStructVector makeRecords(std::size_t count, int images) {
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> x(0, 4000), y(0, 3000);
  std::uniform_int_distribution<int> image(0, images - 1);
  PointTrackStructVector records(count);
  for (PointTrackStruct& r : records) {
    const int n = 2 + static_cast<int>(gen() % 3);
    for (int k = 0; k < n; ++k) {
      PointTrackObservationBase o;
      o.imageIndex = image(gen);
      o.pixel = Eigen::Vector2d(x(gen), y(gen));
      r.observations.push_back(o);
    }
  }
  return records;
}

void BM_FilterTracksByGrid(benchmark::State& state) {
  static PointTrackStructVector records = makeRecords(1000000, 200);
  const ImageSizeList sizes(200, {4000, 3000});
  const int threads = static_cast<int>(state.range(0));
  const int saved = omp_get_max_threads();
  omp_set_num_threads(threads);
  for (auto _ : state) filterTracksByGrid(records, sizes, 64, 48, {}, {});
  omp_set_num_threads(saved);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(records.size()));
}
BENCHMARK(BM_FilterTracksByGrid)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
