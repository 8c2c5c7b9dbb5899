#pragma once

#include <array>

namespace kwarel::calibration {

// The fixed LDAH model behind ldahBinarise: 128 x 128 projection (row-major) and 128 offsets.
const std::array<float, 128 * 128>& ldahProjection();
const std::array<float, 128>& ldahOffsets();

} // namespace kwarel::calibration
