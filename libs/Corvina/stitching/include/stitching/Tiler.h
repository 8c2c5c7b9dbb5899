#pragma once

#include "coordinates/GeoImageTransform.h"

#include <Eigen/Core>

#include <cstdint>
#include <string>
#include <utility>

namespace corv::stitching {

// Cuts the output raster of a stitching run into tiles of at most maxRows x maxCols pixels,
// numbered row by row from the top-left tile.
class Tiler {
public:
    struct TileInfo {
        std::int64_t rowOffset = 0;
        std::int64_t colOffset = 0;
        std::int64_t rows = 0;
        std::int64_t cols = 0;
    };

    // crsText: the reference system text of the whole raster; pixelToCrs: its 3 x 3 pixel-to-unit
    // matrix, (column, row, 1) to CRS coordinates.
    // maxRows, maxCols: the tile limits (0 height: 4096; 0 width: the tile height).
    Tiler(std::int64_t rows, std::int64_t cols, std::int64_t maxRows, std::int64_t maxCols, std::string crsText,
          const Eigen::Matrix3d& pixelToCrs);

    std::int64_t rows() const { return transform.rows; }
    std::int64_t cols() const { return transform.cols; }
    // tilesPerColumn x tilesPerRow; both counts come from single-precision quotients.
    std::uint64_t tileCount() const;
    // All four values 0 when index is not below the tile count.
    TileInfo tileInfo(std::uint64_t index) const;
    // 1-based (column, row) of the tile in the tile grid.
    std::pair<std::int64_t, std::int64_t> tilePosition(std::uint64_t index) const;
    // Index of the tile that holds raster pixel (row, col).
    std::uint64_t tileIndexAt(std::int64_t row, std::int64_t col) const;
    Eigen::Matrix3d geoTransform() const { return transform.matrix(); }
    // The raster's matrix moved to the tile's pixel offset, its linear part multiplied by scale.
    Eigen::Matrix3d tileGeoTransform(std::uint64_t index, double scale) const;

    std::int64_t maxRows;                       // largest tile height in pixels
    std::int64_t maxCols;                       // largest tile width in pixels
    geoimage::GeoImageTransformUnits transform; // the raster's CRS, matrix and size

private:
    // Tile height used when none is given.
    static constexpr std::int64_t kDefaultTileSize = 4096;

    std::int64_t tilesPerRow() const;
    std::int64_t tilesPerColumn() const;
};

} // namespace corv::stitching
