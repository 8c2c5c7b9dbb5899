#pragma once

// The cameras adjusted against a single ground plane, low and disconnected cameras dropped.

#include "bundle/Mesh.h"
#include "bundle/meshOptimization.h"
#include "graph/ImageGraph.h"
#include "surface/Plane.h"

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace corv::bundle {

struct GroundPlaneResult {
    bool success = false;
    std::vector<bool> disconnected; // per node, when disconnected cameras are only marked
};

// Enabled cameras lower above the plane than half the median height (none with fewer than six).
std::set<std::uint64_t> findLowCameras(const surface::Plane& plane, const graph::ImageGraph& graph,
                                       std::uint64_t nodeCount);

// Both sweep the graph's isolated nodes (Graph::sweepIsolatedNodes): the first disables them, the
// second only flags them.
void disableDisconnectedNodes(graph::ImageGraph& graph, std::uint64_t nodeCount);
std::vector<bool> getDisconnectedFlags(graph::ImageGraph& graph, std::uint64_t nodeCount);

// Ids of every edge the nodes list, ascending.
std::set<std::uint64_t> incidentEdges(const graph::ImageGraph& graph, const std::set<std::uint64_t>& nodes);

// Solves the cameras on the plane and refits it from the solved face; low cameras are disabled and
// disconnected ones disabled or only marked.
GroundPlaneResult optimizeGroundPlane(graph::ImageGraph& graph, std::uint64_t nodeCount, std::uint64_t edgeCount,
                                      surface::Plane& plane, bool disableDisconnected,
                                      const PlaneUnderCameraFunction& cameraCallback,
                                      const BundleProgressFunction& progress);

struct SolverLimits {
    double tolerance = 1e-12;
    int32_t maxIterations = 100;
};

// New cameras adjusted on the plane while their placed neighbours stay.
bool optimizeCamerasOnPlane(const std::set<std::uint64_t>& cameras, graph::ImageGraph& graph, std::uint64_t nodeCount,
                            std::uint64_t edgeCount, const surface::Plane& plane,
                            const PlaneUnderCameraFunction& cameraCallback, const SolverLimits& limits);

// The pipeline's names for the two steps above.
inline GroundPlaneResult planeOptimization(graph::ImageGraph& graph, std::uint64_t nodeCount, std::uint64_t edgeCount,
                                           surface::Plane& plane, bool disableDisconnected,
                                           const PlaneUnderCameraFunction& cameraCallback,
                                           const BundleProgressFunction& progress)
{
    return optimizeGroundPlane(graph, nodeCount, edgeCount, plane, disableDisconnected, cameraCallback, progress);
}
inline bool localPlaneBundle(const std::set<std::uint64_t>& cameras, graph::ImageGraph& graph, std::uint64_t nodeCount,
                             std::uint64_t edgeCount, const surface::Plane& plane,
                             const PlaneUnderCameraFunction& cameraCallback, const SolverLimits& limits)
{
    return optimizeCamerasOnPlane(cameras, graph, nodeCount, edgeCount, plane, cameraCallback, limits);
}

} // namespace corv::bundle
