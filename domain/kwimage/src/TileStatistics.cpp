/*
 * Walks the cells of a grid over image tiles and collects statistics per cell, valid pixels being
 * marked in a mask. Computation describes a raster aligned with the grid, so that each cell is an
 * upright block of pixels. snappedTile fits tile rectangles to cell borders, and processTile runs
 * forEachCell on each tile, fills a result of its own and merges it under the mutex. result()
 * hands the total over once the tiles are done. Pairs of counts and sizes are in (row, column)
 * order.
 */
#include "kwimage/TileStatistics.h"

#include "image/ValidityMasks.h"
#include "utils/GridStatistics.h"

#include <Eigen/LU>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace corv::image::statistics {

// Column 0 of the matrix is the step to the next grid column and column 1 the step to the next
// row. Their lengths are taken, so a rotated grid gives the same extent. With steps of 4 and 3
// pixels and counts {10, 20} the result is {10 * 3, 20 * 4} = {30, 80}.
std::pair<double, double> gridExtentInPixels(const Eigen::Matrix3d& gridToPixel,
                                             std::pair<std::int64_t, std::int64_t> counts)
{
    const double columnStep = gridToPixel.block<2, 1>(0, 0).norm();
    const double rowStep = gridToPixel.block<2, 1>(0, 1).norm();
    return {static_cast<double>(counts.first) * rowStep, static_cast<double>(counts.second) * columnStep};
}
namespace {

// A pixel stays 1 while no band rejects it. The linear index runs over the mask and the bands
// alike, which requires the same storage order in both.
template <class T>
MaskMatrix typedMask(const Image<T>& image, std::pair<float, float> range)
{
    MaskMatrix mask = MaskMatrix::Ones(image.rows(), image.cols());
    std::uint8_t* m = mask.data();
    const auto n = image.rows() * image.cols();
    std::size_t colourBands = 0;
    for (const auto& band : image.bands()) {
        const T* p = band.pixels.data();
        if (band.type == BandType::Alpha) {
            // The negated comparison also rejects a NaN alpha value, which a plain "less or equal"
            // would let through.
            for (std::int64_t i = 0; i < n; ++i)
                if (!(static_cast<double>(p[i]) > corv::image::alphaThresholdOf<T>()))
                    m[i] = 0;
            continue;
        }
        ++colourBands;
        if constexpr (std::is_same_v<T, float>)
            for (std::int64_t i = 0; i < n; ++i)
                if (std::isnan(p[i]))
                    m[i] = 0;
    }
    if constexpr (std::is_same_v<T, float>) {
        // The value range applies to a lone float band without alpha. Integer images and images
        // with several bands ignore it. Both limits are inclusive.
        if (image.bandCount() == 1 && colourBands == 1) {
            const float* p = image.band(0).pixels.data();
            for (std::int64_t i = 0; i < n; ++i)
                if (!(p[i] >= range.first && p[i] <= range.second))
                    m[i] = 0;
        }
    }
    return mask;
}

// The division can land just below a whole number: 1 / 49 * 49 gives 0.9999999999999999, which
// floor alone would turn into 0. One step up to the next double makes it 1. Real fractions are
// unaffected: cell 1 of 4 over 10 pixels starts at 2.5 and so at pixel 2.
std::int64_t cellStart(std::int64_t index, std::int64_t count, double size)
{
    const double v = static_cast<double>(index) / static_cast<double>(count) * size;
    return static_cast<std::int64_t>(std::floor(std::nextafter(v, std::numeric_limits<double>::infinity())));
}

// Cell sizes in whole pixels, after the checks both walks share.
std::pair<std::int64_t, std::int64_t> cellSizes(const TileRect& tile, std::pair<double, double> gridSize,
                                                std::pair<std::int64_t, std::int64_t> cellCount)
{
    if (cellCount.first <= 0 || cellCount.second <= 0)
        throw std::invalid_argument("cell count must be positive");
    // Rounded to the nearest pixel, halves upwards: 100 pixels over 8 cells are 12.5 each and give
    // 13. Less than half a pixel per cell gives 0, which each caller handles in its own way.
    const auto sr = static_cast<std::int64_t>(std::llround(gridSize.first / static_cast<double>(cellCount.first)));
    const auto sc = static_cast<std::int64_t>(std::llround(gridSize.second / static_cast<double>(cellCount.second)));
    // Tested for the tile at the grid's origin alone. A smaller tile elsewhere is accepted; cells
    // that do not fit into it are skipped by walkCells.
    if (tile.row == 0 && tile.col == 0 && (tile.rows < sr || tile.cols < sc))
        throw std::runtime_error("cell size must be smaller or equal than tile size");
    return {sr, sc};
}

// Visits the cells that lie wholly inside the tile, row by row. In a tile of 100 rows at row 0
// with cells of 30, those starting at 0, 30 and 60 are taken, while the one at 90 would end at 120
// and is skipped. The callback receives the column index before the row index, then the cell's
// corner relative to the tile.
template <class F>
void walkCells(const TileRect& tile, std::pair<double, double> gridSize,
               std::pair<std::int64_t, std::int64_t> cellCount, std::int64_t sr, std::int64_t sc, F&& f)
{
    for (std::int64_t i = 0; i < cellCount.first; ++i) {
        const std::int64_t top = cellStart(i, cellCount.first, gridSize.first);
        if (!(tile.row <= top && top + sr <= tile.row + tile.rows))
            continue;
        for (std::int64_t j = 0; j < cellCount.second; ++j) {
            const std::int64_t left = cellStart(j, cellCount.second, gridSize.second);
            if (!(tile.col <= left && left + sc <= tile.col + tile.cols))
                continue;
            f(j, i, top - tile.row, left - tile.col);
        }
    }
}

} // namespace

MaskMatrix tileValidMask(const ImageBase& image, std::pair<float, float> valueRange)
{
    MaskMatrix mask;
    visitImage(image, [&](const auto& typed) { mask = typedMask(typed, valueRange); });
    return mask;
}

void forEachCell(const ImageBase& image, const TileRect& tile, std::pair<double, double> gridSize,
                 std::pair<std::int64_t, std::int64_t> cellCount, std::pair<float, float> valueRange,
                 const CellFunction& cell)
{
    auto [sr, sc] = cellSizes(tile, gridSize, cellCount);
    // Cells below half a pixel still get a sample: if either size is 0, both become 1, so sizes of
    // 0 and 3 end up as a single pixel.
    if (sr == 0 || sc == 0)
        sr = sc = 1;
    // Computed once per tile; the callback gets the whole mask together with the block of its
    // cell.
    const MaskMatrix mask = tileValidMask(image, valueRange);
    walkCells(tile, gridSize, cellCount, sr, sc, [&](std::int64_t j, std::int64_t i, std::int64_t r, std::int64_t c) {
        cell({j, i}, mask, r, c, sr, sc);
    });
}

void forEachCellBatched(const ImageBase& image, const TileRect& tile, std::pair<double, double> gridSize,
                        std::pair<std::int64_t, std::int64_t> cellCount, std::pair<float, float> valueRange,
                        const std::function<std::size_t(std::int64_t)>& batchSize,
                        const std::function<void(const std::vector<CellData>&)>& batch)
{
    const auto [sr, sc] = cellSizes(tile, gridSize, cellCount);
    // A batch size of 0 never fills, so every taken cell of the tile goes out as the one last batch.
    const std::size_t size = batchSize(sr);
    // Unlike forEachCell, this walk refuses cells that round to 0 pixels.
    if (sr == 0 || sc == 0 || gridSize.first == 0 || gridSize.second == 0)
        throw std::runtime_error("cell size or grid size invalid");
    const MaskMatrix mask = tileValidMask(image, valueRange);
    std::vector<CellData> buffer;
    walkCells(tile, gridSize, cellCount, sr, sc, [&](std::int64_t j, std::int64_t i, std::int64_t r, std::int64_t c) {
        // A cell without a single valid pixel is left out and does not count towards the batch.
        if (!mask.block(r, c, sr, sc).any())
            return;
        buffer.push_back({j, i, r, c, sr});
        // The buffer is reused after the call, so the receiver must copy what it keeps. With a
        // size of 4, ten taken cells go out as 4, 4 and 2.
        if (buffer.size() == size) {
            batch(buffer);
            buffer.clear();
        }
    });
    if (!buffer.empty())
        batch(buffer);
}

// The second argument of the rotator is the edge length of a source pixel, the root of its area: a
// determinant of -0.25 gives 0.5. The absolute value allows for a y axis that points down.
Computation::Computation(const geoimage::GeoImageTransformUnits& source, const Eigen::Matrix3d& gridToPixel,
                         std::pair<std::int64_t, std::int64_t> cellCount, std::pair<double, double> gridSizeInPixels,
                         std::int32_t kernelType, std::pair<float, float> valueRange)
    : GeoTiffRotator(kernelType, std::sqrt(std::abs(source.matrix().topLeftCorner<2, 2>().determinant()))),
      m_cellCount(cellCount), m_gridSizeInPixels(gridSizeInPixels), m_valueRange(valueRange),
      m_rotatedTransform(source)
{
    Eigen::Matrix3d rotatedToSource = gridToPixel;
    // Rescales the steps from grid cells to pixels of the rotated raster. With 20 columns over 80
    // pixels the factor is 0.25, so a step of 4 source pixels per cell becomes 1 per pixel.
    rotatedToSource.col(0) *= static_cast<double>(cellCount.second) / gridSizeInPixels.second;
    rotatedToSource.col(1) *= static_cast<double>(cellCount.first) / gridSizeInPixels.first;
    const auto rows = static_cast<std::int64_t>(std::llround(gridSizeInPixels.first));
    const auto cols = static_cast<std::int64_t>(std::llround(gridSizeInPixels.second));
    // The rotator samples with (row, column) positions; the grid matrix works in (x, y).
    units_ = geoimage::GeoImageTransformUnits(source.crs(), utils::swapAxes(rotatedToSource), rows, cols);
    // Replaces the value from the initialiser list. It leads from a rotated pixel through the
    // source pixel to map coordinates and stays in (x, y) order, unlike units_.
    m_rotatedTransform =
        geoimage::GeoImageTransformUnits(source.crs(), source.matrix() * rotatedToSource, rows, cols);
}

// Cells that cross a tile's edge are skipped by walkCells, so tiles have to follow the cell
// borders. The cell sizes stay fractional here, since rounded ones would drift away from cellStart
// over many cells. The image of the given tile is not carried over.
imageio::InfoAndImage Computation::snappedTile(const imageio::InfoAndImage& rect) const
{
    const double cellRows = m_gridSizeInPixels.first / static_cast<double>(m_cellCount.first);
    const double cellColumns = m_gridSizeInPixels.second / static_cast<double>(m_cellCount.second);
    const utils::PixelRect snapped =
        utils::snapToCellGrid({rect.col, rect.row, rect.cols, rect.rows}, cellColumns, cellRows);
    imageio::InfoAndImage out;
    out.row = snapped.y;
    out.col = snapped.x;
    out.rows = snapped.height;
    out.cols = snapped.width;
    return out;
}

std::unique_ptr<geoimage::GeolocatedImage> Computation::processTile(imageio::InfoAndImage&& tile)
{
    // A tile without pixels is passed on and adds nothing to the statistics.
    if (!tile.image || !tile.image->image())
        return std::move(tile.image);
    // Each tile counts into its own result, so the mutex is needed for the short merge and not for
    // the cell walk. If tiles run in parallel, they merge in the order they finish, so the merge
    // must not depend on it.
    auto tileResult = newTileResult();
    const TileRect rect{tile.row, tile.col, tile.rows, tile.cols};
    forEachCell(*tile.image->image(), rect, m_gridSizeInPixels, m_cellCount, m_valueRange,
                [&](std::pair<std::int64_t, std::int64_t> cell, const MaskMatrix& mask, std::int64_t r,
                    std::int64_t c, std::int64_t rows, std::int64_t cols) {
                    processCell(tile, *tileResult, cell, mask, r, c, rows, cols);
                });
    {
        const std::lock_guard lock(m_mutex);
        mergeTileResult(std::move(tileResult));
    }
    return std::move(tile.image);
}

std::shared_ptr<Result> Computation::result()
{
    // The result is moved out without a lock: call this after the last tile has been processed,
    // and once, as a second call returns null.
    return std::move(m_result);
}

} // namespace corv::image::statistics
