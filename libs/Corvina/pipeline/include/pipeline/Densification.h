#pragma once

// The densification step: the calibrated cameras and their seed points handed to the
// densification package, the accepted points and per-camera statistics of them handed back.
#include <Eigen/Core>

#include <cfloat>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "bundle/Mesh.h"
#include "geocamera/GeolocatedCamera.h"
#include "graph/ImageGraph.h"
#include "kwarel_calibration_types/CalibrationOutput.h"
#include "kwarel_calibration_types/CameraParameter.h"

namespace corv::pipeline {

using CameraMap = std::map<uint64_t, std::unique_ptr<geocamera::GeolocatedCamera>>;

// Statistics of the dense points one camera sees.
struct ImageProjection {
    Eigen::Vector3f min = Eigen::Vector3f::Constant(FLT_MAX);
    Eigen::Vector3f max = Eigen::Vector3f::Constant(-FLT_MAX);
    Eigen::Vector3d mean = Eigen::Vector3d::Zero();
    uint64_t count = 0;
};

struct DensifySettings {
    std::optional<int> imageScale;  // empty: derived from the first camera's width
    int pointDensity = 2;
    float minPointScore = 0.1f;     // points scoring at most this are dropped
    bool disableWeakCameras = false;
};

// The accepted points in delivery order and the statistics keyed by camera identifier.
using DensifyResult = std::tuple<std::vector<Eigen::Vector3f>, std::map<uint64_t, ImageProjection>>;

// What the package sees: cameras by position in `cameraIds` (the identifiers of the present,
// enabled cameras, ascending), seeds with the positions of the cameras that see them.
struct DensifyScene {
    std::vector<uint64_t> cameraIds;
    std::vector<kwarel::camera::CameraParameter> cameras;
    std::vector<Eigen::Vector3f> seeds;
    std::vector<std::vector<uint64_t>> visibility;
};

// A calibrated tie point: its position and the camera identifiers of its observations.
struct SeedTrack {
    Eigen::Vector3d position = Eigen::Vector3d::Zero();
    std::vector<uint64_t> cameraIds;
};

// One seed per track in track order; observations of cameras outside the scene's camera index
// are left out (a track none of whose cameras is known keeps an empty list).
void addTrackSeeds(const std::vector<SeedTrack>& tracks, DensifyScene& scene);
// Calibrated tracks as seeds: their observations name node indices (camera identifiers).
// The dense matcher starts only from tie points seen in at least this many photos (its
// minimum projection count); with fewer it drops them.
constexpr std::size_t kMinSeedViews = 3;

// A tie point matched in fewer than `minViews` photos (a sparse flight's tie points are mostly
// matched in two) would be dropped by the dense matcher, and a photo left with fewer than its
// minimum of shared seeds has no neighbours there: such a point takes every other photo of
// `cameraIds` in whose image it lies, in front of the camera. Seeds matched in `minViews` photos
// or more keep their lists. Returns the number of views added.
std::size_t addViewsToFewViewSeeds(std::vector<SeedTrack>& seeds, const CameraMap& cameras,
                                   const std::vector<uint64_t>& cameraIds, std::size_t minViews);

std::vector<SeedTrack> seedTracks(const std::vector<kwarel::calibration::ReconstructedScene::Track>& tracks);

// Image loading of one camera as the densification needs it: 8-bit luminance.
using GrayImageLoader = std::function<Eigen::Matrix<uint8_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>(
    const geocamera::GeolocatedCamera&)>;
// The camera's selected image read as luminance in [0, 1], each value times 255 truncated.
Eigen::Matrix<uint8_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> loadGrayImage(
    const geocamera::GeolocatedCamera& camera);

// Runs the package over the scene. Cancellation (the progress callback answering false) and
// package failures are logged and give the empty result; no exception leaves the package call.
// With `disableWeakCameras` the cameras with few accepted points are disabled here and reported
// to `disableNode` (the graph node of the same identifier).
// The densification of a calibrated run: the posed cameras, seeds from the calibrated tracks when
// there are some, else from the graph's matches on the mesh. std::runtime_error "Invalid graph for
// densification" when the graph's node count differs from the camera map's size.
DensifyResult densify(const CameraMap& cameras, graph::ImageGraph& graph, const surface::Mesh& mesh,
                      const std::vector<kwarel::calibration::ReconstructedScene::Track>& tracks,
                      DensifySettings settings, const std::function<bool(float)>& progress);

// Tie points where the dense cloud is empty: the surfaces that dense matching cannot see (canopies
// that move between photos, water, shaded shore) would otherwise leave holes in the surface model
// that only the ground around them bridges, and cameras whose whole view is such a surface would
// fall outside the output frame. Every track whose (x, y) cell of `cellSize` metres and the eight
// cells around it hold no dense point is appended to `points`, and the footprints of the cameras
// observing it grow by it as the densification's own points grow them. Tracks with fewer than
// `minObservations` cameras, and those more than 5 m below the dense cloud's 1st height percentile
// or 40 m above its 99th (ill-triangulated), are left out. Returns the number added;
// std::invalid_argument for a cell size that is not positive.
std::size_t bridgeDenseHoles(const std::vector<SeedTrack>& tracks, double cellSize, std::size_t minObservations,
                             std::vector<Eigen::Vector3f>& points, std::map<uint64_t, ImageProjection>& footprints);

// The ground model of a run without a ground mesh: the robust ground plane of the dense cloud
// (its points within 2 m of it), sampled on a grid of `spacing`
// metres over the enabled cameras' image footprints on it, each sample listing the cameras that
// see it. A camera tilted so far that a corner ray meets the plane more than four camera heights
// from the point below it, or not at all, sees the plane inside its view pyramid within that reach. Fed to bridgeDenseHoles after the tie points, it fills what neither saw (water, the
// far side of a forest) at ground height. Empty when no ground plane is found or it stands vertical.
std::vector<SeedTrack> groundModelSamples(const CameraMap& cameras, const std::vector<Eigen::Vector3f>& points,
                                          double spacing);

DensifyResult densifyScene(const CameraMap& cameras, DensifyScene scene, const DensifySettings& settings,
                           const std::function<bool(float)>& progress,
                           const std::function<void(uint64_t)>& disableNode = {},
                           const GrayImageLoader& loader = loadGrayImage);

namespace densification {

// The package's image scale when none is set: log2 of (width / 512) truncated toward zero.
int derivedImageScale(int64_t firstCameraWidth);
// Images fetched ahead of a request: 1 up to 5 hardware threads, then half of them less one.
uint64_t prefetchCount(unsigned hardwareThreads);

// Median, MAD and threshold of the weak-camera test over the per-camera counts.
struct InlierStatistics {
    int median = 0;
    int mad = 0;
    int threshold = 1;
};
InlierStatistics inlierStatistics(std::vector<int> counts);

} // namespace densification

} // namespace corv::pipeline
