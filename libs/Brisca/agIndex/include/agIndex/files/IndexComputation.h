#pragma once

#include "agIndex/IndexKernels.h"
#include "image/Matrix.h"
#include "imageio/tiler.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Index GeoTIFFs computed tile by tile from a multi-band GeoTIFF: one float band of band type
// Index with the source's size and georeference, NaN (stored as the no-data value) where there is
// no value. Progress callables receive the fraction of tiles done, may be called from the tiler's
// threads and return false to cancel; a cancelled or failed run discards its output.
namespace corv::agIndex {

// The built-in index `type` of the source GeoTIFF into a float GeoTIFF at outputPath. False, with
// nothing created, when the source's bands cannot give it (NDMI also needs a SWIR band between
// 1500 and 1800 nm); false, with the output discarded, when cancelled or a tile failed. TGI and
// MCARI divide by one scale for the whole file from the operand bands' maxima (integer sources:
// the power of two at or above it). Opening and creating errors are thrown (std::runtime_error).
bool computeIndex(const std::string& outputPath, const std::string& inputPath, std::int32_t type,
                  const std::function<bool(float)>& progress);

} // namespace corv::agIndex
