#pragma once

#include <Eigen/Core>

#include <cstdint>
#include <utility>

namespace corv::utils {

// Set-up of a grid-statistics run over a raster: the grid is laid over the source at an angle and a
// 3 x 3 matrix maps the homogeneous grid position (u, v, 1) to (x', y', w), the source position
// being (x'/w, y'/w).

// Distances in source pixels from the image of grid position (0, 0) to the images of (0, a) and of
// (b, 0), for gridSize = (a, b). Callers pass the grid size with its numbers exchanged, so the answer
// holds the source lengths of the grid's two edges.
std::pair<double, double> gridEdgeLengths(std::pair<std::int64_t, std::int64_t> gridSize, const Eigen::Matrix3d& grid);

// The upper-left 2 x 2 block reversed in both directions and the first two entries of the last column
// exchanged: turns a matrix written for (row, column) positions into one for (x, y).
Eigen::Matrix3d swapAxes(const Eigen::Matrix3d& grid);

struct PixelRect {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool operator==(const PixelRect&) const = default;
};

// Moves the edges onto multiples of the cell size, towards the origin: a partial cell at the right or
// bottom is dropped, one at the left or top is taken whole.
PixelRect snapToCellGrid(const PixelRect& rect, double cellWidth, double cellHeight);

namespace detail {
// Steps of runGridStatistics, kept apart so that the rule can be checked without a raster.

// Tile size (width, height) in pixels holding whole cells only, for a grid of columns x rows over
// edges of the given source lengths. Throws std::invalid_argument when the requested tile cannot
// hold one whole cell. An answer with a zero side means: let the tiler choose from memory.
std::pair<std::int64_t, std::int64_t> gridStatisticsTileSize(std::pair<double, double> edgeLengths,
                                                             std::int64_t columns, std::int64_t rows,
                                                             std::int64_t tileWidth, std::int64_t tileHeight);

struct GridThreadCounts {
    std::uint64_t workers = 0;  // 0: the tiler's default
    std::uint64_t readers = 1;
};
// A sixth of the hardware threads (rounded, halves up) process; the rest read, at least one.
GridThreadCounts gridStatisticsThreadCounts(std::uint64_t hardwareThreads);
} // namespace detail

} // namespace corv::utils
