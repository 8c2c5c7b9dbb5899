#pragma once

// Keypoint matches of the image graph as measurements in the faces of the ground mesh.

#include "bundle/Mesh.h"
#include "graph/ImageGraph.h"
#include "surface/Plane.h"

#include <Eigen/Core>
#include <Eigen/Geometry>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace corv::bundle {

// Thresholds of a measurement collection; the names are the configuration keys.
struct MatchesFilterParameters {
    double epipolar_error_threshold = 5.0;          // pixels per pixel of mean keypoint scale
    double reprojection_error_threshold = 100.0;    // pixels
    double homography_error_threshold_meter = 20.0; // distance of the two rays' plane hits
    double homography_error_threshold_pixel = 1e6;  // transfer error through a plane
};

// Boxes of the matches' normalised image coordinates, first image then second.
std::pair<Eigen::AlignedBox2d, Eigen::AlignedBox2d> matchBounds(const graph::ImageGraph& graph, std::uint64_t edge,
                                                                const std::vector<graph::IndexPair>& matches);

// Calls back for every match in order with its index and the free flags of its cells in 10 x 10
// grids over the two boxes; the callback takes a match by clearing the flags, so each cell yields
// at most one taken match per image.
void forEachDistributedMatch(const graph::ImageGraph& graph, std::uint64_t edge,
                             const std::vector<graph::IndexPair>& matches,
                             const std::function<void(std::size_t, bool&, bool&)>& callback);

// A spread subset of the edge's inliers whose rays both meet the face's plane, untriangulated
// (NaN points), appended to that face.
void addEdgeMeasurementInliersToFace(const graph::ImageGraph& graph, std::uint64_t edge, surface::Mesh& mesh,
                                     std::uint64_t face);

// A spread subset of the edge's matches that pass the epipolar and plane tests, triangulated; finite
// points only, each with its position in the edge's match list.
void get3DPoints(const graph::ImageGraph& graph, std::uint64_t edge, const surface::Plane& plane,
                 std::vector<Eigen::Vector3d>& points, std::vector<std::size_t>& matchIndices,
                 const MatchesFilterParameters& thresholds);

// For every edge between enabled nodes, its triangulated matches that agree with the face they fall
// on, appended to that face. A non-empty dumpPath receives the stored points as OBJ vertices.
void addGraphMeasurementsToMesh(const graph::ImageGraph& graph, surface::Mesh& mesh, const surface::Plane& plane,
                                const MatchesFilterParameters& thresholds, const std::string& dumpPath);

// Every triangulated match of one edge, unfiltered, into the face under it.
void addEdgeMatchesToMesh(const graph::NodePayload& first, const graph::NodePayload& second,
                          const graph::EdgePayload& edge, surface::Mesh& mesh);
// The rig alignment's name for it.
inline void addEdgeMeasurements(const graph::NodePayload& first, const graph::NodePayload& second,
                                const graph::EdgePayload& edge, surface::Mesh& mesh)
{
    addEdgeMatchesToMesh(first, second, edge, mesh);
}

} // namespace corv::bundle
