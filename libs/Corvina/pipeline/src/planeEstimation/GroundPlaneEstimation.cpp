/*
 * Estimates a ground plane from 3D points that matched keypoints yield through the homographies of
 * the first e edges. planeInducedPoints gathers the points by calling edgePlanePoints once per
 * viewing direction, and it also records the horizontal extent of the camera positions.
 * estimateGroundPlane turns that extent into a RANSAC threshold, fits a plane and replaces the
 * caller's plane when the new normal is close enough to the old one. medianHeightPlane uses the
 * same points but returns a horizontal plane at their median height.
 */
#include "pipeline/GroundPlaneEstimation.h"

#include "flatearth/GroundPlane.h"
#include "utils/Log.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>

namespace corv::pipeline {

namespace {

// Fraction of the diagonal of the camera position box: a box of 300 by 400 has a diagonal of 500
// and gives a threshold of 10.
constexpr double kInlierFactor = 0.02;
constexpr double kMaxChange = 0.5235987755982988;  // 30 degrees from the current normal
constexpr size_t kKeypointsPerEdge = 10;

// Rotation matrix of a quaternion by the unit-quaternion formula, without normalising it.
Eigen::Matrix3d rotationOf(const Eigen::Quaterniond& q)
{
    const double x = q.x(), y = q.y(), z = q.z(), w = q.w();
    Eigen::Matrix3d r;
    r << 1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y),  //
        2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x),  //
        2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y);
    return r;
}

} // namespace

std::vector<Eigen::Vector3d> edgePlanePoints(const Eigen::Matrix3d& homography, const graph::NodePayload& a,
                                             const graph::NodePayload& b, const std::vector<Eigen::Vector2d>& pixels)
{
    const double norm2 = a.rotation.squaredNorm();
    // Conjugate over squared norm is the inverse for a quaternion of any non-zero length. A zero
    // rotation gives a zero inverse instead of a division by zero, and rotationOf then turns the
    // zero product into the identity matrix.
    const Eigen::Quaterniond inverse = norm2 > 0 ? Eigen::Quaterniond(a.rotation.conjugate().coeffs() / norm2)
                                                 : Eigen::Quaterniond(0, 0, 0, 0);
    const Eigen::Quaterniond relative = b.rotation * inverse;
    return pointsOnHomographyPlane(homography, rotationOf(relative), rotationOf(a.rotation), a.position,
                                              b.position, a.principalPoint, static_cast<double>(a.focalLength),
                                              pixels);
}

// Clears both outputs first, so nothing from an earlier call remains. e is an exclusive upper
// bound on the edge index and must not exceed the number of edges.
void planeInducedPoints(const graph::ImageGraph& graph, uint64_t e, std::vector<Eigen::Vector3d>& points,
                        PositionBox& box)
{
    points.clear();
    box = PositionBox{};
    for (uint64_t k = 0; k < e; ++k)
    {
        const graph::EdgePayload& edge = graph.edges()[k];
        const graph::NodePayload& a = graph.node(edge.first);
        const graph::NodePayload& b = graph.node(edge.second);
        // The box grows before the match check, so an edge without matches still counts towards
        // the extent.
        box.min = box.min.cwiseMin(a.position.head<2>());
        box.max = box.max.cwiseMax(a.position.head<2>());
        if (edge.matches.empty()) continue;
        std::vector<Eigen::Vector2d> pixelsA, pixelsB;
        for (size_t m = 0; m < std::min(kKeypointsPerEdge, edge.matches.size()); ++m)
        {
            const auto& fa = a.features.at(edge.matches[m].first);
            const auto& fb = b.features.at(edge.matches[m].second);
            pixelsA.emplace_back(fa.x, fa.y);
            pixelsB.emplace_back(fb.x, fb.y);
        }
        const auto fromA = edgePlanePoints(edge.homography, a, b, pixelsA);
        points.insert(points.end(), fromA.begin(), fromA.end());
        // The same plane is seen from the second image by swapping the nodes, which requires the
        // homography in the opposite direction.
        const auto fromB = edgePlanePoints(graph::invertHomography(edge.homography), b, a, pixelsB);
        points.insert(points.end(), fromB.begin(), fromB.end());
    }
}

Eigen::Vector3d limitTilt(const Eigen::Vector3d& n, double limit)
{
    const double theta = std::acos(n.dot(Eigen::Vector3d::UnitZ()));
    // Written as a negation so that a NaN angle, which acos gives when rounding pushes the dot
    // product above 1, returns n unchanged.
    if (!(limit < theta)) return n;
    Eigen::Vector3d axis = Eigen::Vector3d::UnitZ().cross(n);
    if (axis.squaredNorm() > 0) axis.normalize();
    // The axis now has length 1 or 0. It is 0 when n is parallel to Z, and beyond the limit that
    // means pointing straight down, where no tilt direction exists.
    if (axis.norm() < 0.5) return Eigen::Vector3d::UnitZ();
    // Turning Z towards n keeps the direction of the tilt and cuts its size: with a limit of 0.2,
    // a normal tilted by 0.5 comes back tilted by 0.2.
    return Eigen::AngleAxisd(limit, axis) * Eigen::Vector3d::UnitZ();
}

bool estimateGroundPlane(const graph::ImageGraph& graph, uint64_t e, surface::Plane& plane)
{
    // A normal that is not of unit length, or is NaN, is replaced by the horizontal plane before
    // it serves as reference. This reset stays in the caller's plane even when the function
    // returns false.
    if (!(std::abs(1.0 - plane.normal.norm()) < 1e-12)) plane = surface::Plane{Eigen::Vector3d::UnitZ(), 0.0};
    std::vector<Eigen::Vector3d> points;
    PositionBox box;
    planeInducedPoints(graph, e, points, box);
    const double threshold = kInlierFactor * std::sqrt((box.max.x() - box.min.x()) * (box.max.x() - box.min.x()) +
                                                       (box.max.y() - box.min.y()) * (box.max.y() - box.min.y()));
    CORV_LOG(log::Info) << "Setting inlier threshold for ground plane estimation to " << threshold
                        << ". with bounding box: " << box.min << " " << box.max;
    surface::Plane estimate;
    if (!fitPlaneRansac(points, threshold, estimate))
    {
        CORV_LOG(log::Notice) << "Ground plane could not be estimated. Number of image positions: " << points.size();
        return false;
    }
    const double alpha = std::acos(estimate.normal.dot(plane.normal));
    if (alpha > kMaxChange)
    {
        CORV_LOG(log::Notice) << "Ignoring estimated ground plane with normal " << estimate.normal << " and distance "
                              << estimate.distance;
        return false;
    }
    // The check above is relative to the previous normal, while this limit is relative to the
    // vertical, so repeated small changes cannot add up to a steep plane.
    Eigen::Vector3d normal = limitTilt(estimate.normal.normalized(), kMaxGroundPlaneTilt);
    if (normal.norm() > 0) normal.normalize();
    plane = surface::Plane{normal, estimate.distance};
    CORV_LOG(log::Info) << "Estimated ground plane has normal " << plane.normal << " and distance " << plane.distance;
    return true;
}

surface::Plane medianHeightPlane(const graph::ImageGraph& graph, uint64_t e)
{
    std::vector<Eigen::Vector3d> points;
    PositionBox box;
    planeInducedPoints(graph, e, points, box);
    // Without points, middle would be the end iterator and could not be dereferenced.
    if (points.empty()) return surface::Plane{Eigen::Vector3d::UnitZ(), 0.0};
    // For an even count this is the upper of the two middle elements: heights 1, 2, 5, 9 give
    // index 2 and so 5. nth_element places that element without sorting the rest.
    const auto middle = points.begin() + static_cast<std::ptrdiff_t>(points.size() / 2);
    std::nth_element(points.begin(), middle, points.end(),
                     [](const Eigen::Vector3d& p, const Eigen::Vector3d& q) { return p.z() < q.z(); });
    return surface::Plane{Eigen::Vector3d::UnitZ(), middle->z()};
}

} // namespace corv::pipeline
