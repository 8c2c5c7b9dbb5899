#include "stitching/Tiler.h"

#include "coordinates/GeoImageTransform.h"
#include "utils/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace corv::stitching {

Tiler::Tiler(std::int64_t rows, std::int64_t cols, std::int64_t maxTileRows, std::int64_t maxTileCols,
             const Eigen::Matrix3d& matrix, std::string crs)
    : rows_(rows), cols_(cols), maxTileRows_(maxTileRows != 0 ? maxTileRows : kDefaultTileSize),
      maxTileCols_(maxTileCols != 0 ? maxTileCols : maxTileRows_), matrix_(matrix), crs_(std::move(crs))
{
    if (rows < 0 || cols < 0 || maxTileRows_ < 0 || maxTileCols_ < 0)
        throw std::invalid_argument("Tiler : invalid raster or tile size");
    CORV_LOG(log::Notice) << "Creating tiler for original of " << cols_ << "x" << rows_ << " , max sizes of "
                          << maxTileRows_ << ", " << maxTileCols_;
}

std::int64_t Tiler::tilesPerRow() const
{
    return static_cast<std::int64_t>(std::ceil(static_cast<float>(cols_) / static_cast<float>(maxTileCols_)));
}

std::int64_t Tiler::tileCount() const
{
    const auto tileRows = (rows_ + maxTileRows_ - 1) / maxTileRows_;
    return tileRows * tilesPerRow();
}

Tiler::TileInfo Tiler::tileInfo(std::uint64_t index) const
{
    if (index >= static_cast<std::uint64_t>(tileCount()))
        return {};
    const auto perRow = static_cast<std::uint64_t>(tilesPerRow());
    TileInfo info;
    info.rowOffset = static_cast<std::int64_t>(index / perRow) * maxTileRows_;
    info.colOffset = static_cast<std::int64_t>(index % perRow) * maxTileCols_;
    info.rows = std::min(rows_ - info.rowOffset, maxTileRows_);
    info.cols = std::min(cols_ - info.colOffset, maxTileCols_);
    return info;
}

std::pair<std::int64_t, std::int64_t> Tiler::tilePosition(std::uint64_t index) const
{
    const auto info = tileInfo(index);
    return {info.colOffset / maxTileCols_ + 1, info.rowOffset / maxTileRows_ + 1};
}

std::uint64_t Tiler::tileIndexAt(std::int64_t row, std::int64_t col) const
{
    return static_cast<std::uint64_t>((row / maxTileRows_) * tilesPerRow() + col / maxTileCols_);
}

Eigen::Matrix3d Tiler::tileGeoTransform(std::uint64_t index, double scale) const
{
    const auto info = tileInfo(index);
    return geoimage::offsetAndScaleTransform(matrix_, info.rowOffset, info.colOffset, scale);
}

} // namespace corv::stitching
