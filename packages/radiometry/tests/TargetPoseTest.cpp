/*
 * Checks pose estimation of a flat square target from its corners in one image, together with the
 * cost functor and the projection and length helpers around it. The tests share one recipe:
 * truth() fixes a pose, square() lays out the corners and project() turns them into pixels through
 * a camera at that pose. Because the pixels come from a known pose, the estimate has an exact
 * answer to hit. Tests then shift pixels by hand to see how refinement, residual scale and cost
 * react.
 */
#include "RadiometryTestSupport.h"
#include "SyntheticCards.h"

#include "PoseCostFunctor.h"
#include "reflectancetarget/TargetPose.h"

#include "kwarel_calibration_types/CalibCamera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

using namespace kwarel::reflectancetarget;

using radiometry_test::errorOf;

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
const ShutterModel kGlobal = kwarel::camera::GlobalShutterParameters{};

// The unequal, nonzero components make a swapped axis or a lost sign show up in the comparisons.
// Angles are held in radians.
TargetPose truth()
{
    TargetPose pose;
    pose.position = Eigen::Vector3d(0.02, -0.03, 0.6);
    pose.angles = Eigen::Vector3d(5 * kDeg, -4 * kDeg, 20 * kDeg);
    return pose;
}

// Corners start at the origin, run along +x and then towards -y, in the plane z = 0. The order
// matters because pixels are matched to corners by index.
Points3 square(double side)
{
    return {{0, 0, 0}, {side, 0, 0}, {side, -side, 0}, {0, -side, 0}};
}

Points2 project(const Points3& points, const TargetPose& pose)
{
    const kwarel::CalibCamera camera(cameraRecord(radiometry_test::syntheticSensor(), kGlobal, pose));
    Points2 pixels;
    for (const auto& p : points) {
        Eigen::Vector2d pixel;
        EXPECT_TRUE(kwarel::projectToImage(camera.internals(), camera.externals(), p, pixel, false));
        pixels.push_back(pixel);
    }
    return pixels;
}


} // namespace

TEST(TargetPose, MinimalSolutionAndRefinementRecoverThePose)
{
    const auto sensor = radiometry_test::syntheticSensor();
    const auto target = square(0.084);
    auto pixels = project(target, truth());
    // Taken before a pixel is shifted below, so these bearings stay exact and can be turned back
    // into the unshifted pixels at the end.
    const auto bearings = computeBearings(pixels, sensor, kGlobal);
    ASSERT_EQ(bearings.size(), 4u);
    const auto first = estimatePose(bearings, target);
    EXPECT_LT((first.position - truth().position).norm(), 1e-6);
    EXPECT_LT((first.angles - truth().angles).norm(), 1e-6);

    // The refinement starts from the nearly exact first pose, so the bounds below measure how far
    // one bad corner pulls it away.
    pixels[1] += Eigen::Vector2d(0.4, -0.3);
    const auto refined = refinePose(pixels, target, sensor, kGlobal, first);
    // Half a pixel on one of four corners at 0.6 m moves the pose by millimetres, not more.
    EXPECT_LT((refined.position - truth().position).norm(), 1e-2);
    // 0.02 rad is about 1.1 degrees.
    EXPECT_LT((refined.angles - truth().angles).norm(), 0.02);

    const auto points = bearingsToPixels(bearings, sensor, kGlobal);
    EXPECT_LT((points[2] - project(target, truth())[2]).norm(), 1e-6);
}

TEST(TargetPose, Refusals)
{
    // Both lists hold at least four points, so the differing lengths alone cause this refusal. The
    // next check uses equal lengths of three to reach the minimum count.
    EXPECT_EQ(errorOf([] { estimatePose(Points3(4), Points3(5)); }), "Point count does not match");
    EXPECT_EQ(errorOf([] { estimatePose(Points3(3), Points3(3)); }), "Not enough correspondences to obtain a pose.");
    auto camera = std::make_shared<kwarel::CalibCamera>(cameraRecord(radiometry_test::syntheticSensor(), kGlobal, truth()));
    EXPECT_EQ(errorOf([&] { PoseCostFunctor(Points2(3), Points3(4), camera, 1.0, 0.01); }),
              "3D and 2D points must have the same size. Actual sizes: 4 vs. 3");
}

TEST(TargetPose, ResidualScale)
{
    const auto target = square(0.084);
    auto pixels = project(target, truth());
    // The camera already holds the true pose, so the residuals are the pixel shifts themselves and
    // no refinement has to run first.
    auto camera = std::make_shared<kwarel::CalibCamera>(cameraRecord(radiometry_test::syntheticSensor(), kGlobal, truth()));
    PoseRefinement exact(pixels, target, camera);
    exact.updateScale();
    // A perfect fit gives exactly 0.1 and not zero.
    EXPECT_EQ(exact.scale, 0.1);
    // n = 4: k = 1, the square of the sum of the two smallest residuals.
    pixels[0].x() += 3;
    pixels[1].x() += 1;
    pixels[2].x() += 2;
    pixels[3].x() += 5;
    PoseRefinement off(pixels, target, camera);
    off.updateScale();
    // The shifts are 3, 1, 2 and 5 pixels; the two smallest give (1 + 2)^2 = 9, and the 5 has no
    // influence.
    EXPECT_NEAR(off.scale, 9.0, 1e-6);
}

TEST(TargetPose, CostFunctorJacobianMatchesDifferences)
{
    const auto target = square(0.084);
    auto pixels = project(target, truth());
    // Moves the pixels off their projections so that the derivatives are compared away from a
    // perfect fit.
    for (auto& p : pixels) p += Eigen::Vector2d(0.7, -0.4);
    auto camera = std::make_shared<kwarel::CalibCamera>(cameraRecord(radiometry_test::syntheticSensor(), kGlobal, truth()));
    const PoseCostFunctor functor(pixels, target, camera, 0.5, 0.01);
    double block[6];
    std::copy(camera->externals().parameters(), camera->externals().parameters() + 6, block);
    const double* parameters[] = {block};
    // Four points with two coordinates give 8 residuals. The Jacobian is stored row by row, so
    // residual 3 and parameter 2 sit at 3 * 6 + 2 = 20.
    std::vector<double> residuals(8), jacobian(8 * 6);
    double* jacobians[] = {jacobian.data()};
    ASSERT_TRUE(functor.Evaluate(parameters, residuals.data(), jacobians));
    for (int j = 0; j < 6; ++j) {
        double plus[6], minus[6];
        std::copy(block, block + 6, plus);
        std::copy(block, block + 6, minus);
        const double h = 1e-7;
        plus[j] += h;
        minus[j] -= h;
        std::vector<double> rPlus(8), rMinus(8);
        const double* pp[] = {plus};
        const double* pm[] = {minus};
        functor.Evaluate(pp, rPlus.data(), nullptr);
        functor.Evaluate(pm, rMinus.data(), nullptr);
        for (int r = 0; r < 8; ++r) {
            const double numeric = (rPlus[r] - rMinus[r]) / (2 * h);
            // The tolerance is relative above magnitude 1 and absolute below it: a derivative of
            // 50 may differ by 0.05, one of 0.2 by 0.001.
            EXPECT_NEAR(jacobian[r * 6 + j], numeric, 1e-3 * std::max(1.0, std::abs(numeric))) << r << "," << j;
        }
    }
    // A point far off costs about -ln(epsilon) per coordinate.
    pixels[0] += Eigen::Vector2d(100, 100);
    const PoseCostFunctor robust(pixels, target, camera, 0.1, 0.01);
    robust.Evaluate(parameters, residuals.data(), nullptr);
    // -ln(0.01) is about 4.605, so an outlier's cost levels off there instead of growing with its
    // distance.
    EXPECT_NEAR(residuals[0], -std::log(0.01), 1e-3);
}

TEST(TargetPose, ReflectAreaAndScale)
{
    const auto sensor = radiometry_test::syntheticSensor();
    const auto polygon = projectReflectArea(sensor, kGlobal, square(0.05), truth());
    ASSERT_EQ(polygon.size(), 4u);
    // The first corner is the same visible one as before, yet the result is empty: a partly
    // visible area gives no clipped polygon.
    const Points3 outside{{0, 0, 0}, {5, 0, 0}, {5, -5, 0}, {0, -5, 0}};
    EXPECT_TRUE(projectReflectArea(sensor, kGlobal, outside, truth()).empty());

    const Points2 square2d{{0, 0}, {70, 0}, {70, 70}, {0, 70}};
    // 0.07 m across 70 pixels is 0.001 m per pixel. The cases after it have no usable length or no
    // matching points and give no value.
    EXPECT_FLOAT_EQ(*metersPerPixel(square2d, square(0.07)), 0.001f);
    EXPECT_FALSE(metersPerPixel(Points2(4, Eigen::Vector2d(3, 3)), square(0.07)));
    EXPECT_FALSE(metersPerPixel({}, {}));
    EXPECT_FALSE(metersPerPixel(square2d, Points3(3)));
}
