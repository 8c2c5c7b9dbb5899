#pragma once

#include <cstdint>

#include "kwarel_calibration_processing/ImageBlocks.h"

namespace kwarel::calibration {

// What the blocks' laziness can be checked by: how many times they were computed.
struct ImageBlocksProbe {
  static uint64_t computations(const ImageBlocks& blocks);
};

}  // namespace kwarel::calibration
