#pragma once

// The ground plane from the image graph alone: matched keypoints of every edge back-projected
// onto the plane their homography implies, and a robust plane through them.
#include "flatearth/GroundPlane.h"
#include "graph/ImageGraph.h"
#include "surface/Plane.h"

#include <Eigen/Core>

#include <cstdint>
#include <vector>

namespace corv::pipeline {

// The flat-earth library's robust plane fit and homography-plane points, by the pipeline's names.
using flatearth::fitPlaneRansac;
using flatearth::pointsOnHomographyPlane;

// {min x, min y, max x, max y} of the edges' first-node positions.
struct PositionBox {
    Eigen::Vector2d min{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    Eigen::Vector2d max{-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
};

// The ground under a nadir flight tilts no more than this from the horizontal (radians: 30 degrees).
constexpr double kMaxGroundPlaneTilt = 0.523599;

// Estimates the plane from the first e edges. False, the plane unchanged (the default plane when
// its normal was not of unit length), when the fit fails or turns more than 30 degrees away from
// the current normal; an accepted normal is tilted back to at most 30 degrees from the vertical.
bool estimateGroundPlane(const graph::ImageGraph& graph, uint64_t e, surface::Plane& plane);
// Horizontal plane at the median height of the plane-induced points; the default plane without any.
surface::Plane medianHeightPlane(const graph::ImageGraph& graph, uint64_t e);

// Ten matched keypoints of each image of every edge on the edge's plane, edge by edge.
void planeInducedPoints(const graph::ImageGraph& graph, uint64_t e, std::vector<Eigen::Vector3d>& points,
                        PositionBox& box);
// The pixels of A back-projected onto the plane of the (normalised) homography from A to B.
std::vector<Eigen::Vector3d> edgePlanePoints(const Eigen::Matrix3d& homography, const graph::NodePayload& a,
                                             const graph::NodePayload& b, const std::vector<Eigen::Vector2d>& pixels);
// n when it is at most `limit` from the vertical, else the unit vector exactly `limit` from the
// vertical towards n's horizontal part; (0, 0, 1) for a normal pointing straight down.
Eigen::Vector3d limitTilt(const Eigen::Vector3d& n, double limit);

} // namespace corv::pipeline
