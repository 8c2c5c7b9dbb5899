// Incremental calibration of the brighton_beach photos from candidate records to the final
// bundle, beside COLMAP's mapper on the same imported keypoints and matches (features at half
// resolution, matches verified by an essential matrix). Both run with 4 threads. The machine is
// shared with other builds: figures are rough. Skips when the shared data or colmap is absent.

#include <benchmark/benchmark.h>

#include <fstream>

#include "PhotoBlock.h"
#include "testing/SharedData.h"

using namespace kwarel::calibration;
using namespace kwarel::calibration::photoblock;

namespace {

Block* sharedBlock() {
  static std::optional<Block> block = []() -> std::optional<Block> {
    const auto folder = tillora::testing::sharedData("brighton_beach");
    if (!folder) return std::nullopt;
    return loadBlock(*folder, 4);
  }();
  return block ? &*block : nullptr;
}

// Peak resident memory of the process so far, in MiB.
double peakRssMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0.0;
}

void BM_IncrementalCalibrationBrighton(benchmark::State& state) {
  Block* block = sharedBlock();
  if (!block) {
    state.SkipWithError("brighton_beach is not present");
    return;
  }
  const double before = peakRssMiB();
  std::size_t registered = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Block copy;
    copy.files = block->files;
    for (std::size_t i = 0; i < copy.files.size(); ++i) copy.cameras.images.push_back(makeImage(copy.files[i], i));
    copy.records = block->records;
    state.ResumeTiming();
    const SequentialRun run = calibrateSequentialBlock(copy, 4, LoggerCallbacks{});
    registered = run.scene ? run.scene->calibratedCount() : 0;
  }
  state.counters["registered"] = static_cast<double>(registered);
  state.counters["peak_rss_growth_MiB"] = peakRssMiB() - before;
}
BENCHMARK(BM_IncrementalCalibrationBrighton)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_ColmapMapperBrighton(benchmark::State& state) {
  Block* block = sharedBlock();
  const auto folder = tillora::testing::sharedData("brighton_beach");
  if (!block || !folder || !tillora::testing::hasCommand("colmap")) {
    state.SkipWithError("brighton_beach or colmap is not present");
    return;
  }
  const fs::path work = fs::temp_directory_path() / "tillora_colmap_bench";
  for (auto _ : state) {
    const auto result = runColmap(*folder, block->files, block->features, block->pairs, work);
    if (!result) {
      state.SkipWithError("colmap failed");
      break;
    }
    state.SetIterationTime(result->mapperSeconds);
    state.counters["registered"] = result->registered;
  }
  fs::remove_all(work);
}
BENCHMARK(BM_ColmapMapperBrighton)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
