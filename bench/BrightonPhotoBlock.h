#pragma once

// The brighton_beach photo block of the calibration benchmarks (features, verified matches of
// every pair, candidate records), built once per process; null when the shared data is absent.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "PhotoBlock.h"
#include "testing/SharedData.h"

namespace tillora::bench {

inline kwarel::calibration::photoblock::Block* sharedBrightonBlock() {
  static std::optional<kwarel::calibration::photoblock::Block> block =
      []() -> std::optional<kwarel::calibration::photoblock::Block> {
    const auto folder = tillora::testing::sharedData("brighton_beach");
    if (!folder) return std::nullopt;
    return kwarel::calibration::photoblock::loadBlock(*folder, 4);
  }();
  return block ? &*block : nullptr;
}

// COLMAP's mapper on the block's keypoints and verified matches, timed alone (4 threads); the
// registered images, mean reprojection error and peak memory as counters.
inline void runColmapMapperBenchmark(benchmark::State& state, const std::string& workName) {
  namespace fs = std::filesystem;
  kwarel::calibration::photoblock::Block* block = sharedBrightonBlock();
  const auto folder = tillora::testing::sharedData("brighton_beach");
  if (!block || !folder || !tillora::testing::hasCommand("colmap")) {
    state.SkipWithError("brighton_beach or colmap is not present");
    return;
  }
  const fs::path work = fs::temp_directory_path() / workName;
  for (auto _ : state) {
    const auto result =
        kwarel::calibration::photoblock::runColmap(*folder, block->files, block->features, block->pairs, work);
    if (!result) {
      state.SkipWithError("colmap failed");
      break;
    }
    state.SetIterationTime(result->mapperSeconds);
    state.counters["registered"] = result->registered;
    state.counters["mean_error_px"] = result->meanError;
    state.counters["peak_rss_MiB"] = result->mapperPeakMiB;
  }
  fs::remove_all(work);
}

}  // namespace tillora::bench
