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

// One pass of the running minimum (or maximum) over 2 * radius + 1 cells along the rows or the
// columns; `present` tells which cells hold a value and is updated: a cell whose window holds none
// holds none after the pass.
void extremumPass(std::vector<float>& values, std::vector<std::uint8_t>& present, std::int64_t rows,
                  std::int64_t cols, bool alongRows, int radius, bool minimum, std::vector<float>& line,
                  std::vector<std::uint8_t>& linePresent, std::vector<std::int64_t>& queue)
{
    const std::int64_t lines = alongRows ? rows : cols;
    const std::int64_t length = alongRows ? cols : rows;
    const std::int64_t step = alongRows ? 1 : cols;
    line.resize(static_cast<std::size_t>(length));
    linePresent.resize(static_cast<std::size_t>(length));
    queue.resize(static_cast<std::size_t>(length));
    const auto better = [minimum](float a, float b) { return minimum ? a <= b : a >= b; };
    for (std::int64_t l = 0; l < lines; ++l) {
        const std::int64_t first = alongRows ? l * cols : l;
        for (std::int64_t k = 0; k < length; ++k) {
            line[static_cast<std::size_t>(k)] = values[static_cast<std::size_t>(first + k * step)];
            linePresent[static_cast<std::size_t>(k)] = present[static_cast<std::size_t>(first + k * step)];
        }
        // a monotonic queue of the cells that may still be the window's extremum
        std::int64_t head = 0, tail = 0, next = 0;
        for (std::int64_t k = 0; k < length; ++k) {
            for (; next < length && next <= k + radius; ++next) {
                if (!linePresent[static_cast<std::size_t>(next)]) continue;
                const float v = line[static_cast<std::size_t>(next)];
                while (tail > head && better(v, line[static_cast<std::size_t>(queue[static_cast<std::size_t>(tail - 1)])]))
                    --tail;
                queue[static_cast<std::size_t>(tail++)] = next;
            }
            while (tail > head && queue[static_cast<std::size_t>(head)] < k - radius) ++head;
            const auto at = static_cast<std::size_t>(first + k * step);
            present[at] = tail > head ? 1 : 0;
            if (tail > head) values[at] = line[static_cast<std::size_t>(queue[static_cast<std::size_t>(head)])];
        }
    }
}

} // namespace

void openAndCloseSurface(SurfaceHeights& heights, int radius, float noData)
{
    if (radius < 0)
        throw std::invalid_argument("openAndCloseSurface : the radius must not be negative");
    const std::int64_t rows = heights.rows(), cols = heights.cols();
    if (radius == 0 || rows == 0 || cols == 0)
        return;
    const auto count = static_cast<std::size_t>(rows * cols);
    std::vector<float> values(count, 0.0f);
    std::vector<std::uint8_t> holds(count, 0), present;
    for (std::int64_t r = 0; r < rows; ++r)
        for (std::int64_t c = 0; c < cols; ++c) {
            const auto at = static_cast<std::size_t>(r * cols + c);
            holds[at] = holdsHeight(heights(r, c), noData) ? 1 : 0;
            if (holds[at]) values[at] = heights(r, c);
        }
    present = holds;
    std::vector<float> line;
    std::vector<std::uint8_t> linePresent;
    std::vector<std::int64_t> queue;
    // opening: minimum, then maximum; closing: maximum, then minimum; each over the square
    for (const bool minimum : {true, false, false, true}) {
        extremumPass(values, present, rows, cols, true, radius, minimum, line, linePresent, queue);
        extremumPass(values, present, rows, cols, false, radius, minimum, line, linePresent, queue);
    }
    for (std::int64_t r = 0; r < rows; ++r)
        for (std::int64_t c = 0; c < cols; ++c) {
            const auto at = static_cast<std::size_t>(r * cols + c);
            if (holds[at] && present[at]) heights(r, c) = values[at];
        }
}

void projectionSurface(SurfaceHeights& heights, int openingRadius, int lowPassRadius, float noData)
{
    openAndCloseSurface(heights, openingRadius, noData);
    lowPassSurface(heights, lowPassRadius, noData);
}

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
