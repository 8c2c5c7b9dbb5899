#pragma once

// The brighton_beach photo block of the calibration benchmarks (features, verified matches of
// every pair, candidate records), built once per process; null when the shared data is absent.

#include <optional>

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

}  // namespace tillora::bench
