/*
 * Fits a ground plane to the matches between cameras in an image graph, and refines chosen cameras
 * against a given plane. Both entry points build a mesh from the plane, put edge measurements on
 * its first face and run the mesh optimizer on it. The ground plane solve leaves out cameras that
 * sit unusually low, reads the new plane back from the mesh, and disables those cameras before it
 * looks for disconnected ones. The camera solve leaves the caller's plane unchanged and passes the
 * neighbouring cameras as fixed.
 */
#include "bundle/planeOptimization.h"

#include "bundle/bundleGeometry.h"
#include "bundle/meshMeasurements.h"
#include "utils/Log.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace corv::bundle {
namespace {

surface::Plane unitNormal(surface::Plane plane)
{
    // A zero normal is returned unchanged, since dividing by its length would give NaN.
    const double length = plane.normal.norm();
    if (length > 0.0) plane.normal /= length;
    return plane;
}

MeshBundleSettings planeSettings(int32_t maxIterations, double tolerance)
{
    MeshBundleSettings settings;
    settings.doTukey = false;
    settings.maxIterations = maxIterations;
    settings.tolerance = tolerance;
    settings.horizontalPriorFactor = 0.0;
    settings.optimizationType = int32_t(MeshOptimizationType::FixedLocationPlane);
    settings.centerRayPriorFactor = 1.0;
    return settings;
}

} // namespace

// Height is the signed offset along the normal, so the normal must point to the cameras' side for
// the median to be positive. A camera is low when its height is under half the median.
std::set<std::uint64_t> findLowCameras(const surface::Plane& plane, const graph::ImageGraph& graph,
                                       std::uint64_t nodeCount)
{
    std::vector<std::pair<std::uint64_t, double>> heights;
    for (std::uint64_t i = 0; i < nodeCount; ++i)
        if (graph.node(i).enabled) heights.push_back({i, plane.normal.dot(graph.node(i).position) - plane.distance});
    std::set<std::uint64_t> low;
    // With fewer than six enabled cameras none is reported, which also keeps the median lookup off
    // an empty list.
    if (heights.size() < 6) return low;
    std::vector<double> sorted;
    for (const auto& [i, h] : heights) sorted.push_back(h);
    // For an even count this picks the upper middle value: heights 10, 50, 52, 54, 55, 60 give 54,
    // so the limit is 27 and the camera at 10 is low.
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double median = sorted[sorted.size() / 2];
    CORV_LOG(corv::log::Debug) << "median camera height over ground plane = " << median;
    for (const auto& [i, h] : heights) {
        CORV_LOG(corv::log::Debug) << i << ": above ground = " << h << ", rel height = " << h / median;
        if (0.5 * median > h) low.insert(i);
    }
    return low;
}

void disableDisconnectedNodes(graph::ImageGraph& graph, std::uint64_t nodeCount)
{
    graph.sweepIsolatedNodes(
        nodeCount, [&](std::uint64_t i) { return graph.node(i).enabled; },
        [&](std::uint64_t i) {
            graph.node(i).enabled = false;
            CORV_LOG(corv::log::Info) << "Disabling camera " << i << " because it is not connected to other enabled cameras.";
        });
}

std::vector<bool> getDisconnectedFlags(graph::ImageGraph& graph, std::uint64_t nodeCount)
{
    std::vector<bool> flags(nodeCount, false);
    // The flags serve as the sweep's working state, so the graph's own enabled values are neither
    // read nor changed by these callbacks.
    graph.sweepIsolatedNodes(
        nodeCount, [&](std::uint64_t i) { return !flags[i]; }, [&](std::uint64_t i) { flags[i] = true; });
    return flags;
}

std::set<std::uint64_t> incidentEdges(const graph::ImageGraph& graph, const std::set<std::uint64_t>& nodes)
{
    // A set keeps an edge between two listed nodes from appearing twice, which would add its
    // measurements to the face twice.
    std::set<std::uint64_t> edges;
    for (const std::uint64_t node : nodes) edges.insert(graph.node(node).edges.begin(), graph.node(node).edges.end());
    return edges;
}

GroundPlaneResult optimizeGroundPlane(graph::ImageGraph& graph, std::uint64_t nodeCount, std::uint64_t edgeCount,
                                      surface::Plane& plane, bool disableDisconnected,
                                      const PlaneUnderCameraFunction& cameraCallback,
                                      const BundleProgressFunction& progress)
{
    surface::Mesh mesh(graph, nodeCount, plane);
    const std::uint64_t face = mesh.faces().begin()->first;
    const std::set<std::uint64_t> outliers = findLowCameras(plane, graph, nodeCount);
    if (cameraCallback)
        for (const std::uint64_t i : outliers) cameraCallback(i, surface::Plane{});
    for (std::uint64_t e = 0; e < edgeCount; ++e) {
        const auto& edge = graph.edge(e);
        // One low camera at either end is enough to keep an edge out of the solve.
        if (outliers.count(edge.first) == 0 && outliers.count(edge.second) == 0)
            addEdgeMeasurementInliersToFace(graph, edge.id, mesh, face);
    }
    const std::set<std::uint64_t> noFixedCameras;
    const MeshBundleResult report = runMeshOptimization(graph, nodeCount, mesh, unitNormal(plane), noFixedCameras,
                                                        cameraCallback, progress, planeSettings(100, 1e-4));
    // The solver moves the mesh, so the plane is rebuilt from the face corners. It is overwritten
    // even when the solve is not usable; callers must check success.
    const surface::Triangle corners = mesh.faceCorners(face);
    plane.normal = triangleNormal(corners[0], corners[1], corners[2]);
    plane.distance = plane.normal.dot(corners[0]);
    CORV_LOG(corv::log::Info) << "Ground plane after bundle adjustment has normal " << plane.normal.transpose()
                              << " and distance " << plane.distance;
    // This has to come before the sweep below, so that cameras linked just to outliers count as
    // disconnected there.
    for (const std::uint64_t i : outliers) {
        graph.node(i).enabled = false;
        CORV_LOG(corv::log::Info) << "Image with index " << i << " was considered an outlier";
    }
    GroundPlaneResult result;
    result.success = report.usable;
    if (disableDisconnected)
        disableDisconnectedNodes(graph, nodeCount);
    else
        result.disconnected = getDisconnectedFlags(graph, nodeCount);
    return result;
}

bool optimizeCamerasOnPlane(const std::set<std::uint64_t>& cameras, graph::ImageGraph& graph, std::uint64_t nodeCount,
                            std::uint64_t edgeCount, const surface::Plane& plane,
                            const PlaneUnderCameraFunction& cameraCallback, const SolverLimits& limits)
{
    if (cameras.empty()) return true;
    surface::Mesh mesh(graph, nodeCount, plane);
    const std::uint64_t face = mesh.faces().begin()->first;
    std::set<std::uint64_t> touched;
    for (const std::uint64_t edge : incidentEdges(graph, cameras)) {
        // Nodes may list edges at or beyond edgeCount; these stay out of the solve.
        if (edge >= edgeCount) continue;
        addEdgeMeasurementInliersToFace(graph, edge, mesh, face);
        touched.insert(graph.edge(edge).first);
        touched.insert(graph.edge(edge).second);
    }
    std::set<std::uint64_t> fixed;
    // Cameras reached through an edge but not requested are held fixed. For cameras {3, 4} with
    // edges 3-4 and 4-7, touched is {3, 4, 7} and fixed is {7}. Both inputs must be sorted, which
    // std::set guarantees.
    std::set_difference(touched.begin(), touched.end(), cameras.begin(), cameras.end(), std::inserter(fixed, fixed.end()));
    return runMeshOptimization(graph, nodeCount, mesh, unitNormal(plane), fixed, cameraCallback, {},
                               planeSettings(limits.maxIterations, limits.tolerance))
        .usable;
}

} // namespace corv::bundle
