#include "stitching/ProjectionSurface.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace corv::stitching {

namespace {

// One box pass of half-width `radius` along the rows (stride 1) or the columns (stride cols) of
// `values` and `weights`, both of rows x cols cells; a box reaching past the grid's edge sums what
// lies inside it.
void boxPass(std::vector<double>& values, std::vector<double>& weights, std::int64_t rows, std::int64_t cols,
             bool alongRows, int radius, std::vector<double>& lineValues, std::vector<double>& lineWeights)
{
    const std::int64_t lines = alongRows ? rows : cols;
    const std::int64_t length = alongRows ? cols : rows;
    const std::int64_t step = alongRows ? 1 : cols;
    lineValues.assign(static_cast<std::size_t>(length + 1), 0.0);
    lineWeights.assign(static_cast<std::size_t>(length + 1), 0.0);
    for (std::int64_t line = 0; line < lines; ++line) {
        const std::int64_t first = alongRows ? line * cols : line;
        // prefix sums: entry k holds the sum of the line's first k cells
        for (std::int64_t k = 0; k < length; ++k) {
            const auto at = static_cast<std::size_t>(first + k * step);
            lineValues[static_cast<std::size_t>(k + 1)] = lineValues[static_cast<std::size_t>(k)] + values[at];
            lineWeights[static_cast<std::size_t>(k + 1)] = lineWeights[static_cast<std::size_t>(k)] + weights[at];
        }
        for (std::int64_t k = 0; k < length; ++k) {
            const auto lo = static_cast<std::size_t>(std::max<std::int64_t>(0, k - radius));
            const auto hi = static_cast<std::size_t>(std::min<std::int64_t>(length, k + radius + 1));
            const auto at = static_cast<std::size_t>(first + k * step);
            values[at] = lineValues[hi] - lineValues[lo];
            weights[at] = lineWeights[hi] - lineWeights[lo];
        }
    }
}

} // namespace

void lowPassSurface(SurfaceHeights& heights, int radius, float noData)
{
    if (radius < 0)
        throw std::invalid_argument("lowPassSurface : the radius must not be negative");
    const std::int64_t rows = heights.rows(), cols = heights.cols();
    if (radius == 0 || rows == 0 || cols == 0)
        return;
    // A normalised convolution: the heights weighted by whether they are there, and the weights,
    // both passed through the same kernel; their ratio is the mean of the cells that hold heights.
    // Heights are taken relative to the window's first height, so that the sums keep their digits.
    const auto count = static_cast<std::size_t>(rows * cols);
    std::vector<double> values(count, 0.0), weights(count, 0.0);
    double reference = 0.0;
    bool referenced = false;
    for (std::int64_t r = 0; r < rows; ++r)
        for (std::int64_t c = 0; c < cols; ++c) {
            const float h = heights(r, c);
            if (!holdsHeight(h, noData))
                continue;
            if (!referenced) {
                reference = h;
                referenced = true;
            }
            const auto at = static_cast<std::size_t>(r * cols + c);
            values[at] = static_cast<double>(h) - reference;
            weights[at] = 1.0;
        }
    if (!referenced)
        return;
    std::vector<double> lineValues, lineWeights;
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(values, weights, rows, cols, true, radius, lineValues, lineWeights);
        boxPass(values, weights, rows, cols, false, radius, lineValues, lineWeights);
    }
    for (std::int64_t r = 0; r < rows; ++r)
        for (std::int64_t c = 0; c < cols; ++c) {
            const auto at = static_cast<std::size_t>(r * cols + c);
            if (holdsHeight(heights(r, c), noData) && weights[at] > 0.0)
                heights(r, c) = static_cast<float>(reference + values[at] / weights[at]);
        }
}

} // namespace corv::stitching
