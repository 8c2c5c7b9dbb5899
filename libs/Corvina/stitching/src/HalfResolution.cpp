/*
 * Halves a tile's resolution by averaging blocks of 2 x 2 pixels and writes the result at halved
 * offsets. One validity mask, computed from the whole tile, decides for all bands which pixels
 * count, so a masked pixel does not bleed into its neighbours. The block mean works on raw indices
 * and does no bounds checks; the image function keeps it inside the tile.
 */
#include "stitching/HalfResolution.h"

#include "image/ValidityMasks.h"
#include "imageio/TiffWriter.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace corv::stitching {

template <class T>
void halfResolutionMean(const image::Matrix<T>& source, image::Matrix<T>& destination, const image::MaskMatrix& mask,
                        std::int64_t row, std::int64_t col)
{
    const std::int64_t stride = source.cols();
    // Index of the block's upper left pixel in row-major storage. For row 1, column 2 of a source
    // 6 wide, top is 16 and bottom 22. The mask must have the source's width, since it is read
    // with the same indices.
    const std::int64_t top = 2 * row * stride + 2 * col;
    const std::int64_t bottom = top + stride;
    const T* s = source.data();
    const std::uint8_t* m = mask.data();
    T& out = destination.data()[row * destination.cols() + col];
    if constexpr (std::is_floating_point_v<T>) {
        float sum = 0.0f;
        float n = 0.0f;
        for (const std::int64_t k : {top, top + 1, bottom, bottom + 1}) {
            // The divisor adds up mask values while the sum takes the pixels unweighted, so the
            // mask has to hold 0 or 1. NaN and infinite pixels are left out of both; a block with
            // nothing left becomes NaN.
            if (m[k] != 0 && std::isfinite(s[k])) {
                sum += static_cast<float>(s[k]);
                n += static_cast<float>(m[k]);
            }
        }
        out = n == 0.0f ? std::numeric_limits<T>::quiet_NaN() : static_cast<T>(sum / n);
    } else {
        const float n = static_cast<float>(m[top]) + static_cast<float>(m[top + 1]) + static_cast<float>(m[bottom]) +
                        static_cast<float>(m[bottom + 1]);
        if (n == 0.0f) {
            // An integer type has no NaN, so an empty block becomes 0.
            out = T(0);
            return;
        }
        auto value = [&](std::int64_t k) { return m[k] != 0 ? static_cast<float>(s[k]) : 0.0f; };
        const float sum = (value(top) + value(top + 1)) + (value(bottom) + value(bottom + 1));
        // Halves round away from zero: two valid pixels of 10 and 11 give 10.5 and are stored as
        // 11.
        const float mean = std::round(sum / n);
        // float(INT32_MAX) is 2^31: keep the conversion defined
        out = mean >= static_cast<float>(std::numeric_limits<T>::max()) ? std::numeric_limits<T>::max()
                                                                          : static_cast<T>(mean);
    }
}

template <class T>
image::Image<T> halfResolutionImage(const image::Image<T>& tile)
{
    // An odd last row or column is dropped: 5 x 7 becomes 2 x 3.
    const std::int64_t rows = tile.rows() / 2;
    const std::int64_t cols = tile.cols() / 2;
    image::Image<T> half;
    half.resize(tile.bandCount(), rows, cols, true);
    if (tile.bandCount() == 0)
        return half;
    const image::MaskMatrix mask = image::bandThresholdMask(tile, image::alphaThresholdOf<T>());
    for (std::size_t b = 0; b < tile.bandCount(); ++b) {
        half.band(b).setInfo(tile.band(b).info());
        const auto& source = tile.band(b).pixels;
        auto& destination = half.band(b).pixels;
        for (std::int64_t r = 0; r < rows; ++r)
            for (std::int64_t c = 0; c < cols; ++c)
                halfResolutionMean(source, destination, mask, r, c);
    }
    return half;
}

template <class T>
bool writeHalfResolutionTile(imageio::TiffWriter& writer, const image::Image<T>& tile, std::int64_t rowOffset,
                             std::int64_t colOffset)
{
    const auto half = halfResolutionImage(tile);
    // A tile of a single row or column has no half pixel: there is nothing to write, and such a
    // tile is no failure of the overview (the writer's own bounds check is for real blocks).
    if (half.rows() == 0 || half.cols() == 0)
        return true;
    // The division cuts off, so offsets should be even for the halves to line up: 512 gives 256,
    // but 5 gives 2.
    return writer.write(half, rowOffset / 2, colOffset / 2);
}

#define CORV_HALF_RESOLUTION_INSTANCE(T)                                                                               \
    template void halfResolutionMean(const image::Matrix<T>&, image::Matrix<T>&, const image::MaskMatrix&,           \
                                     std::int64_t, std::int64_t);                                                     \
    template image::Image<T> halfResolutionImage(const image::Image<T>&);                                              \
    template bool writeHalfResolutionTile(imageio::TiffWriter&, const image::Image<T>&, std::int64_t, std::int64_t);
CORV_HALF_RESOLUTION_INSTANCE(std::uint8_t)
CORV_HALF_RESOLUTION_INSTANCE(std::uint16_t)
CORV_HALF_RESOLUTION_INSTANCE(std::int32_t)
CORV_HALF_RESOLUTION_INSTANCE(float)

} // namespace corv::stitching
