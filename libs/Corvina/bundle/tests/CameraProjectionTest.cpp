#include "bundle/CameraProjection.h"

#include <Eigen/Geometry>
#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>

#include <cmath>

using namespace corv::geocamera;

namespace {

CameraInternals perspective(double k1, double k2, double k3, double t1, double t2)
{
    kwarel::camera::PerspectiveParameters p;
    p.numberOfDistortionParameters = 5;
    p.focal = 1000;
    p.cx = 640;
    p.cy = 480;
    p.k1 = k1;
    p.k2 = k2;
    p.k3 = k3;
    p.t1 = t1;
    p.t2 = t2;
    return corv::bundle::sensorParametersToInternals(p).second;
}

} // namespace

TEST(CameraProjection, PerspectiveMatchesOpenCv)
{
    // OpenCV's projectPoints uses the same radial-tangential model (k1, k2, p1, p2, k3).
    const auto in = perspective(-0.1, 0.05, 0.01, 0.001, -0.002);
    const std::vector<cv::Point3d> points = {{0.1, -0.2, 1.0}, {-0.4, 0.3, 2.0}, {0, 0, 1}};
    const cv::Matx33d k(1000, 0, 640, 0, 1000, 480, 0, 0, 1);
    const std::vector<double> distortion = {-0.1, 0.05, 0.001, -0.002, 0.01};
    std::vector<cv::Point2d> expected;
    cv::projectPoints(points, cv::Vec3d(0, 0, 0), cv::Vec3d(0, 0, 0), k, distortion, expected);
    for (size_t i = 0; i < points.size(); ++i) {
        const auto p = projectCameraPoint(CameraKind::Perspective, in, {points[i].x, points[i].y, points[i].z});
        EXPECT_NEAR(p.x(), expected[i].x, 1e-9);
        EXPECT_NEAR(p.y(), expected[i].y, 1e-9);
    }
}

TEST(CameraProjection, BearingsInvertProjections)
{
    const auto in = perspective(-0.1, 0.05, 0.01, 0.001, -0.002);
    kwarel::camera::FisheyeParameters f;
    f.polynomial = {0, 1, -0.05, 0.01};
    f.c = 600;
    f.d = 1;
    f.e = -1;
    f.f = 602;
    f.cx = 700;
    f.cy = 500;
    const auto [fishKind, fish] = corv::bundle::sensorParametersToInternals(f);
    ASSERT_EQ(fishKind, CameraKind::Fisheye);
    for (const Eigen::Vector3d d : {Eigen::Vector3d(0.1, -0.2, 1.0), Eigen::Vector3d(-0.3, 0.2, 0.9),
                                    Eigen::Vector3d(0, 0, 1)}) {
        for (const auto& [kind, internals] : {std::pair{CameraKind::Perspective, in}, std::pair{CameraKind::Fisheye, fish}}) {
            Eigen::Vector3d bearing;
            ASSERT_TRUE(corv::cameralens::fisheyePixelToBearing(kind, internals, projectCameraPoint(kind, internals, d),
                                                                bearing));
            EXPECT_NEAR((bearing - d.normalized()).norm(), 0.0, 1e-4);
        }
    }
    CameraInternals broken = in;
    broken.focalLength = 0;
    broken.aspectRatio = 0;
    Eigen::Vector3d bearing;
    EXPECT_FALSE(corv::cameralens::fisheyePixelToBearing(CameraKind::Perspective, broken, {1, 1}, bearing));
}

TEST(CameraProjection, ParametersRoundTrip)
{
    kwarel::camera::PerspectiveParameters p;
    p.numberOfDistortionParameters = 5;
    p.focal = 2344;
    p.cx = 2000;
    p.cy = 1125;
    p.k1 = 0.1;
    p.k3 = 0.3;
    p.t2 = 0.02;
    const auto [kind, in] = corv::bundle::sensorParametersToInternals(p);
    EXPECT_EQ(kind, CameraKind::Perspective);
    EXPECT_DOUBLE_EQ(in.radial[0], 1.0);
    EXPECT_DOUBLE_EQ(in.radial[2], 0.1);
    const auto back = std::get<kwarel::camera::PerspectiveParameters>(corv::bundle::internalsToSensorParameters(kind, in));
    EXPECT_DOUBLE_EQ(back.focal, 2344);
    EXPECT_DOUBLE_EQ(back.k3, 0.3);
    EXPECT_DOUBLE_EQ(back.t2, 0.02);
    // Three distortion parameters carry no tangential terms.
    p.numberOfDistortionParameters = 3;
    EXPECT_DOUBLE_EQ(corv::bundle::sensorParametersToInternals(p).second.tangential.y(), 0.0);
    EXPECT_EQ(corv::bundle::internalsToSensorParameters(CameraKind::Spherical, in).index(), 2u);
    // A fresh record is unset.
    EXPECT_TRUE(std::isnan(CameraInternals{}.focalLength));
}

TEST(CameraProjection, NormalisedCoordinatesByKind)
{
    const auto fisheye = normalizedCoordinates({1, 0, 0}, CameraKind::Fisheye);
    EXPECT_NEAR(fisheye.x(), 1.0, 1e-12);  // 90 degrees off axis
    const auto spherical = normalizedCoordinates({0, -1, 1}, CameraKind::Spherical);
    EXPECT_NEAR(spherical.y(), -M_PI / 4, 1e-12);
}

TEST(CameraFrame, RotatesByTheConjugate)
{
    const Eigen::Quaterniond q(Eigen::AngleAxisd(0.7, Eigen::Vector3d(1, 2, 3).normalized()));
    const Eigen::Vector4d rotation(q.x(), q.y(), q.z(), q.w());
    const Eigen::Vector3d centre(10, 20, 30), point(13, 17, 40);
    const Eigen::Vector3d expected = q.conjugate() * (point - centre);
    EXPECT_TRUE(corv::geocamera::toCameraFrame(point, centre, rotation).isApprox(expected, 1e-12));
    EXPECT_TRUE(corv::geocamera::rotateByQuaternion(rotation, expected).isApprox(point - centre, 1e-12));
}
