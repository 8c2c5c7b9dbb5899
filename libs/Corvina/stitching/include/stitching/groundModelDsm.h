#pragma once

#include "bundle/Mesh.h"
#include "image/Matrix.h"
#include "stitching/CaptureSummary.h"
#include "stitching/OrthoPlane.h"
#include "stitching/Tiler.h"

#include <functional>
#include <optional>
#include <vector>

namespace corv::geoimage {
class GeoImageTransformUnits;
}

namespace corv::stitching {

class MultiTileOcclusionChecker;

// Elevation grid of one tile: 32-bit heights, row-major, row 0 at the tile's top.
using ElevationGrid = image::Matrix<float>;

// What a DSM composition prepares once per run: the run's occlusion checker and mesh (both
// borrowed) and the loader of a tile's elevations (false when it cannot deliver them).
struct DsmTileSource {
    MultiTileOcclusionChecker* occlusionChecker = nullptr;
    const surface::Mesh* mesh = nullptr;
    std::function<bool(const Tiler::TileInfo&, ElevationGrid&)> loadTile;
};

// The ground under the pixels of one output tile, as heights. An empty elevation marks a tile
// without ground, which later steps pass on untouched.
class DsmGroundModel {
public:
    // Loads the tile's elevation, or computes it from the mesh when the mesh has vertices (NaN
    // where no face covers a cell centre). A loader answering false leaves the elevation empty.
    // An empty loader raises std::bad_function_call.
    DsmGroundModel(const DsmTileSource& source, const CameraMap* cameras, const OrthoPlane& plane,
                   const Tiler::TileInfo& tile);

    const surface::Mesh* mesh() const { return mesh_; }
    const CameraMap* cameras() const { return cameras_; }
    const OrthoPlane& plane() const { return plane_; }
    const Tiler::TileInfo& tile() const { return tile_; }
    const ElevationGrid& elevation() const { return elevation_; }
    MultiTileOcclusionChecker* occlusionChecker() const { return occlusionChecker_; }
    bool empty() const { return elevation_.rows() == 0 || elevation_.cols() == 0; }
    // Ground (x, y) of the centre of tile pixel (row, col).
    Eigen::Vector2d pixelCenterToWorld(std::int64_t row, std::int64_t col) const
    {
        return plane_.pixelToWorld(tile_.colOffset + col, tile_.rowOffset + row).head<2>();
    }
    // The height under tile pixel (row, col); NaN where there is none.
    float height(std::int64_t row, std::int64_t col) const { return elevation_(row, col); }
    // The pixel's ground point (a NaN height passes through) in every band image of the capture:
    // the pinhole pixel in the fused frame carried into each band. True when every band pixel lies
    // in its band image, far edges included (true without bands); all band pixels are computed.
    // std::out_of_range for an unknown camera.
    bool projectToCamera(std::int64_t row, std::int64_t col, std::uint64_t cameraId,
                         std::vector<Eigen::Vector2d>& bandPixels) const;

private:
    const surface::Mesh* mesh_;
    const CameraMap* cameras_;
    OrthoPlane plane_;
    Tiler::TileInfo tile_;
    ElevationGrid elevation_;
    MultiTileOcclusionChecker* occlusionChecker_;
};

// The ground under the pixels of one output tile, as mesh faces looked up on demand.
class MeshGroundModel {
public:
    // The face cache starts with tile rows × columns cells of -1 (not looked up).
    MeshGroundModel(const surface::Mesh* mesh, const CameraMap* cameras, const OrthoPlane& plane,
                    const Tiler::TileInfo& tile);

    const surface::Mesh* mesh() const { return mesh_; }
    const CameraMap* cameras() const { return cameras_; }
    const OrthoPlane& plane() const { return plane_; }
    const Tiler::TileInfo& tile() const { return tile_; }
    // Face id under tile pixel (row, col): 0 when none; looked up once, then cached. Workers
    // mapping different rows may call it at the same time: each writes only its rows' cells.
    std::int32_t faceAt(std::int64_t row, std::int64_t col, std::uint64_t& hint) const;
    Eigen::Vector2d pixelCenterToWorld(std::int64_t row, std::int64_t col) const
    {
        return plane_.pixelToWorld(tile_.colOffset + col, tile_.rowOffset + row).head<2>();
    }
    // Height of the face plane under the pixel centre; NaN off the mesh.
    double elevationAt(std::int64_t row, std::int64_t col, std::uint64_t& hint) const;
    const image::Matrix<std::int32_t>& faceCache() const { return faceCache_; }
    bool empty() const { return faceCache_.rows() == 0 || faceCache_.cols() == 0; }

private:
    const surface::Mesh* mesh_;
    const CameraMap* cameras_;
    OrthoPlane plane_;
    Tiler::TileInfo tile_;
    mutable image::Matrix<std::int32_t> faceCache_;
};

// (pixel - image centre) / focal length of the camera; with removeAxisOffset, measured from the
// point where the vertical through the camera meets its image plane. std::out_of_range for an
// unknown camera.
Eigen::Vector2d normalizedImagePoint(const CameraMap& cameras, std::uint64_t cameraId, const Eigen::Vector2d& pixel,
                                     bool removeAxisOffset);

// Pixel size in metres of an output raster whose reference system is valid and projected; none otherwise.
std::optional<double> outputGsdInMeters(const geoimage::GeoImageTransformUnits* transform);

// Heights of the mesh at the centres of the tile's cells (NaN where no face), on all hardware threads.
void fillElevationFromMesh(const surface::Mesh& mesh, const OrthoPlane& plane, const Tiler::TileInfo& tile,
                           ElevationGrid& elevation);

} // namespace corv::stitching
