#pragma once

#include "bundle/Mesh.h"
#include "image/Matrix.h"
#include "stitching/CameraMap.h"
#include "stitching/OrthoPlane.h"
#include "stitching/TileIndexQueue.h"
#include "stitching/Tiler.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace corv::geoimage {
class GeoImageTransformUnits;
}

namespace corv::stitching {

class MultiTileOcclusionChecker;

struct IdPairHash {
    std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& key) const noexcept
    {
        return std::hash<std::uint64_t>()(key.first * 0x9E3779B97F4A7C15ull ^ key.second);
    }
};

struct DsmTileCache {};

// The mesh ground model's per-tile state in the tile record: where the last face search ended and
// the (camera, face) projections the tile's sampling made, which the colour correction reads.
struct MeshTileCache {
    std::uint64_t faceHint = 0; // 0: start at the first face
    std::unordered_map<std::pair<std::uint64_t, std::uint64_t>, Eigen::Matrix3d, IdPairHash> faceProjections;
    std::unordered_map<std::pair<std::uint64_t, std::uint64_t>, std::vector<Eigen::Matrix3d>, IdPairHash> faceBandData;
};

// One worker's face lookups and (camera, face) mappings over a mesh tile: the plane-induced
// mapping of the face's ground (x, y) into the capture's fused frame, and one transform per band
// camera from that frame into the band image. Misses fill these private maps without locking.
struct MeshMappingCache {
    std::uint64_t faceHint = 0; // 0: start at the first face
    std::unordered_map<std::pair<std::uint64_t, std::uint64_t>, Eigen::Matrix3d, IdPairHash> faceMappings;
    std::unordered_map<std::pair<std::uint64_t, std::uint64_t>, std::vector<Eigen::Matrix3d>, IdPairHash> bandMappings;
};

// Whether the capture's band cameras sit at different places in the rig, so that a ground point's
// band pixels depend on its distance and not on its direction alone.
bool hasRigTransform(const geocamera::GeolocatedCamera& capture);
// The pixel of band camera `band` for a ground point whose fused-frame pixel is `reference`. The
// plain form carries the reference pixel through the band's stored transform; the rig-aware form
// projects the ground point from the band camera's own centre in the rig.
Eigen::Vector2d projectBandPixel(const geocamera::GeolocatedCamera& capture, std::size_t band,
                                 const Eigen::Vector2d& reference);
Eigen::Vector2d projectBandPixel(const geocamera::GeolocatedCamera& capture, std::size_t band,
                                 const Eigen::Vector3d& groundPoint);
// The band pixel of a ground point for a capture whose shutter reads its rows while it moves by
// `motion` over half the readout: the camera is taken where it was when that row was read;
// (NaN, NaN) when no such row settles.
Eigen::Vector2d projectRollingShutterBandPixel(const geocamera::GeolocatedCamera& capture, std::size_t band,
                                               const Eigen::Vector3d& groundPoint, const Eigen::Vector3d& motion);

// Elevation grid of one tile: 32-bit heights, row-major, row 0 at the tile's top.
using ElevationGrid = image::Matrix<float>;

// What a DSM composition prepares once per run: the run's occlusion checker and mesh (both
// borrowed) and the loader of a tile's elevations (false when it cannot deliver them).
struct DsmTileSource {
    MultiTileOcclusionChecker* occlusionChecker = nullptr;
    const surface::Mesh* mesh = nullptr;
    std::function<bool(const Tiler::TileInfo&, ElevationGrid&)> loadTile;
};
// The composition entry's and the colour balancing's name for it.
using DsmGroundSource = DsmTileSource;

// The ground under the pixels of one output tile, as heights. An empty elevation marks a tile
// without ground, which later steps pass on untouched.
class DsmGroundModel {
public:
    // Loads the tile's elevation, or computes it from the mesh when the mesh has vertices (NaN
    // where no face covers a cell centre). A loader answering false leaves the elevation empty.
    // An empty loader raises std::bad_function_call.
    DsmGroundModel(const DsmTileSource& source, const CameraMap* cameras, const OrthoPlane& plane,
                   const Tiler::TileInfo& tile);

    bool empty() const { return elevation.rows() == 0 || elevation.cols() == 0; }
    // Ground (x, y) of the centre of tile pixel (row, col).
    Eigen::Vector2d pixelCenterToWorld(std::int64_t row, std::int64_t col) const
    {
        return GroundSample(plane, tile.rowOffset + row, tile.colOffset + col).point.head<2>();
    }
    // The height under tile pixel (row, col); NaN where there is none.
    float height(std::int64_t row, std::int64_t col) const { return elevation(row, col); }
    // The pixel's ground point (a NaN height passes through) in every band image of the capture:
    // the pinhole pixel in the fused frame carried into each band. True when every band pixel lies
    // in its band image, far edges included (true without bands); all band pixels are computed.
    // std::out_of_range for an unknown camera.
    bool projectToCamera(std::int64_t row, std::int64_t col, std::uint64_t cameraId,
                         std::vector<Eigen::Vector2d>& bandPixels) const
    {
        Eigen::Vector2d reference;
        return projectToCamera(row, col, cameraId, reference, bandPixels);
    }
    // Ground (x, y) at the height under tile pixel (row, col) into the pinhole pixel of the camera;
    // false without a height (a tile without ground included) or behind the camera.
    // std::out_of_range for an unknown camera.
    bool projectPoint(std::int64_t row, std::int64_t col, const Eigen::Vector2d& xy, Eigen::Vector3d& groundPoint,
                      std::uint64_t cameraId, Eigen::Vector2d& pixel) const;
    // The same with the fused-frame pixel; rigs whose band cameras sit apart project the ground
    // point from each band camera's centre.
    bool projectToCamera(std::int64_t row, std::int64_t col, std::uint64_t cameraId, Eigen::Vector2d& reference,
                         std::vector<Eigen::Vector2d>& bandPixels) const;

    const surface::Mesh* mesh;       // borrowed from the source
    const CameraMap* cameras;         // borrowed
    OrthoPlane plane;
    Tiler::TileInfo tile;
    ElevationGrid elevation;          // empty: a tile without ground
    MultiTileOcclusionChecker* occlusionChecker; // borrowed from the source
};

// Heights of the ground model's mesh at the centres of its tile's cells (NaN where no face) into
// its elevation grid, on all hardware threads.
void fillMeshHeights(DsmGroundModel& groundModel);

// The ground under the pixels of one output tile, as mesh faces looked up on demand.
class MeshGroundModel {
public:
    // The face cache starts with tile rows × columns cells of -1 (not looked up).
    MeshGroundModel(const surface::Mesh* mesh, const CameraMap* cameras, const OrthoPlane& plane,
                    const Tiler::TileInfo& tile);

    // Face id under tile pixel (row, col): 0 when none; looked up once, then cached. Workers
    // mapping different rows may call it at the same time: each writes only its rows' cells.
    std::int32_t faceAt(std::int64_t row, std::int64_t col, std::uint64_t& hint) const;
    Eigen::Vector2d pixelCenterToWorld(std::int64_t row, std::int64_t col) const
    {
        return GroundSample(plane, tile.rowOffset + row, tile.colOffset + col).point.head<2>();
    }
    // Height of the face plane under the pixel centre; NaN off the mesh.
    double elevationAt(std::int64_t row, std::int64_t col, std::uint64_t& hint) const;
    bool empty() const { return faceCache.rows() == 0 || faceCache.cols() == 0; }

    // The ground point of the pixel on its face plane and its fused-frame pixel in the camera
    // through the face mapping; false off the mesh. No behind-camera or bounds test.
    bool projectPoint(std::int64_t row, std::int64_t col, const Eigen::Vector2d& xy, Eigen::Vector3d& groundPoint,
                      std::uint64_t cameraId, Eigen::Vector2d& pixel, MeshMappingCache& cache) const
    {
        return projectPoint(row, col, xy, groundPoint, cameraId, *cameras->at(cameraId), pixel, cache);
    }
    // The same for a camera given with its id (which keys the cache), in the camera map or not.
    bool projectPoint(std::int64_t row, std::int64_t col, const Eigen::Vector2d& xy, Eigen::Vector3d& groundPoint,
                      std::uint64_t cameraId, const geocamera::GeolocatedCamera& camera, Eigen::Vector2d& pixel,
                      MeshMappingCache& cache) const;
    // The pixel's fused-frame pixel and its pixel in every band image through the (camera, face)
    // band mappings; true when every band projection succeeded (true without bands). A pixel off
    // the mesh raises std::runtime_error "Mapping failed. Could not find face"; an unknown camera
    // std::out_of_range.
    bool projectToCamera(std::int64_t row, std::int64_t col, std::uint64_t cameraId, Eigen::Vector2d& reference,
                         std::vector<Eigen::Vector2d>& bandPixels, MeshMappingCache& cache) const;
    // Mapping of the face's ground (x, y, 1) to the camera's fused-frame pixel, computed and cached
    // on first use together with the face's band mappings. std::runtime_error "Mapping failed.
    // Could not find face" for a face the mesh lacks, std::out_of_range for an unknown camera.
    const Eigen::Matrix3d& faceMapping(std::uint64_t cameraId, std::uint64_t faceId, MeshMappingCache& cache) const
    {
        return faceMapping(cameraId, *cameras->at(cameraId), faceId, cache);
    }
    const Eigen::Matrix3d& faceMapping(std::uint64_t cameraId, const geocamera::GeolocatedCamera& camera,
                                       std::uint64_t faceId, MeshMappingCache& cache) const;
    // A mapping the tile's sampling already made; std::out_of_range otherwise.
    static const Eigen::Matrix3d& cachedFaceMapping(std::uint64_t cameraId, std::uint64_t faceId,
                                                    const MeshTileCache& cache);

    const surface::Mesh* mesh;   // borrowed
    const CameraMap* cameras;     // borrowed
    OrthoPlane plane;
    Tiler::TileInfo tile;
    // the face under each tile pixel once looked up: 0 none, -1 not looked up yet
    mutable image::Matrix<std::int32_t> faceCache;
};

// (pixel - image centre) / focal length of the camera; with removeAxisOffset, measured from the
// point where the vertical through the camera meets its image plane. std::out_of_range for an
// unknown camera.
Eigen::Vector2d normalizedImagePoint(const CameraMap& cameras, std::uint64_t cameraId, const Eigen::Vector2d& pixel,
                                     bool removeAxisOffset);

// Pixel size in metres of an output raster whose reference system is valid and projected; none otherwise.
std::optional<double> outputGsdInMeters(const geoimage::GeoImageTransformUnits* transform);

} // namespace corv::stitching
