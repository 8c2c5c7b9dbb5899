/*
 * Plants a tilted ground plane through the origin, builds an image graph over it and checks what
 * the ground plane functions make of that graph. slopedGroundGraph derives camera heights, matches
 * and edge homographies from one known normal, so an estimate can be compared with the value that
 * went in. The tests then cover an estimate accepted or refused by its angle to the plane passed
 * in, the median height fallback and the tilt limit. The fixture tests also read the captured log.
 */
#include "pipeline/GroundPlaneEstimation.h"

#include "LogCapture.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace corv::pipeline;

namespace {

class GroundPlane : public utils_test::LogCapture {};

// In pixels. From 40 m above the ground one pixel covers 40 / 1000 = 0.04 m, so 10 m span 250
// pixels.
constexpr double kFocal = 1000.0;
const Eigen::Vector2f kPrincipal(500.0f, 400.0f);

// Unit normal leaning from the vertical by the given degrees; the azimuth is in radians and gives
// the direction of the lean. For 12 degrees z is 0.978 and the horizontal part 0.208 long. The
// default azimuth 0.3 is the value a later test expects back.
Eigen::Vector3d normalOfSlope(double degrees, double azimuth = 0.3)
{
    const double t = degrees * M_PI / 180.0;
    return {std::sin(t) * std::cos(azimuth), std::sin(t) * std::sin(azimuth), std::cos(t)};
}

// A line of nadir cameras 40 m above a sloped ground n . X = 0; each neighbour pair is an edge
// whose matches are ground points seen by both and whose homography (normalised coordinates) is
// fitted to them.
corv::graph::ImageGraph slopedGroundGraph(const Eigen::Vector3d& n, int cameras = 5)
{
    corv::graph::ImageGraph graph;
    // A half turn about x sends the camera's z axis to (0, 0, -1), so the camera looks down, and
    // its y axis to world -y.
    const Eigen::Quaterniond down(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX()));
    for (int i = 0; i < cameras; ++i)
    {
        auto& node = graph.addNode();
        node.id = static_cast<uint64_t>(i);
        node.enabled = true;
        const double x = 15.0 * i, y = 3.0 * i;
        // From n . X = 0 the ground height at (x, y) is -(n.x x + n.y y) / n.z. Adding 40 keeps
        // each camera 40 m over the ground right below it, whatever the slope.
        node.position = Eigen::Vector3d(x, y, 40.0 - (n.x() * x + n.y() * y) / n.z());
        node.rotation = down;
        node.principalPoint = kPrincipal;
        node.focalLength = static_cast<float>(kFocal);
    }
    // The fixed seed gives the same ground points on each run, which the tight tolerances below
    // rely on.
    std::mt19937 rng(2);
    std::uniform_real_distribution<double> u(-1, 1);
    const auto pixel = [&](const corv::graph::NodePayload& node, const Eigen::Vector3d& X) {
        // The rotation takes camera axes to world axes, so its conjugate brings the world point
        // into the camera before the division by depth.
        const Eigen::Vector3d c = node.rotation.conjugate() * (X - node.position);
        return Eigen::Vector2d(kFocal * c.x() / c.z() + kPrincipal.x(), kFocal * c.y() / c.z() + kPrincipal.y());
    };
    for (int i = 0; i + 1 < cameras; ++i)
    {
        auto& a = graph.node(static_cast<uint64_t>(i));
        auto& b = graph.node(static_cast<uint64_t>(i + 1));
        std::vector<cv::Point2d> na, nb;
        corv::graph::EdgePayload edge;
        edge.first = a.id;
        edge.second = b.id;
        for (int k = 0; k < 30; ++k)
        {
            const double x = (a.position.x() + b.position.x()) / 2 + 10 * u(rng), y = a.position.y() + 10 * u(rng);
            const Eigen::Vector3d X(x, y, -(n.x() * x + n.y() * y) / n.z());
            const Eigen::Vector2d pa = pixel(a, X), pb = pixel(b, X);
            // The indices are the feature counts before the two push_backs, so this line must come
            // first. An inner camera belongs to two edges: its first edge fills features 0 to 29,
            // and the matches of the next one start at 30.
            edge.matches.emplace_back(a.features.size(), b.features.size());
            a.features.push_back({static_cast<float>(pa.x()), static_cast<float>(pa.y())});
            b.features.push_back({static_cast<float>(pb.x()), static_cast<float>(pb.y())});
            na.emplace_back((pa.x() - kPrincipal.x()) / kFocal, (pa.y() - kPrincipal.y()) / kFocal);
            nb.emplace_back((pb.x() - kPrincipal.x()) / kFocal, (pb.y() - kPrincipal.y()) / kFocal);
        }
        // Method 0 is a plain least squares fit over all 30 pairs, without outlier rejection. That
        // is enough because the points are coplanar and carry no noise. The result maps the first
        // node's normalised coordinates to the second's.
        cv::cv2eigen(cv::findHomography(na, nb, 0), edge.homography);
        edge.id = graph.edges().size();
        graph.edges().push_back(edge);
    }
    return graph;
}

double degreesBetween(const Eigen::Vector3d& a, const Eigen::Vector3d& b)
{
    // Rounding can push the dot product of two equal directions just above 1, where acos returns
    // NaN.
    return std::acos(std::clamp(a.normalized().dot(b.normalized()), -1.0, 1.0)) * 180.0 / M_PI;
}

} // namespace

TEST_F(GroundPlane, SlopedGroundIsRecoveredFromTheEdgesHomographies)
{
    corv::utils::setLogLevel(corv::log::Info);
    const Eigen::Vector3d n = normalOfSlope(12);
    const auto graph = slopedGroundGraph(n);
    std::vector<Eigen::Vector3d> points;
    PositionBox box;
    planeInducedPoints(graph, graph.edges().size(), points, box);
    EXPECT_EQ(points.size(), 20u * graph.edges().size());
    for (const auto& p : points) EXPECT_NEAR(n.dot(p), 0.0, 1e-4);  // keypoints are single precision
    // The five cameras stand at x = 0, 15, 30, 45 and 60. The last one is the first node of no
    // edge, so 60 does not enter the box.
    EXPECT_EQ(box.max.x(), 45.0);  // the first nodes of the edges only
    corv::surface::Plane plane{Eigen::Vector3d(0, 0, 2), 5};  // not of unit length: replaced
    ASSERT_TRUE(estimateGroundPlane(graph, graph.edges().size(), plane));
    EXPECT_LT(degreesBetween(plane.normal, n), 1e-4);
    EXPECT_NEAR(plane.distance, 0.0, 1e-4);
    EXPECT_NE(logText().find("Estimated ground plane has normal "), std::string::npos);
    EXPECT_NE(logText().find("Setting inlier threshold for ground plane estimation to "), std::string::npos);
}

TEST_F(GroundPlane, EstimatesTooFarFromTheCurrentPlaneAreRefusedSteepOnesTiltedBack)
{
    // The limit of about 30 degrees is taken against the plane passed in, not against the
    // vertical: 31 against 0 is refused, while 45 against 20 is only 25 apart and accepted. The
    // accepted 45 is then tilted back to 0.523599 rad, which is 30 degrees. The last column is not
    // read for the refused case.
    const struct {
        double slope, current;
        bool accepted;
        double expectedTilt;
    } cases[] = {{29, 0, true, 29}, {31, 0, false, 0}, {45, 20, true, 0.523599 * 180 / M_PI}};
    for (const auto& c : cases)
    {
        const Eigen::Vector3d n = normalOfSlope(c.slope);
        const auto graph = slopedGroundGraph(n);
        const Eigen::Vector3d current = normalOfSlope(c.current);
        corv::surface::Plane plane{current, 7.0};
        EXPECT_EQ(estimateGroundPlane(graph, graph.edges().size(), plane), c.accepted) << c.slope;
        if (!c.accepted)
        {
            // A refused estimate must leave the caller's plane untouched, hence the exact
            // comparison.
            EXPECT_EQ(plane.normal, current);
            EXPECT_EQ(plane.distance, 7.0);
            EXPECT_NE(logText().find("Ignoring estimated ground plane with normal "), std::string::npos);
            continue;
        }
        EXPECT_NEAR(degreesBetween(plane.normal, Eigen::Vector3d::UnitZ()), c.expectedTilt, 1e-3) << c.slope;
        // The azimuth of the slope is kept.
        EXPECT_NEAR(std::atan2(plane.normal.y(), plane.normal.x()), 0.3, 1e-6) << c.slope;
    }
}

TEST_F(GroundPlane, WithoutEdgesNothingIsEstimatedAndTheFallbackIsTheDefaultPlane)
{
    const auto graph = slopedGroundGraph(normalOfSlope(5));
    corv::surface::Plane plane{Eigen::Vector3d::UnitZ(), 3.0};
    // The graph does have edges; the count of 0 keeps them from being used.
    EXPECT_FALSE(estimateGroundPlane(graph, 0, plane));
    EXPECT_NE(logText().find("Ground plane could not be estimated. Number of image positions: 0"), std::string::npos);
    const corv::surface::Plane fallback = medianHeightPlane(graph, 0);
    EXPECT_EQ(fallback.normal, Eigen::Vector3d::UnitZ());
    EXPECT_EQ(fallback.distance, 0.0);
    // Edges without matches widen the box and add no point.
    auto bare = graph;
    for (auto& edge : bare.edges()) edge.matches.clear();
    std::vector<Eigen::Vector3d> points;
    PositionBox box;
    planeInducedPoints(bare, bare.edges().size(), points, box);
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(box.min.x(), 0.0);
    EXPECT_EQ(box.max.x(), 45.0);
}

TEST(GroundPlaneMedian, UpperMiddleHeightOfTheInducedPoints)
{
    const Eigen::Vector3d n = normalOfSlope(10, 0.0);
    const auto graph = slopedGroundGraph(n, 2);
    std::vector<Eigen::Vector3d> points;
    PositionBox box;
    planeInducedPoints(graph, 1, points, box);
    std::vector<double> z;
    for (const auto& p : points) z.push_back(p.z());
    std::sort(z.begin(), z.end());
    // One edge gives 20 points, so the height taken is z[10], the eleventh smallest, and not the
    // mean of the two middle ones.
    EXPECT_DOUBLE_EQ(medianHeightPlane(graph, 1).distance, z[z.size() / 2]);
}

TEST(GroundPlaneTilt, LimitKeepsTheAzimuthAndTurnsADownwardNormalUp)
{
    EXPECT_EQ(limitTilt(Eigen::Vector3d(0, 0, -1), 0.5), Eigen::Vector3d(0, 0, 1));
    const Eigen::Vector3d within = normalOfSlope(20);
    // 20 degrees lie under the limit, and the normal must come back unchanged to the last bit.
    EXPECT_EQ(limitTilt(within, 0.523599), within);
    const Eigen::Vector3d steep = normalOfSlope(60, 1.1);
    const Eigen::Vector3d limited = limitTilt(steep, 0.523599);
    const double h = std::hypot(steep.x(), steep.y());
    // The horizontal direction stays and only its length changes: 60 degrees become 30, so the
    // horizontal part shrinks from 0.866 to 0.5 and z grows from 0.5 to 0.866.
    EXPECT_TRUE(limited.isApprox(Eigen::Vector3d(std::sin(0.523599) * steep.x() / h, std::sin(0.523599) * steep.y() / h,
                                                 std::cos(0.523599)),
                                 1e-12));
    // Against Eigen's quaternion between the vertical and the normal, scaled to the limit.
    const Eigen::Quaterniond full = Eigen::Quaterniond::FromTwoVectors(Eigen::Vector3d::UnitZ(), steep);
    const Eigen::AngleAxisd aa(full);
    // The same axis as the full turn from the vertical to the normal, with the angle replaced by
    // the limit.
    const Eigen::Vector3d viaQuaternion = Eigen::AngleAxisd(0.523599, aa.axis()) * Eigen::Vector3d::UnitZ();
    EXPECT_TRUE(limited.isApprox(viaQuaternion, 1e-12));
}
