/*
 * Checks the pixel residual used to refit camera internals, first against values that can be
 * worked out by hand, then through its parameter packing and its derivatives. The derivative
 * checks use known columns for the perspective block and Ceres' numeric differences for the
 * general fisheye block.
 */
#include "../src/transformCameraParameters.h"

#include <ceres/autodiff_cost_function.h>
#include <ceres/numeric_diff_cost_function.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace corv::bundle;

namespace {

// The block must follow the parameter order of the chosen variant, as the functor reads it by
// position with no size check.
template <int P, int S>
Eigen::Vector2d residual(std::vector<double> block, Eigen::Vector2d ray, Eigen::Vector2d observed)
{
    double r[2];
    CameraProjectionError<P, S>{ray, observed}(block.data(), r);
    return {r[0], r[1]};
}

} // namespace

TEST(CameraProjectionCost, Residuals)
{
    const auto near = [](const Eigen::Vector2d& a, const Eigen::Vector2d& b) { return (a - b).norm() < 1e-3; };
    // 500 + 1000 * 0.25 = 750 and 400 + 1000 * 0.5 = 900, so the residual vanishes.
    EXPECT_TRUE(near(residual<1, 0>({0, 0, 0, 500, 400, 0, 0, 1000}, {0.25, 0.5}, {750, 900}), {0, 0}));
    EXPECT_TRUE(near(residual<1, 0>({0, 0, 0, 500, 400, 0, 0, 1000}, {0.25, 0.5}, {740, 905}), {10, -5}));
    // The squared radius is 0.0625 + 0.25 = 0.3125, so c2 = 0.1 stretches the ray by 1.03125; 250
    // * 0.03125 gives 7.8125.
    EXPECT_TRUE(near(residual<1, 0>({0.1, 0, 0, 500, 400, 0, 0, 1000}, {0.25, 0.5}, {750, 900}), {7.8125, 15.625}));
    EXPECT_TRUE(near(residual<0, 1>({0, 0, 0, 0, 0, 0, 500, 400, 1000}, {1, 0}, {0, 0}), {1000, 400}));
    // A ray at 45 degrees has fisheye radius 0.5. With c1 = 0.5 it becomes 0.5 * (1 + 0.5 * 0.5) =
    // 0.625, hence 500 + 625.
    EXPECT_TRUE(near(residual<0, 1>({0.5, 0, 0, 0, 0, 0, 500, 400, 1000}, {1, 0}, {0, 0}), {1125, 400}));
    EXPECT_TRUE(near(residual<0, 0>({0, 0, 0, 0, 0, 0, 500, 400, 1000, 10, 0, 1.2}, {1, 1}, {0, 0}), {934.344, 916.052}));
}

TEST(CameraProjectionCost, PackingAndJacobians)
{
    corv::geocamera::CameraInternals in;
    in.radial = {1, 0.1, -0.2, 0.3, -0.4, 0.5, -0.6};
    in.principalPoint = {2000, 1125};
    in.tangential = {0.01, -0.02};
    in.affine = {3, -4};
    in.focalLength = 2344;
    in.aspectRatio = 1.01;
    const auto general = parametersFromInternals<0, 0>(in);
    const auto back = internalsFromParameters<0, 0, double>(general.data());
    EXPECT_EQ(back.radial, in.radial);
    EXPECT_EQ(back.affine, in.affine);
    EXPECT_EQ(back.tangential, Eigen::Vector2d::Zero());  // fixed in the fisheye blocks
    // c0 is not packed, so the 2 is lost and unpacking restores the fixed 1.
    in.radial[0] = 2;
    const auto symmetric = parametersFromInternals<0, 1>(in);
    EXPECT_EQ((internalsFromParameters<0, 1, double>(symmetric.data()).radial[0]), 1.0);

    // Perspective columns: cx -> (1, 0), cy -> (0, 1), f -> the distorted coordinates.
    const CameraProjectionError<1, 0> functor{{0.3, -0.2}, {0, 0}};
    ceres::AutoDiffCostFunction<CameraProjectionError<1, 0>, 2, 8> cost(new CameraProjectionError<1, 0>(functor));
    auto block = parametersFromInternals<1, 0>(in);
    const double* parameters[] = {block.data()};
    // Two residual rows of eight columns, stored row by row: j[3] is the x residual by cx, j[8 +
    // 3] the y residual by cx.
    double r[2], j[16];
    double* jacobians[] = {j};
    ASSERT_TRUE(cost.Evaluate(parameters, r, jacobians));
    EXPECT_EQ(j[3], 1.0);
    EXPECT_EQ(j[8 + 3], 0.0);
    EXPECT_EQ(j[4], 0.0);
    EXPECT_EQ(j[8 + 4], 1.0);
    // The observed pixel is zero here, so r is the projected pixel itself and (r - centre) / f
    // gives back the distorted coordinate.
    EXPECT_NEAR(j[7], (r[0] - 2000) / 2344, 1e-12);
    EXPECT_NEAR(j[8 + 7], (r[1] - 1125) / 2344, 1e-12);

    // General fisheye Jacobians beside Ceres' numeric differences.
    const CameraProjectionError<0, 0> fisheye{{0.4, 0.7}, {10, 20}};
    ceres::AutoDiffCostFunction<CameraProjectionError<0, 0>, 2, 12> automatic(new CameraProjectionError<0, 0>(fisheye));
    ceres::NumericDiffOptions options;
    options.ridders_relative_initial_step_size = 1e-3;
    ceres::NumericDiffCostFunction<CameraProjectionError<0, 0>, ceres::RIDDERS, 2, 12> numeric(
        new CameraProjectionError<0, 0>(fisheye), ceres::TAKE_OWNERSHIP, 2, options);
    in.radial[0] = 1;
    auto fisheyeBlock = parametersFromInternals<0, 0>(in);
    const double* fisheyeParameters[] = {fisheyeBlock.data()};
    double ja[24], jn[24];
    double* pa[] = {ja};
    double* pn[] = {jn};
    ASSERT_TRUE(automatic.Evaluate(fisheyeParameters, r, pa));
    ASSERT_TRUE(numeric.Evaluate(fisheyeParameters, r, pn));
    // The tolerance is absolute for entries up to 1 and relative above: an entry of 2000 may
    // differ by 0.002.
    for (int i = 0; i < 24; ++i) EXPECT_NEAR(ja[i], jn[i], 1e-6 * std::max(1.0, std::abs(jn[i]))) << i;
}
