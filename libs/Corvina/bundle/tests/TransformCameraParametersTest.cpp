/*
 * Checks the refit of camera internals after a mapping is applied to the normalised image
 * coordinates. Each test builds a source camera, a map and a starting camera, and compares the
 * fitted internals with values worked out by hand or with the source itself. Cases that cannot be
 * fitted must return the start, and the captured log tells which path was taken.
 */
#include "bundle/transformCameraParameters.h"

#include "logCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace corv::bundle;
using corv::geocamera::CameraInternals;
using corv::geocamera::CameraKind;

namespace {

// An undistorted camera: the constant radial term is 1 and the other distortion terms are 0, so a
// pixel is f * m + c.
CameraInternals pinhole(double f, double cx, double cy)
{
    CameraInternals in;
    in.radial.fill(0.0);
    in.radial[0] = 1.0;
    in.tangential = {0.0, 0.0};
    in.affine = {0.0, 0.0};
    in.aspectRatio = 1.0;
    in.focalLength = f;
    in.principalPoint = {cx, cy};
    return in;
}

// Counts line ends from the key up to the next DEBUG or INFO entry, which measures how long a
// multi-line dump is. "params0 1\n2\nDEBUG" gives 2, and a missing key gives 0.
std::size_t linesAfter(const std::string& text, const std::string& key)
{
    const auto at = text.find(key);
    if (at == std::string::npos) return 0;
    std::size_t lines = 0;
    for (std::size_t k = at; k < text.size() && text.compare(k, 5, "DEBUG") != 0 && text.compare(k, 4, "INFO") != 0; ++k)
        lines += text[k] == '\n';
    return lines;
}

} // namespace

// Halving the normalised coordinates doubles the focal length and keeps the principal point.
TEST(TransformCameraParameters, ScaledCoordinatesScaleTheFocalLength)
{
    // Height comes first, then width, as the principal point (2000, 1500) at the image centre
    // shows.
    const std::int64_t size[2] = {3000, 4000};
    const CameraInternals source = pinhole(1000, 2000, 1500);
    // The fit must keep pixels where they are: f' * 0.5 m + c' = f * m + c holds for each m when
    // f' = 2 f and c' = c.
    const CameraInternals fitted = transformCameraParameters(
        CameraKind::Perspective, source, size, [](const Eigen::Vector2d& m) -> Eigen::Vector2d { return 0.5 * m; }, source);
    EXPECT_NEAR(fitted.focalLength, 2000, 1e-6);
    EXPECT_NEAR(fitted.principalPoint.x(), 2000, 1e-6);
    EXPECT_NEAR(fitted.principalPoint.y(), 1500, 1e-6);
}

// The rig alignment's corrections m -> s m - t folded into an FC300S-like camera: f / s and the
// principal point moved by f / s times the shift.
TEST(TransformCameraParameters, RigCorrectionsFoldIntoTheInternals)
{
    const std::int64_t size[2] = {2250, 4000};
    const CameraInternals source = pinhole(2344, 2000, 1125);
    const double s = 1.01;
    const Eigen::Vector2d t(0.002, -0.001);
    const CameraInternals fitted = transformCameraParameters(
        CameraKind::Perspective, source, size, [&](const Eigen::Vector2d& m) -> Eigen::Vector2d { return s * m - t; }, source);
    // Solving m' = s m - t for m gives the pixel f / s * m' + f / s * t + c. Here f / s is
    // 2320.79, which moves the principal point to about (2004.64, 1122.68).
    EXPECT_NEAR(fitted.focalLength, 2344 / s, 1e-4);
    EXPECT_NEAR(fitted.principalPoint.x(), 2000 + 2344 / s * t.x(), 1e-4);
    EXPECT_NEAR(fitted.principalPoint.y(), 1125 + 2344 / s * t.y(), 1e-4);
}

// With the identity map a distorted camera reproduces itself, within the solver's default tolerance
// from a start 44 px off.
TEST(TransformCameraParameters, IdentityMapKeepsADistortedCamera)
{
    const std::int64_t size[2] = {2250, 4000};
    CameraInternals source = pinhole(2344, 2010, 1120);
    source.radial[2] = -0.12;
    source.radial[4] = 0.03;
    source.tangential = {0.001, -0.0005};
    // The start has no distortion at all, so the radial and tangential terms checked below must
    // come from the fit.
    CameraInternals start = pinhole(2300, 2000, 1125);
    const CameraInternals fitted = transformCameraParameters(
        CameraKind::Perspective, source, size, [](const Eigen::Vector2d& m) { return m; }, start);
    EXPECT_NEAR(fitted.focalLength, 2344, 0.05);
    EXPECT_NEAR(fitted.radial[2], -0.12, 1e-4);
    EXPECT_NEAR(fitted.radial[4], 0.03, 1e-4);
    EXPECT_NEAR(fitted.tangential.x(), 0.001, 1e-6);
    // The constant radial term must remain exactly 1: if it were free, it could trade against the
    // focal length, since both scale the image.
    EXPECT_EQ(fitted.radial[0], 1.0);
}

TEST(TransformCameraParameters, FisheyeBlockFollowsTheStartingAffineTerms)
{
    const std::int64_t size[2] = {960, 1280};
    CameraInternals source = pinhole(600, 640, 480);
    source.radial = {1.0, 0.02, -0.05, 0.0, 0.0, 0.0, 0.0};
    const auto identity = [](const Eigen::Vector2d& m) { return m; };
    // The two starts differ by 1e-7 in aspect ratio, far too little to matter to the image, yet
    // enough to select the larger parameter block.
    for (const double aspect : {1.0, 1.0000001}) {
        CameraInternals start = source;
        start.aspectRatio = aspect;
        LogCapture log(5);
        const CameraInternals fitted = transformCameraParameters(CameraKind::Fisheye, source, size, identity, start);
        // The length of the parameter dump stands for the block size: nine lines when the aspect
        // ratio is exactly 1, twelve otherwise.
        EXPECT_EQ(linesAfter(log.text.str(), "params0 "), aspect == 1.0 ? 9u : 12u) << log.text.str().substr(0, 400);
        EXPECT_NEAR(fitted.focalLength, 600, 1e-3);
        EXPECT_NEAR(fitted.aspectRatio, 1.0, 1e-6);
    }
}

TEST(TransformCameraParameters, SphericalAndUnknownKindsKeepTheStart)
{
    const std::int64_t size[2] = {100, 200};
    const CameraInternals start = pinhole(500, 100, 50);
    const auto identity = [](const Eigen::Vector2d& m) { return m; };
    LogCapture log(4);
    const CameraInternals spherical = transformCameraParameters(CameraKind::Spherical, start, size, identity, start);
    EXPECT_EQ(spherical.focalLength, 500);
    EXPECT_NE(log.text.str().find("transformCameraParameters not implemented for Spherical"), std::string::npos);
    // A kind outside the known ones is no error either; the start is handed back.
    const CameraInternals other = transformCameraParameters(CameraKind(7), start, size, identity, start);
    EXPECT_EQ(other.principalPoint, start.principalPoint);
}

// A source camera none of whose grid pixels has a ray (a zero focal length) leaves nothing to
// fit: the start comes back and the log says the fine tuning failed instead of reporting a solve.
TEST(TransformCameraParameters, GridWithoutUsablePixelIsNoFit)
{
    const std::int64_t size[2] = {960, 1280};
    // With f = 0 a pixel would have to satisfy 0 * m + c = pixel, which no finite m does away from
    // the principal point.
    const CameraInternals source = pinhole(0.0, 640, 480);
    const CameraInternals start = pinhole(600, 640, 480);
    const auto identity = [](const Eigen::Vector2d& m) { return m; };
    for (const CameraKind kind : {CameraKind::Fisheye, CameraKind::Perspective}) {
        LogCapture log(4);
        const CameraInternals fitted = transformCameraParameters(kind, source, size, identity, start);
        EXPECT_NE(log.text.str().find("internals fine tuning failed"), std::string::npos) << log.text.str();
        // The message of a normal solve must be absent, so that a log reader does not take the
        // returned start for a fitted result.
        EXPECT_EQ(log.text.str().find("adjusting internals"), std::string::npos) << log.text.str();
        EXPECT_EQ(fitted.focalLength, start.focalLength);
        EXPECT_EQ(fitted.principalPoint, start.principalPoint);
    }
}
