#pragma once

#include "stitching/AxialCameraFinder.h"
#include "stitching/ColorBalanceParameters.h"
#include "stitching/TileData.h"
#include "stitching/TileMapping.h"
#include "stitching/TwoDTree.h"
#include "stitching/groundModelDsm.h"

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace corv::colorbalance {

using stitching::CameraMap;

// One colour-sample grid point seen in one camera.
struct Observation {
    double u = 0.0; // normalised image coordinates of the projected pixel
    double v = 0.0;
    std::int64_t row = 0; // the grid point in the output raster
    std::int64_t col = 0;
    double weight = 0.0;
    std::vector<float> bandValues;           // filled when the images are sampled
    std::vector<Eigen::Vector2d> bandPixels; // the point in every band image of the capture
    std::int32_t cameraId = 0;

    // The names the stitching's observation weighting and image loading use for the members above.
    Eigen::Vector2d normalizedPosition() const { return {u, v}; }
    std::vector<float>& values() { return bandValues; }
    const std::vector<float>& values() const { return bandValues; }
    std::vector<Eigen::Vector2d>& pixelPositions() { return bandPixels; }
    const std::vector<Eigen::Vector2d>& pixelPositions() const { return bandPixels; }
};

// Weighted statistics of one colour band at a grid point.
struct BandStatistics {
    double mean = 0.0;
    double sumSquaredDeviations = 0.0;
    double min = 0.0;
    double max = 0.0;
    double totalWeight = 0.0;
};

struct SamplePoint {
    std::size_t observationCount = 0;
    std::vector<BandStatistics> bandStatistics;
    // The first observations stored for the point (at most num_nearest_observations), nearest
    // camera first.
    std::vector<Observation> observations;
};

using GridPosition = std::pair<std::int64_t, std::int64_t>; // (global row, global col)

struct GridPositionHash {
    std::size_t operator()(const GridPosition& p) const noexcept
    {
        return std::hash<std::uint64_t>()(static_cast<std::uint64_t>(p.first) * 0x9E3779B97F4A7C15ull ^
                                          static_cast<std::uint64_t>(p.second));
    }
};

// The colour samples of a run (or one worker's share of a tile).
struct TileSamples {
    TileSamples() { points.max_load_factor(1.0f); }
    std::size_t samplingStride = 0; // grid stride in output pixels
    std::unordered_map<GridPosition, SamplePoint, GridPositionHash> points;
    std::map<std::size_t, std::vector<Observation>> perCamera; // every stored observation

    // Folds every loaded observation, camera by camera, into its grid point's weighted statistics
    // (one record per band), copies it over the point's kept observation of that camera and
    // releases the camera's list. Observations with another band count, a non-finite value or a
    // weight of at most 1e-12 are skipped; cameras whose list was not loaded stay. False when the
    // progress callback (asked before each camera and with 1 at the end) cancelled.
    // std::runtime_error "inconsistent number of bands" when a point meets two band counts.
    bool accumulateBandStatistics(std::size_t bandCount, const std::function<bool(float)>& progress);
};

// Turns the cameras that see a grid point into observations of one worker's share of the samples.
class SampleCollector {
public:
    SampleCollector(TileSamples& result, const CameraMap& cameras, const ColorBalanceParameters& parameters);

    // The observation of grid point (row, col) of the tile in the camera: its band pixels from the
    // ground model (nothing is stored, false, when they fail), normalised coordinates and weight.
    // True when the point now holds max_observations observations. std::out_of_range for a
    // camera id missing from the camera map.
    template <class Ground>
    bool addObservation(std::int64_t row, std::int64_t col, std::int64_t rowOffset, std::int64_t colOffset,
                        const geocamera::GeolocatedCamera& camera, const Eigen::Vector2d& pixel,
                        const Eigen::Vector3d& direction, stitching::GroundQuery<Ground>& ground,
                        std::uint64_t cameraId);
    // Stores the observation with its camera; the point keeps the first num_nearest_observations.
    void keepObservation(Observation observation);
    void add(Observation observation) { keepObservation(std::move(observation)); }
    std::vector<std::size_t> cameraIds() const { return {keptCameras.begin(), keptCameras.end()}; }

private:
    // the collection's workers start every grid point at pointObservationCount 0
    template <class G, class F>
    friend void collectTileSamples(const ColorBalanceParameters& parameters, const CameraMap& cameras,
                                   const G& ground, const F& cameraFinder, stitching::Tiler::TileInfo tile,
                                   std::size_t threadCount, TileSamples& samples,
                                   std::vector<std::size_t>& tileCameras,
                                   stitching::CameraTileFootprints& footprints);
    TileSamples& result;
    const CameraMap& cameras;
    bool vertical_center;
    std::unordered_set<std::size_t> keptCameras;
    std::uint32_t max_observations;
    bool maxObservationsGiven;
    int pointObservationCount = 0;
    std::uint64_t num_nearest_observations;
};

// The stitching knows the collector and its sample store by these names.
using ObservationCollector = SampleCollector;
using ObservationStore = TileSamples;

// One sampling worker's view of a tile: the ground model with its caches, its own footprints and
// its collector.
template <class Ground>
class TileSamplingContext {
public:
    TileSamplingContext(const Ground& ground, const CameraMap& cameras, SampleCollector& collector);

    // Which of the ranked candidates see grid point (row, col) of the tile (pose, projection,
    // bounds, fuzzy mask and, over a DSM, occlusion: occluded cameras are dropped); each goes to
    // recordObservation until it answers full.
    // groundXY: the world (x, y) of the grid point's ground sample, which the projection uses.
    // One overload per finder's candidate layout.
    stitching::ObservationSelection selectObservations(const stitching::CameraCandidates* candidates,
                                                       std::int64_t row, std::int64_t col,
                                                       const Eigen::Vector2d& groundXY);
    stitching::ObservationSelection selectObservations(const stitching::TwoDTreeCameraCandidates* candidates,
                                                       std::int64_t row, std::int64_t col,
                                                       const Eigen::Vector2d& groundXY);
    // Widens the camera's footprint (even when nothing is stored) and adds the observation; true
    // when the point is full.
    bool recordObservation(std::int64_t row, std::int64_t col, const Eigen::Vector3d& groundPoint,
                           const Eigen::Vector2d& imagePoint, std::uint64_t cameraId,
                           const geocamera::GeolocatedCamera& camera, double distance, std::uint8_t maskValue);

private:
    // the collection's workers read the elevation through the query and merge the footprints
    template <class G, class F>
    friend void collectTileSamples(const ColorBalanceParameters& parameters, const CameraMap& cameras,
                                   const G& ground, const F& cameraFinder, stitching::Tiler::TileInfo tile,
                                   std::size_t threadCount, TileSamples& samples,
                                   std::vector<std::size_t>& tileCameras,
                                   stitching::CameraTileFootprints& footprints);
    template <class Candidates>
    stitching::ObservationSelection selectFrom(const Candidates* candidates, std::int64_t row, std::int64_t col,
                                               const Eigen::Vector2d& groundXY);

    std::int64_t rowOffset_;
    std::int64_t colOffset_;
    stitching::GroundQuery<Ground> query_;
    stitching::TileMappingInputs inputs_;
    stitching::FootprintMap footprints_;
    SampleCollector& collector_;
};

// Deghost runs: at every grid point with at least three observations, those whose first three
// band values are all 0 and those the median test rejects (three deviations) lose their camera
// (cameraId -1). A point is left at its first observation without three band values.
void excludeOutlierObservations(TileSamples& samples, std::size_t numNearestObservations, std::size_t threads);

// Samples the tile's grid points in the cameras that see them, on threadCount workers (the
// calling thread for 0 or 1), into the run's samples; tileCameras becomes the cameras kept
// for some point, ascending; the workers' footprints are merged. The first worker exception is
// rethrown before anything is merged. Ground: DsmGroundModel or MeshGroundModel; Finder:
// AxialCameraFinder or TwoDTreeCameraFinder.
template <class Ground, class Finder>
void collectTileSamples(const ColorBalanceParameters& parameters, const CameraMap& cameras, const Ground& ground,
                        const Finder& cameraFinder, stitching::Tiler::TileInfo tile, std::size_t threadCount,
                        TileSamples& samples, std::vector<std::size_t>& tileCameras,
                        stitching::CameraTileFootprints& footprints);

} // namespace corv::colorbalance
