#pragma once

// Independent rig alignment: every secondary camera of the rigs in use becomes a band layer of the
// same captures, matched inside each capture (across bands) and between captures (within a band),
// and the band cameras' poses are optimised against the adjusted reference poses, the ground mesh
// and plane; the new rig relatives go back into every capture.

#include "bundle/Mesh.h"
#include "bundle/MultiLayerGraph.h"
#include "bundle/alignLayers.h"
#include "geocamera/Rig.h"
#include "pipeline/FeatureMatcher.h"
#include "pipeline/GraphModel.h"
#include "surface/Plane.h"
#include "utils/Config.h"
#include "utils/Stopwatch.h"
#include "utils/progressCallback.h"

#include <Eigen/Geometry>

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace corv::pipeline {

// How the camera database asks a rig camera's relatives to be refined.
enum class RigRelativesOptimization : int {
    None = 0,
    RotationUsingAllCaptures = 1,
    RotationUsingSubsetOfCaptures = 2,
    RotationUsingAllCapturesAndNoneInFinalBundle = 3,
};
using RigRelativesModes = std::unordered_map<std::uint64_t, RigRelativesOptimization>;

// The modes by camera identifier; a stored value outside 0-3 throws std::logic_error
// "invalid enum value for RigRelativesOptimization".
RigRelativesModes rigRelativesModes(const std::unordered_map<std::uint64_t, int>& stored);

// Section "independent_rig_alignment"; every value read is logged at DEBUG.
struct IndependentRigAlignmentSettings {
    bool enable = true;
    bool force = false;
    bool alignLayersSimultaneously = true;
    std::uint64_t maxCrossMatches = 100;
    std::uint64_t featureCount = 3000;
    bundle::LayerAlignmentSettings layers; // the last seven keys, handed to the layer alignment
};
IndependentRigAlignmentSettings readIndependentRigAlignmentSettings(const config::Config& configuration);

// The band layers of the rigs in use.
struct RigLayers {
    std::set<RigRelativesOptimization> modes;
    std::set<std::uint64_t> referenceCameraIds;
    std::uint64_t referenceIndex = 0;
    std::vector<std::uint64_t> targetLayers;            // the other rig cameras, in rig order
    std::map<std::uint64_t, image::BandType> bandKinds; // per rig camera, the kind of its chosen band
    bool valid = false;
};

// Rigs of the captures whose graph node is enabled.
std::set<std::uint64_t> activeRigIds(const CameraMap& cameras, const ImageGraph& graph);
RigLayers rigLayersOf(const rig::Rig& rig, const RigRelativesModes& modes);
// Invalid when no rig in use has a secondary camera, or when two of them differ in their reference,
// their layers or their band kinds (NOTICE "rig mismatch").
RigLayers collectRigLayers(const std::map<std::uint64_t, rig::Rig>& rigs, const CameraMap& cameras,
                           const ImageGraph& graph, const RigRelativesModes& modes);

// Whether a run aligns its rigs independently instead of by the standard rig alignment.
bool useIndependentRigAlignment(const config::Config& configuration, const std::map<std::uint64_t, rig::Rig>& rigs,
                                const CameraMap& cameras, const ImageGraph& graph, const RigRelativesModes& modes);

// The whole run: band layers built, aligned, written back into the captures. A cancellation leaves
// the captures untouched and returns normally; OpenCV's thread count is 1 while it runs.
void alignRigsIndependently(const config::Config& configuration, const std::map<std::uint64_t, rig::Rig>& rigs,
                            const surface::Plane& plane, const surface::Mesh& mesh, CameraMap& cameras,
                            ImageGraph& graph, const utils::ProgressCallback& progress, std::uint64_t threads);

// All target layers at once, or one after the other (most cross pairs with the aligned ones first).
bool alignBands(const IndependentRigAlignmentSettings& settings, const surface::Plane& plane, const surface::Mesh& mesh,
                bundle::MultiLayerGraph& graph, utils::StopwatchCollection& laps, const utils::ProgressCallback& progress,
                std::uint64_t threads);

// New relatives of every capture from its band nodes against its reference node.
void copyAlignmentResults(const std::map<std::uint64_t, rig::Rig>& rigs, const std::set<std::uint64_t>& referenceCameraIds,
                          const bundle::MultiLayerGraph& graph, CameraMap& cameras);

// A node's pose: its position and its orientation.
using NodePose = std::pair<Eigen::Vector3d, Eigen::Quaterniond>;
// A band node's pose from its capture's reference node pose and the band's rig relatives.
NodePose bandNodePose(const NodePose& reference, const geocamera::PlacedRigCamera& band);

// Fills the band layers of a multi-layer graph: one node per capture and band at the pose the
// current relatives give, with the band image's keypoints; matches across the bands of each capture
// and, within each band, between the captures the image graph joins.
class MultiLayerGraphInitializer {
public:
    MultiLayerGraphInitializer(IndependentRigAlignmentSettings settings, std::set<std::uint64_t> referenceCameraIds,
                               bundle::MultiLayerGraph& graph, ImageGraph& referenceLayer,
                               utils::StopwatchCollection& laps, std::uint64_t threads);

    void run(const utils::ProgressCallback& progress, const CameraMap& cameras);
    void initTargetNodes(const utils::ProgressCallback& progress, const CameraMap& cameras);
    void initCrossEdges(const utils::ProgressCallback& progress);
    void initTargetEdges(const utils::ProgressCallback& progress);

    float initTargetNode(const CameraMap::value_type& entry, std::uint64_t layer, float threshold);
    std::vector<features::Feature> loadBandKeypoints(const geocamera::GeolocatedCamera& capture, std::uint64_t layer,
                                                     float focalLength, const Eigen::Vector2f& principalPoint,
                                                     float& threshold);
    bool qualifies(const CameraMap::value_type& entry) const;

private:
    struct Steps; // the progress steps of run

    IndependentRigAlignmentSettings settings_;
    std::set<std::uint64_t> referenceCameraIds_;
    bundle::MultiLayerGraph& graph_;
    ImageGraph& referenceLayer_;
    utils::StopwatchCollection& laps_;
    std::uint64_t threads_;
    FeatureMatcher matcher_;
};

} // namespace corv::pipeline
