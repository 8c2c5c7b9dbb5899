#pragma once

#include "graph/ImageGraph.h"

#include <Eigen/Core>

#include <cmath>
#include <cstdint>
#include <utility>

namespace corv::bundle {

// Unit camera-frame bearing of a node's keypoint, ((x - cx) / f, (y - cy) / f, 1) normalised, worked
// out in single precision like the keypoints themselves. The indices are not range-tested.
inline Eigen::Vector3d keypointBearing(const graph::ImageGraph& graph, std::uint64_t node, std::uint64_t keypoint)
{
    const graph::NodePayload& camera = graph.node(node);
    const features::Feature& pixel = camera.features[keypoint];
    Eigen::Vector3f bearing((pixel.x - camera.principalPoint.x()) / camera.focalLength,
                            (pixel.y - camera.principalPoint.y()) / camera.focalLength, 1.0f);
    const float square = bearing.squaredNorm();
    if (square > 0.0f) bearing /= std::sqrt(square);
    return bearing.cast<double>();
}

// The mesh measurements' and the camera quality assessment's name for keypointBearing.
inline Eigen::Vector3d bearing(const graph::ImageGraph& graph, std::uint64_t node, std::uint64_t keypoint)
{
    return keypointBearing(graph, node, keypoint);
}

// The first and second node of an edge.
inline std::pair<std::uint64_t, std::uint64_t> edgeNodes(const graph::ImageGraph& graph, std::uint64_t edge)
{
    return {graph.edge(edge).first, graph.edge(edge).second};
}

} // namespace corv::bundle
