#pragma once

#include "bundle/MeshBundleCamera.h"

#include <Eigen/Core>

#include <cmath>
#include <cstdint>

namespace corv::bundle {

// Unit camera-frame bearing of a node's keypoint, ((x - cx) / f, (y - cy) / f, 1) normalised, worked
// out in single precision like the keypoints themselves. The indices are not range-tested.
inline Eigen::Vector3d keypointBearing(const MeshBundleGraph& graph, std::uint64_t node, std::uint64_t keypoint)
{
    const MeshBundleNode& payload = graphNode(graph, node);
    const MeshBundleCamera& camera = nodeCamera(payload);
    const Eigen::Vector2f pixel = keypointPixel(payload, keypoint);
    Eigen::Vector3f bearing((pixel.x() - camera.principalPoint.x()) / camera.focalLength,
                            (pixel.y() - camera.principalPoint.y()) / camera.focalLength, 1.0f);
    const float square = bearing.squaredNorm();
    if (square > 0.0f) bearing /= std::sqrt(square);
    return bearing.cast<double>();
}

} // namespace corv::bundle
