#pragma once

// The machine state the matcher choice reads, so that the choice can be made against a stated
// GPU queue and processor load.

#include <cstdint>
#include <functional>
#include <memory>

#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration {

struct MatcherResources {
  std::function<bool()> gpuUsable;
  std::function<int32_t()> deviceCount;
  std::function<int32_t()> tasksRunning;
  std::function<int32_t()> processorLoadPercent;  // 0 when unknown
  // The GPU library and the processor of this machine.
  static MatcherResources system();
};

std::unique_ptr<IDescriptorMatcher> createDescriptorMatcherFor(bool floatDescriptors, bool passThrough, bool useGpu,
                                                               const LoggerCallbacks& logger,
                                                               const MatcherResources& resources);

}  // namespace kwarel::calibration
