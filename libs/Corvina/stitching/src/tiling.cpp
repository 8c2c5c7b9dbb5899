/*
 * Divides a raster into a grid of tiles numbered row by row and gives each tile's offsets, clipped
 * size and geotransform. The tile size is settled at construction, the grid counts are worked out
 * from it on each call, and lookups by index go through tileInfo.
 */
#include "stitching/Tiler.h"

#include "coordinates/GeoImageTransform.h"
#include "utils/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace corv::stitching {

// A zero maxRows takes the default size and a zero maxCols copies the settled row size, so maxRows
// must be declared before maxCols.
Tiler::Tiler(std::int64_t rows, std::int64_t cols, std::int64_t maxRows, std::int64_t maxCols, std::string crsText,
             const Eigen::Matrix3d& pixelToCrs)
    : maxRows(maxRows != 0 ? maxRows : kDefaultTileSize), maxCols(maxCols != 0 ? maxCols : this->maxRows),
      transform(std::move(crsText), pixelToCrs, rows, cols)
{
    // A negative raster or tile size would give a negative grid and tiles outside the raster, whose
    // offsets the stitching would then read and write: refused.
    if (rows < 0 || cols < 0 || this->maxRows < 0 || this->maxCols < 0)
        throw std::invalid_argument("Tiler : invalid raster or tile size");
    CORV_LOG(log::Notice) << "Creating tiler for original of " << cols << "x" << rows << " , max sizes of "
                          << this->maxRows << ", " << this->maxCols;
}

std::int64_t Tiler::tilesPerRow() const
{
    return static_cast<std::int64_t>(std::ceil(static_cast<float>(cols()) / static_cast<float>(maxCols)));
}

std::int64_t Tiler::tilesPerColumn() const
{
    return static_cast<std::int64_t>(std::ceil(static_cast<float>(rows()) / static_cast<float>(maxRows)));
}

std::uint64_t Tiler::tileCount() const
{
    return static_cast<std::uint64_t>(static_cast<float>(tilesPerColumn()) * static_cast<float>(tilesPerRow()));
}

Tiler::TileInfo Tiler::tileInfo(std::uint64_t index) const
{
    // An empty raster has no tiles, so this also keeps a zero perRow out of the divisions below.
    if (index >= tileCount())
        return {};
    const auto perRow = static_cast<std::uint64_t>(tilesPerRow());
    TileInfo info;
    info.rowOffset = static_cast<std::int64_t>(index / perRow) * maxRows;
    info.colOffset = static_cast<std::int64_t>(index % perRow) * maxCols;
    // Tiles at the far edges are cut to the raster: with 1000 columns and maxCols 256 there are 4
    // per row, and index 7 starts at column 768 with 232 columns.
    info.rows = std::min(rows() - info.rowOffset, maxRows);
    info.cols = std::min(cols() - info.colOffset, maxCols);
    return info;
}

std::pair<std::int64_t, std::int64_t> Tiler::tilePosition(std::uint64_t index) const
{
    const auto info = tileInfo(index);
    // One-based and column first: in a grid 4 tiles wide, index 7 gives (4, 2).
    return {info.colOffset / maxCols + 1, info.rowOffset / maxRows + 1};
}

std::uint64_t Tiler::tileIndexAt(std::int64_t row, std::int64_t col) const
{
    // Expects a pixel inside the raster; a col beyond the row's last tile would count into the
    // next row.
    return static_cast<std::uint64_t>((row / maxRows) * tilesPerRow() + col / maxCols);
}

Eigen::Matrix3d Tiler::tileGeoTransform(std::uint64_t index, double scale) const
{
    const auto info = tileInfo(index);
    return geoimage::offsetAndScaleTransform(transform.matrix(), info.rowOffset, info.colOffset, scale);
}

} // namespace corv::stitching
