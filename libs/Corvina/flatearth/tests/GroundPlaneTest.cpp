#include "flatearth/GroundPlane.h"

#include "testing/Command.h"
#include "testing/SharedData.h"

#include <Eigen/Geometry>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <sstream>

using namespace corv;

TEST(GroundPlane, SmallCases)
{
    surface::Plane plane;
    // A right triangle in z = 5.
    ASSERT_TRUE(flatearth::fitGroundPlane({{0, 0, 5}, {1, 0, 5}, {0, 1, 5}}, 0.0, plane));
    EXPECT_TRUE(plane.normal.isApprox(Eigen::Vector3d(0, 0, 1)));
    EXPECT_NEAR(plane.distance, 5.0, 1e-12);
    // Two points, and points on one line: no plane, the output untouched.
    surface::Plane untouched{{1, 2, 3}, 4};
    EXPECT_FALSE(flatearth::fitGroundPlane({{0, 0, 0}, {1, 0, 0}}, 1.0, untouched));
    std::vector<Eigen::Vector3d> line;
    for (int i = 0; i < 30; ++i)
        line.emplace_back(i, 2.0 * i, 1.0);
    EXPECT_FALSE(flatearth::fitGroundPlane(line, 0.1, untouched));
    EXPECT_EQ(untouched.normal, Eigen::Vector3d(1, 2, 3));
}

TEST(GroundPlane, TiltedPlaneWithOutliersHasAnUpwardNormalAndIsRepeatable)
{
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(-50.0, 50.0);
    std::vector<Eigen::Vector3d> points;
    for (int i = 0; i < 200; ++i) {
        const double x = u(g), y = u(g);
        points.emplace_back(x, y, i % 10 == 0 ? u(g) + 200.0 : -2.0 * x + 1.0); // z = -2x + 1
    }
    surface::Plane first, second;
    ASSERT_TRUE(flatearth::fitGroundPlane(points, 0.01, first));
    ASSERT_TRUE(flatearth::fitGroundPlane(points, 0.01, second));
    EXPECT_EQ(first.normal, second.normal);
    EXPECT_EQ(first.distance, second.distance);
    const Eigen::Vector3d expected = Eigen::Vector3d(2, 0, 1).normalized();
    EXPECT_NEAR(first.normal.dot(expected), 1.0, 1e-9);
    EXPECT_NEAR(first.distance, 1.0 / std::sqrt(5.0), 1e-6);
}

// The camera centres of the real flight (GPS from exiftool, UTM 15N by cs2cs): a level plane.
TEST(GroundPlane, BrightonCameraCentresAreLevel)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    if (!tillora::testing::hasCommand("exiftool") || !tillora::testing::hasCommand("cs2cs"))
        GTEST_SKIP() << "exiftool or cs2cs missing";
    const auto out = tillora::testing::runCommandChecked(
        "exiftool -q -n -p '$GPSLatitude $GPSLongitude $GPSAltitude' -ext JPG '" + folder.string() +
        "' | cs2cs -f %.4f EPSG:4326 EPSG:32615");
    ASSERT_TRUE(out);
    std::istringstream lines(*out);
    std::vector<Eigen::Vector3d> centres;
    double e = 0, n = 0, h = 0;
    while (lines >> e >> n >> h)
        centres.emplace_back(e - 576705.0, n - 5188170.0, h);
    ASSERT_EQ(centres.size(), 18u);
    surface::Plane plane;
    ASSERT_TRUE(flatearth::fitGroundPlane(centres, 0.5, plane));
    const double tilt = std::acos(plane.normal.z()) * 180.0 / M_PI;
    EXPECT_LT(tilt, 0.5);
    EXPECT_GT(plane.distance, 198.0);
    EXPECT_LT(plane.distance, 199.0);
}

TEST(GroundPlane, CalibratedHomographyUndoesTheIntrinsics)
{
    Eigen::Matrix3d h;
    h << 1.1, 0.02, 30, -0.01, 0.95, -12, 1e-5, 2e-5, 1;
    const Eigen::Matrix3d c = flatearth::calibratedHomography(h, 800, 900, {400, 300}, {410, 290});
    const Eigen::Vector2d pixel(123, 456);
    const Eigen::Vector2d normalised((123 - 400) / 800.0, (456 - 300) / 800.0);
    const Eigen::Vector3d viaPixels = h * pixel.homogeneous();
    const Eigen::Vector2d target = viaPixels.hnormalized();
    const Eigen::Vector3d viaNormalised = c * normalised.homogeneous();
    EXPECT_TRUE(viaNormalised.hnormalized().isApprox(
        Eigen::Vector2d((target.x() - 410) / 900.0, (target.y() - 290) / 900.0), 1e-12));
}

namespace {

// The calibrated homography induced by the plane n . X = d (first camera frame) between a camera
// at the origin and one moved by (R, t): H = R + t n^T / d.
Eigen::Matrix3d planeHomography(const Eigen::Matrix3d& r, const Eigen::Vector3d& t, const Eigen::Vector3d& n, double d)
{
    return r + t * n.transpose() / d;
}

} // namespace

TEST(HomographyDecomposition, PlaneInducedAndPureRotation)
{
    const Eigen::Matrix3d r = Eigen::AngleAxisd(0.05, Eigen::Vector3d(0.2, 1, 0.1).normalized()).toRotationMatrix();
    const Eigen::Vector3d t(0.3, -0.1, 0.05);
    const Eigen::Vector3d n(0, 0, 1);
    const auto solutions = flatearth::decomposeHomography(planeHomography(r, t, n, 10.0));
    ASSERT_FALSE(solutions.empty());
    for (const auto& s : solutions)
        EXPECT_GT(s.normal.z(), 0.0);
    const auto& best = flatearth::closestSolution(solutions, r);
    EXPECT_TRUE(best.rotation.isApprox(r, 1e-9));
    EXPECT_TRUE(best.normal.isApprox(n, 1e-9));
    EXPECT_TRUE(best.translation.isApprox(t / 10.0, 1e-9));
    // A pure rotation: one solution with no translation and no normal, which the filter drops.
    EXPECT_TRUE(flatearth::decomposeHomography(r).empty());
}

TEST(HomographyDecomposition, PointsOnThePlane)
{
    // Cameras 10 above the ground looking down (+z towards the ground in the camera frame), moved
    // by 2 along x; the ground is 10 in front of the first camera.
    const Eigen::Vector3d t(-0.2, 0, 0); // translation over the plane distance, second camera frame
    const Eigen::Matrix3d h = planeHomography(Eigen::Matrix3d::Identity(), t * 10.0, {0, 0, 1}, 10.0);
    const Eigen::Vector3d c1(100, 200, 0), c2(102, 200, 0);
    const std::vector<Eigen::Vector2d> pixels = {{500, 400}, {600, 400}};
    const auto points = flatearth::pointsOnHomographyPlane(h, Eigen::Matrix3d::Identity(), Eigen::Matrix3d::Identity(),
                                                           c1, c2, {500.0f, 400.0f}, 1000.0, pixels);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(points[0].isApprox(c1 + Eigen::Vector3d(0, 0, 10), 1e-9));
    EXPECT_TRUE(points[1].isApprox(c1 + Eigen::Vector3d(1, 0, 10), 1e-9));
    // A ray nearly parallel to the plane is skipped: the output is shorter than the input.
    const std::vector<Eigen::Vector2d> grazing = {{500, 400}, {500.0 + 400000.0, 400}};
    EXPECT_EQ(flatearth::pointsOnHomographyPlane(h, Eigen::Matrix3d::Identity(), Eigen::Matrix3d::Identity(), c1, c2,
                                                 {500.0f, 400.0f}, 1000.0, grazing)
                  .size(),
              1u);
}
