#pragma once

#include <Eigen/Core>

#include <cstdint>
#include <utility>
#include <vector>

namespace corv::bundle {

// The camera parameters a mesh bundle adjusts. The solver writes straight into the centre (its third
// value alone is the height block) and the rotation, so a record stays in place while a problem
// refers to it.
struct MeshBundleCamera {
    Eigen::Vector3d centre = Eigen::Vector3d::Zero();
    // x, y, z, w; turns camera-frame directions into world directions.
    Eigen::Vector4d rotation{0.0, 0.0, 0.0, 1.0};
    // The location the location priors pull towards.
    Eigen::Vector3d priorPosition = Eigen::Vector3d::Zero();
    Eigen::Vector2f principalPoint = Eigen::Vector2f::Zero();
    float focalLength = 0.0f;  // pixels
    // Accuracy of the prior position along x and y, and along z (metres).
    Eigen::Vector2d horizontalAccuracy = Eigen::Vector2d::Zero();
    double verticalAccuracy = 0.0;
};

// The part of an image graph node a mesh bundle reads: its camera, keypoints (pixels), enabled flag
// and sensor.
struct MeshBundleNode {
    std::vector<std::uint64_t> edges; // ids of the edges at this node
    MeshBundleCamera camera;
    std::vector<Eigen::Vector2f> keypoints;
    bool enabled = false;
    std::uint64_t sensorId = 0;
};

struct MeshBundleEdge {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    // Maps normalised image coordinates of the first image to those of the second.
    Eigen::Matrix3d homography = Eigen::Matrix3d::Identity();
    // Keypoint index pairs (first image, second image).
    std::vector<std::pair<std::uint64_t, std::uint64_t>> inliers;
};

// Cameras and the edges between them, addressed by index.
struct MeshBundleGraph {
    std::vector<MeshBundleNode> nodes;
    std::vector<MeshBundleEdge> edges;
};

// The few ways the bundle reaches into a graph.
inline std::uint64_t nodeCount(const MeshBundleGraph& graph) { return graph.nodes.size(); }
inline MeshBundleNode& graphNode(MeshBundleGraph& graph, std::uint64_t i) { return graph.nodes[i]; }
inline const MeshBundleNode& graphNode(const MeshBundleGraph& graph, std::uint64_t i) { return graph.nodes[i]; }
inline MeshBundleCamera& nodeCamera(MeshBundleNode& node) { return node.camera; }
inline const MeshBundleCamera& nodeCamera(const MeshBundleNode& node) { return node.camera; }
inline bool nodeEnabled(const MeshBundleNode& node) { return node.enabled; }
inline std::uint64_t nodeSensor(const MeshBundleNode& node) { return node.sensorId; }
inline Eigen::Vector2f keypointPixel(const MeshBundleNode& node, std::uint64_t k) { return node.keypoints[k]; }
inline const std::vector<std::uint64_t>& nodeEdges(const MeshBundleNode& node) { return node.edges; }
inline std::uint64_t edgeCount(const MeshBundleGraph& graph) { return graph.edges.size(); }
inline const Eigen::Matrix3d& edgeHomography(const MeshBundleGraph& graph, std::uint64_t e)
{
    return graph.edges[e].homography;
}
inline const std::vector<std::pair<std::uint64_t, std::uint64_t>>& edgeInliers(const MeshBundleGraph& graph,
                                                                              std::uint64_t e)
{
    return graph.edges[e].inliers;
}
inline std::pair<std::uint64_t, std::uint64_t> edgeNodes(const MeshBundleGraph& graph, std::uint64_t e)
{
    return {graph.edges[e].first, graph.edges[e].second};
}

} // namespace corv::bundle
