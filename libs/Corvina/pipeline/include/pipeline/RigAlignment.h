#pragma once

// Aligning the secondary cameras of multi-camera rigs (multispectral cameras: one camera per band)
// to the rig's reference camera from the images: per secondary camera a few well-spread captures, a
// sub-graph of that camera's images with keypoints and matches, matches against the reference
// images of the same captures, and a solve for its relative rotation (and, for perspective lenses,
// a focal-length factor and a principal-point shift) on the ground mesh.

#include "bundle/BundleReport.h"
#include "bundle/Mesh.h"
#include "bundle/rigOptimization.h"
#include "coordinates/Coordinates.h"
#include "geocamera/Rig.h"
#include "geometryio/Geometry.h"
#include "pipeline/GraphModel.h"
#include "pipeline/ProcessReport.h"
#include "surface/Plane.h"
#include "utils/progressCallback.h"

#include <Eigen/Core>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corv::pipeline {

class Pipeline;

// What the alignment of one rig reads: the image graph (node index = camera-map key = index of the
// bundle report's record), the captures and the rig.
struct RigAlignmentContext {
    const ImageGraph& graph;
    const CameraMap& cameras;
    std::uint64_t rigId = 0;
    const rig::Rig& rig;
};

// The captures a secondary camera is aligned on: with useAll every enabled capture of the rig;
// otherwise the best-fitting capture, three more spread as far as possible, and their graph
// neighbours that are not adjacent in capture order. Throws std::bad_optional_access without any
// candidate and std::runtime_error "Could not determine most distant node" when fewer than four
// candidates stand at distinct positions.
std::vector<std::uint64_t> selectAlignmentNodes(const RigAlignmentContext& context, const bundle::BundleReport& report,
                                                std::uint64_t rigId, bool useAll);

// One node per selected capture (reference pose, the rig camera's focal length and image centre,
// no keypoints) and an edge wherever the image graph joins two selected captures of the rig.
ImageGraph buildSubGraph(const RigAlignmentContext& context, const std::vector<std::uint64_t>& nodes,
                         const rig::RigCamera& camera);

// The sub-graph of rig camera cameraIndex with the keypoints of its band images (in its ideal
// pinhole image) and every ratio-test match on its edges. An image that cannot be read is logged
// and leaves its node without keypoints.
ImageGraph buildRigCameraGraph(const RigAlignmentContext& context, const std::vector<std::uint64_t>& nodes,
                               std::uint64_t cameraIndex);

// A pixel of a lens turned by `rotation` into a pinhole image of the given focal length and centre;
// nothing when the lens cannot unproject it.
std::optional<Eigen::Vector2d> toIdealPinhole(geocamera::CameraKind kind, const geocamera::CameraInternals& internals,
                                              const Eigen::Matrix3d& rotation, double focalLength,
                                              const Eigen::Vector2d& centre, const Eigen::Vector2d& pixel);

// Matches between each capture's reference image and its rig-camera image (at most 10 per record),
// keyed from graph edge count + sub-graph edge count upwards: first node in the image graph, second
// in the sub-graph.
bundle::RigCrossEdges computeCrossMatches(const ImageGraph& graph, const ImageGraph& subGraph,
                                          const std::vector<std::uint64_t>& nodes);

// Per rig (ascending id) the sub-graph structure of its first camera over its selected captures;
// no image is read. For the debug geometry of a run.
std::vector<ImageGraph> buildRigAlignmentSubGraphs(const ImageGraph& graph, const CameraMap& cameras,
                                                   const bundle::BundleReport& report,
                                                   const std::map<std::uint64_t, rig::Rig>& rigs);

// Aligns every rig in ascending id and writes the new relatives (and internals) into the rig and
// every capture of it. True when every rig was aligned. debugPath, when not empty, receives the
// residual norms before and after the solve of the last aligned rig. A cancellation leaves the rigs
// not yet aligned as they were and answers false.
bool alignRigs(const ImageGraph& graph, const surface::Mesh& mesh, const surface::Plane& plane, CameraMap& cameras,
               const bundle::BundleReport& report, std::map<std::uint64_t, rig::Rig>& rigs,
               ProcessReport::RigRelativesOptimization& result, const utils::ProgressCallback& progress,
               const std::string& debugPath, std::uint64_t threads);

// The rig alignment's sub-graphs as points and lines in WGS 84, node positions taken relative to
// origin in the given system (empty without a system).
geometry::GeometryGroup<coordinates::LatLng> rigAlignmentGeometry(const ImageGraph& graph, const CameraMap& cameras,
                                                                  const bundle::BundleReport& report,
                                                                  const std::map<std::uint64_t, rig::Rig>& rigs,
                                                                  const Eigen::Vector3d& origin,
                                                                  const coordinates::ProjectedCoordinates* system);
// The same for the run's model.
geometry::GeometryGroup<coordinates::LatLng> rigAlignmentGeometry(Pipeline& pipeline);

// The camera identifier a graph node carries: its sensor, or the identifier of its camera model.
std::uint64_t nodeCameraId(const graph::NodePayload& node);

} // namespace corv::pipeline
