#pragma once

#include "bundle/Mesh.h"
#include "image/Image.h"
#include "stitching/Tiler.h"
#include "stitching/groundModelDsm.h"

#include <Eigen/Core>

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace corv::imageio {
class GeoTiffWriter;
}

namespace corv::stitching {

// Nearest-neighbour resampling of a mask to rows × cols: target (i, j) takes source
// (round(i × source rows / rows), round(j × source cols / cols)) when inside, 0 otherwise.
image::MaskMatrix resampleMask(const image::MaskMatrix& mask, std::int64_t rows, std::int64_t cols);
// 1 where a camera-index plane holds a camera (>= 0), resampled the same way.
image::MaskMatrix resampleValidMask(const image::Matrix<std::int32_t>& plane, std::int64_t rows, std::int64_t cols);
// Heights of the mesh at the centres of the masked pixels of a tile (NaN elsewhere and off the mesh).
image::Image<float> meshElevationImage(const image::MaskMatrix& mask, const surface::Mesh& mesh,
                                       const OrthoPlane& plane, const Tiler::TileInfo& tile, std::uint64_t& faceHint);

// The run's ground: surface model tiles or the scene mesh; borrowed.
using GroundSource = std::variant<const DsmTileSource*, const surface::Mesh*>;

// The elevation raster written beside the orthomosaic: one Float32 DSM band covering the same
// ground at ratio = ortho GSD / elevation GSD. Without a path it holds no file.
class ElevationWriter {
public:
    // Throws the GeoTIFF writer's errors when the file cannot be created.
    ElevationWriter(const std::string& path, const Tiler& tiler, GroundSource groundSource, double ratio, bool tiled);
    ~ElevationWriter();
    ElevationWriter(const ElevationWriter&) = delete;
    ElevationWriter& operator=(const ElevationWriter&) = delete;

    std::int64_t rows() const { return rows_; }
    std::int64_t cols() const { return cols_; }
    const GroundSource& groundSource() const { return groundSource_; }
    // Empty when there is no output path.
    imageio::GeoTiffWriter* writer() const { return writer_.get(); }
    const Eigen::Matrix3d& geoTransform() const { return geoTransform_; }
    double ratio() const { return ratio_; }

    // The tile's part of the elevation raster: its scaled origin and its size clipped to the raster.
    struct ScaledTile {
        std::int64_t rowOffset = 0;
        std::int64_t colOffset = 0;
        std::int64_t rows = 0;
        std::int64_t cols = 0;
    };
    ScaledTile tileSize(const Tiler::TileInfo& tile) const;
    // Heights of the mosaic tile's scaled part (size) where the mask is set, NaN elsewhere (one
    // DSM band), on the elevation raster's own grid.
    image::Image<float> dsmElevationTile(const Tiler::TileInfo& tile, const ScaledTile& size,
                                         const image::MaskMatrix& mask) const;
    // The same from the mesh: the face planes' heights at the masked cell centres, NaN off the mesh.
    image::Image<float> meshElevationTile(const Tiler::TileInfo& tile, const ScaledTile& size,
                                          const image::MaskMatrix& mask) const;
    // Writes the tile's heights where its first camera-index plane has a camera; nothing without a
    // file, or when the scaled tile does not fit into the raster.
    void writeTile(const Tiler::TileInfo& tile, const image::Matrix<std::int32_t>& cameraPlane);
    // The same with a byte mask of the tile (non-zero: valid).
    void writeTile(const Tiler::TileInfo& tile, const image::MaskMatrix& mask);
private:
    // Size of the elevation raster: the mosaic's rows and columns × ratio, rounded.
    std::int64_t elevationRows() const;
    std::int64_t elevationCols() const;
    // The elevation raster's own grid: the mosaic's plane with pixels 1 / ratio as large.
    OrthoPlane elevationPlane() const;
    void writeMasked(const Tiler::TileInfo& tile,
                     const std::function<image::MaskMatrix(std::int64_t, std::int64_t)>& maskOfSize);
    void writeScaled(const Tiler::TileInfo& tile, const ScaledTile& size, const image::MaskMatrix& mask);

    std::int64_t rows_;
    std::int64_t cols_;
    GroundSource groundSource_;
    std::unique_ptr<imageio::GeoTiffWriter> writer_;
    Eigen::Matrix3d geoTransform_;
    double ratio_;
};

} // namespace corv::stitching
