// The standard calibration strategy on the brighton_beach photos, from the candidate tracks to
// the cluster record, beside COLMAP's mapper on the same imported keypoints and matches
// (features at half resolution, every pair matched and verified by an essential matrix), both
// with 4 threads, in the same run. The machine is shared with other builds: figures are rough.
// Skips when the shared data or colmap is absent.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchMemory.h"
#include "BrightonPhotoBlock.h"
#include "PhotoBlock.h"
#include "kwarel_calibration_impl/ClusterRecords.h"
#include "kwarel_calibration_impl/StandardStrategy.h"
#include "testing/SharedData.h"

using namespace kwarel::calibration;
using namespace kwarel::calibration::photoblock;

namespace {

using tillora::bench::resetPeakRss;
using tillora::bench::statusMiB;

Block* sharedBlock() { return tillora::bench::sharedBrightonBlock(); }

void BM_StandardStrategyBrighton(benchmark::State& state) {
  Block* block = sharedBlock();
  if (!block) {
    state.SkipWithError("brighton_beach is not present");
    return;
  }
  const fs::path clusters = fs::temp_directory_path() / "tillora_standard_bench";
  fs::create_directories(clusters);
  double peak = 0, before = 0, meanError = -1;
  uint64_t registered = 0, points = 0;
  for (auto _ : state) {
    state.PauseTiming();
    CameraImageVector cameras;
    for (std::size_t i = 0; i < block->files.size(); ++i) cameras.images.push_back(makeImage(block->files[i], i));
    PointTrackStructVector records = block->records;
    const SensorModels models{cameras[0].camera->internalsHandle()};
    const GeoCorrectionMap corrections;
    PointTrackControlVector controls;
    CalibrateProcessingEssMatrix::Settings settings;
    settings.clustersResultsBasePath = (clusters / "cluster").string();
    const LoggerCallbacks logger;
    resetPeakRss();
    before = statusMiB("VmRSS:");
    state.ResumeTiming();
    CalibrateProcessingEssMatrix strategy(models, corrections, settings, Resources{.maxCPUs = 4}, cameras, controls, records,
                                          nullptr, nullptr, [] { return false; }, logger);
    strategy.calibrate();
    peak = statusMiB("VmHWM:");
    state.PauseTiming();
    ClusterSummary header;
    CameraImageVector written;
    PointTrackVector tracks;
    PointTrackControlVector none;
    if (readCameraTracks((clusters / "cluster_000.kwdrec").string(), written, tracks, none, header, logger)) {
      registered = header.imageCount;
      points = header.trackCount;
      meanError = meanTrackError(written, tracks);
    }
    state.ResumeTiming();
  }
  state.counters["registered"] = static_cast<double>(registered);
  state.counters["points"] = static_cast<double>(points);
  state.counters["mean_error_px"] = meanError;
  // The process holds the features and matches of both runs; the growth is the strategy's own.
  state.counters["peak_rss_MiB"] = peak;
  state.counters["peak_growth_MiB"] = peak - before;
  fs::remove_all(clusters);
}
BENCHMARK(BM_StandardStrategyBrighton)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_ColmapMapperBrighton(benchmark::State& state) {
  tillora::bench::runColmapMapperBenchmark(state, "tillora_standard_colmap_bench");
}
BENCHMARK(BM_ColmapMapperBrighton)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace
BENCHMARK_MAIN();
