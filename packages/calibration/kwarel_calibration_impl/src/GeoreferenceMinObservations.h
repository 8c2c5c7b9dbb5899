#pragma once

#include <cstddef>
#include <cstdint>

namespace kwarel::calibration {

// 4000 / (images + 1) clamped to [10, 40]: the observations an image needs to take part.
uint64_t georeferenceMinObservations(std::size_t images);

}  // namespace kwarel::calibration
