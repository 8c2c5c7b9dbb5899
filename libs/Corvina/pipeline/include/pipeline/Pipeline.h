#pragma once

#include "image/GpsCoordinates.h"
#include "kwarel_calibration_types/CalibrationOutput.h"
#include "pipeline/Densification.h"
#include "pipeline/GraphModel.h"
#include "pipeline/OccupiedCells.h"
#include "pipeline/OutputSettings.h"
#include "pipeline/SurfaceModel.h"
#include "pipeline/ProcessReport.h"
#include "pipeline/Settings.h"
#include "pipeline/StitchingSetup.h"
#include "pipeline/StateMachine.h"
#include "pipeline/StepWeights.h"
#include "sys/file/Path.h"
#include "utils/Config.h"
#include "utils/Stopwatch.h"

#include <Eigen/Core>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace corv::geoimage {
class GeolocatedImage;
}
namespace corv::image {
class ImageBase;
}
namespace corv::coordinates {
struct LatLng;
}

namespace corv::pipeline {

class GraphBuilder;
struct DatasetReport;

// Fewer overlapping captures give the ground plane and the map's frame nothing to rest on.
constexpr std::uint64_t kMinCapturesForMap = 3;

enum class PipelineState : int {
    START = 0,
    SETUP = 1,
    BUILD_GRAPH = 2,
    WAIT_FOR_IMAGES = 3,
    BUNDLE_ADJUSTMENT = 4,
    ACCURATE_CALIBRATION = 5,
    DENSIFICATION = 6,
    DSM = 7,
    STITCH = 8,
    END = 9,
    ERROR = 10,
};

// "START" ... "ERROR"; empty for other values.
std::string toString(PipelineState state);

// Products of the accurate calibration, densification and the surface model, carried between the
// dense states.
struct PointCloudData {
    // Per camera (node index) the statistics of the dense points it sees.
    std::map<std::uint64_t, ImageProjection> imageProjections;
    std::vector<Eigen::Vector3f> densePoints;
    // Tie points of the accurate calibration, observations by node index.
    std::vector<kwarel::calibration::ReconstructedScene::Track> tracks;
    // (column, row) pixel offsets of the surface-model tiles written.
    DsmTileOffsets dsmTiles;
};

// The surface model as one raster at `dsmPath`, or as tiles named from the template beside a
// virtual raster at `dsmPath` when the settings carry a tile name template.
DsmOutputSettings dsmOutputSettings(const Settings& settings);

// The tile output of the surface model for its output form: each finished tile written to the
// raster (or its own file), no-data where none arrived, nothing left behind when discarded.
DsmTileOutputFactory dsmTileOutputFactory(const DsmOutputSettings& output);

// Disables every enabled node whose viewing axis is more than 45 degrees from the reversed ground
// normal (logged); a NaN angle keeps the node.
void disableObliqueCameras(ImageGraph& graph, const Eigen::Vector3d& normal);

// The memory budget in MiB of a run: 0 for calibration_only, otherwise 4 GiB below the available
// memory and at least 1 MiB.
std::uint64_t defaultMaxMemoryMb(const Settings& settings);

// One processing run, photos to orthomosaics and surface model, stepped by its worker until END or
// ERROR. Cancellation comes only through the progress callback answering false.
class Pipeline : public StateMachine<PipelineState> {
public:
    using ProgressCallback = std::function<bool(float)>;
    using GeolocatedImageCallback = std::function<void(std::uint64_t, std::unique_ptr<geoimage::GeolocatedImage>)>;
    using ImageCallback = std::function<void(std::uint64_t, const image::ImageBase*, const image::GpsCoordinates&)>;
    using CameraPoseCallback = std::function<void(std::uint64_t, Eigen::Matrix3d, coordinates::LatLng, bool)>;

    Pipeline(const Settings& settings, const config::Config& configuration,
             const kwarel::sys::file::Path& userCameraDatabase);
    ~Pipeline() override;

    DatasetReport datasetReport() const;
    std::vector<std::string> outputPaths() const { return outputPaths_; }
    std::string dsmPath() const { return resultDsmPath_; }
    ProcessReport processReport() const { return processReport_; }

    Settings settings() const;
    // Stores the settings with the configuration's overrides and rewires the workflow's transitions
    // and step weights. Not while a state executes on another thread.
    void updateSettings(const Settings& settings);
    // "compute_rig_relatives" of section "pipeline", the settings' rigAlignment as its default.
    bool computeRigRelatives() const;

    void setProgressCallback(ProgressCallback callback) { progressCallback_ = std::move(callback); }
    void setGeolocatedImageCallback(GeolocatedImageCallback callback) { geolocatedImageCallback_ = std::move(callback); }
    void setImageCallback(ImageCallback callback);
    void setCameraPoseCallback(CameraPoseCallback callback);
    void addImagePaths(const std::vector<std::string>& paths, const ProgressCallback& progress);
    void removeImagePaths(const std::vector<std::string>& paths);
    void setWaitForImages(bool wait) { waitForImages_.exchange(wait); }

    // (start, end) of progress step k: the end of step k - 1 (0 for step 0) and the end of step k.
    std::pair<float, float> stepRange(unsigned step);
    // The step ends of a rig mode and workflow; std::runtime_error "workflow type with undefined
    // step weights" for a workflow outside the four.
    static StepWeights stepWeights(RigMode mode, WorkflowType workflow);

    GraphBuilder& graphBuilder() { return *graphBuilder_; }

    // The camera adjustment of the bundle-adjustment state: all cameras with one ground plane (false
    // when that solve fails), then against a ground mesh refined over the plane (false when the
    // refinement fails; an empty graph is no failure). The mesh's camera quality goes to the report.
    bool bundleAdjustmentFull();
    bool bundleAdjustMesh();
    // While the graph grows: takes the queued new images in chunks of "bundle_update" (a short last
    // chunk only when flushing), refits the ground plane when the image count grew by 60 % since the
    // last refit and otherwise places only the chunk's cameras on the plane; the live display gets
    // each image's projection. Nothing with two cameras or fewer.
    void updateGroundPlane(bool flush);
    // Debug file `name` beside the orthomosaic when "debug_graph" is on.
    void writeDebugGraph(const std::string& name);
    // The raster frame that the orthomosaic and the surface model share (OutputFraming.cpp).
    static GeotiffGenerationSettings makeGeotiffGenerationSettings(const GraphModel& model,
                                                                   const std::map<uint64_t, ImageProjection>& footprints,
                                                                   const stitching::Settings& settings);

protected:
    ExecuteStatus executeState() override;

private:
    // (SETUP, DONE) and (BUNDLE_ADJUSTMENT, DONE) of a workflow.
    void updateTransitions(WorkflowType workflow);
    ExecuteStatus setup();
    ExecuteStatus buildGraph();
    ExecuteStatus waitForImages();
    ExecuteStatus bundleAdjustment();
    ExecuteStatus accurateCalibration();
    ExecuteStatus densification();
    ExecuteStatus dsm();
    ExecuteStatus stitch();

    // The ground plane refitted and the cameras placed on it while the graph grows: over the first
    // i nodes and e edges, or only the chunk's cameras against the plane.
    void updateGroundPlaneFully(const std::set<std::uint64_t>& chunk, std::uint64_t e, std::uint64_t i);
    void updateGroundPlaneLocally(const std::set<std::uint64_t>& chunk, const std::vector<std::uint64_t>& edges,
                                  std::uint64_t e, std::uint64_t i);
    // The full update over the whole graph, for a run whose graph grew without one.
    void updatePlaneFromGraph(std::uint64_t nodeCount, std::uint64_t edgeCount);
    // The live display's projection of an adjusted camera onto the plane under it.
    void projectOnPlane(std::uint64_t node, const surface::Plane& plane);
    // The standard or the independent rig alignment, as the dataset needs; false when not aligned
    // (the standard one then logs so, before its debug geometry is written).
    bool alignRigsOfRun(const ProgressCallback& progress);
    // The accurate workflow's calibration of every camera; false when no output was applied.
    bool calibrateCameras(const ProgressCallback& progress);
    // The final cameras against their GPS positions: into the process report, and a warning in the
    // log when they disagree beyond the GPS accuracy.
    void checkGpsAgreement();
    // Marks the written surface model's cells that the photos did not measure and reports the
    // shares: of the surface model made from the dense cloud, or else of the ground mesh.
    void markFilledSurface(const GraphModel& model, bool overSurfaceModel);
    // Frees the graph's node and edge lists before composition.
    void releaseGraph();
    // The files the orthomosaic is made of and those set aside, into the run report.
    void recordImageUse(const GraphModel& model);
    // After a failure with fewer captures than a map needs, the error that tells the user so, with
    // the photos the run had left out and why.
    static void logTooFewCaptures(std::uint64_t captures, const LeftOutImages& leftOut);
    // After a failure in which enough captures came in but none was placed, the error that says so,
    // with the photos the run had left out and why.
    static void logNoCapturePlaced(std::uint64_t captures, std::uint64_t placed, const LeftOutImages& leftOut);
    // The folder of the run's debug files: the orthomosaic's folder.
    std::string debugPath(const std::string& name) const;

    config::Config configuration_;
    Settings settings_;
    mutable std::mutex settingsMutex_;
    std::uint64_t maxThreads_ = 1;
    // The user's "max_mem_mb" when given, else 0.
    std::uint64_t memoryLimitMb_ = 0;
    std::uint64_t bundleUpdate_ = 8;
    std::unique_ptr<GraphBuilder> graphBuilder_;
    std::unique_ptr<PointCloudData> pointCloudData_;
    std::vector<std::string> outputPaths_;
    std::string resultDsmPath_;
    utils::StopwatchCollection stopwatch_{"Pipeline", true};
    std::atomic<bool> waitForImages_{false};
    std::uint64_t groundPlaneImageCount_ = 0;
    ProgressCallback progressCallback_ = [](float) { return true; };
    GeolocatedImageCallback geolocatedImageCallback_;
    PipelineState previousState_ = PipelineState::ERROR;
    ProcessReport processReport_;
    // What the accurate calibration's photos found of a GPS worse than it claims.
    std::optional<GpsFromPhotos> gpsFromPhotos_;
    // Where the photos measured the surface (the dense cloud and the tie points bridging its
    // holes), in half-metre cells; what lies outside was filled from the ground model.
    OccupiedCells measuredCells_;
    bool useReflectanceTargets_ = false;
    bool independentRigAlignmentNeeded_ = false;
    StepWeights stepWeights_;
};

} // namespace corv::pipeline
