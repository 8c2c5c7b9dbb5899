#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace kwarel::calibration::isc {

// The track divisor of the whole-block runs: clamp(4000 / (n + 1), 10, 40) from 3 images on.
std::optional<uint64_t> wholeBlockTrackDivisor(std::size_t calibratedImages);

}  // namespace kwarel::calibration::isc
