// Incremental calibration of the brighton_beach photos from candidate records to the final
// bundle, beside COLMAP's mapper on the same imported keypoints and matches (features at half
// resolution, matches verified by an essential matrix), both with 4 threads; then the track
// augmentation of the calibrated block at 1 and 8 threads. The machine is shared with other
// builds: figures are rough. Skips when the shared data or colmap is absent.

#include <benchmark/benchmark.h>

#include <omp.h>

#include <fstream>
#include <memory>

#include "BenchMemory.h"
#include "BrightonPhotoBlock.h"
#include "PhotoBlock.h"
#include "kwarel_calibration_processing/isc/TrackAugmentation.h"
#include "testing/SharedData.h"

using namespace kwarel::calibration;
using namespace kwarel::calibration::photoblock;

namespace {

using tillora::bench::resetPeakRss;
using tillora::bench::statusMiB;

Block* sharedBlock() { return tillora::bench::sharedBrightonBlock(); }


void BM_IncrementalCalibrationBrighton(benchmark::State& state) {
  Block* block = sharedBlock();
  if (!block) {
    state.SkipWithError("brighton_beach is not present");
    return;
  }
  std::size_t registered = 0;
  double peak = 0, before = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Block copy;
    copy.files = block->files;
    for (std::size_t i = 0; i < copy.files.size(); ++i) copy.cameras.images.push_back(makeImage(copy.files[i], i));
    copy.records = block->records;
    resetPeakRss();
    before = statusMiB("VmRSS:");
    state.ResumeTiming();
    const SequentialRun run = calibrateSequentialBlock(copy, 4, LoggerCallbacks{});
    registered = run.scene ? run.scene->calibratedCount() : 0;
    peak = statusMiB("VmHWM:");
  }
  state.counters["registered"] = static_cast<double>(registered);
  // The process's peak includes the features and matches held for both runs; the growth is the
  // calibration's own.
  state.counters["peak_rss_MiB"] = peak;
  state.counters["peak_growth_MiB"] = peak - before;
}
BENCHMARK(BM_IncrementalCalibrationBrighton)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_ColmapMapperBrighton(benchmark::State& state) {
  tillora::bench::runColmapMapperBenchmark(state, "tillora_colmap_bench");
}
BENCHMARK(BM_ColmapMapperBrighton)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// The calibrated block, kept for the track benchmarks.
struct Calibrated {
  Block block;
  SequentialRun run;
};

Calibrated* calibratedBlock() {
  static std::unique_ptr<Calibrated> calibrated = []() -> std::unique_ptr<Calibrated> {
    Block* source = sharedBlock();
    if (!source) return nullptr;
    auto out = std::make_unique<Calibrated>();
    out->block.files = source->files;
    for (std::size_t i = 0; i < out->block.files.size(); ++i)
      out->block.cameras.images.push_back(makeImage(out->block.files[i], i));
    out->block.records = source->records;
    out->run = calibrateSequentialBlock(out->block, 4, LoggerCallbacks{});
    if (!out->run.tracks) return nullptr;
    return out;
  }();
  return calibrated.get();
}

// Track augmentation over the whole calibrated block, and the tracks of one camera, at 1 and 8
// threads (the rate at 8 threads beside the rate at 1).
void BM_AugmentTracks(benchmark::State& state) {
  Calibrated* calibrated = calibratedBlock();
  if (!calibrated) {
    state.SkipWithError("brighton_beach is not present");
    return;
  }
  const int threads = static_cast<int>(state.range(0));
  PointTrackVector tracks;  // replaced, and the last copy freed, outside the timing
  for (auto _ : state) {
    state.PauseTiming();
    tracks = *calibrated->run.tracks;
    std::mt19937 generator(1);
    omp_set_num_threads(threads);
    state.ResumeTiming();
    isc::augmentTracks(0.14, 16.0, isc::AugmentScope{}, *calibrated->run.scene, tracks, generator, LoggerCallbacks{});
  }
}
BENCHMARK(BM_AugmentTracks)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AddTracksWithCameraMatches(benchmark::State& state) {
  Calibrated* calibrated = calibratedBlock();
  if (!calibrated) {
    state.SkipWithError("brighton_beach is not present");
    return;
  }
  const int threads = static_cast<int>(state.range(0));
  const std::size_t camera = calibrated->run.scene->calibrationOrder.back();
  PointTrackVector tracks;  // replaced, and the last copy freed, outside the timing
  for (auto _ : state) {
    state.PauseTiming();
    tracks = *calibrated->run.tracks;
    omp_set_num_threads(threads);
    state.ResumeTiming();
    isc::addTracksWithCameraMatches(camera, 16.0, *calibrated->run.scene, tracks, LoggerCallbacks{});
  }
}
BENCHMARK(BM_AddTracksWithCameraMatches)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
