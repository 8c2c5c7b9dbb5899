#pragma once

#include "features/BinaryFeatures.h"
#include "graph/Graph.h"

#include <Eigen/Core>
#include <Eigen/Geometry>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace corv::rig {
struct RigCamera;
}

namespace corv::graph {

// A keypoint index in an edge's first node and one in its second node.
using IndexPair = std::pair<std::uint64_t, std::uint64_t>;

// One capture of the image graph: its pose, its ideal pinhole image and its features.
struct NodePayload {
    std::uint64_t id = 0;              // its index in the node list
    std::vector<std::uint64_t> edges;  // ids of its edges

    // Camera centre in the local metric frame (relative to the graph centre; x, y horizontal, z up)
    // and rotation camera -> world (stored x, y, z, w); the camera looks along its own +z axis.
    // The solvers write both in place, so their addresses serve as parameter blocks.
    Eigen::Vector3d position = Eigen::Vector3d::Zero();
    Eigen::Quaterniond rotation = Eigen::Quaterniond::Identity();
    // The pose the capture was created with: the location priors pull towards it.
    Eigen::Vector3d priorPosition = Eigen::Vector3d::Zero();
    Eigen::Quaterniond priorRotation = Eigen::Quaterniond::Identity();

    // The ideal pinhole image the features live in, pixels.
    Eigen::Vector2f principalPoint = Eigen::Vector2f::Zero();
    float focalLength = 0.0f;

    std::vector<features::Feature> features;
    // Nodes are created disabled; the builder enables a node when it fills it.
    bool enabled = false;
    // Accuracy of the prior position along x, y and z, metres; zero when unknown.
    Eigen::Vector3d gpsAccuracy = Eigen::Vector3d::Zero();

    std::uint64_t sensorId = 0;           // the rig camera that took the image
    std::uint64_t referenceCameraId = 0;  // reference camera of the capture's rig; 0 when not set
    // The rig camera's model (not owned); equal for the images of one camera, none when unknown.
    const rig::RigCamera* cameraModel = nullptr;
    // A change counter and its value when the pipeline last committed an adjusted graph.
    std::uint64_t counter = 0;
    std::uint64_t counterReference = 0;

    Eigen::Vector3d viewingDirection() const { return rotation * Eigen::Vector3d::UnitZ(); }
};

// A measured relation between two captures.
struct EdgePayload {
    std::uint64_t id = 0;  // its index in the edge list
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    // Maps normalised image coordinates of the first image onto the second; zero when not set.
    Eigen::Matrix3d homography = Eigen::Matrix3d::Zero();
    std::vector<IndexPair> measurements;  // inlier matches
    std::vector<IndexPair> matches;       // all matches
    // Two change counters and their values when the pipeline last committed an adjusted graph.
    std::array<std::uint64_t, 2> counters{};
    std::array<std::uint64_t, 2> counterReferences{};

    // Appends the other's pair lists and takes its homography. Reversed: the other was measured
    // from the second node to the first, so its pairs are swapped and its homography inverted
    // (and divided by its last element) first.
    void merge(const EdgePayload& other, bool reversed);
    // A copy of the other when not reversed and this payload holds no pairs yet; a merge otherwise.
    void assign(const EdgePayload& other, bool reversed);
};

using ImageGraph = Graph<NodePayload, EdgePayload>;

// The inverse divided by its last element.
Eigen::Matrix3d invertHomography(const Eigen::Matrix3d& homography);

} // namespace corv::graph
