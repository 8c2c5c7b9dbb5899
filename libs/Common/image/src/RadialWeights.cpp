/*
 * Computes weighted means and sums of the pixels around a point in a float band. radialWindow
 * turns a centre and radius into a pixel rectangle, radialWeightKernel fills a matrix of that size
 * with weights that fall with distance, and the mean and sum functions apply such a matrix to a
 * band. The means need weights of exactly the window's size, so kernel and mean must use the same
 * window.
 */
#include "image/RadialWeights.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace corv::image {
namespace {

void checkBlock(const Matrix<float>& band, std::int64_t row0, std::int64_t col0, std::int64_t rows, std::int64_t cols)
{
    // Subtracting on the band's side means row0 + rows is never formed and cannot overflow. With
    // 10 band rows and a window of 4, row0 may be 0 to 6.
    if (row0 < 0 || col0 < 0 || rows < 0 || cols < 0 || row0 > band.rows() - rows || col0 > band.cols() - cols)
        throw std::out_of_range("weighted window outside the band");
}

float meanOfBlock(const Matrix<float>& band, Matrix<float>& block, MaskMatrix& mask, std::int64_t row0,
                  std::int64_t col0, std::int64_t rows, std::int64_t cols, const ConstWeights& weights)
{
    checkBlock(band, row0, col0, rows, cols);
    if (weights.rows() != rows || weights.cols() != cols)
        throw std::invalid_argument("weight matrix does not have the window's size");
    block = band.block(row0, col0, rows, cols);
    mask.resize(rows, cols);
    float weightSum = 0.0f;
    float valueSum = 0.0f;
    for (Eigen::Index r = 0; r < rows; ++r)
        for (Eigen::Index c = 0; c < cols; ++c) {
            const float v = block(r, c);
            const bool valid = !std::isnan(v);
            mask(r, c) = valid ? 1 : 0;
            if (valid) {
                weightSum += weights(r, c);
                valueSum += v * weights(r, c);
            }
        }
    // Dividing by the weight of the valid pixels alone makes up for the NaN ones: values 2, NaN, 4
    // with weights 0.25, 0.5, 0.25 give 1.5 / 0.5 = 3. An empty window, or one with almost no
    // valid weight, gives NaN.
    if (block.size() == 0 || weightSum < 1e-8f)
        return std::numeric_limits<float>::quiet_NaN();
    return valueSum / weightSum;
}

} // namespace

PixelWindow radialWindow(std::int64_t rows, std::int64_t cols, float x, float y, float r)
{
    const float fc = static_cast<float>(cols), fr = static_cast<float>(rows);
    // For 10 columns, x = 5.5 and r = 2, x0 is 3.5, cut to 3 by the cast, and x1 is 8.5, rounded
    // up to 9. The clamps keep at least one pixel in each direction, even for a point outside the
    // image.
    const float x0 = std::max(0.0f, std::min(fc - 1.0f, x - r));
    const float y0 = std::max(0.0f, std::min(fr - 1.0f, y - r));
    const float x1 = std::ceil(std::max(x0 + 1.0f, std::min(fc, x + r + 1.0f)));
    const float y1 = std::ceil(std::max(y0 + 1.0f, std::min(fr, y + r + 1.0f)));
    return {static_cast<std::int64_t>(x0), static_cast<std::int64_t>(y0), static_cast<std::int64_t>(x1),
            static_cast<std::int64_t>(y1)};
}

WeightMatrix radialWeightKernel(std::vector<float>& buffer, const PixelWindow& window, float x, float y, float r)
{
    const std::int64_t rows = std::max<std::int64_t>(0, window.rows());
    const std::int64_t cols = std::max<std::int64_t>(0, window.cols());
    // Tested by division, before rows * cols is formed and could overflow.
    if (cols != 0 && rows > std::numeric_limits<std::int64_t>::max() / cols)
        throw std::bad_alloc();
    buffer.resize(static_cast<std::size_t>(rows * cols));
    WeightMatrix w(buffer.data(), rows, cols);
    const float lx = x - static_cast<float>(window.x0);
    const float ly = y - static_cast<float>(window.y0);
    const float e = (2.0f * r + 1.0f) / 6.0f;
    const float f = 3.0f * e;
    // With r below 0.5 the reach f may miss every pixel centre, which would leave a sum of 0 to
    // divide by, so the weights are made equal instead.
    if (f < 1.0f) {
        w.setConstant(1.0f / static_cast<float>(rows * cols));
        return w;
    }
    float sum = 0.0f;
    for (std::int64_t i = 0; i < rows; ++i)
        for (std::int64_t j = 0; j < cols; ++j) {
            const float di = static_cast<float>(i) + 0.5f - ly;
            const float dj = static_cast<float>(j) + 0.5f - lx;
            const float d = std::sqrt(di * di + dj * dj);
            float v = 0.0f;
            // The two pieces meet at d = e, where both give 1. The weight is 2 at the centre and 0
            // from f = r + 0.5 outwards.
            if (d < e)
                v = 2.0f - d * d / (e * e);
            else if (d < f)
                v = (f - d) * (f - d) / (4.0f * e * e);
            w(i, j) = v;
            sum += v;
        }
    w /= sum;
    return w;
}

float weightedWindowMean(const Image<float>& image, std::size_t band, Matrix<float>& block, MaskMatrix& mask,
                         std::int64_t row0, std::int64_t col0, std::int64_t rows, std::int64_t cols,
                         const ConstWeights& weights)
{
    return meanOfBlock(image.band(band).pixels, block, mask, row0, col0, rows, cols, weights);
}

float weightedMeanIgnoringNaN(const Matrix<float>& band, const PixelWindow& window, Matrix<float>& block,
                              MaskMatrix& mask, const ConstWeights& weights)
{
    return meanOfBlock(band, block, mask, window.y0, window.x0, window.rows(), window.cols(), weights);
}

float weightedBandMean(const Image<float>& image, std::size_t band, const ConstWeights& weights)
{
    const Matrix<float>& pixels = image.band(band).pixels;
    Matrix<float> block;
    MaskMatrix mask;
    return meanOfBlock(pixels, block, mask, 0, 0, pixels.rows(), pixels.cols(), weights);
}

float weightedWindowSum(const Matrix<float>& band, std::int64_t row0, std::int64_t col0, const ConstWeights& weights)
{
    // Unlike the means, this keeps NaN pixels, and one of them makes the sum NaN. Nothing is
    // divided by the weights, so the result is a mean only if they add up to 1.
    checkBlock(band, row0, col0, weights.rows(), weights.cols());
    float sum = 0.0f;
    for (Eigen::Index r = 0; r < weights.rows(); ++r)
        for (Eigen::Index c = 0; c < weights.cols(); ++c)
            sum += band(row0 + r, col0 + c) * weights(r, c);
    return sum;
}

} // namespace corv::image
