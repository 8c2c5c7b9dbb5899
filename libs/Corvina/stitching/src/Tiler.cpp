/*
 * Cuts a raster into a row-major grid of tiles numbered from zero and converts between tile
 * numbers, pixel offsets and grid positions. Position and geotransform of a tile both build on
 * tileInfo, which clips the last row and column of tiles to the raster's edge.
 */
#include "stitching/Tiler.h"

#include "coordinates/GeoImageTransform.h"
#include "utils/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace corv::stitching {

// A tile size of zero selects a fallback: rows take kDefaultTileSize and columns take the row size
// already chosen, so 512 and 0 give 512 by 512 tiles.
Tiler::Tiler(std::int64_t rows, std::int64_t cols, std::int64_t maxTileRows, std::int64_t maxTileCols,
             const Eigen::Matrix3d& matrix, std::string crs)
    : rows_(rows), cols_(cols), maxRows_(maxTileRows != 0 ? maxTileRows : kDefaultTileSize),
      maxCols_(maxTileCols != 0 ? maxTileCols : maxRows_), matrix_(matrix), crs_(std::move(crs))
{
    if (rows < 0 || cols < 0 || maxRows_ < 0 || maxCols_ < 0)
        throw std::invalid_argument("Tiler : invalid raster or tile size");
    CORV_LOG(log::Notice) << "Creating tiler for original of " << cols_ << "x" << rows_ << " , max sizes of "
                          << maxRows_ << ", " << maxCols_;
}

std::int64_t Tiler::tilesPerRow() const
{
    return static_cast<std::int64_t>(std::ceil(static_cast<float>(cols_) / static_cast<float>(maxCols_)));
}

std::int64_t Tiler::tileCount() const
{
    // Integer ceiling: 1000 rows in tiles of 256 give 1255 / 256 = 4 tile rows.
    const auto tileRows = (rows_ + maxRows_ - 1) / maxRows_;
    return tileRows * tilesPerRow();
}

Tiler::TileInfo Tiler::tileInfo(std::uint64_t index) const
{
    // An index past the end yields a default TileInfo. This also protects the division below,
    // because a raster without columns has no tiles.
    if (index >= static_cast<std::uint64_t>(tileCount()))
        return {};
    const auto perRow = static_cast<std::uint64_t>(tilesPerRow());
    TileInfo info;
    info.rowOffset = static_cast<std::int64_t>(index / perRow) * maxRows_;
    info.colOffset = static_cast<std::int64_t>(index % perRow) * maxCols_;
    info.rows = std::min(rows_ - info.rowOffset, maxRows_);
    info.cols = std::min(cols_ - info.colOffset, maxCols_);
    return info;
}

std::pair<std::int64_t, std::int64_t> Tiler::tilePosition(std::uint64_t index) const
{
    const auto info = tileInfo(index);
    return {info.colOffset / maxCols_ + 1, info.rowOffset / maxRows_ + 1};
}

std::uint64_t Tiler::tileIndexAt(std::int64_t row, std::int64_t col) const
{
    return static_cast<std::uint64_t>((row / maxRows_) * tilesPerRow() + col / maxCols_);
}

Eigen::Matrix3d Tiler::tileGeoTransform(std::uint64_t index, double scale) const
{
    const auto info = tileInfo(index);
    return geoimage::offsetAndScaleTransform(matrix_, info.rowOffset, info.colOffset, scale);
}

} // namespace corv::stitching
