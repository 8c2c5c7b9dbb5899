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

// COLMAP's mapper on the given keypoints and verified matches of the photos, timed alone (4
// threads); the registered images, mean reprojection error and peak memory as counters.
inline void runColmapMapperBenchmark(benchmark::State& state, const std::string& workName,
                                     const std::vector<std::filesystem::path>& files,
                                     const std::vector<kwarel::calibration::ImageFeatures>& features,
                                     const std::vector<kwarel::calibration::PairMatches>& pairs) {
  namespace fs = std::filesystem;
  const auto folder = tillora::testing::sharedData("brighton_beach");
  if (!folder || !tillora::testing::hasCommand("colmap")) {
    state.SkipWithError("brighton_beach or colmap is not present");
    return;
  }
  const fs::path work = fs::temp_directory_path() / workName;
  for (auto _ : state) {
    const auto result = kwarel::calibration::photoblock::runColmap(*folder, files, features, pairs, work);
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

// The same on the shared block's own keypoints and matches.
inline void runColmapMapperBenchmark(benchmark::State& state, const std::string& workName) {
  kwarel::calibration::photoblock::Block* block = sharedBrightonBlock();
  if (!block) {
    state.SkipWithError("brighton_beach is not present");
    return;
  }
  runColmapMapperBenchmark(state, workName, block->files, block->features, block->pairs);
}

}  // namespace tillora::bench
