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

// One face on the plane covering the enabled cameras below nodeCount, widened by 100 m and doubled.
surface::Mesh groundPlaneMesh(const graph::ImageGraph& graph, std::uint64_t nodeCount, const surface::Plane& plane);

// Enabled cameras lower above the plane than half the median height (none with fewer than six).
std::set<std::uint64_t> findLowCameras(const surface::Plane& plane, const graph::ImageGraph& graph,
                                       std::uint64_t nodeCount);

// Repeats sweeps over the nodes below nodeCount until one changes nothing: every node passing the
// test without an enabled neighbour below nodeCount gets the action.
void sweepIsolatedNodes(graph::ImageGraph& graph, std::uint64_t nodeCount,
                        const std::function<bool(std::uint64_t)>& test,
                        const std::function<void(std::uint64_t)>& action);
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

} // namespace corv::bundle
