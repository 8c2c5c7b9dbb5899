#pragma once

// Fitting the ground mesh to the scene: camera bundles alternate with splitting the faces whose
// measurements disagree with their plane and re-solving the heights.

#include "bundle/Mesh.h"
#include "bundle/MeshBundleSettings.h"
#include "bundle/PercentageCallbackBundle.h"
#include "bundle/meshMeasurements.h"
#include "bundle/meshOptimization.h"
#include "graph/ImageGraph.h"
#include "surface/Plane.h"

#include <Eigen/Geometry>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace corv::bundle {

// Read from the configuration section "mesh_bundle"; the names are its keys.
struct MeshRefinementSettings {
    std::uint64_t max_steps = 3;
    double min_relative_cost_change = 0.01;     // smallest relative cost reduction that keeps a loop going
    std::uint64_t min_measurements_per_face = 30; // a face is split only with more measurements
    double min_face_size_meters = 0.0;          // ... only when its shortest edge is longer
    double face_error_threshold = 0.2;          // ... only when its mean plane residual (m) is larger
};

struct MeshRefinementSummary {
    std::int64_t meshFailedIterations = 0;
    std::int64_t meshSuccessfulIterations = 0;
    double optimizeTime = 0.0; // ms
    double refineTime = 0.0;   // ms
    double meshTime = 0.0;     // ms
    std::int64_t graphFailedIterations = 0;
    std::int64_t graphSuccessfulIterations = 0;
    double graphTime = 0.0; // ms
    std::int64_t steps = 0;
    std::int64_t faceCount = 0;
    double initialCostMeters = 0.0, finalCostMeters = 0.0;
    double initialCostPixels = 0.0, finalCostPixels = 0.0;
    double totalTime = 0.0; // ms

    std::string toString() const;
};

// Divides the caller's progress range into a planned number of steps.
class SteppedProgress {
public:
    explicit SteppedProgress(const BundleProgressFunction& progress) : callback(progress) {}
    // The progress function of the next step; more steps than planned each take the whole rest.
    BundleProgressFunction nextStep();

    PercentageCallbackBundle callback;
    int32_t remainingSteps = 0;
    float position = 0.0f;
    float end = 1.0f;
};

// Mean length of the measurements' plane residuals (metres) below the clamp; NaN without any.
double averageCostMeters(const graph::ImageGraph& graph, const surface::Mesh& mesh, double clamp);
// Mean per-image transfer error (pixels) of the measurements whose two errors are below the clamp.
double averageCostPixels(const graph::ImageGraph& graph, const surface::Mesh& mesh, double clamp);
// Mean and sample deviation of the four transfer error components.
void transferErrorStatistics(const graph::ImageGraph& graph, const surface::Mesh& mesh, Eigen::Vector4d& mean,
                             Eigen::Vector4d& deviation);

// Recollects the measurements and weighs the location and face priors by the spread of the transfer
// errors and of the face heights. A weight that comes out infinite or NaN (a flat mesh, too few
// measurements) keeps the base value.
MeshBundleSettings prepareGraphBundleSettings(const graph::ImageGraph& graph, surface::Mesh& mesh,
                                              const surface::Plane& plane, const MatchesFilterParameters& thresholds,
                                              const MeshBundleSettings& base);

// One pass of longest-edge splits of the faces with many measurements that disagree with their
// plane; the number of faces added.
std::uint64_t splitCostlyFaces(surface::Mesh& mesh, const MeshRefinementSettings& settings,
                               const graph::ImageGraph& graph);

// Split passes and height solves until the cost stops falling; the last average plane residual.
double refineAndOptimize(graph::ImageGraph& graph, surface::Mesh& mesh, const surface::Plane& plane,
                         const MeshBundleSettings& settings, const MeshRefinementSettings& refinement,
                         SteppedProgress& progress, MeshRefinementSummary& summary);

// What the bundles after a free solve take from it: the factor of the location priors' weight,
// and the similarity carrying the free block back onto its priors (the weak priors hold neither
// its scale nor its place): horizontally scale * turn * x + offset, the heights scale * z +
// heightShift, the cameras' axes turned with it.
struct LocationPriorJudgement {
    double priorWeightScale = 1.0;
    double scale = 1.0;
    Eigen::Matrix2d turn = Eigen::Matrix2d::Identity();
    Eigen::Vector2d offset = Eigen::Vector2d::Zero();
    double heightShift = 0.0;
};

// Carries the enabled cameras (their axes turned with them) and the ground mesh (vertices, corner
// heights, measured points) by the judgement's similarity.
void carryBlock(graph::ImageGraph& graph, surface::Mesh& mesh, const LocationPriorJudgement& similarity);

// The enabled cameras alone, carried so.
void carryCameras(graph::ImageGraph& graph, const LocationPriorJudgement& similarity);

// The plane carried by the same similarity.
surface::Plane carriedPlane(const surface::Plane& plane, const LocationPriorJudgement& similarity);

// Shown the block adjusted with free camera positions, its location priors barely holding its
// frame: what the bundles that follow take from it, which then start from that block carried
// back; nothing to take back the free solve and keep the priors as they were. It may change the
// nodes' GPS accuracies, which bound how far each camera may leave its prior position.
using LocationPriorJudge = std::function<std::optional<LocationPriorJudgement>(graph::ImageGraph&)>;

// Weight of the location priors in the free solve shown to a judge, against their usual weight.
constexpr double kFreeBlockPriorShare = 0.01;

// The disconnected-face bundle with free camera positions and unbounded location priors at
// kFreeBlockPriorShare of their weight, shown to the judge (the GPS accuracies given back first).
// When the judge gives nothing, the poses and the faces' corner heights are as before. Else the free
// block is carried as the judgement says, its ground and the plane with it; before the carry the
// mesh's vertices follow the free block's drift along and across, and the ground the free bundle
// could not solve (faces with too few measurements) rises or sinks as the solved ground around it
// did. The factor of the location priors' weight comes back.
std::optional<double> freeBlockForJudge(graph::ImageGraph& graph, surface::Mesh& mesh, surface::Plane& plane,
                                        const MeshBundleSettings& settings, const MatchesFilterParameters& thresholds,
                                        const LocationPriorJudge& judge, const BundleProgressFunction& progress);

// The whole refinement; false when cancelled. With a judge, the free-position bundles at its end
// are preceded by one whose priors only hold the block's frame, for the judge to weigh them.
bool refineMesh(graph::ImageGraph& graph, surface::Mesh& mesh, const surface::Plane& plane,
                const BundleProgressFunction& progress, const PlaneUnderCameraFunction& cameraCallback,
                const MeshBundleSettings& settings, const MatchesFilterParameters& thresholds,
                const MeshRefinementSettings& refinement, const std::string& pointsDumpPath,
                const LocationPriorJudge& judge = {});

// The pipeline's name for the refinement above.
inline bool meshRefinement(graph::ImageGraph& graph, surface::Mesh& mesh, const surface::Plane& plane,
                           const BundleProgressFunction& progress, const PlaneUnderCameraFunction& cameraCallback,
                           const MeshBundleSettings& settings, const MatchesFilterParameters& thresholds,
                           const MeshRefinementSettings& refinement, const std::string& pointsDumpPath,
                           const LocationPriorJudge& judge = {})
{
    return refineMesh(graph, mesh, plane, progress, cameraCallback, settings, thresholds, refinement, pointsDumpPath,
                      judge);
}

} // namespace corv::bundle
