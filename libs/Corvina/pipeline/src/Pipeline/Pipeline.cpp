#include "pipeline/Pipeline.h"

#include "MemoryBudget.h"

#include "cameracreation/CameraDatabaseRecords.h"
#include "geocamera/RigCamera.h"
#include "kwarel_calibration_impl/CalibrationEntry.h"
#include "pipeline/AccurateCalibration.h"
#include "pipeline/DatasetReport.h"
#include "pipeline/GraphBuilderImpl.h"
#include "pipeline/OutputFraming.h"
#include "pipeline/MeasuredMeshFaces.h"
#include "pipeline/MeshBundleSteps.h"
#include "pipeline/GraphBuilder.h"
#include "bundle/PercentageCallbackBundle.h"
#include "flatearth/GroundPlane.h"
#include "pipeline/StitchingSetup.h"
#include "pipeline/TilesSink.h"
#include "pipeline/WorkerThreads.h"
#include "stitching/Bounds.h"
#include "stitching/BlenderParameters.h"
#include "stitching/ColorBalanceParameters.h"
#include "utils/FileUtils.h"
#include "utils/Log.h"
#include "utils/Memory.h"
#include "utils/Numbers.h"
#include "utils/Strings.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <iomanip>
#include <memory>
#include <stdexcept>
#include <thread>

namespace corv::pipeline {

namespace {
constexpr const char* kSection = "pipeline";
// Over the surface model the photos are projected through a surface made from it: opened and
// closed over squares of 1.5 m, then low-passed over half a metre (StitchingSetup's DsmTileReader).
// Where the dense cloud thins out (tree crowns seen from above), the model stands as a plateau of
// the search radius around each lone point, blended to its neighbours and to the ground model's
// fill by rings with a crease at each rim; every photo projected through those rings draws them,
// each a little differently, and the blend of the photos shows them as swirls and bull's-eyes
// a few metres across. What is narrower than the square (a lone point and its cone, a pit) takes
// the height around it, what is wider (a car, a roof, a measured crown) keeps its place, and the
// low pass takes out the creases; on open ground nothing changes. The surface model written
// stays as measured, with what it filled.
constexpr double kProjectionSmoothing = 0.5;
using Status = StateMachine<PipelineState>::ExecuteStatus;
} // namespace

std::string toString(PipelineState state)
{
    switch (state) {
    case PipelineState::START: return "START";
    case PipelineState::SETUP: return "SETUP";
    case PipelineState::BUILD_GRAPH: return "BUILD_GRAPH";
    case PipelineState::WAIT_FOR_IMAGES: return "WAIT_FOR_IMAGES";
    case PipelineState::BUNDLE_ADJUSTMENT: return "BUNDLE_ADJUSTMENT";
    case PipelineState::ACCURATE_CALIBRATION: return "ACCURATE_CALIBRATION";
    case PipelineState::DENSIFICATION: return "DENSIFICATION";
    case PipelineState::DSM: return "DSM";
    case PipelineState::STITCH: return "STITCH";
    case PipelineState::END: return "END";
    case PipelineState::ERROR: return "ERROR";
    }
    return {};
}

std::uint64_t maxMemoryMbFor(WorkflowType workflow, std::uint64_t availableMb)
{
    if (workflow == WorkflowType::CalibrationOnly) return 0;
    if (availableMb >= 2048)
        CORV_LOG(corv::log::Notice) << "Creating Pipeline. " << availableMb << " MB of available memory detected.";
    else
        CORV_LOG(corv::log::Warning) << "Only " << availableMb << " MB of available memory detected.";
    return std::max<std::uint64_t>(availableMb, 4097) - 4096;
}

std::uint64_t defaultMaxMemoryMb(const Settings& settings)
{
    if (settings.workflow == WorkflowType::CalibrationOnly) return 0;
    return maxMemoryMbFor(settings.workflow, utils::availableMemory());
}

Pipeline::Pipeline(const Settings& settings, const config::Config& configuration,
                   const kwarel::sys::file::Path& userCameraDatabase)
    : configuration_(configuration), settings_(settings)
{
    const std::uint64_t hardware = workerThreads();
    maxThreads_ = std::max<std::uint64_t>(1, configuration_.get<std::uint64_t>(kSection, "max_threads", hardware));
    bundleUpdate_ = configuration_.get<std::uint64_t>(kSection, "bundle_update", 8);
    if (bundleUpdate_ == 0) {
        // The ground-plane update takes its new images in chunks of this size: a chunk of 0 would
        // never take an image from the queue, and the update with flush would loop for ever.
        CORV_LOG(corv::log::Warning) << "bundle_update of 0 read as 1";
        bundleUpdate_ = 1;
    }

    features::FeatureExtractionParameters features;
    // Photos of forest or of an even crop keep many of their strongest features on leaves that
    // look alike everywhere: with 3500 the beach's line along the forest matched on 50 to 80
    // features a pair and left its corner photo unplaced (two more with one neighbour missing),
    // and the program's orthomosaic of a farm flight of 167 photos over an even crop, every photo
    // placed, came out a tenth too small against the photos' GPS (their centres found in it 60 m
    // RMS from the GPS after the best similarity; 5000: scale 1.01, 19 m). 5000 costs about 4 %
    // more time on that flight (7000: a third more).
    features.targetCount = 5000;
    configuration_.getIfPresent(kSection, "num_features", features.targetCount);
    configuration_.getIfPresent(kSection, "features_maximum_downsized_width", features.maxDownsizedWidth);
    const auto databases = utils::cameraDatabasePaths(userCameraDatabase);
    const auto featureUpdate = configuration_.get<std::uint64_t>(kSection, "feature_extraction_update", 8);
    const auto maxMemoryMb = configuration_.get<std::uint64_t>(kSection, "max_mem_mb", defaultMaxMemoryMb(settings_));
    graphBuilder_ = std::make_unique<GraphBuilder>(maxMemoryMb * 1024, maxThreads_, features, featureUpdate, databases);
    // The user's own "max_mem_mb" holds for the whole run, not only for its first photos, as
    // README promises: the builder's memory never rises above it.
    if (configuration_.hasKey(kSection, "max_mem_mb")) {
        memoryLimitMb_ = maxMemoryMb;
        graphBuilder_->setMemoryCeilingMb(maxMemoryMb);
    }
    pointCloudData_ = std::make_unique<PointCloudData>();

    const auto workflow = configuration_.getString(kSection, "workflow", "");
    if (workflow == "standard") settings_.workflow = WorkflowType::Standard;
    else if (workflow == "detailed_dsm") settings_.workflow = WorkflowType::DetailedDsm;
    else if (workflow == "calibration_only") settings_.workflow = WorkflowType::CalibrationOnly;
    else if (workflow == "accurate") settings_.workflow = WorkflowType::Accurate;
    CORV_LOG(corv::log::Info) << "Workflow type: " << toString(settings_.workflow);

    readPipelineDsmSettings(configuration_, settings_.dsm);
    pointCloudData_ = std::make_unique<PointCloudData>();
    updateSettings(this->settings());

    const auto optimizeInternals = configuration_.getOptionalBool(kSection, "optimize_rig_relative_internals", {});
    graphBuilder_->setOptimizeInternalsPredicate([optimizeInternals](const kwarel::cameracreation::CameraModelInfo& info) {
        return rig::OptimizeInternals(optimizeRigInternals(optimizeInternals, info));
    });
    processReport_.maxThreads = maxThreads_;
    processReport_.maxMemoryMb = graphBuilder_->maxMemoryMb();

    using S = PipelineState;
    setTransition(S::START, DONE, S::SETUP);
    setTransition(S::SETUP, FAILED, S::ERROR);
    setTransition(S::BUILD_GRAPH, DONE, S::WAIT_FOR_IMAGES);
    setTransition(S::BUILD_GRAPH, ALTERNATE, S::BUNDLE_ADJUSTMENT);
    setTransition(S::BUILD_GRAPH, FAILED, S::ERROR);
    setTransition(S::WAIT_FOR_IMAGES, REPEAT, S::WAIT_FOR_IMAGES);
    setTransition(S::WAIT_FOR_IMAGES, DONE, S::BUILD_GRAPH);
    setTransition(S::WAIT_FOR_IMAGES, ALTERNATE, S::BUNDLE_ADJUSTMENT);
    setTransition(S::WAIT_FOR_IMAGES, FAILED, S::ERROR);
    setTransition(S::BUNDLE_ADJUSTMENT, REPEAT, S::BUNDLE_ADJUSTMENT);
    setTransition(S::BUNDLE_ADJUSTMENT, ALTERNATE, S::END);
    setTransition(S::BUNDLE_ADJUSTMENT, FAILED, S::ERROR);
    for (auto state : {S::ACCURATE_CALIBRATION, S::DENSIFICATION, S::DSM, S::STITCH}) {
        setTransition(state, REPEAT, state);
        setTransition(state, FAILED, S::ERROR);
    }
    setTransition(S::ACCURATE_CALIBRATION, DONE, S::DENSIFICATION);
    setTransition(S::DENSIFICATION, DONE, S::DSM);
    setTransition(S::DSM, DONE, S::STITCH);
    setTransition(S::STITCH, DONE, S::END);
    setTransition(S::END, REPEAT, S::END);
    setTransition(S::END, DONE, S::END);
    setTransition(S::END, FAILED, S::ERROR);
    // The workflow's own entries; (BUILD_GRAPH, SKIP) keeps the constructor's choice afterwards.
    S afterGraph = S::ERROR;
    switch (settings_.workflow) {
    case WorkflowType::Standard: afterGraph = S::STITCH; break;
    case WorkflowType::DetailedDsm: afterGraph = S::DENSIFICATION; break;
    case WorkflowType::CalibrationOnly: afterGraph = S::END; break;
    default: break;
    }
    setTransition(S::BUILD_GRAPH, SKIP, afterGraph);
    updateTransitions(settings_.workflow);
}

Pipeline::~Pipeline() = default;

void Pipeline::updateTransitions(WorkflowType workflow)
{
    using S = PipelineState;
    S afterSetup = S::ERROR;
    S afterBundle = S::ERROR;
    switch (workflow) {
    case WorkflowType::Standard: afterSetup = S::BUILD_GRAPH; afterBundle = S::STITCH; break;
    case WorkflowType::DetailedDsm: afterSetup = S::BUILD_GRAPH; afterBundle = S::DENSIFICATION; break;
    case WorkflowType::CalibrationOnly: afterSetup = S::BUILD_GRAPH; afterBundle = S::END; break;
    case WorkflowType::Accurate: afterSetup = S::ACCURATE_CALIBRATION; break;
    }
    setTransition(S::SETUP, DONE, afterSetup);
    setTransition(S::BUNDLE_ADJUSTMENT, DONE, afterBundle);
}

DatasetReport Pipeline::datasetReport() const { return graphBuilder_->datasetReport(); }

Settings Pipeline::settings() const
{
    std::lock_guard lock(settingsMutex_);
    return settings_;
}

void Pipeline::updateSettings(const Settings& s)
{
    {
        std::lock_guard lock(settingsMutex_);
        settings_ = s;
        settings_.radiometry.enabled = configuration_.get<bool>("radiometry", "enable", s.radiometry.enabled);
        settings_.radiometry.weatherCondition = static_cast<stitching::WeatherCondition>(configuration_.get<int>(
            "radiometry", "weather_condition", static_cast<int>(s.radiometry.weatherCondition)));
        const char* reason = nullptr;
        if (settings_.blendingAlgorithm == stitching::BlendingAlgorithm::Full)
            reason = "full blending";
        else if (settings_.blendingAlgorithm == stitching::BlendingAlgorithm::Deghost &&
                 settings_.useGpu != stitching::GpuUsage::No)
            reason = "GPU deghosting";
        if (reason) settings_.tileSize = std::min<std::uint64_t>(settings_.tileSize, 2048);
        if (settings_.radiometry.enabled != s.radiometry.enabled)
            CORV_LOG(corv::log::Info) << "radiometry.enabled overridden to " << (settings_.radiometry.enabled ? 1 : 0)
                                      << " from config";
        if (settings_.radiometry.weatherCondition != s.radiometry.weatherCondition)
            CORV_LOG(corv::log::Info) << "radiometry.weatherCondition overridden to "
                                      << stitching::weatherConditionDisplayName(settings_.radiometry.weatherCondition)
                                      << " from config";
        if (reason && settings_.tileSize != s.tileSize)
            CORV_LOG(corv::log::Info) << "tile size limited to 2048 for " << reason;
    }
    updateTransitions(s.workflow);
    graphBuilder_->setAccurateWorkflow(s.workflow == WorkflowType::Accurate);
    RigMode mode = 0;
    if (configuration_.get<bool>(kSection, "compute_rig_relatives", s.rigAlignment))
        mode = independentRigAlignmentNeeded_ ? 2 : 1;
    auto weights = stepWeights(mode, s.workflow);
    stepWeights_.swap(weights);
}

bool Pipeline::computeRigRelatives() const
{
    const bool rigAlignment = settings().rigAlignment;
    return configuration_.get<bool>(kSection, "compute_rig_relatives", rigAlignment);
}

void Pipeline::setImageCallback(ImageCallback callback) { graphBuilder_->setImageCallback(std::move(callback)); }

void Pipeline::setCameraPoseCallback(CameraPoseCallback callback)
{
    graphBuilder_->setNodeHomographyListener(std::move(callback));
}

void Pipeline::addImagePaths(const std::vector<std::string>& paths, const ProgressCallback& progress)
{
    graphBuilder_->addImagePaths(paths, progress);
}

void Pipeline::removeImagePaths(const std::vector<std::string>& paths) { graphBuilder_->removeImagePaths(paths); }

std::pair<float, float> Pipeline::stepRange(unsigned step)
{
    const float start = step == 0 ? 0.0f : stepWeights_.at(step - 1);
    return {start, stepWeights_.at(step)};
}

Pipeline::ExecuteStatus Pipeline::executeState()
{
    const PipelineState current = state();
    const PipelineState prev = previousState_;
    previousState_ = current;
    if (current != prev) {
        CORV_LOG(corv::log::Notice) << "--- Executing state: " << toString(current);
        utils::flushLog();
    }
    const bool logLap = current != prev && current != PipelineState::START && current != PipelineState::WAIT_FOR_IMAGES;
    auto lap = stopwatch_.startLap(toString(current), logLap);
    switch (current) {
    case PipelineState::START:
    case PipelineState::END: return DONE;
    case PipelineState::SETUP: return setup();
    case PipelineState::BUILD_GRAPH: return buildGraph();
    case PipelineState::WAIT_FOR_IMAGES: return waitForImages();
    case PipelineState::BUNDLE_ADJUSTMENT: return bundleAdjustment();
    case PipelineState::ACCURATE_CALIBRATION: return accurateCalibration();
    case PipelineState::DENSIFICATION: return densification();
    case PipelineState::DSM: return dsm();
    case PipelineState::STITCH: return stitch();
    case PipelineState::ERROR: return REPEAT;
    }
    utils::flushLog();
    return FAILED;
}

Pipeline::ExecuteStatus Pipeline::setup()
{
    Settings s = settings();
    graphBuilder_->setProjectedCoordinateSystem(configuration_.getString(kSection, "cs", s.cs));
    const DatasetReport report = graphBuilder_->datasetReport();
    CORV_LOG(corv::log::Notice) << "Dataset report:\n" << toString(report, false);
    independentRigAlignmentNeeded_ = report.independentRigAlignmentNeeded;
    {
        colorbalance::ColorBalanceParameters colorBalance;
        stitching::BlenderParameters blender;
        stitching::MappingParameters mapping;
        stitching::readStitchingConfig(configuration_, s, colorBalance, blender, mapping);
    }
    updateSettings(s);
    useReflectanceTargets_ = report.reflectanceTargetDetection == ReflectanceTargetDetectionType::ALL_CAMERAS;
    const auto type = configuration_.getString("radiometry", "type", "");
    if (!type.empty()) {
        try {
            graphBuilder_->overrideCorrectionType(type);
        } catch (const std::exception& e) {
            CORV_LOG(corv::log::Warning) << "Unable to override correction type to " << type << ": " << e.what();
        }
    } else {
        graphBuilder_->setCorrectionType(static_cast<std::int32_t>(settings().radiometry.weatherCondition));
    }
    return DONE;
}

Pipeline::ExecuteStatus Pipeline::buildGraph()
{
    const bool dropLargeNadirAngle = settings().oblique == stitching::ObliqueMode::Vertical;
    graphBuilder_->build(
        [this](ProcessChunkStatus status) {
            if (status != ProcessChunkStatus::ChunkAdded) return true;
            updateGroundPlane(false);
            if (!progressCallback_) return true;
            const float x = graphBuilder_->submittedCaptureCount() != 0 ? graphBuilder_->buildProgress() : 0.0f;
            return progressCallback_(x);
        },
        dropLargeNadirAngle);
    updateGroundPlane(true);
    return DONE;
}

Pipeline::ExecuteStatus Pipeline::waitForImages()
{
    const auto began = std::chrono::steady_clock::now();
    if (progressCallback_) progressCallback_(1.0f);
    if (graphBuilder_->hasPendingCaptures()) return DONE;
    if (waitForImages_.load()) {
        std::this_thread::sleep_until(began + std::chrono::milliseconds(100));
        return REPEAT;
    }
    return graphBuilder_->cameraCount() != 0 ? ALTERNATE : FAILED;
}

Pipeline::ExecuteStatus Pipeline::bundleAdjustment()
{
    utils::StopwatchCollection laps("bundle adjustment", true);
    auto& model = graphBuilder_->model();
    if (model.graph.edgeCount() == 0) {
        CORV_LOG(corv::log::Info) << "Skipping bundle adjustment. No edge to optimize.";
        return DONE;
    }
    if (progressCallback_) progressCallback_(0.0f);
    writeDebugGraph("graph.init.geo.json");
    bool ok = false;
    {
        auto lap = laps.startLap("bundle adjustment full");
        ok = bundleAdjustmentFull();
    }
    if (ok) {
        auto lap = laps.startLap("bundle adjustment mesh");
        ok = bundleAdjustMesh();
    }
    writeDebugGraph("graph.adj.geo.json");
    if (!ok) return FAILED;
    commitReferenceCounters(model.graph);
    disableObliqueCameras(model.graph, model.groundPlane.normal);
    // Without this a block that settled away from the photos' GPS (a photo at GPS 0,0, a wrong
    // match chain) ended as a success with a map out of shape or elsewhere; the user is warned.
    checkGpsAgreement();
    if (computeRigRelatives()) {
        auto lap = laps.startLap("rig alignment");
        bundle::PercentageCallbackBundle progress(progressCallback_);
        progress.setRange(stepRange(RigAlignmentStep));
        alignRigsOfRun(progress.getFunctor());
        if (progress.cancelled) return FAILED;
    }
    // A calibration-only run ends here: its cameras leave in the units of the projected system.
    if (settings().workflow == WorkflowType::CalibrationOnly && model.coordinateSystem)
        toProjectedFrame(model.origin(), model.coordinateSystem->unitFactor(), model.graph, model.mesh,
                         model.groundPlane);
    updateCapturesFromGraph(model.graph, model.geolocatedCameras);
    processReport_.featureCounts = graphBuilder_->featureCountStatistics();
    processReport_.geolocationAccuracy = graphBuilder_->geolocationAccuracyStatistics();
    utils::flushLog();
    for (auto& node : model.graph.nodes()) node.features.clear();
    for (auto& edge : model.graph.edges()) {
        edge.measurements.clear();
        edge.matches.clear();
    }
    return DONE;
}

void Pipeline::logTooFewCaptures(std::uint64_t captures, const LeftOutImages& leftOut)
{
    // The last error is what the user reads: with a handful of captures, what to do about it.
    if (captures < kMinCapturesForMap)
        CORV_LOG(corv::log::Error) << captures << (captures == 1 ? " capture is" : " captures are")
                                   << " too few to make a map: at least " << kMinCapturesForMap
                                   << " overlapping captures are needed" << leftOutText(leftOut);
}

void Pipeline::logNoCapturePlaced(std::uint64_t captures, std::uint64_t placed, const LeftOutImages& leftOut)
{
    if (captures >= kMinCapturesForMap && placed == 0)
        CORV_LOG(corv::log::Error) << "none of the " << captures
                                   << " captures could be placed among the others: too few features matched between them"
                                   << leftOutText(leftOut);
}

void Pipeline::recordImageUse(const GraphModel& model)
{
    processReport_.usedImages.clear();
    processReport_.leftOutImages = model.leftOutImages;
    for (const auto& [index, camera] : model.geolocatedCameras) {
        if (!camera) continue;
        if (camera->isEnabled())
            processReport_.usedImages.insert(processReport_.usedImages.end(), camera->fileNames().begin(),
                                             camera->fileNames().end());
        else
            leaveOut(processReport_.leftOutImages, camera->fileNames(), "it could not be placed among the other photos");
    }
    std::sort(processReport_.usedImages.begin(), processReport_.usedImages.end());
    if (!processReport_.leftOutImages.empty())
        CORV_LOG(corv::log::Warning) << processReport_.leftOutImages.size() << " of "
                                     << processReport_.leftOutImages.size() + processReport_.usedImages.size()
                                     << " images left out of the orthomosaic";
}

void disableObliqueCameras(ImageGraph& graph, const Eigen::Vector3d& normal)
{
    const double limit = std::cos(M_PI / 4);
    for (auto& node : graph.nodes()) {
        if (!node.enabled) continue;
        const Eigen::Vector3d v = node.rotation.toRotationMatrix().col(2);
        const double a = -v.dot(normal);
        if (a < limit) {
            node.enabled = false;
            CORV_LOG(corv::log::Notice) << "Disabled camera with id " << node.id
                                        << " because its angle with the ground normal is " << std::setprecision(3)
                                        << std::acos(a) * 180.0 / M_PI << " degrees.";
        }
    }
}

Pipeline::ExecuteStatus Pipeline::accurateCalibration()
{
    graphBuilder_->buildNodesOnly(settings().oblique == stitching::ObliqueMode::Vertical);
    auto& model = graphBuilder_->model();
    if (model.geolocatedCameras.empty()) {
        CORV_LOG(corv::log::Error) << "No images to process";
        return FAILED;
    }
    // Photos of a reflectance panel are taken on the ground: they calibrate the radiometry, not
    // the block, and must not be placed or stitched.
    disableNodesWithImages(model.graph, model.geolocatedCameras, graphBuilder_->reflectanceTargetImages(),
                           corv::log::Notice, "reflectance target");
    updateCapturesFromGraph(model.graph, model.geolocatedCameras);
    bundle::PercentageCallbackBundle progress(progressCallback_);
    progress.setRange(stepRange(AccurateCalibrationStep));
    // A calibration that applied no output (package error, failure while applying, cancellation)
    // leaves the cameras where the photos' GPS put them, uncalibrated. Answered DONE, the run went
    // on to densify and stitch them and reported a map built from uncalibrated cameras as a
    // success; the state fails instead, and the run says so.
    const bool applied = calibrateCameras(progress.getFunctor());
    utils::releaseFreeMemory();
    if (!applied) return FAILED;
    for (const auto& [index, camera] : model.geolocatedCameras) {
        // An empty entry, or one past the graph, has no node to update.
        if (!camera || index >= model.nodeCount()) continue;
        auto& node = model.graph.node(index);
        node.position = camera->position();
        node.rotation = camera->orientation();
        node.focalLength = static_cast<float>(camera->focalLength());
        const auto [cx, cy] = camera->imageCenter();
        node.principalPoint = Eigen::Vector2f(cx, cy);
        node.enabled = camera->isEnabled();
    }
    // As after the bundle adjustment: a calibrated block that lies away from the photos' GPS is
    // reported, not passed on as a success.
    checkGpsAgreement();
    return DONE;
}

namespace {

// The plane the tie points lie on (a robust fit over a sample of at most 20000 of them); a zero
// normal when they give none.
surface::Plane tiePointPlane(const TrackList& tracks)
{
    surface::Plane plane;
    const std::size_t step = std::max<std::size_t>(1, tracks.size() / 20000);
    std::vector<Eigen::Vector3d> points;
    for (std::size_t i = 0; i < tracks.size(); i += step) points.push_back(tracks[i].position);
    surface::Plane fitted;
    if (points.size() >= 3 && flatearth::fitGroundPlane(points, 1.0, fitted)) plane = fitted;
    return plane;
}

} // namespace

void Pipeline::checkGpsAgreement()
{
    const auto& model = graphBuilder_->model();
    // The accurate calibration places no ground plane: its tie points give one.
    const surface::Plane plane =
        model.groundPlane.normal.norm() > 0.0 ? model.groundPlane : tiePointPlane(pointCloudData_->tracks);
    processReport_.gpsAgreement = compareWithGps(model.graph, plane.normal, plane.distance, gpsFromPhotos_);
    const auto& agreement = processReport_.gpsAgreement;
    if (agreement.agrees() && !agreement.gpsWorseThanClaimed())
        CORV_LOG(corv::log::Notice) << describe(agreement);
    else if (agreement.agrees())
        CORV_LOG(corv::log::Warning) << describe(agreement);
    else
        CORV_LOG(corv::log::Warning) << describe(agreement) << ". The map may lie away from where the photos were taken.";
}

Pipeline::ExecuteStatus Pipeline::densification()
{
    bundle::PercentageCallbackBundle progress(progressCallback_);
    progress.setRange(stepRange(DensificationStep));
    const Settings s = settings();
    DensifySettings parameters;
    parameters.imageScale = s.densificationImageScale;
    parameters.pointDensity = s.densificationPointDensity;
    parameters.minPointScore = 0.1f;
    parameters.disableWeakCameras = false;
    auto& model = graphBuilder_->model();
    auto result = densify(model.geolocatedCameras, model.graph, model.mesh, pointCloudData_->tracks, parameters,
                          progress.getFunctor());
    pointCloudData_->densePoints = std::move(std::get<0>(result));
    pointCloudData_->imageProjections.swap(std::get<1>(result));
    if (pointCloudData_->densePoints.empty()) return FAILED;
    // Dense matching leaves canopies, water and shaded shore nearly empty: the surface model then
    // bridged them from the ground around (trees at ground height), and the cameras that see only
    // such a surface fell outside the output. The calibrated tie points, and beyond them the
    // ground model, fill those holes.
    // Only the enabled cameras frame the output; a tie point keeps those of its observations.
    auto tracks = seedTracks(pointCloudData_->tracks);
    for (auto& track : tracks)
        std::erase_if(track.cameraIds, [&model](uint64_t id) {
            const auto camera = model.geolocatedCameras.find(id);
            return camera == model.geolocatedCameras.end() || !camera->second || !camera->second->isEnabled();
        });
    // Half a metre: finer than a tree crown, coarse enough that the dense cloud's own gaps
    // between neighbouring points are not taken for holes.
    constexpr double cell = 0.5;
    const std::size_t bridged =
        bridgeDenseHoles(tracks, cell, 2, pointCloudData_->densePoints, pointCloudData_->imageProjections);
    // All the photos measured; the ground model only fills what lies outside.
    measuredCells_ = OccupiedCells(cell, pointCloudData_->densePoints);
    // What the tie points do not reach either is seen at the ground model's height.
    const auto ground = groundModelSamples(model.geolocatedCameras, pointCloudData_->densePoints,
                                           /*spacing=*/1.0);
    const std::size_t filled =
        bridgeDenseHoles(ground, cell, 1, pointCloudData_->densePoints, pointCloudData_->imageProjections);
    CORV_LOG(corv::log::Notice) << "Dense cloud holes bridged with " << bridged << " of " << tracks.size()
                                << " tie points and " << filled << " of " << ground.size()
                                << " ground model samples";
    return DONE;
}

Pipeline::ExecuteStatus Pipeline::dsm()
{
    const Settings s = settings();
    const auto frame = makeGeotiffGenerationSettings(graphBuilder_->model(), pointCloudData_->imageProjections, s);
    bundle::PercentageCallbackBundle progress(progressCallback_);
    progress.setRange(stepRange(DsmStep));
    pointCloudData_->dsmTiles = generateDsm(pointCloudData_->densePoints, dsmOutputSettings(s),
                                            frame, s.dsm, progress.getFunctor());
    if (pointCloudData_->dsmTiles.empty()) return FAILED;
    pointCloudData_->densePoints.clear();
    utils::releaseFreeMemory();
    return DONE;
}

Pipeline::ExecuteStatus Pipeline::stitch()
{
    auto& model = graphBuilder_->model();
    if (!model.coordinateSystem) return DONE;
    Settings s = settings();
    const double unit = model.coordinateSystem->unitFactor();
    const auto geo = makeGeotiffGenerationSettings(model, pointCloudData_->imageProjections, settings());
    if (geo.gsd == 0.0) {
        CORV_LOG(corv::log::Error) << "Could not compute ortho GSD";
        logTooFewCaptures(model.geolocatedCameras.size(), model.leftOutImages);
        const auto& nodes = model.graph.nodes();
        logNoCapturePlaced(model.geolocatedCameras.size(),
                           std::count_if(nodes.begin(), nodes.end(), [](const auto& node) { return node.enabled; }),
                           model.leftOutImages);
        return FAILED;
    }
    StitchingRun run;
    run.configuration = &configuration_;
    run.frame.min = (geo.minCorner + model.origin().head<2>()) / unit;
    run.frame.max = (geo.maxCorner + model.origin().head<2>()) / unit;
    run.frame.gsd = geo.gsd / unit;
    run.frame.wkt = model.coordinateSystem->toWkt(false);
    toProjectedFrame(model.origin(), unit, model.graph, model.mesh, model.groundPlane);
    updateCapturesFromGraph(model.graph, model.geolocatedCameras);
    // Rolling-shutter cameras are stitched with their readout motion; the motion is a
    // displacement, so unscaled it would shift each photo's rows by metres in a feet system.
    for (auto& [index, camera] : model.geolocatedCameras)
        if (camera && camera->rollingShutterMotion())
            camera->setRollingShutterMotion(*camera->rollingShutterMotion() / unit);
    // A rig camera without a radiometric decision is stitched uncorrected; without an entry its
    // lookup in composition fails and the whole orthomosaic is lost.
    for (const auto& [rigId, rig] : model.rigs())
        for (std::uint64_t j = 0; j < rig.cameras().size(); ++j)
            model.correctionTypes.emplace(geocamera::RigCameraId{rigId, j},
                                          kwarel::radiometry::optical::CorrectionType::None);
    // Composition knows the captures by their node index, as the rest of the run does: it hands
    // each stitched preview to the window under its key, and the window puts it on the map item of
    // the capture with that index (the one the camera-pose callback made). Keyed by the running
    // number of its group, a preview would replace another photo's on the map.
    std::map<const geocamera::GeolocatedCamera*, std::uint64_t> nodeOf;
    for (const auto& [index, camera] : model.geolocatedCameras) nodeOf[camera.get()] = index;
    StitchingGroups groups;
    for (const auto& [group, members] : groupCapturesByRig(model.geolocatedCameras, model.rigs(), model.correctionTypes))
        for (const auto& [number, camera] : members)
            // A capture the adjustment left out has no trusted pose: stitched, it smears the map.
            if (camera->isEnabled()) groups[group][nodeOf.at(camera)] = camera;
    recordImageUse(model);
    if (!useReflectanceTargets_) {
        CORV_LOG(corv::log::Info) << "Not using reflectance targets because targets were not found for all cameras.";
        model.reflectanceTargets.clear();
        model.targetObservations.clear();
    }
    run.imageInfos = model.imageInfos;
    run.radiometryInfo.sensorInfos = model.sensorInfoByPath;
    run.radiometryInfo.correctionTypes = model.correctionTypes;
    run.radiometryInfo.reflectanceTargets = model.targetObservations;
    run.rigs = model.rigs();
    run.elevationGsd =
        stitching::meshElevationGsd(model.mesh, configuration_.get<double>(kSection, "elevation_gsd_factor", 10.0));
    releaseGraph();
    const auto workflow = s.workflow;
    run.overSurfaceModel = workflow == WorkflowType::DetailedDsm || workflow == WorkflowType::Accurate;
    if (run.overSurfaceModel) model.mesh = surface::Mesh();
    run.projectionSmoothing = kProjectionSmoothing / unit;
    run.mesh = &model.mesh;
    run.dsmTiles = pointCloudData_->dsmTiles;
    run.threads = maxThreads_;
    run.progress = progressCallback_;
    run.geolocatedImageCallback = geolocatedImageCallback_;
    run.storeSettings = [this](const Settings& stored) {
        updateSettings(stored);
        return settings();
    };
    auto outcome = stitchGroups(groups, s, run);
    processReport_.stitchingReport = outcome.report;
    processReport_.radiometryReport = outcome.radiometryReport;
    for (auto& path : outcome.orthomosaics) outputPaths_.push_back(std::move(path));
    if (!outcome.orthomosaics.empty()) resultDsmPath_ = outcome.dsmPath;
    if (!outcome.ok) return FAILED;
    markFilledSurface(model, run.overSurfaceModel);
    CORV_LOG(corv::log::Notice) << "DSM created at " << resultDsmPath_ << " with size "
                                << utils::formatFileSize(utils::fileSize(resultDsmPath_));
    utils::flushLog();
    return DONE;
}

void Pipeline::markFilledSurface(const GraphModel& model, bool overSurfaceModel)
{
    processReport_.surfaceModel = {};
    if (resultDsmPath_.empty() || !model.coordinateSystem) return;
    std::function<bool(double, double)> measured;
    std::string filledFrom;
    if (overSurfaceModel) {
        const OccupiedCells* cells = &measuredCells_;
        if (!cells || cells->empty()) return;
        // The file's coordinates are the run's frame moved by its origin, in the system's unit.
        const double unit = model.coordinateSystem->unitFactor();
        const Eigen::Vector2d origin = model.origin().head<2>();
        measured = [cells, unit, origin](double x, double y) {
            return cells->covers(x * unit - origin.x(), y * unit - origin.y());
        };
        filledFrom = "ground model: the plane through the dense cloud's ground";
    } else {
        // The surface model is the ground mesh itself, moved into the file's frame for stitching;
        // its faces still hold the tie points of the last collection of the mesh bundle.
        auto faces = std::make_shared<MeasuredMeshFaces>(
            model.mesh, meshBundleSettings(configuration_, 1).minNumberOfMeasurements);
        if (!faces->known()) return;
        measured = [faces](double x, double y) { return faces->covers(x, y); };
        filledFrom = "ground mesh: its faces without enough tie points take their heights from their neighbours";
    }
    try {
        processReport_.surfaceModel = imageio::markFilledCells(resultDsmPath_, measured, filledFrom);
    } catch (const std::exception& e) {
        // The surface model stays as it was written; only the marks are missing.
        CORV_LOG(corv::log::Warning) << "The surface model's filled cells could not be marked: " << e.what();
        return;
    }
    const auto& shares = processReport_.surfaceModel;
    CORV_LOG(corv::log::Notice) << "Surface model: " << imageio::describeShares(shares) << " (" << shares.measured
                                << " of " << shares.cells << " cells measured, " << shares.filled() << " filled)";
}

DsmOutputSettings dsmOutputSettings(const Settings& settings)
{
    if (settings.dsmTileNameTemplate) return TiledDsmOutputSettings{settings.dsmPath(), *settings.dsmTileNameTemplate};
    return SimpleDsmOutputSettings{settings.dsmPath()};
}

DsmTileOutputFactory dsmTileOutputFactory(const DsmOutputSettings& output) { return dsm::tilesSinkFactory(output); }

void Pipeline::releaseGraph()
{
    auto& graph = graphBuilder_->model().graph;
    graph.nodes().clear();
    graph.nodes().shrink_to_fit();
    graph.edges().clear();
    graph.edges().shrink_to_fit();
}


bool Pipeline::calibrateCameras(const ProgressCallback& progress)
{
    auto& model = graphBuilder_->model();
    CalibrationImageInformation information;
    for (const auto& [index, camera] : model.geolocatedCameras) {
        if (!camera) continue;
        for (std::uint64_t i = 0; i < camera->cameraCount(); ++i) {
            CalibrationImageInfo info;
            for (const auto& band : camera->cameras()[i].bands)
                info.bands.emplace_back(band.name.empty() ? image::bandTypeName(band.type) : band.name, 1.0);
            const geocamera::RigCameraId id{camera->rigId(), i};
            if (const auto loading = model.imageInfos.find(id); loading != model.imageInfos.end())
                describePixels(loading->second, info);
            information[id] = std::move(info);
        }
    }
    const geocamera::PipelineRigManager rigManager = graphBuilder_->rigManager();
    const auto tilesFolder = configuration_.getString(kSection, "tiles_dir", settings().tilesDir);
    return runAccurateCalibration(model.rigs(), model.geolocatedCameras, pointCloudData_->tracks, information,
                                  tilesFolder, rigManager, progress, memoryLimitMb_, &kwarel::calibration::calibrate,
                                  &gpsFromPhotos_);
}



} // namespace corv::pipeline
