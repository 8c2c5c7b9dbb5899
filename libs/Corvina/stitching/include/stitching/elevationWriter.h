#pragma once

#include "bundle/Mesh.h"
#include "stitching/Tiler.h"
#include "stitching/groundModelDsm.h"

#include <Eigen/Core>

#include <memory>
#include <string>
#include <variant>

namespace corv::imageio {
class GeoTiffWriter;
}

namespace corv::stitching {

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
    // Size of the elevation raster: the mosaic's rows and columns × ratio, rounded.
    std::int64_t elevationRows() const;
    std::int64_t elevationCols() const;

private:
    std::int64_t rows_;
    std::int64_t cols_;
    GroundSource groundSource_;
    std::unique_ptr<imageio::GeoTiffWriter> writer_;
    Eigen::Matrix3d geoTransform_;
    double ratio_;
};

} // namespace corv::stitching
