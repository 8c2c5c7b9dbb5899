#pragma once

#include "image/GpsCoordinates.h"
#include "cameracreation/CaptureCreator.h"
#include "features/BinaryFeatures.h"
#include "geocamera/PipelineRigManager.h"
#include "image/Image.h"
#include "ioimage/ImageProperties.h"
#include "pipeline/CameraModelSource.h"
#include "pipeline/DatasetReport.h"
#include "pipeline/FeatureMatcher.h"
#include "pipeline/GraphModel.h"
#include "pipeline/RadiometryHelper.h"
#include "radiometry/SensorInfo.h"
#include "stitching/Settings.h"
#include "utils/FileUtils.h"
#include "utils/TaggedBool.h"

#include <Eigen/Core>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>


namespace corv::pipeline {

// What the builder keeps of every scanned image's metadata, by image identifier.
struct ImageMetadataEntry {
    kwarel::ioimage::ImagePath path;
    kwarel::ioimage::ImageProperties properties;
    kwarel::radiometry::optical::SensorInfo sensorInfo;
};

// Per-camera records of capture creation, keyed by camera model identifier.
struct CaptureStatistics {
    std::unordered_map<std::uint64_t, int> internalsOptimization;
    std::unordered_map<std::uint64_t, kwarel::cameracreation::RigRelativeSettings> rigRelativeSettings;
};

// One measured relation of a new node with an earlier one: the homography maps the new node's
// normalised image coordinates onto the other's; pairs are (new node feature, other node feature).
struct EdgeCandidate {
    std::uint64_t otherNode = 0;
    Eigen::Matrix3d homography = Eigen::Matrix3d::Identity();
    std::vector<graph::IndexPair> inlierMatches;
    std::vector<graph::IndexPair> matches;
};

// Turns image files into the image graph: one node per capture, one edge per matched pair of
// neighbouring captures. Paths may be added and removed at any time; each build pass commits the
// captures made since the previous pass and grows the graph chunk by chunk.
struct ReportCapture;
struct DatasetReportTables;

class GraphBuilderImpl {
public:
    using FeatureSettings = features::FeatureExtractionParameters;
    using OptimizeInternalsPredicate = std::function<rig::OptimizeInternals(const kwarel::cameracreation::CameraModelInfo&)>;
    using ChunkCallback = std::function<bool(ProcessChunkStatus)>;
    using ProgressFunction = std::function<bool(float)>;
    using ImagesLoadedCallback =
        std::function<void(std::uint64_t captureId, const image::ImageBase*, const image::GpsCoordinates& gps)>;
    using GraphCallback =
        std::function<void(std::uint64_t id, const Eigen::Matrix3d&, const coordinates::LatLng&, bool)>;

    // One shot of a single camera or of a rig, as the builder carries it from creation to its node.
    struct Capture {
        kwarel::cameracreation::Capture capture;
        std::uint64_t layerIndex = 0;   // the feature layer the capture brings
        std::uint64_t index = 0;        // key of nodeIndexByCapture
        std::uint64_t rigId = 0;        // 0 until registered
        std::vector<image::BandInfo> bands;  // all kept bands, image after image
        Eigen::Vector2d projectedPosition = Eigen::Vector2d::Zero();
        double height = 0.0;
        std::vector<std::uint64_t> neighbours;  // capture indices

        const std::vector<kwarel::cameracreation::CaptureImage>& images() const { return capture.images; }
        std::vector<std::string> imagePaths() const;
    };
    using Chunk = std::vector<Capture>;

    // memoryLimitKb bounds the images held by the loaded captures until the first chunk measured
    // them; threadCount is the chunk size and the number of item threads per step.
    GraphBuilderImpl(std::uint64_t memoryLimitKb, std::uint64_t threadCount, FeatureSettings featureSettings,
                     std::uint64_t thresholdBatch, const utils::CameraDatabasePaths& databases);
    // With an existing capture creator (tests, tools).
    GraphBuilderImpl(std::uint64_t memoryLimitKb, std::uint64_t threadCount, FeatureSettings featureSettings,
                     std::uint64_t thresholdBatch, std::unique_ptr<kwarel::cameracreation::CaptureCreator> creator);
    ~GraphBuilderImpl();
    GraphBuilderImpl(const GraphBuilderImpl&) = delete;
    GraphBuilderImpl& operator=(const GraphBuilderImpl&) = delete;

    void setOptimizeInternalsPredicate(OptimizeInternalsPredicate predicate);
    void setImagesLoadedCallback(ImagesLoadedCallback callback);
    void setGraphCallback(GraphCallback callback);
    void setAccurateWorkflow(bool accurate);
    // "UTM" and "local" choose how the system is derived from the first capture; an empty text
    // changes nothing; another supported projected system becomes the graph's system. False, with
    // nothing changed, for any other text (the facade reports it).
    bool setProjectedCoordinateSystem(const std::string& text);

    void addImagePaths(const std::vector<std::string>& paths, const ProgressFunction& progress = {});
    void removeImagePaths(const std::vector<std::string>& paths);

    // One graph-building pass over the captures made since the last one.
    void build(const ChunkCallback& callback, bool filterNadir);
    void buildNodesOnly(bool filterNadir);

    // Under the lock: true while image paths wait for a pass.
    bool hasPendingImages() const;
    // Processed over committed captures; 0 before anything is committed.
    float progress() const;
    std::uint64_t submittedCaptureCount() const;
    std::uint64_t memoryLimitMb() const;
    // The user's own limit ("max_mem_mb"): the limit that follows the measured capture size and the
    // available memory never rises above it. 0: none.
    void setMemoryCeilingKb(std::uint64_t ceilingKb) { memoryCeilingKb_ = ceilingKb; }
    std::uint64_t loadedCaptureCount() const;
    void setCorrectionType(kwarel::radiometry::optical::CorrectionType type);
    // Under the lock: the correction type of every rig camera of the pending captures, chosen anew
    // for the weather (the captures' radiometric metadata decides; thermal cameras get none).
    void updateCorrectionTypes(stitching::WeatherCondition weather);

    GraphModel& model() { return graph; }
    const GraphModel& model() const { return graph; }
    // The queues and records below are rebuilt under mutex(); read them holding it.
    std::mutex& builderMutex() const { return mutex; }
    const CaptureStatistics& captureStatisticsRecord() const { return captureStatistics; }
    // Under the lock: the images showing a usable reflectance target (kept out of calibration).
    std::vector<std::string> reflectanceTargetImages() const;
    // Under the lock: the report on the scanned captures shown before processing.
    DatasetReport datasetReport();
    // The report from the captures, import records, radiometry tables and rigs; the caller holds the lock.
    DatasetReport makeDatasetReport();
    // Adds one capture group (supported or not) to the report: its captures, their cameras, band
    // configurations and the captures without GPS, through the report's working tables.
    static void addCapturesToReport(const std::vector<ReportCapture>& captures, bool supported,
                                    DatasetReportTables& tables, DatasetReport& report);

    void notifyGraphCallback(std::uint64_t id, const Eigen::Matrix3d& matrix, const coordinates::LatLng& position,
                             bool flag);

    // The loaded capture of a pending capture, or null (reason logged) when it cannot be loaded.
    std::unique_ptr<geocamera::GeolocatedCamera> loadCapture(const Capture& capture);
    // Features of the capture's feature layer, in its ideal pinhole image; empty for no capture.
    std::vector<features::Feature> extractFeatures(const geocamera::GeolocatedCamera* camera);
    kwarel::cameracreation::MetadataCallback makeMetadataCallback();

private:
    // The builder's tests pick the matchers' device and read the queues and tables of a pass.
    friend struct GraphBuilderImplTestAccess;
    // The device choice of the passes' feature matchers; empty: the standard choice.
    void setMatcherDeviceSelector(MatcherDeviceSelector selector);
    float currentFeatureThreshold() const;

    // The three steps of a pass (load, extract, match) as the executor runs them, and the results
    // they hand on.
    struct BuilderPipeline {
        struct LoadCaptureResult;
        struct FeatureExtractionResult;
        struct BuildEdgesResult;
        struct LoadCapturesTask;
        struct ExtractFeaturesTask;
        struct BuildEdgesTask;
    };

    // Capture creation and acceptance.
    void processCaptures(std::uint64_t startIndex, const ProgressFunction& progress, float weight);
    void commitPendingCaptures(bool filterNadir);

    // Reflectance targets: the images scanned (calibration pictures, else the first and last three
    // captures; earlier records are kept by path), their detection, and the targets per rig camera.
    using MetadataTable = std::unordered_map<std::uint64_t, ImageMetadataEntry>;
    void prepareTargetDetection(const std::deque<Capture>& pending, const MetadataTable& metadata);
    void detectReflectanceTargets(const std::deque<Capture>& pending, const MetadataTable& metadata,
                                  const ProgressFunction& progress);
    void collectReflectanceTargets();

    // A pass.
    void processChunk(const ChunkCallback& callback, bool filterNadir);
    std::vector<Chunk> takeChunks(bool filterNadir);
    void chooseFeatureLayers();
    void updateGraphCenter();
    void addCaptureNodes(bool withCameraModel);
    void buildNeighbourLists();
    void addChunkResult(BuilderPipeline::BuildEdgesResult& result);
    void limitMemoryUsage(std::uint64_t node, std::uint64_t memoryKb);
    BuilderPipeline::FeatureExtractionResult registerChunkNodes(const std::vector<std::unique_ptr<geocamera::GeolocatedCamera>>& cameras,
                                               const Chunk& captures, std::vector<std::vector<features::Feature>> features);
    template <class Matcher>
    std::vector<EdgeCandidate> buildNodeEdges(Matcher& matcher, std::uint64_t node,
                                              const std::vector<std::uint64_t>& candidates) const;

    OptimizeInternalsPredicate optimizeInternals;
    std::atomic<std::uint64_t> memoryLimitKb;
    std::uint64_t threadCount;
    ImagesLoadedCallback imagesLoadedCallback;
    std::map<std::uint64_t, std::uint64_t> nodeIndexByCapture;
    bool nodesOnly = false;
    bool accurateWorkflow = false;
    mutable std::mutex mutex;
    GraphModel graph;
    std::set<std::uint64_t> knownRigIds;
    std::uint64_t totalCaptures = 0;
    std::uint64_t processedCaptures = 0;
    mutable std::mutex thresholdMutex;
    float featureThreshold = 0.001f;
    float thresholdSum = 0.0f;
    std::int32_t thresholdCount = 0;
    std::uint64_t nextCaptureIndex = 0;
    FeatureSettings featureSettings;
    std::uint64_t thresholdBatch;
    std::int32_t projectionKind = 0;  // 0 UTM, 1 local
    TargetResults targetResults;
    CameraTable cameraTable;
    std::unique_ptr<kwarel::cameracreation::CaptureCreator> captureCreator;
    std::vector<std::string> imagePaths;
    std::deque<Capture> pendingCaptures;
    std::deque<Capture> unsupportedCaptures;
    std::vector<kwarel::cameracreation::CaptureWarning> importFailures;
    std::vector<kwarel::cameracreation::CaptureWarning> importWarnings;
    CaptureStatistics captureStatistics;
    std::mutex metadataMutex;
    std::unordered_set<std::string> sensorSerialNumbers;
    std::unordered_map<std::uint64_t, ImageMetadataEntry> imageMetadata;
    GraphCallback graphCallback_;
    std::mutex callbackMutex;
    // Beyond the builder's own state: the user's memory ceiling, the thumbnail wish of the load step,
    // the images whose metadata is narrowed, and the matchers' device choice.
    std::atomic<std::uint64_t> memoryCeilingKb_{0};
    bool thumbnailsWanted_ = false;  // the load step makes thumbnails for the images-loaded callback
    std::unordered_set<std::uint64_t> narrowedImages_;  // metadata already narrowed to the kept bands
    MatcherDeviceSelector matcherDeviceSelector_;
};

// Capture acceptance rules, on the builder's queues.
using CaptureQueue = std::deque<GraphBuilderImpl::Capture>;

// The band lists of a capture's images without their Garbage bands. The metadata of an image is
// narrowed to its kept bands once: capture creation hands the same images again whenever the paths
// change, and narrowing twice would pick from the already narrowed list.
std::vector<std::vector<image::BandInfo>> attachBandVectors(
    std::vector<std::vector<image::BandInfo>> bandLists, const std::vector<kwarel::cameracreation::CaptureImage>& images,
    std::unordered_map<std::uint64_t, ImageMetadataEntry>& metadata, std::unordered_set<std::uint64_t>& narrowed);
// Indices (before removal) of the bands kept when the Garbage bands go; empty when none goes.
std::vector<std::size_t> removeGarbageBands(std::vector<image::BandInfo>& bands);
// Keeps what `keep` accepts; logs the files of every other capture with the reason, and records
// them in `leftOut` (when given) with the reason told to the user.
void discardCaptures(CaptureQueue& captures, const std::function<bool(const GraphBuilderImpl::Capture&)>& keep,
                     const std::string& reason, LeftOutImages* leftOut = nullptr, const std::string& userReason = {});
// Drops the captures without a usable GPS position. A file whose recorded position the scan
// found impossible (`scanWarnings`, "Impossible GPS latitude 1000 (must be in range [-90, 90]);
// ...") is left out with that reason, as the scan names it; any other with "it has no usable GPS
// position".
void filterCapturesWithInvalidGps(CaptureQueue& captures, LeftOutImages* leftOut = nullptr,
                                  const std::vector<kwarel::cameracreation::CaptureWarning>& scanWarnings = {});
// Drops the captures with an image whose header gives a pixel count more than four times off the
// size most images of its camera (maker, model and place in the capture) have: a damaged file.
void filterCapturesWithDamagedImageSize(CaptureQueue& captures, LeftOutImages* leftOut = nullptr);
// In rigs whose all-DJI captures show different angles with nadir, drops those steeper than the limit.
void filterDjiCapturesWithLargeNadirAngle(CaptureQueue& captures, double largestAngleDegrees,
                                          LeftOutImages* leftOut = nullptr);
// Fixes the coordinate system from the first capture when there is none, then projects positions.
void projectCaptures(CaptureQueue& captures, std::optional<coordinates::ProjectedCoordinates>& system,
                     std::int32_t projectionKind);
// Takes a drift of the projected captures' GPS altitudes out of their heights (GpsAltitudeDrift.h).
void correctAltitudeDrift(CaptureQueue& captures);
// Drops captures of band configurations with fewer than a tenth of the largest one's captures.
void removeMismatchingCaptures(CaptureQueue& captures, geocamera::RigManager& rigManager,
                               CaptureStatistics& statistics, const CorrectionTypes& correctionTypes,
                               LeftOutImages* leftOut = nullptr);
void pruneCaptureStatistics(const CaptureQueue& captures, CaptureStatistics& statistics);
// Makes the neighbour relation symmetric among the given captures.
void symmetrizeNeighbourLists(CaptureQueue& captures);
// Images whose target was detected, or whose detection failed on the image rather than for want of
// a target: incompatible, unknown reflectance factors, badly exposed, failed correction.
std::vector<std::string> reflectanceTargetImages(const TargetResults& results);
// The image library's pixel type in which captures of a file pixel type (0 8-bit, 1 12-bit,
// 2 16-bit, 3 float) are loaded: 8-bit, 16-bit (12 and 16 bits) or float images.
// std::runtime_error "invalid pixelType" for any other value.
std::int32_t imageKindOf(std::int32_t filePixelType);
// The user database path only when a file exists there.
utils::CameraDatabasePaths checkUserDatabase(utils::CameraDatabasePaths paths);

// The correction type per rig camera of the radiometry inputs: none for thermal cameras, else
// the estimate from the images' metadata for the weather.
CorrectionTypes computeCorrectionTypes(const RadiometryInputs& inputs, stitching::WeatherCondition weather);

// Equal band configurations (band lists of a rig's cameras and their correction types) share a
// number; numbers count from 0 in ascending rig id order of first appearance.
std::unordered_map<std::uint64_t, std::uint64_t> numberBandConfigurations(const std::map<std::uint64_t, rig::Rig>& rigs,
                                                                          const CorrectionTypes& correctionTypes);

// Per rig camera, the stitching's image information from the first pending capture of its rig:
// the linear transformation of its pixel range, pixel type, serial number, range and bands.
stitching::ImageInfos buildImageInfoMap(const CaptureQueue& pending,
                                        const std::unordered_map<std::uint64_t, ImageMetadataEntry>& metadata);
// Moves the first record of `list` with exactly this image path out of it.
std::optional<kwarel::radiometry::optical::TargetImageCandidate> takeTargetResult(
    kwarel::radiometry::optical::CandidateCapture& list, const std::string& path);
// Positions of the pending queue scanned for reflectance targets when no capture is a calibration
// picture: the first and last three of more than five, else all.
std::vector<std::size_t> targetScanPositions(std::size_t pendingCount);

// Runs body(i) for i < n, each on its own thread (one item: in the calling thread); the first
// exception is rethrown after all have ended.
void runInParallel(std::size_t n, const std::function<void(std::size_t)>& body);

} // namespace corv::pipeline
