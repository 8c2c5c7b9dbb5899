#pragma once

#include "image/Image.h"

#include <Eigen/Core>

#include <cstdint>
#include <vector>

namespace corv::image {

// Half-open pixel box: columns [x0, x1), rows [y0, y1).
struct PixelWindow {
    std::int64_t x0 = 0;
    std::int64_t y0 = 0;
    std::int64_t x1 = 0;
    std::int64_t y1 = 0;

    std::int64_t rows() const { return y1 - y0; }
    std::int64_t cols() const { return x1 - x0; }
    friend bool operator==(const PixelWindow&, const PixelWindow&) = default;
};

using WeightMatrix = Eigen::Map<Matrix<float>>;
using ConstWeights = Eigen::Ref<const Matrix<float>>;

// The window of radius r around (x, y) (x along columns, pixel centres at +0.5), clipped to
// the image; never empty.
PixelWindow radialWindow(std::int64_t rows, std::int64_t cols, float x, float y, float r);
inline PixelWindow kernelWindow(std::int64_t rows, std::int64_t cols, float x, float y, float r)
{
    return radialWindow(rows, cols, x, y, r);
}
inline PixelWindow samplingWindow(std::int64_t rows, std::int64_t cols, float x, float y, float r)
{
    return radialWindow(rows, cols, x, y, r);
}

// Weights summing to 1 over the window, falling off with the distance from (x, y) (image
// coordinates) to 0 at r + 0.5; a box filter for r < 0.5. The matrix refers into `buffer`.
WeightMatrix radialWeightKernel(std::vector<float>& buffer, const PixelWindow& window, float x, float y, float r);

// Weighted mean of the non-NaN pixels of the rows x cols block at (row0, col0) of a float band,
// with the weights renormalised over them; NaN when the block is empty or the valid weight is
// below 1e-8. block and mask are caller-owned scratch. The block must lie inside the band and
// the weights must have its size (std::out_of_range / std::invalid_argument otherwise).
float weightedWindowMean(const Image<float>& image, std::size_t band, Matrix<float>& block, MaskMatrix& mask,
                         std::int64_t row0, std::int64_t col0, std::int64_t rows, std::int64_t cols,
                         const ConstWeights& weights);
float weightedMeanIgnoringNaN(const Matrix<float>& band, const PixelWindow& window, Matrix<float>& block,
                              MaskMatrix& mask, const ConstWeights& weights);
// The whole band as the window.
float weightedBandMean(const Image<float>& image, std::size_t band, const ConstWeights& weights);
// Sum of pixel x weight over the window at (row0, col0), in single precision.
float weightedWindowSum(const Matrix<float>& band, std::int64_t row0, std::int64_t col0, const ConstWeights& weights);

} // namespace corv::image
