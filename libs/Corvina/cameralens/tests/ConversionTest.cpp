/*
 * Checks the lens conversions against their own inverse, the forward projection and OpenCV. The
 * helpers build descriptions with fixed focal lengths and centres and leave the distortion to the
 * tests, and failure turns a refusal into its message. The first test converts to internals and
 * back and provokes the errors, the second projects directions and recovers them with
 * pixelToBearing, and the third compares perspective rays with cv::undistortPoints.
 */
#include "cameralens/conversion.h"

#include "bundle/CameraProjection.h"

#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>

#include <cmath>

using namespace corv::cameralens;
using corv::geocamera::CameraInternals;
using corv::geocamera::CameraKind;

namespace {

kwarel::camera::PerspectiveParameters perspective(double k1, double k2, double k3, double t1, double t2)
{
    kwarel::camera::PerspectiveParameters p;
    p.numberOfDistortionParameters = 5;
    p.focal = 2344;
    p.cx = 2000;
    p.cy = 1125;
    p.k1 = k1;
    p.k2 = k2;
    p.k3 = k3;
    p.t1 = t1;
    p.t2 = t2;
    return p;
}

// The unsymmetric form has d = 1, e = -1 and f = 603 against c = 600, so cross terms and an aspect
// of 1.005 both take part, and the opposite signs of d and e show up a swap.
kwarel::camera::FisheyeParameters fisheye(std::vector<double> polynomial, bool symmetric)
{
    kwarel::camera::FisheyeParameters f;
    f.isP0Fixed = true;
    f.polynomial = std::move(polynomial);
    f.isSymmetric = symmetric;
    f.c = 600;
    f.d = symmetric ? 0 : 1;
    f.e = symmetric ? 0 : -1;
    f.f = symmetric ? 600 : 603;
    f.cx = 700;
    f.cy = 500;
    return f;
}

std::string failure(const kwarel::SensorParameters& parameters)
{
    try {
        toInternals(parameters);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(LensConversion, RoundTripsAndRefusals)
{
    const auto [kind, in] = toInternals(perspective(0.1, -0.02, 0.003, 0.001, -0.002));
    EXPECT_EQ(kind, CameraKind::Perspective);
    // k1, k2 and k3 belong to r^2, r^4 and r^6, so they land in slots 2, 4 and 6 with zeros
    // between.
    EXPECT_EQ(in.radial, (std::array<double, 7>{1, 0, 0.1, 0, -0.02, 0, 0.003}));
    auto back = std::get<kwarel::camera::PerspectiveParameters>(toLensParameters(1, in));
    EXPECT_EQ(back.k2, -0.02);
    EXPECT_EQ(back.t2, -0.002);
    EXPECT_EQ(back.numberOfDistortionParameters, 5);
    // With a constant term of 2, the stored 0.1 must come back as k1 = 0.1 / 2 = 0.05.
    CameraInternals doubled = in;
    doubled.radial[0] = 2;
    back = std::get<kwarel::camera::PerspectiveParameters>(toLensParameters(1, doubled));
    EXPECT_EQ(back.k1, 0.05);
    EXPECT_EQ(back.focal, 2344);

    const auto [fishKind, fish] = toInternals(fisheye({0, 1}, true));
    EXPECT_EQ(fishKind, CameraKind::Fisheye);
    EXPECT_EQ(fish.radial, (std::array<double, 7>{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(std::get<kwarel::camera::FisheyeParameters>(toLensParameters(0, fish)).polynomial,
              (std::vector<double>{0, 1, 0, 0}));
    CameraInternals full = fish;
    // A non-zero last slot keeps the zeros before it from being stripped, so the polynomial has
    // its full eight coefficients and must convert back unchanged.
    full.radial[6] = 0.001;
    const auto eight = std::get<kwarel::camera::FisheyeParameters>(toLensParameters(0, full));
    EXPECT_EQ(eight.polynomial.size(), 8u);
    EXPECT_EQ(toInternals(eight).second.radial, full.radial);
    const auto general = toInternals(fisheye({0, 1, -0.05, 0.01}, false)).second;
    EXPECT_EQ(general.affine, Eigen::Vector2d(1, -1));
    EXPECT_DOUBLE_EQ(general.aspectRatio, 603.0 / 600.0);

    // p0 is not stored, so eight coefficients fill the seven radial slots and nine are one too
    // many.
    EXPECT_EQ(failure(fisheye({0, 1, 0, 0, 0, 0, 0, 0, 0}, true)), "Fisheye polynomial not supported");
    auto flat = fisheye({0, 1}, true);
    flat.c = 0;
    EXPECT_EQ(failure(flat), "Fisheye camera with invalid focal length: 0.000000");
    EXPECT_EQ(failure(kwarel::camera::SphericalParameters{}), "Only Perspective or Fisheye Parameters implemented for now");
    EXPECT_THROW(toLensParameters(3, in), std::runtime_error);
    // 2 is the spherical kind and also the index of SphericalParameters in the description's
    // variant.
    EXPECT_EQ(toLensParameters(2, in).index(), 2u);
}

TEST(LensConversion, PixelToBearingInvertsTheProjection)
{
    const auto [pk, pin] = toInternals(perspective(-0.1, 0.05, 0.01, 0.001, -0.002));
    const auto [fk, fin] = toInternals(fisheye({0, 1, -0.05, 0.01}, false));
    CameraInternals spherical;
    spherical.radial = {1, 0, 0, 0, 0, 0, 0};
    spherical.principalPoint = {1000, 500};
    spherical.tangential = {0, 0};
    spherical.affine = {0, 0};
    spherical.focalLength = 318;
    spherical.aspectRatio = 1;
    // These cover both ways through undistort: the perspective lens has r^4 and tangential terms
    // and needs the iterative solver, while the other two have no radial term above r^2 and can
    // use the quartic.
    const std::pair<CameraKind, CameraInternals> cameras[] = {{pk, pin}, {fk, fin}, {CameraKind::Spherical, spherical}};
    for (const auto& [kind, in] : cameras) {
        Eigen::Vector3d bearing;
        ASSERT_TRUE(pixelToBearing(int(kind), in, in.principalPoint, bearing));
        EXPECT_LT((bearing - Eigen::Vector3d(0, 0, 1)).norm(), 1e-12);
        for (const Eigen::Vector3d& d : {Eigen::Vector3d(0.1, -0.2, 1.0), Eigen::Vector3d(-0.3, 0.2, 0.9)}) {
            ASSERT_TRUE(pixelToBearing(int(kind), in, corv::geocamera::projectCameraPoint(kind, in, d), bearing));
            // A hundredth of a pixel at focal lengths of a few hundred to a few thousand.
            EXPECT_LT((bearing - d.normalized()).norm(), 1e-4) << int(kind);
        }
    }
    // Without distortion the fast path returns the pixel offset over f.
    const auto plain = toInternals(perspective(0, 0, 0, 0, 0)).second;
    Eigen::Vector2d undistorted;
    ASSERT_TRUE(undistort(plain, plain.tangential, 1e-6, {0.3, -0.1}, undistorted));
    EXPECT_EQ(undistorted, Eigen::Vector2d(0.3, -0.1));
}

TEST(LensConversion, PerspectiveBearingsMatchOpenCvUndistortion)
{
    // OpenCV's (k1, k2, p1, p2, k3) model is radial (1, 0, k1, 0, k2, 0, k3) with the same tangential terms.
    const std::vector<double> distortion = {-0.12, 0.04, 0.0008, -0.0005, 0.006};
    // Indices 4, 2 and 3 reorder OpenCV's list to the helper's k1, k2, k3, t1, t2.
    const auto in = toInternals(perspective(distortion[0], distortion[1], distortion[4], distortion[2], distortion[3])).second;
    const cv::Matx33d k(2344, 0, 2000, 0, 2344, 1125, 0, 0, 1);
    const std::vector<cv::Point2d> pixels = {{100, 100}, {3900, 2200}, {2000, 1125}, {2500, 300}, {1000, 1800}};
    std::vector<cv::Point2d> normalised;
    // Without a rectification and a new camera matrix the output stays in normalised coordinates
    // rather than pixels. The tight stopping criteria let the reference converge well below the
    // 1e-6 allowed.
    cv::undistortPoints(pixels, normalised, k, distortion, cv::noArray(), cv::noArray(),
                        cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 100, 1e-14));
    for (size_t i = 0; i < pixels.size(); ++i) {
        Eigen::Vector3d bearing;
        ASSERT_TRUE(pixelToBearing(1, in, {pixels[i].x, pixels[i].y}, bearing));
        const Eigen::Vector3d expected = Eigen::Vector3d(normalised[i].x, normalised[i].y, 1).normalized();
        EXPECT_LT((bearing - expected).norm(), 1e-6) << i;
    }
}
