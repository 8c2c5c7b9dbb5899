#pragma once

#include "image/Image.h"

#include <cstdint>

namespace corv::imageio {
class TiffWriter;
}

namespace corv::stitching {

// Destination pixel (row, col) from the 2x2 source block below it: the mean of its valid pixels
// (mask byte non-zero; for float also finite). Integer types round halves away from zero and give
// 0 for a block without valid pixels; float gives not-a-number then. Arithmetic in 32-bit floats.
template <class T>
void halfResolutionMean(const image::Matrix<T>& source, image::Matrix<T>& destination, const image::MaskMatrix& mask,
                        std::int64_t row, std::int64_t col);

// The tile reduced to half its rows and columns (an odd last row or column is dropped), every band
// (alpha included) by the masked 2x2 mean; valid pixels are those whose alpha exceeds the pixel
// type's threshold, all pixels without an alpha band.
template <class T>
image::Image<T> halfResolutionImage(const image::Image<T>& tile);

// Writes the half-resolution version of a tile placed at (rowOffset, colOffset) of the full raster
// at (rowOffset / 2, colOffset / 2) of the writer; the write's result.
template <class T>
bool writeHalfResolutionTile(imageio::TiffWriter& writer, const image::Image<T>& tile, std::int64_t rowOffset,
                             std::int64_t colOffset);

} // namespace corv::stitching
