/*
 * Tests the matrices that carry ground points into a camera image through a face's plane, and
 * those that carry one band's mapping over to another band. The face mapping is compared with an
 * independent pinhole projection of points lifted onto the plane. The band mapping is checked on a
 * flat plane where the result can be worked out by hand, and both are tried with a zero
 * quaternion.
 */
#include "stitching/FaceMapping.h"

#include "bundle/CameraProjection.h"

#include <Eigen/Geometry>
#include <gtest/gtest.h>

using namespace corv::stitching;

// The face mapping of a ground point equals the pinhole projection of the face-plane point above it.
TEST(FaceMapping, AgreesWithThePinholeProjection)
{
    // The half turn about x points the camera down at the ground, so depths are positive; the
    // extra 0.1 radian tilt keeps the test from passing on a purely vertical view.
    const Eigen::Quaterniond q = Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())) *
                                 Eigen::Quaterniond(Eigen::AngleAxisd(0.1, Eigen::Vector3d(1, 2, 0).normalized()));
    // Coefficients are passed as x, y, z, w, although Eigen's own four-number constructor takes w
    // first.
    const Eigen::Vector4d rotation(q.x(), q.y(), q.z(), q.w());
    const Eigen::Vector3d centre(10, 20, 120);
    // The plane is z = 5 + 0.1 x - 0.06 y, so the first test point (12, 25) lies at 5 + 1.2 - 1.5
    // = 4.7.
    const auto plane = corv::surface::Plane::throughPoints({0, 0, 5}, {50, 0, 10}, {0, 50, 2});
    const Eigen::Vector2f imageCentre(640.0f, 480.0f);
    const Eigen::Matrix3d h =
        computeFaceMapping(imageCentre, 1000.0, centre, rotation, plane, Eigen::Matrix3d::Identity());
    EXPECT_DOUBLE_EQ(h(2, 2), 1.0);
    for (const Eigen::Vector2d& xy : {Eigen::Vector2d(12, 25), Eigen::Vector2d(30, 5), Eigen::Vector2d(-4, 40)}) {
        // Solves normal · p = distance for z, which needs a plane that is not vertical.
        const double z = (plane.distance - plane.normal.x() * xy.x() - plane.normal.y() * xy.y()) / plane.normal.z();
        const Eigen::Vector3d c = corv::geocamera::toCameraFrame({xy.x(), xy.y(), z}, centre, rotation);
        const Eigen::Vector2d expected = Eigen::Vector2d(c.x() / c.z(), c.y() / c.z()) * 1000.0 +
                                         imageCentre.cast<double>();
        const Eigen::Vector3d mapped = h * Eigen::Vector3d(xy.x(), xy.y(), 1.0);
        // The mapping is projective, so the third component varies with the point and must be
        // divided out.
        EXPECT_NEAR(mapped.x() / mapped.z(), expected.x(), 1e-6);
        EXPECT_NEAR(mapped.y() / mapped.z(), expected.y(), 1e-6);
    }
}

TEST(FaceMapping, BandMappingCases)
{
    const auto plane = corv::surface::Plane::throughPoints({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const Eigen::Matrix3d m = Eigen::Matrix3d::Random();
    const Eigen::Vector4d identity(0, 0, 0, 1);
    // Equal positions for both bands leave no parallax, and the mapping comes back unchanged.
    EXPECT_TRUE(computeBandMapping({1, 2, 3}, {1, 2, 3}, m, {0, 0, 10}, identity, plane).isApprox(m));
    const auto shifted = computeBandMapping({0, 0, 0}, {0.1, 0, 0}, m, {0, 0, 10}, identity, plane);
    // n' = (0, 0, 1), d' = -10: only the third column changes, by (b - a) / -10
    EXPECT_TRUE(shifted.leftCols<2>().isApprox(m.leftCols<2>()));
    // The camera is 10 above the plane z = 0, so the shift is 0.1 / -10 = -0.01.
    EXPECT_NEAR(shifted(0, 2), m(0, 2) - 0.01, 1e-12);
    // a zero quaternion maps as the identity rotation does, in both mappings
    const Eigen::Vector4d zero = Eigen::Vector4d::Zero();
    EXPECT_TRUE(computeBandMapping({0, 0, 0}, {0.1, 0, 0}, m, {0, 0, 10}, zero, plane).isApprox(shifted));
    const Eigen::Matrix3d t = Eigen::Matrix3d::Identity();
    EXPECT_TRUE(computeFaceMapping({50.0f, 40.0f}, 100.0, {1, 2, 10}, zero, plane, t)
                    .isApprox(computeFaceMapping({50.0f, 40.0f}, 100.0, {1, 2, 10}, identity, plane, t)));
}
