#pragma once

#include "image/FuzzyMaskRows.h"
#include "stitching/AxialCameraFinder.h"
#include "stitching/Blender.h"
#include "stitching/cameraSelectionDiagnostic.h"
#include "stitching/CameraMappingSetup.h"
#include "stitching/OcclusionChecker.h"
#include "stitching/PixelObservations.h"
#include "stitching/TileData.h"
#include "stitching/TwoDTree.h"
#include "stitching/groundModelDsm.h"

#include <Eigen/Core>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace corv::stitching {

struct OccludedCandidate {
    std::uint64_t cameraId = 0;
    const geocamera::GeolocatedCamera* camera = nullptr;
    double distance = 0.0;
};

struct ObservationSelection {
    bool candidatesGiven = false;
    std::int64_t accepted = 0;
    std::vector<OccludedCandidate> occluded;
};

// What one pixel's observation selection reads of the run besides the ground model.
struct TileMappingInputs {
    const CameraMap* cameras = nullptr;
    bool fillOcclusionHoles = false;
    CandidateOption candidates;
};

// Pixel (column, row) of a ground point in a pinhole camera; false behind the camera.
bool projectPinhole(const geocamera::GeolocatedCamera& camera, const Eigen::Vector3d& ground, Eigen::Vector2d& pixel);

// One worker's queries of a tile's ground model, with the caches they keep between pixels: the
// pixel's height, its ground point and pixel in a camera, and whether the terrain hides it.
template <class Ground>
struct GroundQuery;

template <>
struct GroundQuery<DsmGroundModel> {
    const DsmGroundModel& ground;
    MultiTileOcclusionChecker::TileMap occlusionTiles = {}; // the surface tiles this worker has met
    static constexpr bool testsOcclusion = true;
    // The ground model's occlusion checker; without one nothing is occluded.
    bool isObservationOccluded(const Eigen::Vector3d& centre, const Eigen::Vector3d& point);
    // NaN also for a tile without ground.
    double height(std::int64_t row, std::int64_t col) const
    {
        return ground.empty() ? std::numeric_limits<double>::quiet_NaN() : ground.height(row, col);
    }
    // False without a height or behind the camera.
    bool project(std::int64_t row, std::int64_t col, const Eigen::Vector2d& xy, std::uint64_t cameraId,
                 const geocamera::GeolocatedCamera& camera, Eigen::Vector3d& point, Eigen::Vector2d& pixel);
    bool projectToCamera(std::int64_t row, std::int64_t col, std::uint64_t cameraId, Eigen::Vector2d& reference,
                         std::vector<Eigen::Vector2d>& bandPixels)
    {
        return ground.projectToCamera(row, col, cameraId, reference, bandPixels);
    }
};

template <>
struct GroundQuery<MeshGroundModel> {
    const MeshGroundModel& ground;
    MeshMappingCache cache = {};
    static constexpr bool testsOcclusion = false;
    bool isObservationOccluded(const Eigen::Vector3d&, const Eigen::Vector3d&) { return false; }
    double height(std::int64_t row, std::int64_t col) { return ground.elevationAt(row, col, cache.faceHint); }
    // False off the mesh.
    bool project(std::int64_t row, std::int64_t col, const Eigen::Vector2d& xy, std::uint64_t cameraId,
                 const geocamera::GeolocatedCamera& camera, Eigen::Vector3d& point, Eigen::Vector2d& pixel)
    {
        return ground.projectPoint(row, col, xy, point, cameraId, camera, pixel, cache);
    }
    bool projectToCamera(std::int64_t row, std::int64_t col, std::uint64_t cameraId, Eigen::Vector2d& reference,
                         std::vector<Eigen::Vector2d>& bandPixels)
    {
        return ground.projectToCamera(row, col, cameraId, reference, bandPixels, cache);
    }
};

// The axial finder's candidates for tile pixel (row, col) at ground (x, y): at most
// candidateCameraCount cameras that see the point at the pixel's height, nearest axis first; none
// (null) where the ground has no finite height.
template <class Ground>
const CameraCandidates* findCandidateCameras(GroundQuery<Ground>& query, std::int64_t row, std::int64_t col,
                                             const Eigen::Vector2d& xy, const AxialCameraFinder& finder,
                                             std::size_t candidateCameraCount, CameraCandidates& candidates)
{
    const double z = query.height(row, col);
    if (!std::isfinite(z))
        return nullptr;
    finder.find({xy.x(), xy.y(), z}, candidateCameraCount, candidates);
    return &candidates;
}

// One mapping worker's view of a tile: its queries of the ground model, the run's inputs, the
// pixel observations it fills and the footprints of the cameras it uses. Ground: DsmGroundModel
// or MeshGroundModel (no occlusion test over the mesh).
template <class T, class Ground>
class TileMappingContext {
public:
    TileMappingContext(const Ground& ground, const TileMappingInputs& inputs, PixelObservations<T>& observations,
                       FootprintMap& footprints)
        : rowOffset_(ground.tile.rowOffset), colOffset_(ground.tile.colOffset), query_{ground}, inputs_(inputs),
          footprints_(footprints), observations_(observations)
    {
    }

    // Which of the ranked candidates see the pixel's ground point (pose, projection, image
    // bounds, fuzzy mask, occlusion), each handed to recordObservation until the pixel is full.
    // Mapping mode 1 keeps the first occluded candidate, mode 2 all of them, for the hole fill-in.
    // groundXY: the world (x, y) of the pixel centre's ground sample, which the projection uses.
    // One overload per finder's candidate layout.
    ObservationSelection selectObservations(const CameraCandidates* candidates, std::int64_t row, std::int64_t col,
                                            const Eigen::Vector2d& groundXY);
    ObservationSelection selectObservations(const TwoDTreeCameraCandidates* candidates, std::int64_t row,
                                            std::int64_t col, const Eigen::Vector2d& groundXY);
    // Widens the camera's footprint by the pixel and adds the observation; true when the pixel's
    // observations are full.
    bool recordObservation(std::int64_t row, std::int64_t col, const Eigen::Vector3d& groundPoint,
                           const Eigen::Vector2d& imagePoint, std::uint64_t cameraId,
                           const geocamera::GeolocatedCamera& camera, double distance, std::uint8_t maskValue);
    // A pixel that every camera sees only through the terrain (nothing accepted) still gets the
    // occluded cameras the selection kept, in their order, until it is full, so the mosaic has
    // no hole there.
    void fillOcclusionHole(std::int64_t row, std::int64_t col, const ObservationSelection& selection);
    GroundQuery<Ground>& query() { return query_; }

private:
    std::int64_t rowOffset_;
    std::int64_t colOffset_;
    GroundQuery<Ground> query_; // the ground model with its occlusion or mesh caches
    const TileMappingInputs& inputs_; // the camera map
    FootprintMap& footprints_;
    PixelObservations<T>& observations_;
};

// Receives a camera that sees a colour-balance sample point: ground point, image point, camera id,
// camera, finder distance and fuzzy-mask value; true when the point has all its observations.
using SampleRecorder = std::function<bool(const Eigen::Vector3d& groundPoint, const Eigen::Vector2d& imagePoint,
                                          std::uint64_t cameraId, const geocamera::GeolocatedCamera& camera,
                                          double distance, std::uint8_t maskValue)>;

// The same selection for a colour-balance sample point (row, col) of the tile: occluded cameras
// are dropped and the cameras that see the point go to `record` until it is full.
template <class Ground, class Candidates>
ObservationSelection selectSampleObservations(const Candidates* candidates, std::int64_t row, std::int64_t col,
                                              const Ground& ground, const TileMappingInputs& inputs,
                                              const SampleRecorder& record);

// Maps every pixel of the tile to the cameras that serve its layers: fills the camera-index
// planes (one per blender layer, -1 where none), the blender's weights and the tile's footprints.
// False when the progress callback cancelled it; the first worker exception is rethrown. Ground:
// DsmGroundModel (with occlusion and hole fill-in) or MeshGroundModel (face-plane mappings);
// Finder: AxialCameraFinder or TwoDTreeCameraFinder.
template <class T, class Ground, class Finder>
bool mapTile(const Tiler::TileInfo& tile, const CameraMap& cameras, const Ground& ground, const Finder& finder,
             CameraTileFootprints& footprints, const std::function<bool(float)>& progress, std::size_t threads,
             bool fillOcclusionHoles, const CandidateOption& candidates, Blender<T>& blender,
             std::vector<CameraIndexPlane>& planes, bool logCameraSelectionStats);
// The CPU stitching's name for it.
template <class T, class Ground, class Finder>
bool mapTileCameras(const Tiler::TileInfo& tile, const CameraMap& cameras, const Ground& ground, const Finder& finder,
                    CameraTileFootprints& footprints, const std::function<bool(float)>& progress, std::size_t threads,
                    bool fillOcclusionHoles, const CandidateOption& candidates, Blender<T>& blender,
                    std::vector<CameraIndexPlane>& planes, bool logCameraSelectionStats)
{
    return mapTile<T>(tile, cameras, ground, finder, footprints, progress, threads, fillOcclusionHoles, candidates,
                      blender, planes, logCameraSelectionStats);
}

// A camera offered by the primary selection of a colour-balance sample point.
struct SampleCandidate {
    std::uint64_t cameraId = 0;
    const geocamera::GeolocatedCamera* camera = nullptr;
    std::int64_t value = 0;
};

// Fallback when the primary selection recorded nothing for a sample point: every enabled candidate
// whose plain pinhole projection lands inside its image is recorded (coverage and observation)
// until the recorder is full. Candidates that do not see the point are not recorded. Ground:
// DsmGroundModel (height of the DSM cell) or MeshGroundModel (height of the face under the point).
template <class T, class Ground>
void searchFallbackObservations(std::int64_t row, std::int64_t col, const Ground& ground,
                                const std::vector<SampleCandidate>& candidates, PixelObservations<T>& recorder,
                                FootprintMap& coverage);

// Where one enabled camera's image centre meets the ground, in world coordinates.
struct ImageCenterProjection {
    std::uint64_t cameraId = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
// Over a DSM only the vertical case exists: each enabled camera's own position, in ascending id.
// InvalidInputError unless verticalCenter is set.
std::vector<ImageCenterProjection> imageCenterProjections(const CameraMap& cameras, bool verticalCenter);
// Over a mesh: imageCenterOnMesh of each enabled camera, in ascending id.
std::vector<ImageCenterProjection> imageCenterProjections(const CameraMap& cameras, const surface::Mesh& mesh,
                                                          bool verticalCenter);

// Planar positions of the enabled cameras for the 2-D finder over a DSM: their centres.
// InvalidInputError unless verticalCenter is set.
std::vector<TwoDTreeCameraFinder::GroundPoint> cameraFinderPositions(const CameraMap& cameras, bool verticalCenter);
// Over a mesh: where each enabled camera's ray (straight down, or along its axis) meets the mesh,
// (0, 0) when it misses.
std::vector<TwoDTreeCameraFinder::GroundPoint> cameraFinderPositions(const CameraMap& cameras, bool verticalCenter,
                                                                     const surface::Mesh& mesh);
// The enabled cameras' ground points over the composition's whole-raster ground model: over a DSM
// the points below the centres (InvalidInputError unless verticalCenter is set), over a mesh where
// each camera's ray meets the model's mesh.
inline std::vector<TwoDTreeCameraFinder::GroundPoint>
collectCameraGroundPoints(const CameraMap& cameras, const DsmGroundModel&, bool verticalCenter)
{
    return cameraFinderPositions(cameras, verticalCenter);
}
inline std::vector<TwoDTreeCameraFinder::GroundPoint>
collectCameraGroundPoints(const CameraMap& cameras, const MeshGroundModel& ground, bool verticalCenter)
{
    return cameraFinderPositions(cameras, verticalCenter, *ground.mesh);
}
// The mesh point that a camera's image centre looks at: the ray from the camera centre along its
// viewing axis (straight down while verticalCenter is non-zero) meets the mesh there; (0, 0, 0)
// when it misses. Holds the mesh and the flag, and is called once per camera.
struct imageCenterOnMesh {
    const surface::Mesh& mesh;
    int verticalCenter = 0;

    Eigen::Vector3d operator()(const geocamera::GeolocatedCamera& camera) const;
};
// The camera mapping's name for it.
inline Eigen::Vector3d cameraPositionOnMesh(const geocamera::GeolocatedCamera& camera, const surface::Mesh& mesh,
                                            bool verticalCenter)
{
    return imageCenterOnMesh{mesh, verticalCenter ? 1 : 0}(camera);
}

} // namespace corv::stitching
