/*
 * Does the geometry and thread arithmetic for statistics over a grid that a 3x3 matrix maps into
 * an image. Edge lengths are measured in source pixels, and dividing them by the cell counts gives
 * the cell size on which tile sizes are based. Cell sizes are fractional while tiles and
 * rectangles are whole pixels, so the order of truncating and rounding up matters.
 */
#include "utils/GridStatistics.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace corv::utils {
namespace {

Eigen::Vector2d sourcePosition(const Eigen::Matrix3d& grid, double u, double v)
{
    const Eigen::Vector3d p = grid * Eigen::Vector3d(u, v, 1.0);
    // The division by the third coordinate applies the perspective part of the matrix.
    return p.head<2>() / p.z();
}

} // namespace

std::pair<double, double> gridEdgeLengths(std::pair<std::int64_t, std::int64_t> gridSize, const Eigen::Matrix3d& grid)
{
    const Eigen::Vector2d origin = sourcePosition(grid, 0.0, 0.0);
    // The first size runs along v and the second along u, so the pair keeps the order of gridSize.
    const double first = (sourcePosition(grid, 0.0, static_cast<double>(gridSize.first)) - origin).norm();
    const double second = (sourcePosition(grid, static_cast<double>(gridSize.second), 0.0) - origin).norm();
    return {first, second};
}

Eigen::Matrix3d swapAxes(const Eigen::Matrix3d& grid)
{
    Eigen::Matrix3d swapped = grid;
    swapped(0, 0) = grid(1, 1);
    swapped(1, 1) = grid(0, 0);
    swapped(0, 1) = grid(1, 0);
    swapped(1, 0) = grid(0, 1);
    swapped(0, 2) = grid(1, 2);
    swapped(1, 2) = grid(0, 2);
    return swapped;
}

PixelRect snapToCellGrid(const PixelRect& rect, double cw, double ch)
{
    const auto x = static_cast<std::int64_t>(std::trunc(static_cast<double>(rect.x) / cw) * cw);
    const auto y = static_cast<std::int64_t>(std::trunc(static_cast<double>(rect.y) / ch) * ch);
    // With cw 2.5, x 7 and width 6, the left edge snaps from 7 to 5. The right edge 13 snaps to
    // 12.5 and is rounded up to 13, giving width 8.
    const auto right = static_cast<std::int64_t>(std::ceil(std::trunc(static_cast<double>(rect.x + rect.width) / cw) * cw));
    const auto bottom =
        static_cast<std::int64_t>(std::ceil(std::trunc(static_cast<double>(rect.y + rect.height) / ch) * ch));
    return {x, y, right - x, bottom - y};
}

std::pair<std::int64_t, std::int64_t> detail::gridStatisticsTileSize(std::pair<double, double> edgeLengths,
                                                             std::int64_t columns, std::int64_t rows,
                                                             std::int64_t tileWidth, std::int64_t tileHeight)
{
    const double cw = edgeLengths.first / static_cast<double>(columns);
    const double ch = edgeLengths.second / static_cast<double>(rows);
    const double nx = std::trunc(static_cast<double>(tileWidth) / cw);
    const double ny = std::trunc(static_cast<double>(tileHeight) / ch);
    // Written as negations so that NaN, for example from 0 / 0, is rejected too.
    if (!(nx >= 1.0) || !(ny >= 1.0)) {
        std::ostringstream text;
        text << "Tile size must at least contain one full grid cell (tileSize was (" << tileWidth << ", "
             << tileHeight << ") cellSize was (" << cw << ", " << ch << ")\n";
        throw std::invalid_argument(text.str());
    }
    // Whole cells first, then whole pixels: a tile width of 100 with cells of 7.5 holds 13 cells,
    // 97.5 pixels, and becomes 98.
    const auto width = static_cast<std::int64_t>(std::ceil(nx * cw));
    const auto height = static_cast<std::int64_t>(std::ceil(ny * ch));
    if (width * height == 0) return {0, 0};
    return {width, height};
}

detail::GridThreadCounts detail::gridStatisticsThreadCounts(std::uint64_t hardwareThreads)
{
    const std::uint64_t h = hardwareThreads == 0 ? 1 : hardwareThreads;
    // About one sixth goes to the first count and the rest to the second: 8 threads give 1 and 7.
    // With 1 or 2 threads the first count is 0, while the second is at least 1.
    const auto q = static_cast<std::uint64_t>(std::round(static_cast<double>(h) / 6.0));
    const std::uint64_t rest = h - q;
    return {q, rest <= 1 ? 1 : rest};
}

} // namespace corv::utils
