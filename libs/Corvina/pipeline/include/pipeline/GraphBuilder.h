#pragma once

#include "image/GpsCoordinates.h"
#include "coordinates/LatLng.h"
#include "features/BinaryFeatures.h"
#include "geocamera/PipelineRigManager.h"
#include "pipeline/GraphModel.h"
#include "pipeline/ProcessReport.h"
#include "utils/FileUtils.h"
#include "utils/TaggedBool.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace kwarel::cameracreation {
struct CameraModelInfo;
}
namespace corv::image {
class ImageBase;
}
namespace corv::rig {
struct OptimizeInternalsTag;
}

namespace corv::pipeline {

struct DatasetReport;
class GraphBuilderImpl;

// The pipeline's single owner of graph building and of the model of the run (image graph, ground
// plane and mesh, local origin, coordinate system, cameras and rigs). Most operations hand over to
// the graph-building engine; the geometric adjustments and statistics are computed here.
class GraphBuilder {
public:
    using ChunkCallback = std::function<bool(ProcessChunkStatus status)>;
    // Camera identifier, node homography, ground position of the camera and whether the node is flat.
    using NodeHomographyListener = std::function<void(std::uint64_t, Eigen::Matrix3d, coordinates::LatLng, bool)>;
    using OptimizeInternalsPredicate = std::function<utils::tagged_bool_ns::TaggedBool<rig::OptimizeInternalsTag>(
        const kwarel::cameracreation::CameraModelInfo&)>;

    GraphBuilder(std::uint64_t maxMemoryKb, std::uint64_t maxThreads,
                 const features::FeatureExtractionParameters& featureSettings, std::uint64_t featureExtractionUpdate,
                 const utils::CameraDatabasePaths& cameraDatabases);
    ~GraphBuilder();
    GraphBuilder(const GraphBuilder&) = delete;
    GraphBuilder& operator=(const GraphBuilder&) = delete;

    // Builds nodes and edges from the queued captures; the chunk callback answering false stops.
    void build(const ChunkCallback& chunkCallback, bool dropLargeNadirAngle);
    // Nodes only (no matching), for the full calibration of the accurate workflow.
    void buildNodesOnly(bool dropLargeNadirAngle);

    // An empty report, with an ERROR line, when the report cannot be made.
    DatasetReport datasetReport() const;
    bool hasPendingCaptures() const;
    std::uint64_t cameraCount() const;
    std::uint64_t submittedCaptureCount() const;
    float buildProgress() const;
    std::uint64_t maxMemoryMb() const;
    // The run's "max_mem_mb": the memory the builder keeps loaded photos in never rises above this
    // once it follows the photos' measured size (0: no ceiling), so the run keeps to the ceiling
    // README promises.
    void setMemoryCeilingMb(std::uint64_t ceilingMb);

    // "UTM", "local" or the definition of a projected system; anything else is logged and ignored.
    void setProjectedCoordinateSystem(const std::string& text);
    // Parses a correction-type name and gives it to every camera; the parser's error passes through.
    std::int32_t overrideCorrectionType(const std::string& text);
    void setCorrectionType(std::int32_t weatherCondition);
    void setOptimizeInternalsPredicate(OptimizeInternalsPredicate predicate);
    void setAccurateWorkflow(bool accurate);
    // The images that show a usable reflectance target.
    std::vector<std::string> reflectanceTargetImages() const;
    // The sensors' internals choices and the rigs' relatives choices of the camera database, read
    // under the builder's lock (a copy: the builder goes on filling its own while images arrive).
    geocamera::PipelineRigManager rigManager() const;

    GraphModel& model();
    const GraphModel& model() const;
    GraphBuilderImpl& engine() { return *impl_; }

    void setNodeHomographyListener(NodeHomographyListener listener);
    // Capture id, its loaded image and its GPS position.
    using ImageCallback = std::function<void(std::uint64_t, const image::ImageBase*, const image::GpsCoordinates&)>;
    void setImageCallback(ImageCallback callback);
    // Recomputes the ground homography of one node and hands it to the listener. False for an index
    // past the graph, a camera without thumbnail or a failed homography; std::out_of_range for a
    // node without camera.
    bool updateNodeHomography(std::uint64_t index, const surface::Plane& plane);
    // Every node whose bit in `skip` is clear (or lies past its end), in ascending order.
    void updateNodeHomographies(const std::vector<bool>& skip);

    FeatureCountStatistics featureCountStatistics() const;
    GeolocationAccuracyStatistics geolocationAccuracyStatistics() const;

    void addImagePaths(const std::vector<std::string>& paths, const std::function<bool(float)>& progress);
    void removeImagePaths(const std::vector<std::string>& paths);

private:
    std::unique_ptr<GraphBuilderImpl> impl_;
};

// Turns every enabled node among the first `count` whose viewing direction is more than
// maxAngle + 0.01 rad from nadir (-normal) back to that angle, about the axis between the two.
void clampNadirAngles(GraphModel& model, std::uint64_t count, const surface::Plane& plane, double maxAngle);

} // namespace corv::pipeline
